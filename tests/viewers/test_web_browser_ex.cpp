/*
 * Drives TWebBrowserEx through real page loads from a temporary folder. The fixture writes a small
 * site and shows a 500x400 pane. Helpers find elements by running JavaScript and then send real
 * mouse clicks to the view. Each test waits for the engine through the event loop, using
 * loadAndWait, evalJs and plainText. The tests cover how published properties map onto engine
 * settings, held navigation before show, the owner's callbacks, history signals, popup windows and
 * decoding of a page with no declared charset.
 */
#include "viewer_test_util.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace WebHost;

namespace {
// A page with a picture, a script, a link and a frame, and a second page to go to.
class BrowserPane : public ::testing::Test {
protected:
    // The files are written before the pane is shown. Under the default UI flags the pane holds
    // navigation until it is shown, so tests can navigate right after SetUp.
    void SetUp() override {
        // 1x1 PNG
        writeFile(dir.filePath("dot.png"), QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=="));
        // The script overwrites the paragraph with SCRIPT-RAN, so the static Chinese text survives
        // only when scripts are off. Both links lead to two.htm: one in place, one with target
        // _blank for a new window. The 30px font gives each link a box large enough to hit at its
        // centre.
        writeFile(dir.filePath("one.htm"),
                  "<html><head><meta charset='utf-8'><title>one</title></head><body style='margin:0'>"
                  "<img id='dot' src='dot.png' width='40' height='40'>"
                  "<p id='p'>静态文字</p><script>document.getElementById('p').textContent='SCRIPT-RAN';</script>"
                  "<p><a id='link' href='two.htm' style='font-size:30px'>two</a></p>"
                  "<p><a id='blank' href='two.htm' target='_blank' style='font-size:30px'>new</a></p></body></html>");
        // The plain navigation target, with no script or picture, used for history, popups and URL
        // translation.
        writeFile(dir.filePath("two.htm"), "<html><body><p>second page</p></body></html>");
        // A fixed size keeps element centres from getBoundingClientRect inside the view, where the
        // clicks land.
        pane.resize(500, 400);
        pane.show();
    }
    // Returns an absolute file path. Tests pass it to NavigateTo as a plain path and compare the
    // view's URL with QUrl::fromLocalFile of the same path.
    QString url(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Declared before pane, so the pane is destroyed first and the folder with its files is
    // removed after it.
    QTemporaryDir dir;
    TWebBrowserEx pane;
};

// Runs a script in the host's world that returns the element's bounding-box centre in viewport
// coordinates. For example, the 40x40 picture at left 0, top 0 gives (20, 20). If the answer is
// not a two-element list, for a missing id or a silent engine, it falls back to (5, 5) so the test
// fails on its own checks instead of crashing.
QPoint elementCentre(TWebBrowserEx* pane, const char* id) {
    const QVariantList r = evalJs(pane, QStringLiteral(
        "(function(){var r=document.getElementById('%1').getBoundingClientRect();"
        "return [r.left+r.width/2, r.top+r.height/2];})()").arg(QLatin1String(id))).toList();
    return r.size() == 2 ? QPoint(int(r[0].toDouble()), int(r[1].toDouble())) : QPoint(5, 5);
}

// Clicks go to the view's focus proxy when there is one, because that child widget is the one that
// receives the engine's input. Otherwise they go to the view itself.
void click(TWebBrowserEx* pane, Qt::MouseButton button, const QPoint& at) {
    QWidget* target = pane->view()->focusProxy() ? pane->view()->focusProxy() : pane->view();
    QTest::mouseClick(target, button, {}, at);
}
void rightClick(TWebBrowserEx* pane, const QPoint& at) { click(pane, Qt::RightButton, at); }
void leftClick(TWebBrowserEx* pane, const QPoint& at) { click(pane, Qt::LeftButton, at); }
}  // namespace

// Checks the published defaults as raw bit values and the engine settings they produce. It then
// shows that setting the download controls and UI flags rewrites the settings at once: images,
// scripts, plugins and scrollbars are turned off, sound is muted and the frame is dropped.
TEST_F(BrowserPane, PublishedDefaultsAndTheirEngineSettings) {
    EXPECT_EQ(pane.property("DocHostUIFlags").value<TDocHostUIFlags>().toInt(), 0x12u);
    EXPECT_EQ(pane.property("DownloadControls").value<TDownloadControls>().toInt(), 0x70u);
    EXPECT_TRUE(pane.property("HostCSS").toString().isEmpty());

    QWebEngineSettings* s = pane.page()->settings();
    EXPECT_TRUE(s->testAttribute(QWebEngineSettings::AutoLoadImages));
    EXPECT_TRUE(s->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_TRUE(s->testAttribute(QWebEngineSettings::ShowScrollBars));
    EXPECT_FALSE(pane.page()->isAudioMuted());
    EXPECT_EQ(pane.frameShape(), QFrame::StyledPanel);

    pane.setDownloadControls(dlNoScripts | dlNoRunActiveXCtls);
    pane.setDocHostUIFlags(dfNo3DBorder | dfScrollNo);
    EXPECT_FALSE(s->testAttribute(QWebEngineSettings::AutoLoadImages));
    EXPECT_FALSE(s->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(s->testAttribute(QWebEngineSettings::PluginsEnabled));
    EXPECT_FALSE(s->testAttribute(QWebEngineSettings::ShowScrollBars));
    EXPECT_TRUE(pane.page()->isAudioMuted());
    EXPECT_EQ(pane.frameShape(), QFrame::NoFrame);

    // An out-of-range double-click mode throws std::invalid_argument and leaves the previous
    // value, 0, in place.
    EXPECT_THROW(pane.setDoubleClickMode(3), std::invalid_argument);
    EXPECT_EQ(pane.DoubleClickMode(), 0);
}

// Loads one.htm in two panes, one with the defaults and one with only dlNoScripts. In the second
// pane the script never rewrites the paragraph and the picture is not loaded. evalJs still answers
// there because it runs in the application world, not the page's.
TEST_F(BrowserPane, DownloadControlsDecideWhatThePageLoadsAndRuns) {
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(url("one.htm")); }));
    EXPECT_TRUE(plainText(&pane).contains("SCRIPT-RAN"));
    // A naturalWidth above zero shows the PNG was fetched and decoded.
    EXPECT_GT(evalJs(&pane, "document.getElementById('dot').naturalWidth").toInt(), 0);

    // The strict pane keeps the default UI flags, so it must be shown before NavigateTo or nothing
    // would load.
    TWebBrowserEx strict;
    strict.setDownloadControls(dlNoScripts);  // and no dlImages
    strict.show();
    ASSERT_TRUE(loadAndWait(&strict, [&] { strict.NavigateTo(url("one.htm")); }));
    EXPECT_TRUE(plainText(&strict).contains("静态文字"));
    EXPECT_FALSE(plainText(&strict).contains("SCRIPT-RAN"));
    EXPECT_EQ(evalJs(&strict, "document.getElementById('dot').naturalWidth").toInt(), 0);
}

// Under the default UI flags NavigateTo only records the target in lastNavigation, and the view
// stays empty until show starts the load. With the flags set to dfDisableHelpMenu alone, the view
// takes the URL at once even though it was never shown.
TEST_F(BrowserPane, NothingLoadsBeforeThePaneIsShownUnderTheDefaultFlags) {
    TWebBrowserEx hidden;
    hidden.NavigateTo(url("two.htm"));
    EXPECT_TRUE(hidden.view()->url().isEmpty());
    EXPECT_EQ(hidden.lastNavigation(), QUrl::fromLocalFile(url("two.htm")));
    ASSERT_TRUE(loadAndWait(&hidden, [&] { hidden.show(); }));
    EXPECT_EQ(hidden.view()->url(), QUrl::fromLocalFile(url("two.htm")));

    TWebBrowserEx eager;
    eager.setDocHostUIFlags(dfDisableHelpMenu);
    eager.NavigateTo(url("two.htm"));
    // No wait is needed: the view's URL is already set when NavigateTo returns, before the load
    // completes.
    EXPECT_EQ(eager.view()->url(), QUrl::fromLocalFile(url("two.htm")));
}

// The callback records each context id and sets handled from the handle switch; handled always
// arrives false. A handled request shows no engine menu, and an unhandled one shows it. With no
// callback, contextMenuRequested returns false and still opens the engine menu.
TEST_F(BrowserPane, RightClickAsksTheOwnerAndOnlyAnUnhandledRequestShowsTheEngineMenu) {
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(url("one.htm")); }));
    QVector<unsigned> ids;
    bool handle = true;
    pane.OnShowContextMenu = [&](TWebBrowserEx* sender, const QPoint&, unsigned id, bool& handled) {
        EXPECT_EQ(sender, &pane);
        EXPECT_FALSE(handled);
        ids << id;
        handled = handle;
    };

    rightClick(&pane, elementCentre(&pane, "link"));
    // The callback runs only after the engine has processed the click, so the test polls for the
    // count instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ids.size() == 1; }, kEngineWait));
    // A right click on the link reports CONTEXT_MENU_ANCHOR. A click on the plain paragraph
    // reports CONTEXT_MENU_DEFAULT.
    EXPECT_EQ(ids[0], CONTEXT_MENU_ANCHOR);
    EXPECT_EQ(pane.engineMenu(), nullptr);

    handle = false;
    rightClick(&pane, elementCentre(&pane, "p"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ids.size() == 2; }, kEngineWait));
    EXPECT_EQ(ids[1], CONTEXT_MENU_DEFAULT);
    ASSERT_NE(pane.engineMenu(), nullptr);
    EXPECT_TRUE(pane.engineMenu()->isVisible());
    // Closing the menu ends its popup before the next step.
    pane.engineMenu()->close();

    pane.OnShowContextMenu = nullptr;
    // Called directly, without a click, to test the no-callback case.
    EXPECT_FALSE(pane.contextMenuRequested(QPoint(10, 10), CONTEXT_MENU_DEFAULT));
    ASSERT_NE(pane.engineMenu(), nullptr);
    pane.engineMenu()->close();
}

// CommandStateChange carries a command id and an enabled flag, and state keeps the latest value
// for each command. After the first load, state.value is read with a default of true, so the check
// passes only if a signal actually reported false.
TEST_F(BrowserPane, HistoryChangesReportBackAndForward) {
    QMap<int, bool> state;
    QObject::connect(&pane, &TWebBrowserEx::CommandStateChange, [&](int command, bool enable) { state[command] = enable; });

    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(url("one.htm")); }));
    EXPECT_EQ(state.value(CSC_NAVIGATEBACK, true), false);
    EXPECT_EQ(state.value(CSC_NAVIGATEFORWARD, true), false);

    // A real click: the engine skips history entries that scripts made on their own.
    ASSERT_TRUE(loadAndWait(&pane, [&] { leftClick(&pane, elementCentre(&pane, "link")); }));
    // After a user navigation, back is enabled and forward is not.
    EXPECT_TRUE(state[CSC_NAVIGATEBACK]);
    EXPECT_FALSE(state[CSC_NAVIGATEFORWARD]);

    // Going back swaps the two states, and going forward returns to two.htm with the states
    // swapped back.
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.GoBack(); }));
    EXPECT_FALSE(state[CSC_NAVIGATEBACK]);
    EXPECT_TRUE(state[CSC_NAVIGATEFORWARD]);

    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.GoForward(); }));
    EXPECT_EQ(pane.view()->url(), QUrl::fromLocalFile(url("two.htm")));
    EXPECT_TRUE(state[CSC_NAVIGATEBACK]);
    EXPECT_FALSE(state[CSC_NAVIGATEFORWARD]);
}

// Clicking the _blank link opens a new top-level TWebBrowserEx instead of navigating the pane. The
// test polls topLevelWidgets for a visible pane other than the fixture's that has reached two.htm.
// It then checks that the new pane copied the opener's UI flags and that the opener stayed on
// one.htm.
TEST_F(BrowserPane, NewWindowRequestsOpenAWindowOfThePanesOwn) {
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(url("one.htm")); }));
    leftClick(&pane, elementCentre(&pane, "blank"));
    TWebBrowserEx* popup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &pane && qobject_cast<TWebBrowserEx*>(w) && w->isVisible()) popup = static_cast<TWebBrowserEx*>(w);
        return popup && popup->view()->url() == QUrl::fromLocalFile(url("two.htm"));
    }, kEngineWait));
    EXPECT_EQ(popup->DocHostUIFlags(), pane.DocHostUIFlags());
    EXPECT_EQ(pane.view()->url(), QUrl::fromLocalFile(url("one.htm")));
    popup->close();  // deletes itself
}

// OnShowMessage receives the text of both confirm and alert; handled arrives true. The result it
// sets becomes confirm's answer, so confirm returns false. The type is formatted in hex and
// compared as written.
TEST_F(BrowserPane, PageMessagesAndUrlsGoThroughTheOwner) {
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(url("two.htm")); }));
    QStringList seen;
    pane.OnShowMessage = [&](TWebBrowserEx*, const QString& text, const QString&, unsigned type,
                             const QString&, unsigned, int& result, bool& handled) {
        EXPECT_TRUE(handled);
        seen << QStringLiteral("%1/%2").arg(text).arg(type, 0, 16);
        result = 2;  // Cancel
    };
    EXPECT_FALSE(evalJs(&pane, "(function(){ return confirm('确定吗'); })()").toBool());
    evalJs(&pane, "alert('你好')");
    EXPECT_EQ(seen, QStringList({"确定吗/21", "你好/30"}));

    // Adding dlSilent to the default download controls suppresses page messages, and the callback
    // is not called at all.
    pane.setDownloadControls(defaultDownloadControls() | dlSilent);
    seen.clear();
    evalJs(&pane, "alert('不该出现')");
    EXPECT_TRUE(seen.isEmpty());

    int helpAsked = 0;
    pane.OnShowHelp = [&](TWebBrowserEx*, const QString&, unsigned, unsigned, const QPoint&, QObject*, bool& handled) {
        EXPECT_TRUE(handled);
        ++helpAsked;
    };
    // F1 on the focus proxy reaches OnShowHelp synchronously, exactly once, with no wait.
    QTest::keyClick(pane.view()->focusProxy(), Qt::Key_F1);
    EXPECT_EQ(helpAsked, 1);

    // OnTranslateURL can rewrite the URL text before navigation. Here one.htm becomes two.htm, so
    // the view ends on two.htm.
    pane.OnTranslateURL = [&](TWebBrowserEx*, QString& u) { u.replace("one.htm", "two.htm"); };
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(url("one.htm")); }));
    EXPECT_EQ(pane.view()->url(), QUrl::fromLocalFile(url("two.htm")));
}

// The page is GBK bytes with no meta charset, and the pane must still show its Chinese text when
// read back as plain text.
TEST_F(BrowserPane, OldGbkPageWithoutCharsetShowsItsChinese) {
    QStringEncoder gbk("GBK");
    // Without a GBK codec the page bytes cannot be built, so the test stops here.
    ASSERT_TRUE(gbk.isValid());
    QByteArray bytes = "<html><head><title>old</title></head><body><p>";
    bytes += gbk.encode(QStringLiteral("保险理财常识：储蓄与保障"));
    bytes += "</p></body></html>";
    writeFile(dir.filePath("old.htm"), bytes);
    ASSERT_TRUE(loadAndWait(&pane, [&] { pane.NavigateTo(url("old.htm")); }));
    EXPECT_TRUE(plainText(&pane).contains(QStringLiteral("保险理财常识：储蓄与保障")));
}
