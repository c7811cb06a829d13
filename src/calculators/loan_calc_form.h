#pragma once
// "贷款计算器": one of loan total, payment per period or annual rate from the other two,
// with the repayment schedule of the computed loan; or, repaying equal principal, the falling
// payments of a loan.
#include "calculators/calc_widgets.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TLoanCalcFm : public TCalcFm {
    Q_OBJECT
public:
    explicit TLoanCalcFm(QWidget* parent = nullptr);
    ~TLoanCalcFm() override;

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QLineEdit* edLoanSum = nullptr;
    QLineEdit* edRate = nullptr;
    QLineEdit* EdTerm = nullptr;
    QComboBox* cbPayRate = nullptr;
    QComboBox* cbMethod = nullptr;
    QLabel* LPaySum = nullptr;
    QLineEdit* EdPaySum = nullptr;
    QPushButton* Bcalc = nullptr;
    QPushButton* Bclose = nullptr;
    QTableWidget* scheduleTable = nullptr;
    QLabel* scheduleTotals = nullptr;  // what the rows add up to

    LoanSolve SolveFor = LoanSolve::Payment;
    LoanMethod Method = LoanMethod::EqualPayment;

    void FormShow() override;
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void cbPayRateChange();
    void cbMethodChange();
    void BcalcClick();

    QLineEdit* computedField() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseSolve(LoanSolve solve);
    void clearResult();
    void fillSchedule(const LoanOutcome& out);
    void clearSchedule();
};

extern TLoanCalcFm* LoanCalcFm;
