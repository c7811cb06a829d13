#include "app/main_window.h"

#include "app/messages.h"
#include "data/globals.h"
#include "data/insurers.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
TMainFm::WizardFactory& wizardFactory() {
    static TMainFm::WizardFactory factory;
    return factory;
}
}  // namespace

void TMainFm::setWizardFactory(WizardFactory factory) { wizardFactory() = std::move(factory); }

TMainFm::TMainFm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TMainFm");
    setWindowTitle(QStringLiteral("Tovanel v2.0"));
    setAttribute(Qt::WA_StyledBackground);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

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

    // Size and placement.
    setFixedSize(kWidth, kHeight);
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
    wizard->show();
}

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

bool TMainFm::FormCloseQuery() { return Messages::confirm(QStringLiteral("你真的要退出吗？"), false, this); }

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
