#pragma once
// "个人所得税计算器": tax due on one amount of income of one of eleven kinds.
#include "app/parent_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TTaxCalcFm : public TParentFm {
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

    void FormShow();
    void btnCalcClick();
    void cbTypeChange();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool shown_ = false;
};

extern TTaxCalcFm* TaxCalcFm;
