#pragma once
// "教育储蓄计算器": tax-free monthly education savings over one, three or six years.
#include "app/parent_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TEduCalcFm : public TParentFm {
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

    void FormShow();
    void CtermChange();
    void BcalcClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool shown_ = false;
};

extern TEduCalcFm* EduCalcFm;
