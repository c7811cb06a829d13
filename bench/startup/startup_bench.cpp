// Start-up figures: program start to login window shown (the splash wait left out), login to
// main window shown, and the memory of the idle main window. Runs on a fresh copy of the
// sample data in a temporary folder.
#include "app/appearance.h"
#include "app/main_window.h"
#include "data/dm.h"
#include "data/globals.h"
#include "login/user_account.h"
#include "login/user_form.h"
#include "sample_data.h"
#include "wizard/company_plan_form.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
long statusKb(const char* key) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').first().toLong();
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    applyAppearance(app);

    // Data prepared outside the measured span: a real install has it already.
    QTemporaryDir dir;
    const qint64 before = sinceStart.elapsed();
    if (!SampleData::prepare(dir.path() + "/Data").isEmpty()) return 1;
    DM().DataModuleCreate(dir.path());
    UserAccount::checkLogin("bench", "bench1");  // an existing user, as on every later start
    DM().closeAll();
    DM().DataModuleCreate(dir.path());
    const qint64 prep = sinceStart.elapsed() - before;

    auto* login = new TUserFm;
    login->show();
    if (!QTest::qWaitForWindowExposed(login)) std::fprintf(stderr, "window not shown\n");
    const qint64 toLogin = sinceStart.elapsed() - prep;

    QElapsedTimer t;
    t.start();
    login->edUserPass->setText("bench1");
    login->cbCompany->setCurrentText(QStringLiteral("泰康人寿"));
    login->BtnOKClick();
    if (!login->LoggedIn) return 2;
    delete login;
    TMainFm::setWizardFactory(&CreateCompanyPlanForm);
    TMainFm mainWindow;
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow)) std::fprintf(stderr, "window not shown\n");
    const qint64 toMain = t.elapsed();

    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(50);
    }
    std::printf("start to login window shown: %lld ms\n", static_cast<long long>(toLogin));
    std::printf("login to main window shown:  %lld ms (includes the Argon2id password check)\n",
                static_cast<long long>(toMain));
    std::printf("idle main window: VmRSS %ld KiB, VmHWM (peak) %ld KiB\n", statusKb("VmRSS:"), statusKb("VmHWM:"));
    return 0;
}
