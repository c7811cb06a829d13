/*
 * Declares the education savings window, whose widgets are public members set by the constructor,
 * and the global pointer through which ShowEduCalcFm creates and frees it.
 */
#pragma once
// "教育储蓄计算器": tax-free monthly education savings over one, three or six years.
#include "calculators/calc_widgets.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TEduCalcFm : public TCalcFm {
    Q_OBJECT
public:
    explicit TEduCalcFm(QWidget* parent = nullptr);
    ~TEduCalcFm() override;

    QComboBox* Cterm = nullptr;
    QLineEdit* Erate = nullptr;
    QLineEdit* Eopen = nullptr;
    QLineEdit* Eend = nullptr;
    QPushButton* Bcalc = nullptr;
    QPushButton* Bclose = nullptr;

    void FormShow() override;
    void CtermChange();
    void BcalcClick();
};

extern TEduCalcFm* EduCalcFm;
