/*
 * Declares the foreign-currency deposit window. Its public widget members are filled by the
 * constructor, its change handlers each refill the rate or the tax state, and the global ForCalcFm
 * holds the live instance for ShowForCalcFm.
 */
#pragma once
// "外汇存款计算器": maturity total of a foreign-currency deposit, the rate from the bank's table.
#include "calculators/calc_widgets.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class TForCalcFm : public TCalcFm {
    Q_OBJECT
public:
    explicit TForCalcFm(QWidget* parent = nullptr);
    ~TForCalcFm() override;

    QComboBox* cbRules = nullptr;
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

    void FormShow() override;
    void FlatComboBox3Change();
    void FlatComboBox4Change();
    void CtermChange();
    void cbRulesChange();
    void BcalcClick();

private:
    // The single refill shared by the three list handlers.
    void fillRate();
};

extern TForCalcFm* ForCalcFm;
