#include "app/key_filter.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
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

void DesktopKeys::install() {
    static QPointer<DesktopKeys> installed;
    if (installed || !qApp) return;
    installed = new DesktopKeys(qApp);
    qApp->installEventFilter(installed);
}

namespace {
bool isEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier));
}

QAbstractButton* focusedButton(QObject* watched) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || button != QApplication::focusWidget() || !button->isEnabled()) return nullptr;
    if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) return nullptr;
    return button;
}

QComboBox* comboOf(QWidget* popup) {
    for (QWidget* w = popup; w; w = w->parentWidget())
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo;
    return nullptr;
}
}  // namespace

bool DesktopKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return false;
        // The window's own Esc (a dialog's close shortcut) must not hear it.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (QComboBox* combo = comboOf(popup)) {
            combo->hidePopup();
            return true;
        }
        return false;  // a menu closes one level itself
    }
    if (isEnter(key) && !QApplication::activePopupWidget()) {
        QAbstractButton* button = focusedButton(watched);
        if (!button) return false;
        if (type == QEvent::ShortcutOverride) {
            event->accept();  // a window's Enter shortcut must not take it from the button
            return true;
        }
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
    return false;
}
