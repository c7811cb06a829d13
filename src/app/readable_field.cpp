/*
 * Keeps a locked line edit readable. A LockedLook is created as a child of the field, so it lives
 * as long as the field; it sets the palette once when created and again on each read-only or
 * enabled change it sees by filtering the field's own events.
 */
#include "app/readable_field.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace {
class LockedLook : public QObject {
public:
    explicit LockedLook(QLineEdit* field) : QObject(field), field_(field) {
        apply();
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ReadOnlyChange || e->type() == QEvent::EnabledChange) apply();
        // Returning false lets the field go on handling the event itself, since the filter only
        // watches.
        return false;
    }

private:
    void apply() {
        if (!field_->isReadOnly() && field_->isEnabled()) {
            field_->setPalette(QPalette());  // the window's own colours again
            return;
        }
        QPalette look;  // only the two colours below are the field's own
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            look.setColor(g, QPalette::Base, QColor(236, 236, 236));
            look.setColor(g, QPalette::Text, Qt::black);
        }
        field_->setPalette(look);
    }

    QLineEdit* field_;
};
}  // namespace

void keepReadableWhenLocked(QLineEdit* field) { new LockedLook(field); }
