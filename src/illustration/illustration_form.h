#pragma once
// TIllustrationFm "利益演示": the plan's illustration by policy year, its protection by risk
// and the chart, for the insured and the basket on the plan form's first page.
#include "app/parent_form.h"
#include "illustration/illustration.h"

class QLabel;
class QTableWidget;
class QPushButton;
class QChartView;

class TIllustrationFm : public TParentFm {
    Q_OBJECT
public:
    TIllustrationFm(const QString& insuredLine, const Illustration::PlanIllustration& plan, QWidget* parent = nullptr);

    QLabel* lbInsured = nullptr;
    QLabel* lbSummary = nullptr;
    QTableWidget* gridYears = nullptr;
    QChartView* chartView = nullptr;
    QLabel* lbNote = nullptr;
    QPushButton* btnClose = nullptr;
};

// Checks the page's insured and basket (a message says what is missing), reads the insurer's
// sample basis and shows the window modally. False when it was not shown.
bool ShowIllustrationFm(int company, const QString& insuredName, const QString& sex, const QString& ageText,
                        const Basket& basket, QWidget* parent = nullptr);
