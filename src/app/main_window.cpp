#include "app/main_window.h"

#include "app/key_filter.h"
#include "app/messages.h"
#include "app/pictures.h"
#include "data/globals.h"
#include "data/insurers.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
TMainFm::WizardFactory& wizardFactory() {
    static TMainFm::WizardFactory factory;
    return factory;
}
}  // namespace

void TMainFm::setWizardFactory(WizardFactory factory) { wizardFactory() = std::move(factory); }

TMainFm::TMainFm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TMainFm");
    setWindowTitle(QStringLiteral("Tovanel v2.0"));
    setAttribute(Qt::WA_StyledBackground);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    DesktopKeys::install();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MainPanel = new QFrame(this);
    MainPanel->setObjectName("MainPanel");
    MainPanel->setFrameShape(QFrame::Panel);
    MainPanel->setFrameShadow(QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(MainPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MainPanel);

    // Esc closes the main window through the exit question.
    BitBtn1 = new QPushButton(QStringLiteral("关闭"), MainPanel);
    BitBtn1->setGeometry(0, 0, 9, 9);
    BitBtn1->hide();
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    // Size and placement: the plan form was laid out for this size, so it is also the least.
    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(placement(screen->size()));
}

QPoint TMainFm::placement(QSize screen) {
    if (screen.width() == 800 && screen.height() == 600) return QPoint(0, 0);
    // C++ integer division truncates toward zero, as the rule asks.
    return QPoint((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
}

int TMainFm::wizardKindFor(int companyIndex) {
    const Insurer* insurer = Insurers::withWizard(companyIndex);
    return insurer ? insurer->wizardKind : -1;
}

QString TMainFm::captionFor(int companyIndex) {
    const Insurer* insurer = Insurers::withWizard(companyIndex);
    return insurer ? QStringLiteral("Tovanelv2.0——") + insurer->companyName : QStringLiteral("Tovanel v2.0");
}

void TMainFm::EmbedWizard(int wizardKind) {
    if (currentWizard_ && currentKind_ == wizardKind) return;
    if (currentWizard_) {
        currentWizard_->close();
        delete currentWizard_;
        currentWizard_ = nullptr;
        currentKind_ = -1;
    }
    if (!wizardFactory()) return;  // no plan form in this build: the panel stays empty
    QWidget* wizard = wizardFactory()(wizardKind, MainPanel);
    if (!wizard) return;
    currentWizard_ = wizard;
    currentKind_ = wizardKind;
    wizard->setWindowFlags(Qt::Widget);
    MainPanel->layout()->addWidget(wizard);
    addSwitchButton(wizard);
    wizard->show();
}

void TMainFm::addSwitchButton(QWidget* wizard) {
    // Beside the plan form's own 退出, looking like its neighbours.
    switchButton_ = nullptr;
    auto* exit = wizard->findChild<QToolButton*>("TBExit");
    auto* row = exit && exit->parentWidget() ? qobject_cast<QBoxLayout*>(exit->parentWidget()->layout()) : nullptr;
    if (!row) return;
    auto* b = new QToolButton(exit->parentWidget());
    b->setObjectName("TBCompany");
    b->setText(QStringLiteral("切换公司"));
    b->setToolTip(QStringLiteral("换一家保险公司制作计划书"));
    b->setIcon(toolbarIcon(ToolbarPicture::Switch));
    b->setIconSize(exit->iconSize());
    b->setToolButtonStyle(exit->toolButtonStyle());
    b->setAutoRaise(exit->autoRaise());
    b->setFixedSize(exit->size());
    b->setFocusPolicy(exit->focusPolicy());
    b->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(b);
    for (const QString& name : Insurers::loginList()) {
        const Insurer* insurer = Insurers::byLoginName(name);
        if (!insurer || !Insurers::withWizard(insurer->index)) continue;
        QAction* a = menu->addAction(name);
        a->setCheckable(true);
        a->setChecked(insurer->index == CompanyIndex);
        const int index = insurer->index;
        // Queued: the menu and its button belong to the form being replaced.
        connect(a, &QAction::triggered, this, [this, index] { SwitchInsurer(index); }, Qt::QueuedConnection);
    }
    b->setMenu(menu);
    row->insertWidget(row->indexOf(exit), b);
    switchButton_ = b;
}

bool TMainFm::SwitchInsurer(int companyIndex) {
    const int kind = wizardKindFor(companyIndex);
    if (kind < 0) return false;
    if (companyIndex == CompanyIndex && currentWizard_ && kind == currentKind_) return true;
    if (planUnsaved() &&
        !Messages::confirm(QStringLiteral("计划书还没有保存，你真的要换一家公司吗？"), true, this))
        return false;
    CompanyIndex = companyIndex;
    EmbedWizard(kind);
    setWindowTitle(captionFor(companyIndex));
    return currentKind_ == kind;
}

bool TMainFm::planUnsaved() const { return currentWizard_ && currentWizard_->property("unsaved").toBool(); }

void TMainFm::FormShow() {
    const int kind = wizardKindFor(CompanyIndex);
    if (kind >= 0) {
        EmbedWizard(kind);
        setWindowTitle(captionFor(CompanyIndex));
    }
}

void TMainFm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

bool TMainFm::FormCloseQuery() {
    // No is the default: an Enter meant for something else must not end the program.
    return Messages::confirm(planUnsaved() ? QStringLiteral("计划书还没有保存，你真的要退出吗？")
                                           : QStringLiteral("你真的要退出吗？"),
                             true, this);
}

void TMainFm::closeEvent(QCloseEvent* e) {
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

void TMainFm::keyPressEvent(QKeyEvent* e) {
    // Esc reaches the window when no child wants it: the hidden cancel button closes.
    if (e->key() == Qt::Key_Escape) {
        BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(e);
}
