#pragma once
// "个人所得税计算器": tax due on one amount of income of one of eleven kinds.
#include "calculators/calc_widgets.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TTaxCalcFm : public TCalcFm {
    Q_OBJECT
public:
    explicit TTaxCalcFm(QWidget* parent = nullptr);
    ~TTaxCalcFm() override;

    QComboBox* cbType = nullptr;
    QLineEdit* edIncome = nullptr;
    QLineEdit* edPoint = nullptr;
    QLineEdit* edTax = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnClose = nullptr;

    void FormShow() override;
    void btnCalcClick();
    void cbTypeChange();
};

extern TTaxCalcFm* TaxCalcFm;
