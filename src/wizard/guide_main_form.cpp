/*
 * Builds the wizard frame that the plan forms fill. The frame has a fixed-width left panel and a
 * coloured right panel holding the stacked pages, with a bar of Prev, Next, End and Cancel buttons
 * under them; addAbove and addBelow put extra widgets over and under that middle row. Derived
 * forms add pages with addPage before calling FormCreate, since the Tab order and the button
 * states both read the pages. GoNext and GoPrev step one page, or jump to TargetPage when it is
 * not -1, then reset it and set which step buttons are enabled.
 */
#include "wizard/guide_main_form.h"

#include <QFrame>
#include <QPalette>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Prev, Next and End share this fixed size; Cancel is made without this helper and keeps its
// default size and focus policy.
QPushButton* ovalButton(const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName("wizardButton");
    b->setToolTip(hint);
    b->setFixedSize(78, 26);
    // Tab reaches it, a click does not take the focus from the field being typed in.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}
}  // namespace

// At first frame_ holds only the middle row, so addAbove's insert at index 0 lands above it and
// addBelow's append lands under it.
TGuideMainFm::TGuideMainFm(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    frame_ = new QVBoxLayout(this);
    frame_->setContentsMargins(0, 0, 0, 0);
    frame_->setSpacing(0);
    auto* middle = new QWidget(this);
    frame_->addWidget(middle, 1);
    auto* outer = new QHBoxLayout(middle);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel2 = new QFrame(middle);
    Panel2->setObjectName("GuidePanel2");
    Panel2->setFixedWidth(153);
    outer->addWidget(Panel2);

    Panel3 = new QFrame(middle);
    Panel3->setObjectName("GuidePanel3");
    Panel3->setAutoFillBackground(true);
    QPalette pal = Panel3->palette();
    pal.setColor(QPalette::Window, QColor(151, 174, 216));
    Panel3->setPalette(pal);
    outer->addWidget(Panel3, 1);
    auto* right = new QVBoxLayout(Panel3);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);

    PageControl1 = new QStackedWidget(Panel3);
    right->addWidget(PageControl1, 1);

    // Added to the right layout after the page stack, so the bar sits under the pages, and the
    // leading stretch pushes the buttons to the right edge.
    Panel1 = new QFrame(Panel3);
    Panel1->setObjectName("GuideButtonBar");
    Panel1->setFixedHeight(36);
    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(8, 4, 12, 4);
    bar->addStretch();
    btnPrev = ovalButton(QStringLiteral("上一步"), QStringLiteral("快捷键(Ctrl+B)"), Panel1);
    btnNext = ovalButton(QStringLiteral("下一步"), QStringLiteral("快捷键(Ctrl+N)"), Panel1);
    btnEnd = ovalButton(QStringLiteral("完成"), QStringLiteral("快捷键(Ctrl+P)"), Panel1);
    btnCancel = new QPushButton(QStringLiteral("取消"), Panel1);
    for (QPushButton* b : {btnPrev, btnNext, btnEnd, btnCancel}) bar->addWidget(b);
    right->addWidget(Panel1);

    connect(btnPrev, &QPushButton::clicked, this, [this] { btnPrevClick(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
}

void TGuideMainFm::addAbove(QWidget* w) { frame_->insertWidget(0, w); }
void TGuideMainFm::addBelow(QWidget* w) { frame_->addWidget(w); }

int TGuideMainFm::addPage(QWidget* page) { return PageControl1->addWidget(page); }

void TGuideMainFm::FormCreate() {
    SetTabsVisible(false);
    orderButtons();
    InitButtons();
}

void TGuideMainFm::orderButtons() {
    // The buttons are made before the pages, so Tab would reach them first: put them after the
    // pages' last field, left to right as they stand.
    QWidget* last = nullptr;
    // Walks the focus chain once, from the widget after the stack until it comes back round, and
    // keeps the last Tab-reachable widget inside the stack; with none found the buttons are still
    // chained to each other from Prev on.
    for (QWidget* w = PageControl1->nextInFocusChain(); w && w != PageControl1; w = w->nextInFocusChain())
        if (PageControl1->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) last = w;
    QWidget* before = last;
    for (QPushButton* b : {btnPrev, btnNext, btnEnd, btnCancel}) {
        if (before) setTabOrder(before, b);
        before = b;
    }
}

void TGuideMainFm::SetTabsVisible(bool value) {
    // The pages never show tabs here; the flag is kept for the stepping rules.
    TabsVisible = value;
}

// With fewer than two pages Prev and Next are hidden; otherwise Prev starts disabled, and the
// closing GoNext sets the page and the buttons from the page count.
void TGuideMainFm::InitButtons() {
    if (pageCount() < 2) {
        btnPrev->hide();
        btnNext->hide();
    } else {
        btnPrev->setEnabled(false);
    }
    GoNext();
}

int TGuideMainFm::activePage() const { return PageControl1->currentIndex(); }
int TGuideMainFm::pageCount() const { return PageControl1->count(); }

// GoNext passes true and GoPrev false, so only a forward step disables both buttons on a one-page
// wizard; with three pages, page 1 enables both and page 2 only Prev.
void TGuideMainFm::setButtons(bool fewerThanTwoCase) {
    const int page = activePage();
    if (fewerThanTwoCase && pageCount() < 2) {
        btnPrev->setEnabled(false);
        btnNext->setEnabled(false);
    } else if (page == 0) {
        btnPrev->setEnabled(false);
        btnNext->setEnabled(true);
    } else if (page == pageCount() - 1) {
        btnPrev->setEnabled(true);
        btnNext->setEnabled(false);
    } else {
        btnPrev->setEnabled(true);
        btnNext->setEnabled(true);
    }
}

bool TGuideMainFm::GoNext() {
    // An out-of-range target, such as index 2 of two pages, leaves the current page showing,
    // though the buttons are still reset.
    const int target = TargetPage == -1 ? activePage() + 1 : TargetPage;
    if (target >= 0 && target < pageCount()) PageControl1->setCurrentIndex(target);
    setButtons(true);
    // Cleared after each step so a jump target applies to one step only.
    TargetPage = -1;
    return true;
}

bool TGuideMainFm::GoPrev() {
    if (pageCount() >= 1) {
        const int target = TargetPage == -1 ? activePage() - 1 : TargetPage;
        if (target >= 0 && target < pageCount()) PageControl1->setCurrentIndex(target);
        setButtons(false);
    }
    TargetPage = -1;
    return true;
}

void TGuideMainFm::btnPrevClick() { GoPrev(); }

// On the last page this does nothing. The plan form overrides this handler, and the click lambda
// calls it after construction, so the override is the one run.
void TGuideMainFm::btnNextClick() {
    if (activePage() != pageCount() - 1) GoNext();
}
