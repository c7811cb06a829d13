#pragma once
// The application object. A failure that escapes an event handler (a database or conversion
// error) ends in one "错误" box instead of ending the program.
#include <QApplication>

class TovanelApplication : public QApplication {
public:
    TovanelApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
