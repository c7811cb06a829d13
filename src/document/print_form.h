#pragma once
// TPrintFm "计划书预览": "确定" builds the proposal from the plan header and the basket, writes it
// as a new file under the documents folder, says where, and opens it with the desktop's handler.
// "导出PDF" lays the document 确定 made out as a PDF beside it, for sending (writing the
// document first when there is none yet).
#include "app/parent_form.h"
#include "document/pdf_export.h"
#include "plan/insu_rec.h"
#include "plan/plan_header.h"

#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

class TPrintFm : public TParentFm {
    Q_OBJECT
public:
    TPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent = nullptr);

    // Builds, saves and opens one new document; the window stays open. Returns the file
    // written, or empty when nothing was written.
    QString btnOkClick();
    // Lays the last document this window wrote out as PDF beside it, writing one as 确定 does
    // when there is none; opens neither. Returns the PDF written, or empty when there is none.
    QString btnPdfClick();

    // Seams for tests: the folder documents go to (empty: the user's documents folder) and the
    // call that hands a file to the desktop (false: nothing could open it).
    static QString& outputFolderOverride();
    static std::function<bool(const QString&)>& opener();
    // And the call that lays a written .docx out as PDF (LibreOffice, the PDF beside it).
    static std::function<PdfExportResult(const QString& docxPath)>& pdfExporter();

    QRadioButton* rbPreview = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnPdf = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lbBusy = nullptr;
    QLabel* lbSaved = nullptr;            // where the last document was written
    QPushButton* btnOpenFolder = nullptr; // opens that folder; shown once a document exists

    // Closing waits while a document is being written or converted.
    void reject() override;

private:
    // Builds and writes one new document; empty with the reason in error when it fails.
    QString writeDocument(QString* error);
    void setBusy(const QString& text);
    void setIdle();
    void showSaved(const QString& docx, const QString& pdf = QString());

    bool busy_ = false;
    QString lastFolder_;
    QString lastDocx_;  // the document this window wrote last
    TjihuashuRec header_;
    Basket basket_;
};

void ShowPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent = nullptr);
