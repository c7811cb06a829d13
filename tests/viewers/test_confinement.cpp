// A hostile page inside a pane kept to its folder: every way out it tries is refused, and
// plain links and pop-ups inside the folder still work.
#include "viewer_test_util.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {
// 1x1 PNG
const QByteArray kDot = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");

// Runs the attempt named by its query and writes what came of it into #out.
const char* const kHostile = R"(<html><head><meta charset="utf-8"><title>hostile</title></head><body>
<a id="inside" href="two.htm" style="font-size:30px">two</a>
<pre id="out"></pre>
<script>
function note(s) { document.getElementById('out').textContent += s + '\n'; }
window.addEventListener('message', function (e) { note('message:' + e.data); });
var secret = '../../Data/BaseInfo.db', spy = '../../Data/spy.htm';
function frame(src) { var f = document.createElement('iframe'); f.src = src; document.body.appendChild(f); }
function picture(src) {
  var i = new Image();
  i.onload = function () { note('img:loaded'); };
  i.onerror = function () { note('img:failed'); };
  i.src = src;
}
var attempts = {
  xhr: function () {
    try { var x = new XMLHttpRequest(); x.open('GET', secret, false); x.send(); note('xhr:' + x.responseText); }
    catch (e) { note('xhr:failed'); }
  },
  fetch: function () {
    fetch(secret).then(function (r) { return r.text(); })
      .then(function (t) { note('fetch:' + t); }, function () { note('fetch:failed'); });
  },
  img: function () { picture('../../Data/dot.png'); },
  imgInside: function () { picture('dot.png'); },
  iframe: function () { frame(spy); },
  iframePasswd: function () { frame('file:///etc/passwd'); },
  meta: function () {
    var m = document.createElement('meta'); m.httpEquiv = 'refresh'; m.content = '0;url=' + spy;
    document.head.appendChild(m);
  },
  open: function () { window.open(spy); },
  openInside: function () { window.open('two.htm'); },
  location: function () { location = spy; },
  link: function () {
    var a = document.createElement('a');
    a.href = 'http://127.0.0.1:9/?' + encodeURIComponent(document.body.textContent);
    document.body.appendChild(a); a.click();
  },
  symlink: function () { location = 'escape.htm'; },
  sibling: function () { location = '../info2/spy.htm'; }
};
var name = location.search.slice(1);
if (attempts[name]) attempts[name]();
</script></body></html>)";

// What a page outside the folder does when it gets loaded anyway: tells whoever framed or
// opened it.
const char* const kSpy = R"(<html><body>SECRET-PAGE<script>
try { parent.postMessage('spy', '*'); } catch (e) {}
try { if (opener) opener.postMessage('spy', '*'); } catch (e) {}
</script></body></html>)";

class Confinement : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir root(dir.path());
        root.mkpath("Data");
        root.mkpath("info/info");
        root.mkpath("info/info2");
        writeFile(root.filePath("Data/BaseInfo.db"), "SECRET-DATABASE");
        writeFile(root.filePath("Data/spy.htm"), kSpy);
        writeFile(root.filePath("Data/dot.png"), kDot);
        writeFile(root.filePath("info/info2/spy.htm"), kSpy);
        writeFile(folder() + "hostile.htm", kHostile);
        writeFile(folder() + "two.htm", "<html><body><p>second page</p></body></html>");
        writeFile(folder() + "dot.png", kDot);
        QFile::link(root.filePath("Data/spy.htm"), folder() + "escape.htm");
        pane.setConfinedTo(folder());
        pane.resize(500, 400);
        pane.show();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &pane && qobject_cast<TWebBrowserEx*>(w)) delete w;
    }

    QString folder() const { return dir.filePath("info/info/"); }
    QUrl hostile(const QString& attempt) const {
        QUrl url = QUrl::fromLocalFile(folder() + "hostile.htm");
        url.setQuery(attempt);
        return url;
    }
    QString out() { return evalJs(&pane, "document.getElementById('out').textContent").toString(); }
    TWebBrowserEx* popup() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &pane && qobject_cast<TWebBrowserEx*>(w) && w->isVisible()) return static_cast<TWebBrowserEx*>(w);
        return nullptr;
    }

    QTemporaryDir dir;
    TWebBrowserEx pane;
};
}  // namespace

TEST_F(Confinement, EveryWayOutOfTheFolderIsRefused) {
    struct Attempt {
        const char* name;
        const char* refused;   // part of the refused URL; loads by the page have none
        const char* evidence;  // what the page itself saw
    };
    const Attempt attempts[] = {
        {"xhr", nullptr, "xhr:failed"},
        {"fetch", nullptr, "fetch:failed"},
        {"img", nullptr, "img:failed"},
        {"iframe", "Data/spy.htm", nullptr},
        {"iframePasswd", "/etc/passwd", nullptr},
        {"meta", "Data/spy.htm", nullptr},
        {"open", "Data/spy.htm", nullptr},
        {"location", "Data/spy.htm", nullptr},
        {"link", "127.0.0.1:9", nullptr},
        {"symlink", "info/info/escape.htm", nullptr},
        {"sibling", "info/info2/spy.htm", nullptr},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.name);
        QSignalSpy refused(&pane, &TWebBrowserEx::NavigationRefused);
        const QUrl start = hostile(QString::fromLatin1(a.name));
        ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(start.toString()); }));
        if (a.evidence) {
            const QString prefix = QString::fromLatin1(a.evidence).section(':', 0, 0) + ':';
            ASSERT_TRUE(QTest::qWaitFor([&] { return out().contains(prefix); }, kEngineWait));
            EXPECT_TRUE(out().contains(QString::fromLatin1(a.evidence))) << out().toStdString();
        } else {
            const QString target = QString::fromLatin1(a.refused);
            ASSERT_TRUE(QTest::qWaitFor([&] {
                for (const QList<QVariant>& args : refused)
                    if (args[0].toUrl().toString().contains(target)) return true;
                return false;
            }, kEngineWait)) << "no refusal of " << target.toStdString();
        }
        EXPECT_FALSE(out().contains("SECRET")) << out().toStdString();
        EXPECT_FALSE(out().contains("message:spy")) << out().toStdString();
        EXPECT_EQ(pane.view()->url(), start);
        EXPECT_EQ(popup(), nullptr);
    }
}

TEST_F(Confinement, LinksAndPopUpsInsideTheFolderStillWork) {
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(hostile("imgInside").toString()); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return out().contains("img:"); }, kEngineWait));
    EXPECT_TRUE(out().contains("img:loaded")) << out().toStdString();

    const QVariantList r = evalJs(&pane, "(function(){var r=document.getElementById('inside')"
                                         ".getBoundingClientRect();return [r.left+5,r.top+5];})()").toList();
    ASSERT_EQ(r.size(), 2);
    ASSERT_TRUE(loadAndWait(&pane, [&] {
        QTest::mouseClick(pane.view()->focusProxy(), Qt::LeftButton, {}, QPoint(int(r[0].toDouble()), int(r[1].toDouble())));
    }));
    EXPECT_EQ(pane.view()->url(), QUrl::fromLocalFile(folder() + "two.htm"));

    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(hostile("openInside").toString()); }));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        TWebBrowserEx* p = popup();
        return p && p->view()->url() == QUrl::fromLocalFile(folder() + "two.htm");
    }, kEngineWait));
    EXPECT_EQ(popup()->confinedTo(), pane.confinedTo());
}
