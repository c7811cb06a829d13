#include "app/key_filter.h"

#include <QKeyEvent>
#include <QWidget>

KeyFilter::KeyFilter(QWidget* target, Accept accept, std::function<void()> onReject)
    : QObject(target), accept_(std::move(accept)), onReject_(std::move(onReject)) {
    target->installEventFilter(this);
}

bool KeyFilter::passwordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool KeyFilter::digit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Editing and navigation keys carry no text and always pass; so do shortcuts.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString text = key->text();
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab)
            return false;
        for (QChar c : text) {
            if (!accept_(c)) {
                if (onReject_) onReject_();
                return true;
            }
        }
    } else if (event->type() == QEvent::InputMethod) {
        // Chinese input arrives through the input method, never as a key press.
        auto* im = static_cast<QInputMethodEvent*>(event);
        for (QChar c : im->commitString()) {
            if (!accept_(c)) {
                if (onReject_) onReject_();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
