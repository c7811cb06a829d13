#pragma once
// Discards the keys a field does not take, optionally telling the user; and the keys every
// desktop gives its windows, for the whole program.
#include <QObject>
#include <functional>

class QWidget;

class KeyFilter : public QObject {
    Q_OBJECT
public:
    using Accept = std::function<bool(QChar)>;
    // Installs itself on target. onReject runs for every discarded key.
    KeyFilter(QWidget* target, Accept accept, std::function<void()> onReject = {});

    // Digits 0-9 and letters A-Z, a-z: the password rule.
    static bool passwordChar(QChar c);
    static bool digit(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Accept accept_;
    std::function<void()> onReject_;
};

// Application-wide: Esc in an open drop-down closes only the drop-down, never the window
// behind it; Enter on a focused push or tool button presses it, as Space does.
class DesktopKeys : public QObject {
    Q_OBJECT
public:
    // Puts the one instance on the application; later calls do nothing. Every window base
    // calls it, so that tests and the program behave alike.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
