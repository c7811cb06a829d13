/*
 * A modal dialog that turns a plan header and basket into a proposal. 确定 builds the .docx with
 * MakeWordPlan, saves it as a new file and opens it with the desktop's default program. 导出PDF
 * reuses the last saved .docx, or makes one, and hands it to the PDF exporter. The output folder,
 * exporter and opener are function-local statics returned by reference, shared by every form and
 * replaceable by callers. setBusy and setIdle bracket each long step, and lastDocx_ and
 * lastFolder_ carry the saved file between the buttons.
 */
#include "document/print_form.h"

#include "app/messages.h"
#include "data/globals.h"
#include "document/plan_document.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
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

const QString kNoFolderHandler = QStringLiteral("没有可以打开文件夹的程序（xdg-open 找不到文件管理器）。\n计划书在这个文件夹里：%1");

// The desktop reports success as soon as its opener starts, even when no program takes the
// file or folder; so the desktop's default for its type is asked first where it can be.
bool desktopHasHandlerFor(const QString& path) {
    const QString mime = QFileInfo(path).isDir() ? QStringLiteral("inode/directory")
                                                 : QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) return true;  // cannot tell
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

QString& TPrintFm::outputFolderOverride() {
    // An empty value means PlanDocumentFolder() is used; a non-empty one replaces it for every
    // form.
    static QString folder;
    return folder;
}

std::function<PdfExportResult(const QString&)>& TPrintFm::pdfExporter() {
    // By default this is the LibreOffice conversion to the PDF beside the .docx, with default
    // options.
    static std::function<PdfExportResult(const QString&)> exportPdf = [](const QString& docx) {
        return ConvertDocxFileToPdf(docx, PdfPathBeside(docx));
    };
    return exportPdf;
}

std::function<bool(const QString&)>& TPrintFm::opener() {
    static std::function<bool(const QString&)> open = [](const QString& path) {
        // The handler check comes first, so openUrl is not tried when the desktop has no default
        // program.
        return desktopHasHandlerFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return open;
}

TPrintFm::TPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent)
    : TParentFm(QStringLiteral("计划书预览"), 420, 210, parent), header_(header), basket_(basket) {
    setObjectName("PrintFm");
    // Not kept on top: the word processor 确定 opens comes in front of it.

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
    btnPdf = new QPushButton(QStringLiteral("导出PDF"), content());
    btnCancel = new QPushButton(QStringLiteral("取消"), content());
    buttons->addWidget(btnOk);
    buttons->addWidget(btnPdf);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnPdf, &QPushButton::clicked, this, [this] { btnPdfClick(); });
    // The connection goes through QDialog::reject, which is virtual, so TPrintFm::reject runs and
    // Cancel does nothing while busy.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Uses lastFolder_, which writeDocument sets; the button is shown only after a save.
    connect(btnOpenFolder, &QPushButton::clicked, this, [this] {
        if (!opener()(lastFolder_)) Messages::error(kNoFolderHandler.arg(QDir::toNativeSeparators(lastFolder_)), this);
    });
}

void TPrintFm::setBusy(const QString& text) {
    // The override cursor is pushed only on the first call, so two setBusy calls, as in
    // btnPdfClick, need just one setIdle to restore it.
    if (!busy_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
    for (QPushButton* b : {btnOk, btnPdf, btnCancel, btnOpenFolder}) b->setEnabled(false);
    lbBusy->setText(text);
    lbBusy->setVisible(true);
    // Lets the label and the disabled buttons paint before the blocking work that follows.
    QCoreApplication::processEvents();
}

void TPrintFm::setIdle() {
    if (!busy_) return;
    busy_ = false;
    QGuiApplication::restoreOverrideCursor();
    for (QPushButton* b : {btnOk, btnPdf, btnCancel, btnOpenFolder}) b->setEnabled(true);
    lbBusy->setVisible(false);
}

// Close, Esc and Cancel are ignored while a document or PDF is being made.
void TPrintFm::reject() {
    if (!busy_) TParentFm::reject();
}

QString TPrintFm::writeDocument(QString* error) {
    PlanDocumentInput input{header_, basket_, LoginUserName, QDate::currentDate()};
    input.basis = Illustration::ReadSampleBasis(CompanyIndex, nullptr);
    const PlanBuildResult built = MakeWordPlan(PlanTemplatePath(AppPath, header_.StyleCode), input);
    if (!built.ok()) {
        *error = built.error;
        return QString();
    }
    const QString folder = outputFolderOverride().isEmpty() ? PlanDocumentFolder() : outputFolderOverride();
    const QString path = SaveNewPlanDocument(folder, header_.HoldName, QDateTime::currentDateTime(), built.docx, error);
    QCoreApplication::processEvents();
    // lastFolder_ changes only when the save succeeded.
    if (!path.isEmpty()) lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

// Both files share folder and name; two full paths would not fit the window, so once the
// PDF exists it alone is named.
void TPrintFm::showSaved(const QString& docx, const QString& pdf) {
    lbSaved->setText(pdf.isEmpty() ? QStringLiteral("计划书已保存为：%1").arg(QDir::toNativeSeparators(docx))
                                   : QStringLiteral("PDF已导出为：%1").arg(QDir::toNativeSeparators(pdf)));
    lbSaved->setVisible(true);
    btnOpenFolder->setVisible(true);
}

QString TPrintFm::btnOkClick() {
    setBusy(QStringLiteral("正在生成计划书，请稍候……"));
    QString error;
    const QString path = writeDocument(&error);
    // Back to idle before any message box, so no box appears with the wait cursor and disabled
    // buttons.
    setIdle();
    if (path.isEmpty()) {
        Messages::error(error, this);
        return QString();
    }
    lastDocx_ = path;
    showSaved(path);
    // A failed open does not undo the save: the path is still shown and returned.
    if (!opener()(path))
        Messages::error(kNoHandler + QStringLiteral("\n计划书已保存为：%1").arg(QDir::toNativeSeparators(path)), this);
    return path;
}

QString TPrintFm::btnPdfClick() {
    // The document 确定 (or an earlier export) made is laid out again rather than a copy made.
    QString docx = QFileInfo::exists(lastDocx_) ? lastDocx_ : QString();
    if (docx.isEmpty()) {
        setBusy(QStringLiteral("正在生成计划书，请稍候……"));
        QString error;
        docx = writeDocument(&error);
        if (docx.isEmpty()) {
            setIdle();
            Messages::error(error, this);
            return QString();
        }
        lastDocx_ = docx;
    }
    // The .docx path is shown before the export, so it stays visible if the export fails.
    showSaved(docx);
    setBusy(QStringLiteral("正在导出PDF，请稍候……"));
    const PdfExportResult pdf = pdfExporter()(docx);
    setIdle();
    if (!pdf.ok()) {
        Messages::error(pdf.error + QStringLiteral("\n计划书已保存为：%1").arg(QDir::toNativeSeparators(docx)), this);
        return QString();
    }
    showSaved(docx, pdf.path);
    return pdf.path;
}

void ShowPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent) {
    // Runs modally and returns only when the dialog closes.
    TPrintFm form(header, basket, parent);
    form.exec();
}
