#pragma once
// "存款计算器": lump-sum and instalment deposits, forwards (maturity total) or backwards
// (the amount to deposit for a wanted total), with today's interest tax of 0 or that of 2002.
#include "calculators/calc_widgets.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TSavingCalcFm : public TCalcFm {
    Q_OBJECT
public:
    explicit TSavingCalcFm(QWidget* parent = nullptr);
    ~TSavingCalcFm() override;

    QRadioButton* Rzz = nullptr;
    QRadioButton* Rlz = nullptr;
    QRadioButton* Rend = nullptr;
    QRadioButton* Ropen = nullptr;
    QComboBox* cbRules = nullptr;
    QDateEdit* etDate = nullptr;
    QComboBox* Cterm = nullptr;
    QLineEdit* Erate = nullptr;
    QLabel* Lopen = nullptr;
    QLineEdit* Eopen = nullptr;
    QLineEdit* Eend = nullptr;
    QCheckBox* CBtax = nullptr;
    QPushButton* Bcalc = nullptr;
    QPushButton* Bclose = nullptr;

    DepositKind Kind = DepositKind::LumpSum;
    SavingSolve SolveFor = SavingSolve::Total;
    int TermCode = 1;

    void FormShow() override;
    void RzzClick();
    void RlzClick();
    void RendClick();
    void RopenClick();
    void CtermChange();
    void ErateChange();
    void EopenChange();
    void EendChange();
    void CBtaxClick();
    void cbRulesChange();
    void BcalcClick();

    QLineEdit* resultField() const;

private:
    void applyKind(DepositKind kind);
    void applySolve(SavingSolve solve);
    void markResult();
};

extern TSavingCalcFm* SavingCalcFm;
