// Program entry: splash, data module, login, main window.
#include "app/appearance.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/splash.h"
#include "data/dm.h"
#include "login/user_form.h"
#include "wizard_registration.h"

#include <QApplication>
#include <QThread>
#include <memory>

int main(int argc, char** argv) {
    TovanelApplication app(argc, argv);
    applyAppearance(app);

    auto splash = std::make_unique<TSplashFm>();
    // The name the desktop files the program under; not a display name, which Qt would append
    // to every window title.
    QApplication::setApplicationName(QStringLiteral("Tovanel"));
    DM().DataModuleCreate();

    // The picture stays for four seconds while nothing else runs.
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    QThread::msleep(4000);
    splash->close();
    splash.reset();

    if (!ShowUserFm()) return failedLoginExitCode();
    registerWizards();
    TMainFm mainWindow;
    mainWindow.show();
    return app.exec();
}
