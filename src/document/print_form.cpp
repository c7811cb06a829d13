#include "document/print_form.h"

#include "app/messages.h"
#include "data/globals.h"
#include "document/plan_document.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kNoHandler = QStringLiteral("由于您的计算机中没有安装Word，\n请先安装后再预览计划书！");
}

QString& TPrintFm::outputFolderOverride() {
    static QString folder;
    return folder;
}

std::function<bool(const QString&)>& TPrintFm::opener() {
    static std::function<bool(const QString&)> open = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return open;
}

TPrintFm::TPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent)
    : TParentFm(QStringLiteral("计划书预览"), 300, 170, parent), header_(header), basket_(basket) {
    setObjectName("PrintFm");
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(24, 16, 24, 12);
    rbPreview = new QRadioButton(QStringLiteral("预览计划书"), content());
    rbPreview->setChecked(true);
    layout->addWidget(rbPreview);

    lbBusy = new QLabel(QStringLiteral("正在生成计划书，请稍候……"), content());
    lbBusy->setObjectName("lbBusy");
    lbBusy->setStyleSheet(QStringLiteral("color: red;"));
    lbBusy->setVisible(false);
    layout->addWidget(lbBusy);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("确定"), content());
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), content());
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TPrintFm::btnOkClick() {
    lbBusy->setText(QStringLiteral("正在生成计划书，请稍候……"));
    lbBusy->setVisible(true);
    QCoreApplication::processEvents();

    PlanDocumentInput input{header_, basket_, LoginUserName, QDate::currentDate()};
    const PlanBuildResult built = MakeWordPlan(PlanTemplatePath(AppPath, header_.StyleCode), input);
    QString path;
    if (!built.ok()) {
        lbBusy->setVisible(false);
        Messages::error(built.error, this);
        return QString();
    }
    QString error;
    const QString folder = outputFolderOverride().isEmpty() ? PlanDocumentFolder() : outputFolderOverride();
    path = SaveNewPlanDocument(folder, header_.HoldName, QDateTime::currentDateTime(), built.docx, &error);
    QCoreApplication::processEvents();
    lbBusy->setVisible(false);
    if (path.isEmpty()) {
        Messages::error(error, this);
        return QString();
    }
    if (!opener()(path)) Messages::error(kNoHandler, this);
    return path;
}

void ShowPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent) {
    TPrintFm form(header, basket, parent);
    form.exec();
}
