#pragma once
// Waiting on the web engine in tests: loads and script results arrive through the event loop.
#include "viewers/web_browser_ex.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <functional>
#include <gtest/gtest.h>

inline constexpr int kEngineWait = 30000;  // generous: the first load starts the engine

// Runs start() and waits until the pane reports the document complete.
inline bool loadAndWait(TWebBrowserEx* pane, const std::function<void()>& start) {
    QSignalSpy spy(pane, &TWebBrowserEx::DocumentComplete);
    start();
    return spy.wait(kEngineWait);
}

// Evaluates JavaScript in the host's own world (works with the page's scripts off).
inline QVariant evalJs(TWebBrowserEx* pane, const QString& js) {
    QVariant out;
    bool done = false;
    pane->page()->runJavaScript(js, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
        out = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kEngineWait)) ADD_FAILURE() << "the engine did not answer";
    return out;
}

inline QString plainText(TWebBrowserEx* pane) {
    QString out;
    bool done = false;
    pane->page()->toPlainText([&](const QString& t) {
        out = t;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kEngineWait)) ADD_FAILURE() << "the engine did not answer";
    return out;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
