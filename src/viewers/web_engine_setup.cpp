#include "viewers/web_engine_setup.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
void prepareEngineEnvironment() {
#ifdef Q_OS_UNIX
    // The engine's renderer sandbox cannot start for the root user (as in containers and CI
    // under Xvfb) and the engine then refuses to run. Only in that case is the sandbox turned
    // off; ordinary users keep it. A setting made by the caller is left alone.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") &&
        !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}
}  // namespace

QWebEngineProfile* sharedWebProfile() {
    static QWebEngineProfile* profile = [] {
        prepareEngineEnvironment();
        // Parented to the application, so it goes after every pane's page.
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        return p;
    }();
    return profile;
}
