#pragma once
// TPrintFm "计划书预览": "确定" builds the proposal from the plan header and the basket, writes it
// as a new file under the documents folder, says where, and opens it with the desktop's handler.
#include "app/parent_form.h"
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

    // Seams for tests: the folder documents go to (empty: the user's documents folder) and the
    // call that hands a file to the desktop (false: nothing could open it).
    static QString& outputFolderOverride();
    static std::function<bool(const QString&)>& opener();

    QRadioButton* rbPreview = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lbBusy = nullptr;
    QLabel* lbSaved = nullptr;            // where the last document was written
    QPushButton* btnOpenFolder = nullptr; // opens that folder; shown once a document exists

private:
    QString lastFolder_;
    TjihuashuRec header_;
    Basket basket_;
};

void ShowPrintFm(const TjihuashuRec& header, const Basket& basket, QWidget* parent = nullptr);
