/*
 * Builds a Qt widget from a ProductDecl and keeps it in step with a ProductSession that holds
 * every control's state. User actions on combos, edits, check boxes, links and tab sheets are
 * passed to the session, and sync copies the session's state back into every widget with signals
 * blocked, so the copy does not feed back into the session. OK, Close and link clicks go through
 * run, which turns a failure into a message box, shows the outcome's message and moves the focus,
 * or appends the outcome's lines to the basket and may ask the picker to close. Enter runs OK from
 * an edit, from the form or through the event filter, as the declaration's flags choose.
 */
#include "products/product_dialog.h"

#include "app/key_filter.h"
#include "app/messages.h"
#include "data/globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPalette>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <QVBoxLayout>

namespace Products {

namespace {
// Normal and hovered look of a link label; setLinkHot switches between them on mouse enter and
// leave.
const char* kLinkStyle = "color: rgb(0,0,255);";
const char* kLinkHotStyle = "color: rgb(255,0,0); text-decoration: underline;";

bool isEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

// Takes the company and the insured from the globals; a null basket gives an empty one, so the
// delegated constructor never fills a main premium.
ProductDialog::ProductDialog(const ProductDecl& decl, Basket* basket, QWidget* parent)
    : ProductDialog(decl, basket, QuoteContext{CompanyIndex, {InsuredAge, InsuredSex}, basket ? *basket : Basket()},
                    parent) {}

ProductDialog::ProductDialog(const ProductDecl& decl, Basket* basket, const QuoteContext& context, QWidget* parent)
    : QWidget(parent), session_(decl, context.insured.age, context.insured.sex, context.company), basket_(basket) {
    // Drops the first character of the class name.
    setObjectName(decl.dialogClass.mid(1));  // the form's name: TzhongdajibingFm -> zhongdajibingFm
    setWindowTitle(decl.caption.isEmpty() ? decl.insuName : decl.caption);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "Products--ProductDialog { background: rgb(232,228,200); }"
        "QPushButton { background: rgb(240,232,224); border: 1px solid rgb(120,120,120); }"
        "QPushButton:focus { background: rgb(255,211,147); }"));
    resize(198, 189);  // standalone size; embedded it fills the picker's panel
    // The widgets must exist before the main premium is filled and sync runs, because sync walks
    // widgets_.
    build();
    // A waiver opened from a plan starts with the plan's main premium; a database that fails
    // says so and leaves the box empty.
    if (!decl.mainPremiumControl.isEmpty() && !context.basket.isEmpty())
        Messages::guarded(this, [&] { session_.fillMainPremium(BasketMainPremium(context.company, context.basket)); });
    // Shows the session's starting state, including a main premium filled above.
    sync();
}

void ProductDialog::build() {
    const ProductDecl& decl = session_.decl();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 4, 3, 4);
    outer->setSpacing(4);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);

    int row = 0;
    // The index is advanced inside the loop as well: a link swallows the result label that follows
    // it.
    for (int i = 0; i < decl.controls.size(); ++i) {
        const ControlDecl& c = decl.controls[i];
        switch (c.kind) {
        case ControlKind::Combo: {
            auto* combo = new QComboBox(this);
            combo->setObjectName(c.name);
            combo->setMaxVisibleItems(9);
            // As wide as its longest item, also when a choice elsewhere changes the items.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            {
                // A combo a product locks (a single premium's pay term) still has to be read.
                QPalette look = combo->palette();
                look.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(40, 40, 40));
                look.setColor(QPalette::Disabled, QPalette::Text, QColor(40, 40, 40));
                look.setColor(QPalette::Disabled, QPalette::Button, QColor(236, 236, 236));
                combo->setPalette(look);
            }
            // activated fires only on a user's choice, not on setCurrentIndex; sync follows
            // because a choice can change other controls' items, enabled state or visibility.
            connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, name = c.name](int index) {
                session_.choose(name, index);
                sync();
            });
            grid->addWidget(new QLabel(c.label, this), row, 0, Qt::AlignRight);
            grid->addWidget(combo, row++, 1);
            widgets_.insert(c.name, combo);
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(c.name);
            if (c.maxLength > 0) edit->setMaxLength(c.maxLength);
            if (c.digitsOnly)
                new KeyFilter(edit, [c](QChar k) { return ProductSession::acceptsKey(c, k); });
            connect(edit, &QLineEdit::textChanged, this,
                    [this, name = c.name](const QString& text) { session_.state(name).text = text; });
            if (c.enterRunsOk) connect(edit, &QLineEdit::returnPressed, this, &ProductDialog::btnOkClick);
            if (!c.hint.isEmpty()) edit->setToolTip(c.hint);
            auto* caption = new QLabel(c.label, this);
            if (!c.labelColor.isEmpty()) caption->setStyleSheet(QStringLiteral("color: %1;").arg(c.labelColor));
            grid->addWidget(caption, row, 0, Qt::AlignRight);
            if (c.suffix.isEmpty()) {
                grid->addWidget(edit, row++, 1);
            } else {
                auto* box = new QHBoxLayout;
                box->setSpacing(2);
                box->addWidget(edit, 1);
                box->addWidget(new QLabel(c.suffix, this));
                grid->addLayout(box, row++, 1);
            }
            widgets_.insert(c.name, edit);
            break;
        }
        case ControlKind::Check: {
            auto* check = new QCheckBox(c.label, this);
            check->setObjectName(c.name);
            connect(check, &QCheckBox::clicked, this, [this, name = c.name](bool on) { session_.toggle(name, on); });
            // The whole row: a free benefit's caption is longer than the input column.
            grid->addWidget(check, row++, 0, 1, 2);
            widgets_.insert(c.name, check);
            break;
        }
        case ControlKind::Note: {
            auto* note = new QLabel(c.label, this);
            note->setObjectName(c.name);
            note->setWordWrap(true);
            grid->addWidget(note, row++, 0, 1, 2);
            widgets_.insert(c.name, note);
            break;
        }
        case ControlKind::Link: {
            auto* link = new QLabel(c.label, this);
            link->setObjectName(c.name);
            link->setToolTip(c.hint);
            link->setCursor(Qt::PointingHandCursor);
            link->setStyleSheet(kLinkStyle);
            link->installEventFilter(this);
            widgets_.insert(c.name, link);
            // A result label that follows stands to the link's right, on the same line.
            if (i + 1 < decl.controls.size() && decl.controls[i + 1].kind == ControlKind::Result) {
                // The pre-increment consumes the result declaration, so the loop does not build it
                // a second time as a standalone result row.
                const ControlDecl& r = decl.controls[++i];
                auto* result = new QLabel(this);
                result->setObjectName(r.name);
                result->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
                result->setWordWrap(true);  // a long figure goes on to a second line
                widgets_.insert(r.name, result);
                auto* line = new QHBoxLayout;
                line->setSpacing(2);
                line->addWidget(link);
                line->addWidget(result, 1);
                grid->addLayout(line, row++, 0, 1, 2);
            } else {
                grid->addWidget(link, row++, 0, 1, 2);
            }
            break;
        }
        case ControlKind::Sheet: {
            // The first sheet brings the tab control; each sheet's controls go on its own grid.
            if (!sheets_) {
                sheets_ = new QTabWidget(this);
                outer->addWidget(sheets_);
                connect(sheets_, &QTabWidget::currentChanged, this, [this](int index) {
                    if (index >= 0 && index < sheetNames_.size()) session_.activateSheet(sheetNames_[index]);
                });
            }
            // Made without a parent; addTab below makes the tab widget its parent.
            auto* page = new QWidget;
            page->setObjectName(c.name);
            // From here on grid is this page's grid, so the following controls go on this sheet;
            // controls declared before the first sheet stay on the outer grid above the tabs.
            grid = new QGridLayout(page);
            grid->setContentsMargins(3, 4, 3, 4);
            grid->setHorizontalSpacing(4);
            grid->setVerticalSpacing(4);
            grid->setColumnStretch(1, 1);
            // A stretch on a far row keeps the sheet's rows packed at the top, as long as a sheet
            // holds fewer than 64 rows.
            grid->setRowStretch(64, 1);
            row = 0;
            sheetNames_ << c.name;
            sheets_->addTab(page, c.label);
            break;
        }
        case ControlKind::Result: {
            auto* result = new QLabel(this);
            result->setObjectName(c.name);
            result->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
            result->setWordWrap(true);
            grid->addWidget(result, row++, 0, 1, 2);
            widgets_.insert(c.name, result);
            break;
        }
        }
    }
    outer->addStretch(1);

    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setObjectName("btnOk");
    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName("btnClose");
    for (QPushButton* b : {btnOk, btnClose}) {
        // 75 × 25 at the usual font; a large font makes them larger, never cut.
        const QFontMetrics fm = b->fontMetrics();
        // A caption 40 pixels wide gives the minimum 75; one 70 pixels wide gives 90.
        b->setFixedSize(std::max(75, fm.horizontalAdvance(b->text()) + 20), std::max(25, fm.height() + 6));
        b->setAutoDefault(false);  // Enter belongs to the dialog's own handlers
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &ProductDialog::btnOkClick);
    connect(btnClose, &QPushButton::clicked, this, &ProductDialog::btnCloseClick);
    setTabOrder(btnOk, btnClose);

    // Watches every child created so far, buttons included, so eventFilter can turn Enter anywhere
    // into OK.
    if (decl.keyPreview)
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void ProductDialog::sync() {
    for (auto it = widgets_.constBegin(); it != widgets_.constEnd(); ++it) {
        const ControlState& s = session_.state(it.key());
        QWidget* w = it.value();
        // Blocks the signals the setters below emit (textChanged, currentChanged), which would
        // otherwise write the copied state back into the session.
        QSignalBlocker block(w);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            // The list is rebuilt only when its items differ from the session's, so an unchanged
            // combo keeps its items.
            if (shown != s.items) {
                combo->clear();
                combo->addItems(s.items);
            }
            combo->setCurrentIndex(s.index);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Setting only a changed text keeps the cursor where the user left it.
            if (edit->text() != s.text) edit->setText(s.text);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->setChecked(s.checked);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(s.text);
        }
        w->setEnabled(s.enabled);
        w->setVisible(s.visible);
    }
    if (sheets_) {
        QSignalBlocker block(sheets_);
        // An active sheet that is not among the sheet names gives -1, which max turns into the
        // first tab.
        sheets_->setCurrentIndex(std::max(0, static_cast<int>(sheetNames_.indexOf(session_.activeSheet()))));
    }
}

void ProductDialog::run(const std::function<Outcome()>& action) {
    Outcome outcome;
    // sync runs even when the action threw, since the session may already have changed part of its
    // state.
    const bool ran = Messages::guarded(this, [&] { outcome = action(); });
    sync();
    if (!ran) return;
    if (outcome.message) {
        const Message& m = *outcome.message;
        if (m.kind == Message::Kind::Error)
            Messages::error(m.text, this);
        else
            Messages::prompt(m.text, this);
        // widgets_.value returns null for an empty or unknown focus name, so a message without a
        // focus leaves the focus alone.
        if (QWidget* w = widgets_.value(m.focus)) w->setFocus();
        return;
    }
    // Sets the global ProductAdded only when AppendLines reports that lines went into the basket.
    if (AppendLines(outcome, basket_)) ProductAdded = true;
    if (outcome.closePicker) emit closePickerRequested();
}

void ProductDialog::btnOkClick() {
    run([this] { return session_.ok(); });
}

void ProductDialog::btnCloseClick() {
    // Close is a click like any link, so the session decides its outcome, for instance whether the
    // picker closes.
    run([this] { return session_.click(QStringLiteral("btnClose")); });
}

void ProductDialog::keyPressEvent(QKeyEvent* e) {
    // With enterAtForm, Enter that reaches the form itself runs OK instead of the default key
    // handling.
    if (session_.decl().enterAtForm && isEnter(e)) {
        btnOkClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ProductDialog::setLinkHot(QLabel* link, bool hot) { link->setStyleSheet(hot ? kLinkHotStyle : kLinkStyle); }

bool ProductDialog::eventFilter(QObject* watched, QEvent* e) {
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        // Links are found by object name in the declaration, so a label counts as a link only if
        // its declared kind is Link.
        const ControlDecl* c = session_.decl().control(label->objectName());
        if (c && c->kind == ControlKind::Link) {
            if (e->type() == QEvent::Enter) setLinkHot(label, true);
            if (e->type() == QEvent::Leave) setLinkHot(label, false);
            if (e->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                run([this, name = c->name] { return session_.click(name); });
                // Consumes the release so the label does nothing more with it.
                return true;
            }
        }
    }
    // With keyPreview the filter sees each child's key press first and consumes Enter, so an
    // edit's returnPressed does not fire and OK runs once.
    if (session_.decl().keyPreview && isEnter(e)) {
        btnOkClick();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace Products
