#pragma once
// "个人所得税计算器": tax due on one amount of income of one of eleven kinds, by today's rules
// or those of 2002.
#include "calculators/calc_widgets.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TTaxCalcFm : public TCalcFm {
    Q_OBJECT
public:
    explicit TTaxCalcFm(QWidget* parent = nullptr);
    ~TTaxCalcFm() override;

    QComboBox* cbRules = nullptr;
    QComboBox* cbType = nullptr;
    QLineEdit* edIncome = nullptr;
    QLineEdit* edPoint = nullptr;
    QLineEdit* edDeduct = nullptr;
    QLineEdit* edTax = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnClose = nullptr;

    CalcRules rules() const;

    void FormShow() override;
    void btnCalcClick();
    void cbTypeChange();
    void cbRulesChange();

private:
    // Only the fields the kind deducts under the rules take input.
    void lockUnusedFields();
};

extern TTaxCalcFm* TaxCalcFm;
