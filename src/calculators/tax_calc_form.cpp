#include "calculators/tax_calc_form.h"

#include "calculators/calc_sheets.h"
#include "calculators/calc_widgets.h"
#include "calculators/calculator_forms.h"
#include "calculators/income_tax.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TTaxCalcFm* TaxCalcFm = nullptr;

TTaxCalcFm::TTaxCalcFm(QWidget* parent) : TCalcFm(QStringLiteral("个人所得税计算器"), 380, 270, parent) {
    setObjectName("TaxCalcFm");
    setWindowTitle(QStringLiteral("所得税计算器"));
    QWidget* c = content();
    QGridLayout* grid = CalcUi::windowGrid(c, 8);

    const CalcUi::FieldGrid fields(grid, c);
    cbRules = fields.rulesCombo(0);

    cbType = new QComboBox(c);
    cbType->setObjectName("cbType");
    cbType->addItems(TaxKindItems());
    grid->addWidget(cbType, 1, 0, 1, 3);

    const auto yuanEdit = [&](int r, const QString& caption, const char* name) {
        QLineEdit* e = fields.edit(r, caption, name);
        grid->addWidget(new QLabel(QStringLiteral("元"), c), r, 2);
        return e;
    };
    edIncome = yuanEdit(2, QStringLiteral("税前收入/纯利润："), "edIncome");
    edPoint = yuanEdit(3, QStringLiteral("起征点："), "edPoint");
    edDeduct = yuanEdit(4, QStringLiteral("专项扣除(月)："), "edDeduct");
    edDeduct->setToolTip(QStringLiteral("每月的专项扣除（三险一金）与专项附加扣除合计，税前扣除"));
    edTax = yuanEdit(5, QStringLiteral("应缴所得税："), "edTax");
    edTax->setReadOnly(true);
    CalcUi::installNumberFilter({edIncome, edPoint, edDeduct});

    grid->addLayout(CalcUi::buttonRow(this, btnCalc, btnClose, "btnCalc", "btnClose"), 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    CalcUi::tabChain({cbRules, cbType, edIncome, edPoint, edDeduct, btnCalc, btnClose, edTax});

    connect(btnCalc, &QPushButton::clicked, this, &TTaxCalcFm::btnCalcClick);
    connect(cbType, &QComboBox::currentIndexChanged, this, &TTaxCalcFm::cbTypeChange);
    connect(cbRules, &QComboBox::currentIndexChanged, this, &TTaxCalcFm::cbRulesChange);
}

TTaxCalcFm::~TTaxCalcFm() {
    if (TaxCalcFm == this) TaxCalcFm = nullptr;
}

CalcRules TTaxCalcFm::rules() const { return CalcRulesAt(cbRules->currentIndex()); }

void TTaxCalcFm::FormShow() {
    {
        const QSignalBlocker quietRules(cbRules), quietType(cbType);
        cbRules->setCurrentIndex(0);
        cbType->setCurrentIndex(0);
    }
    edIncome->setFocus();
    edPoint->setText(TaxDefaultThreshold(rules()));
    edDeduct->setText(QStringLiteral("0"));
    edIncome->setText(QStringLiteral("0"));
    lockUnusedFields();
}

void TTaxCalcFm::lockUnusedFields() {
    edPoint->setEnabled(TaxUsesThreshold(rules(), cbType->currentIndex()));
    edDeduct->setEnabled(TaxUsesSpecialDeduction(rules(), cbType->currentIndex()));
}

void TTaxCalcFm::btnCalcClick() {
    const CalcOutcome out =
        TaxSheet(rules(), cbType->currentIndex(), edIncome->text(), edPoint->text(), edDeduct->text());
    CalcUi::showOutcome(this, out, edTax, false);
}

void TTaxCalcFm::cbTypeChange() {
    lockUnusedFields();
    btnCalcClick();
}

// Each rules' own threshold goes in; a figure under the other rules would mislead.
void TTaxCalcFm::cbRulesChange() {
    edPoint->setText(TaxDefaultThreshold(rules()));
    lockUnusedFields();
    btnCalcClick();
}

void ShowTaxCalcFm() { CalcUi::showModalForm(TaxCalcFm); }
