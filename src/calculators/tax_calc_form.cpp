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

TTaxCalcFm* TaxCalcFm = nullptr;

TTaxCalcFm::TTaxCalcFm(QWidget* parent) : TCalcFm(QStringLiteral("个人所得税计算器"), 380, 206, parent) {
    setObjectName("TaxCalcFm");
    setWindowTitle(QStringLiteral("所得税计算器"));
    QWidget* c = content();
    QGridLayout* grid = CalcUi::windowGrid(c, 8);

    cbType = new QComboBox(c);
    cbType->setObjectName("cbType");
    cbType->addItems(TaxKindItems());
    grid->addWidget(cbType, 0, 0, 1, 3);

    const CalcUi::FieldGrid fields(grid, c);
    const auto yuanEdit = [&](int r, const QString& caption, const char* name) {
        QLineEdit* e = fields.edit(r, caption, name);
        grid->addWidget(new QLabel(QStringLiteral("元"), c), r, 2);
        return e;
    };
    edIncome = yuanEdit(1, QStringLiteral("税前收入/纯利润："), "edIncome");
    edPoint = yuanEdit(2, QStringLiteral("起征点："), "edPoint");
    edTax = yuanEdit(3, QStringLiteral("应缴所得税："), "edTax");
    edTax->setEnabled(false);
    CalcUi::installNumberFilter({edIncome, edPoint});

    grid->addLayout(CalcUi::buttonRow(this, btnCalc, btnClose, "btnCalc", "btnClose"), 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    CalcUi::tabChain({cbType, edIncome, edPoint, btnCalc, btnClose});

    connect(btnCalc, &QPushButton::clicked, this, &TTaxCalcFm::btnCalcClick);
    connect(cbType, &QComboBox::currentIndexChanged, this, &TTaxCalcFm::cbTypeChange);
}

TTaxCalcFm::~TTaxCalcFm() {
    if (TaxCalcFm == this) TaxCalcFm = nullptr;
}

void TTaxCalcFm::FormShow() {
    cbType->setCurrentIndex(0);
    edIncome->setFocus();
    edPoint->setText(QStringLiteral("800"));
    edIncome->setText(QStringLiteral("0"));
}

void TTaxCalcFm::btnCalcClick() {
    const CalcOutcome out = TaxSheet(cbType->currentIndex(), edIncome->text(), edPoint->text());
    CalcUi::showOutcome(this, out, edTax, false);
}

void TTaxCalcFm::cbTypeChange() { btnCalcClick(); }

void ShowTaxCalcFm() { CalcUi::showModalForm(TaxCalcFm); }
