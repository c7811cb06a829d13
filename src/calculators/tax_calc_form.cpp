#include "calculators/tax_calc_form.h"

#include "calculators/calc_sheets.h"
#include "calculators/calc_widgets.h"
#include "calculators/calculator_forms.h"
#include "calculators/income_tax.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TTaxCalcFm* TaxCalcFm = nullptr;

TTaxCalcFm::TTaxCalcFm(QWidget* parent) : TParentFm(QStringLiteral("个人所得税计算器"), 380, 206, parent) {
    setObjectName("TaxCalcFm");
    setWindowTitle(QStringLiteral("所得税计算器"));
    QWidget* c = content();
    auto* grid = new QGridLayout(c);
    grid->setContentsMargins(14, 12, 14, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);

    cbType = new QComboBox(c);
    cbType->setObjectName("cbType");
    cbType->addItems(TaxKindItems());
    grid->addWidget(cbType, 0, 0, 1, 3);

    const auto row = [&](int r, const QString& label, QLineEdit*& edit, const char* name) {
        auto* l = new QLabel(label, c);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit = new QLineEdit(c);
        edit->setObjectName(name);
        grid->addWidget(l, r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(new QLabel(QStringLiteral("元"), c), r, 2);
    };
    row(1, QStringLiteral("税前收入/纯利润："), edIncome, "edIncome");
    row(2, QStringLiteral("起征点："), edPoint, "edPoint");
    row(3, QStringLiteral("应缴所得税："), edTax, "edTax");
    edTax->setEnabled(false);
    CalcUi::installNumberFilter(edIncome);
    CalcUi::installNumberFilter(edPoint);

    auto* buttons = new QHBoxLayout;
    btnCalc = new QPushButton(QStringLiteral("计算"), c);
    btnCalc->setObjectName("btnCalc");
    btnClose = new QPushButton(QStringLiteral("关闭"), c);
    btnClose->setObjectName("btnClose");
    buttons->addStretch();
    for (QPushButton* b : {btnCalc, btnClose}) {
        CalcUi::plainButton(b);
        b->setFixedWidth(75);
        buttons->addWidget(b);
        buttons->addSpacing(12);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    setTabOrder(cbType, edIncome);
    setTabOrder(edIncome, edPoint);
    setTabOrder(edPoint, btnCalc);
    setTabOrder(btnCalc, btnClose);

    connect(btnCalc, &QPushButton::clicked, this, &TTaxCalcFm::btnCalcClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbType, &QComboBox::currentIndexChanged, this, &TTaxCalcFm::cbTypeChange);
}

TTaxCalcFm::~TTaxCalcFm() {
    if (TaxCalcFm == this) TaxCalcFm = nullptr;
}

void TTaxCalcFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TTaxCalcFm::FormShow() {
    cbType->setCurrentIndex(0);
    edIncome->setFocus();
    edPoint->setText(QStringLiteral("800"));
    edIncome->setText(QStringLiteral("0"));
}

void TTaxCalcFm::btnCalcClick() {
    const CalcOutcome out = TaxSheet(cbType->currentIndex(), edIncome->text(), edPoint->text());
    if (!out.ok()) {
        CalcUi::showProblem(this, *out.problem, false);
        return;
    }
    edTax->setText(out.result);
}

void TTaxCalcFm::cbTypeChange() { btnCalcClick(); }

void ShowTaxCalcFm() { CalcUi::showModalForm(TaxCalcFm); }
