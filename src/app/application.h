#pragma once
// The application object. A failure that escapes an event handler (a database or conversion
// error) ends in one "错误" box instead of ending the program.
#include <QApplication>

class TovanelApplication : public QApplication {
public:
    TovanelApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Exit code of a run whose login did not succeed: 0 when the user cancelled, 1 when a database
// could not be used on the way, so that a failed start is not reported as a normal end.
int failedLoginExitCode();
