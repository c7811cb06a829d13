#pragma once
// Discards the keys a field does not take, optionally telling the user.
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
