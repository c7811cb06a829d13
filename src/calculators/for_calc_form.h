#pragma once
// "外汇存款计算器": maturity total of a foreign-currency deposit, the rate from the bank's table.
#include "app/parent_form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class TForCalcFm : public TParentFm {
    Q_OBJECT
public:
    explicit TForCalcFm(QWidget* parent = nullptr);
    ~TForCalcFm() override;

    QComboBox* FlatComboBox3 = nullptr;  // currency
    QComboBox* FlatComboBox4 = nullptr;  // deposit type
    QDateEdit* etDate = nullptr;
    QComboBox* Cterm = nullptr;
    QLineEdit* Erate = nullptr;
    QLineEdit* Eopen = nullptr;
    QLineEdit* Eend = nullptr;
    QCheckBox* CBtax = nullptr;
    QPushButton* Bcalc = nullptr;
    QPushButton* Bclose = nullptr;

    void FormShow();
    void FlatComboBox3Change();
    void FlatComboBox4Change();
    void CtermChange();
    void BcalcClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fillRate();
    bool shown_ = false;
};

extern TForCalcFm* ForCalcFm;
