/*
 * Builds the foreign-currency deposit window. Changing the currency, the deposit type or the term
 * refills the rate from LookupForexRate. Changing the rules locks or frees the tax box and clears
 * the old total. The calc button passes the rules, term position, texts, start date and tax tick
 * to ForexSheet. FormShow resets the combos with their signals blocked, then writes the rate and
 * tax state itself.
 */
#include "calculators/for_calc_form.h"

#include "calculators/calc_sheets.h"
#include "calculators/calc_widgets.h"
#include "calculators/calculator_forms.h"
#include "calculators/forex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TForCalcFm* ForCalcFm = nullptr;

TForCalcFm::TForCalcFm(QWidget* parent) : TCalcFm(QStringLiteral("外汇存款计算器"), 340, 340, parent) {
    setObjectName("ForCalcFm");
    QWidget* c = content();
    QGridLayout* grid = CalcUi::windowGrid(c, 7);
    const CalcUi::FieldGrid fields(grid, c);
    cbRules = fields.rulesCombo(0);
    FlatComboBox3 = fields.combo(1, QStringLiteral("外币名称："), "FlatComboBox3", ForexCurrencyItems());
    FlatComboBox4 = fields.combo(2, QStringLiteral("存款类型："), "FlatComboBox4", ForexTypeItems());
    etDate = fields.date(3, QStringLiteral("初始存入日期："), "etDate");
    Cterm = fields.combo(4, QStringLiteral("存款期限："), "Cterm", ForexTermItems());
    Erate = fields.edit(5, QStringLiteral("年利率(%)："), "Erate");
    Eopen = fields.edit(6, QStringLiteral("存入金额："), "Eopen");
    Eend = fields.edit(7, QStringLiteral("到期本息总额："), "Eend");
    Eend->setReadOnly(true);
    CBtax = fields.taxCheck(8);
    grid->setColumnStretch(1, 1);
    grid->addLayout(CalcUi::buttonRow(this, Bcalc, Bclose), 9, 0, 1, 2);

    CalcUi::tabChain({cbRules, FlatComboBox3, FlatComboBox4, etDate, Cterm, Erate, Eopen, CBtax, Bcalc, Bclose});
    CalcUi::installNumberFilter({Erate, Eopen});
    connect(FlatComboBox3, &QComboBox::currentIndexChanged, this, &TForCalcFm::FlatComboBox3Change);
    connect(FlatComboBox4, &QComboBox::currentIndexChanged, this, &TForCalcFm::FlatComboBox4Change);
    connect(Cterm, &QComboBox::currentIndexChanged, this, &TForCalcFm::CtermChange);
    connect(cbRules, &QComboBox::currentIndexChanged, this, &TForCalcFm::cbRulesChange);
    connect(Bcalc, &QPushButton::clicked, this, &TForCalcFm::BcalcClick);
}

TForCalcFm::~TForCalcFm() {
    if (ForCalcFm == this) ForCalcFm = nullptr;
}

void TForCalcFm::FormShow() {
    etDate->setDate(QDate::currentDate());
    // Blocked so that the reset fires neither fillRate nor cbRulesChange halfway through. Their
    // work is done by the lines below.
    for (QComboBox* b : {cbRules, FlatComboBox3, FlatComboBox4, Cterm}) {
        const QSignalBlocker quiet(b);
        b->setCurrentIndex(0);
    }
    // The same text LookupForexRate gives for the first currency, current deposit.
    Erate->setText(QStringLiteral("0.5"));
    Eopen->setText(QStringLiteral("0"));
    // Applied directly because the rules combo's signal was blocked above.
    CalcUi::applyInterestTaxRules(CBtax, CalcRules::Current);
}

void TForCalcFm::cbRulesChange() {
    // The box follows the rules at the chosen position.
    CalcUi::applyInterestTaxRules(CBtax, CalcRulesAt(cbRules->currentIndex()));
    Eend->clear();  // the total of the other rules no longer holds
}

void TForCalcFm::fillRate() {
    // For a current deposit (type 0) the term position does not change the rate.
    Erate->setText(LookupForexRate(FlatComboBox3->currentIndex(), FlatComboBox4->currentIndex(), Cterm->currentIndex()));
}

void TForCalcFm::FlatComboBox3Change() { fillRate(); }
void TForCalcFm::FlatComboBox4Change() { fillRate(); }
void TForCalcFm::CtermChange() { fillRate(); }

void TForCalcFm::BcalcClick() {
    const CalcOutcome out =
        ForexSheet(CalcRulesAt(cbRules->currentIndex()), Cterm->currentIndex(), Erate->text(), Eopen->text(),
                   etDate->date(), CBtax->isChecked());
    CalcUi::showOutcome(this, out, Eend, true);
}

void ShowForCalcFm() { CalcUi::showModalForm(ForCalcFm); }
