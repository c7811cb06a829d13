/*
 * The deposit calculator window. Radio buttons pick the deposit kind (lump sum or instalment) and
 * what to solve (maturity total or amount deposited). The field being solved for is read-only and
 * shows 计算得出 until a run. Editing the rate or the input amount, ticking the tax box or changing
 * the rules puts the mark back. The kind decides the term list, TermCode and the default rate.
 * BcalcClick gathers the fields into SavingInputs for SavingSheet and shows the outcome in the
 * result field. applyKind and applySolve do nothing when the value is unchanged, so FormShow first
 * sets the opposite state to force both through in full.
 */
#include "calculators/saving_calc_form.h"

#include "calculators/calc_widgets.h"
#include "calculators/calculator_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Global handle on the window; the destructor resets it only while it still points at this
// instance.
TSavingCalcFm* SavingCalcFm = nullptr;

namespace {
// markResult writes this into the result field.
const QString kResultMark = QStringLiteral("计算得出");
}

TSavingCalcFm::TSavingCalcFm(QWidget* parent) : TCalcFm(QStringLiteral("存款计算器"), 400, 360, parent) {
    setObjectName("SavingCalcFm");
    QWidget* c = content();
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(12, 8, 12, 10);
    outer->setSpacing(8);

    auto* panels = new QHBoxLayout;
    // box->layout() must already exist, hence each group box gets its QVBoxLayout before its
    // buttons.
    const auto choice = [](QGroupBox* box, const QString& text, const char* name) {
        auto* r = new QRadioButton(text, box);
        r->setObjectName(name);
        box->layout()->addWidget(r);
        return r;
    };
    auto* kindBox = new QGroupBox(QStringLiteral("存款方式"), c);
    new QVBoxLayout(kindBox);
    // These initial checks come before the connections, so they run no Click handler; FormShow
    // applies the matching state.
    Rzz = choice(kindBox, QStringLiteral("整存整取"), "Rzz");
    Rlz = choice(kindBox, QStringLiteral("零存整取"), "Rlz");
    Rzz->setChecked(true);
    auto* solveBox = new QGroupBox(QStringLiteral("计算选项"), c);
    new QVBoxLayout(solveBox);
    Rend = choice(solveBox, QStringLiteral("计算到期本息总额"), "Rend");
    Ropen = choice(solveBox, QStringLiteral("计算初期存入金额"), "Ropen");
    Rend->setChecked(true);
    // The two panels share the row width 2 to 3.
    panels->addWidget(kindBox, 2);
    panels->addWidget(solveBox, 3);
    outer->addLayout(panels);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    const CalcUi::FieldGrid fields(grid, c);
    cbRules = fields.rulesCombo(0);
    etDate = fields.date(1, QStringLiteral("初始存入日期："), "etDate");
    Cterm = fields.combo(2, QStringLiteral("存款期限："), "Cterm");
    Erate = fields.edit(3, QStringLiteral("年利率(%)："), "Erate");
    Lopen = fields.caption(4, QStringLiteral("初期存入金额："));
    Lopen->setObjectName("Lopen");
    Eopen = fields.edit(4, "Eopen");
    Eend = fields.edit(5, QStringLiteral("到期本息总额："), "Eend");
    CBtax = fields.taxCheck(6);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 40);
    outer->addLayout(grid);

    outer->addLayout(CalcUi::buttonRow(this, Bcalc, Bclose));

    CalcUi::tabChain({cbRules, etDate, Cterm, Erate, Eopen, Eend, CBtax, Bcalc, Bclose});
    CalcUi::installNumberFilter({Erate, Eopen, Eend});
    connect(Rzz, &QRadioButton::toggled, this, [this](bool on) { if (on) RzzClick(); });
    connect(Rlz, &QRadioButton::toggled, this, [this](bool on) { if (on) RlzClick(); });
    connect(Rend, &QRadioButton::toggled, this, [this](bool on) { if (on) RendClick(); });
    connect(Ropen, &QRadioButton::toggled, this, [this](bool on) { if (on) RopenClick(); });
    connect(Cterm, &QComboBox::currentIndexChanged, this, &TSavingCalcFm::CtermChange);
    // textChanged also fires on setText, so rewriting the rate or an input field from code marks
    // the result too.
    connect(Erate, &QLineEdit::textChanged, this, &TSavingCalcFm::ErateChange);
    connect(Eopen, &QLineEdit::textChanged, this, &TSavingCalcFm::EopenChange);
    connect(Eend, &QLineEdit::textChanged, this, &TSavingCalcFm::EendChange);
    // clicked fires only on user clicks, not on setChecked, so applyInterestTaxRules changing the
    // box runs no CBtaxClick; cbRulesChange marks the result itself.
    connect(CBtax, &QCheckBox::clicked, this, &TSavingCalcFm::CBtaxClick);
    connect(cbRules, &QComboBox::currentIndexChanged, this, &TSavingCalcFm::cbRulesChange);
    connect(Bcalc, &QPushButton::clicked, this, &TSavingCalcFm::BcalcClick);
}

TSavingCalcFm::~TSavingCalcFm() {
    if (SavingCalcFm == this) SavingCalcFm = nullptr;
}

QLineEdit* TSavingCalcFm::resultField() const { return SolveFor == SavingSolve::Total ? Eend : Eopen; }

void TSavingCalcFm::FormShow() {
    // Both settings are applied in full on opening, whatever the state says.
    Kind = DepositKind::Instalment;
    applyKind(DepositKind::LumpSum);
    SolveFor = SavingSolve::Amount;
    applySolve(SavingSolve::Total);
    etDate->setDate(QDate::currentDate());
    // Replaces the default rate applyKind has just written.
    Erate->setText(QStringLiteral("1.98"));
    {
        // With the signal blocked cbRulesChange does not run; the rules are applied explicitly
        // below.
        const QSignalBlocker quiet(cbRules);
        cbRules->setCurrentIndex(0);
    }
    CalcUi::applyInterestTaxRules(CBtax, CalcRules::Current);
}

void TSavingCalcFm::RzzClick() { applyKind(DepositKind::LumpSum); }
void TSavingCalcFm::RlzClick() { applyKind(DepositKind::Instalment); }
void TSavingCalcFm::RendClick() { applySolve(SavingSolve::Total); }
void TSavingCalcFm::RopenClick() { applySolve(SavingSolve::Amount); }

void TSavingCalcFm::applyKind(DepositKind kind) {
    if (kind == Kind) return;
    Kind = kind;
    const bool lumpSum = kind == DepositKind::LumpSum;
    Ropen->setText(lumpSum ? QStringLiteral("计算初期存入金额") : QStringLiteral("计算每月零存金额"));
    Lopen->setText(lumpSum ? QStringLiteral("初期存入金额：") : QStringLiteral("每月零存金额："));
    {
        // clear() and addItems() would emit currentIndexChanged, clear() with index -1, and call
        // CtermChange with that position; with the signal blocked, TermCode and the rate are set
        // once below for position 0.
        const QSignalBlocker quiet(Cterm);
        Cterm->clear();
        Cterm->addItems(SavingTermItems(kind));
        Cterm->setCurrentIndex(0);
    }
    TermCode = SavingTermCode(kind, 0);
    Erate->setText(SavingDefaultRate(0));
    markResult();
}

// Example, switching to Amount: Eopen turns read-only and shows the mark, and Eend becomes an
// input reset to "0.00".
void TSavingCalcFm::applySolve(SavingSolve solve) {
    if (solve == SolveFor) return;
    SolveFor = solve;
    QLineEdit* result = resultField();
    QLineEdit* input = solve == SavingSolve::Total ? Eopen : Eend;
    result->setReadOnly(true);
    input->setReadOnly(false);
    input->setText(QStringLiteral("0.00"));
    markResult();
}

// Marks nothing itself; it rewrites the rate, and when that changes the text, ErateChange marks
// the result.
void TSavingCalcFm::CtermChange() {
    const int position = Cterm->currentIndex();
    TermCode = SavingTermCode(Kind, position);
    Erate->setText(SavingDefaultRate(position));
}

void TSavingCalcFm::ErateChange() { markResult(); }

// Only an input edit counts; when Eopen is the result field, writing the mark or a computed amount
// into it must not bring the mark back.
void TSavingCalcFm::EopenChange() {
    if (SolveFor == SavingSolve::Total) markResult();
}

void TSavingCalcFm::EendChange() {
    if (SolveFor == SavingSolve::Amount) markResult();
}

void TSavingCalcFm::CBtaxClick() { markResult(); }

// Different rules can change the tax box, so the shown result no longer holds.
void TSavingCalcFm::cbRulesChange() {
    CalcUi::applyInterestTaxRules(CBtax, CalcRulesAt(cbRules->currentIndex()));
    markResult();
}

void TSavingCalcFm::markResult() { resultField()->setText(kResultMark); }

// Both amount and total texts are passed whatever the mode, together with the term code set by the
// last kind or term change.
void TSavingCalcFm::BcalcClick() {
    SavingInputs in;
    in.rules = CalcRulesAt(cbRules->currentIndex());
    in.kind = Kind;
    in.solve = SolveFor;
    in.termCode = TermCode;
    in.rate = Erate->text();
    in.amount = Eopen->text();
    in.total = Eend->text();
    in.start = etDate->date();
    in.deductTax = CBtax->isChecked();
    const CalcOutcome out = SavingSheet(in);
    CalcUi::showOutcome(this, out, resultField(), true, kResultMark);
}

// Opens the shared window through CalcUi::showModalForm.
void ShowSavingCalcFm() { CalcUi::showModalForm(SavingCalcFm); }
