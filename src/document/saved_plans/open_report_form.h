#pragma once
// "打开计划书": lists the plans saved in the insurer's database, shows the lines of the chosen
// one, finds plans by holder name, deletes plans and opens one into the plan form's basket.
#include "app/parent_form.h"
#include "plan/insu_rec.h"

class QLineEdit;
class QPushButton;
class QTableView;
class PlanLineModel;
class SavedPlanListModel;

class TOpenReportFm : public TParentFm {
    Q_OBJECT
public:
    // basket: the plan form's basket, replaced when a plan is opened.
    explicit TOpenReportFm(Basket& basket, QWidget* parent = nullptr);

    QTableView* ReportDbGrid = nullptr;
    QTableView* InsuListDbGrid = nullptr;
    QLineEdit* edName = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* TbDel = nullptr;
    QPushButton* TbClose = nullptr;

    int OpenedPlanID = 0;

    SavedPlanListModel* planModel() const { return plans_; }
    PlanLineModel* lineModel() const { return lines_; }
    // Row of the focused plan, -1 when none.
    int focusedRow() const;
    void focusRow(int row);

    void FormShow();
    void ReportDbGridClick();
    void ReportDbGridDblClick();
    void btnFindClick();
    void btnOpenClick();
    void TbDelClick();
    void TbCloseClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showPlans(const QString& holderText);
    void showLines(int planId);
    void focusFirstPlan();

    Basket& basket_;
    const int company_;
    bool shown_ = false;
    SavedPlanListModel* plans_ = nullptr;
    PlanLineModel* lines_ = nullptr;
};

// Shows the browser modally; returns the number of the opened plan (its lines are then in
// basket), or 0 when none was opened and the basket is unchanged.
int ShowOpenReportFm(Basket& basket);
