#include "document/print_form.h"

#include "app/messages.h"
#include "data/globals.h"
#include "document/plan_document.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString kNoHandler = QStringLiteral("由于您的计算机中没有安装Word，\n请先安装后再预览计划书！");

// The desktop reports success as soon as its opener starts, even when no program takes the
// file; so the desktop's default for the file's type is asked first where it can be.
bool desktopHasHandlerFor(const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) return true;  // cannot tell
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

QString& TPrintFm::outputFolderOverride() {
    static QString folder;
    return folder;
}

std::function<bool(const QString&)>& TPrintFm::opener() {
    static std::function<bool(const QString&)> open = [](const QString& path) {
        return desktopHasHandlerFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return open;
}

TPrintFm::TPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent)
    : TParentFm(QStringLiteral("计划书预览"), 420, 210, parent), header_(header), basket_(basket) {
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
    lbSaved = new QLabel(content());
    lbSaved->setObjectName("lbSaved");
    lbSaved->setWordWrap(true);
    lbSaved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbSaved->setVisible(false);
    layout->addWidget(lbSaved);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    btnOpenFolder = new QPushButton(QStringLiteral("打开文件夹"), content());
    btnOpenFolder->setVisible(false);
    buttons->addWidget(btnOpenFolder);
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("确定"), content());
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), content());
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOpenFolder, &QPushButton::clicked, this, [this] {
        if (!opener()(lastFolder_))
            Messages::error(QStringLiteral("无法打开文件夹“%1”。").arg(QDir::toNativeSeparators(lastFolder_)), this);
    });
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
    lastFolder_ = QFileInfo(path).absolutePath();
    lbSaved->setText(QStringLiteral("计划书已保存为：%1").arg(QDir::toNativeSeparators(path)));
    lbSaved->setVisible(true);
    btnOpenFolder->setVisible(true);
    if (!opener()(path))
        Messages::error(kNoHandler + QStringLiteral("\n计划书已保存为：%1").arg(QDir::toNativeSeparators(path)), this);
    return path;
}

void ShowPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent) {
    TPrintFm form(header, basket, parent);
    form.exec();
}
