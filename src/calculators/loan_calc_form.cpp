/*
 * The loan calculator window. Three radio buttons pick which of loan total, payment per period or
 * annual rate is computed; that field turns read-only and shows the 计算值 placeholder, while the
 * other two stay editable. Typing a character into any number field, or changing the frequency or
 * the method, puts the placeholder back and empties the schedule, so a figure left on screen
 * always belongs to the current inputs. BcalcClick hands every field's text, the frequency index
 * and the method to LoanSheet. It shows the outcome in the computed field, and when
 * CalcUi::showOutcome returns true it fills the table and the totals line from the schedule.
 */
#include "calculators/loan_calc_form.h"

#include "calculators/calc_widgets.h"
#include "calculators/calculator_forms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Global handle on the window, passed to CalcUi::showModalForm by ShowLoanCalcFm; the destructor
// resets it only while it still points at this instance.
TLoanCalcFm* LoanCalcFm = nullptr;

namespace {
// chooseSolve compares field texts with this placeholder to find the field that held the computed
// value.
const QString kComputed = QStringLiteral("计算值");

}  // namespace

// RadioButton2 is checked before the toggled signals are connected, so that first check runs no
// slot; SolveFor already starts as Payment.
TLoanCalcFm::TLoanCalcFm(QWidget* parent) : TCalcFm(QStringLiteral("贷款计算器"), 420, 560, parent) {
    setObjectName("LoanCalcFm");
    QWidget* c = content();
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(10, 8, 10, 10);
    outer->setSpacing(8);

    auto* options = new QGroupBox(QStringLiteral(" 计算选项 "), c);
    auto* optionRow = new QHBoxLayout(options);
    RadioButton1 = new QRadioButton(QStringLiteral("求贷款总额"), options);
    RadioButton2 = new QRadioButton(QStringLiteral("求每期还款额"), options);
    RadioButton3 = new QRadioButton(QStringLiteral("求年利率"), options);
    // Numbers the object names RadioButton1 to RadioButton3 in list order.
    int n = 1;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        r->setObjectName(QStringLiteral("RadioButton%1").arg(n++));
        optionRow->addWidget(r);
    }
    RadioButton2->setChecked(true);
    outer->addWidget(options);

    auto* info = new QGroupBox(QStringLiteral(" 贷款信息 "), c);
    auto* grid = new QGridLayout(info);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    const CalcUi::FieldGrid fields(grid, info);
    edLoanSum = fields.edit(0, QStringLiteral("贷款总额："), "edLoanSum");
    edRate = fields.edit(1, QStringLiteral("年利率(%)："), "edRate");
    EdTerm = fields.edit(2, QStringLiteral("贷款期限："), "EdTerm");
    // The 月 unit sits in column 2 beside the term field, and that column is kept at least 16 wide.
    grid->addWidget(new QLabel(QStringLiteral("月"), info), 2, 2);
    cbPayRate = fields.combo(3, QStringLiteral("偿还频率："), "cbPayRate", LoanFrequencyItems());
    cbMethod = fields.combo(4, QStringLiteral("还款方式："), "cbMethod", LoanMethodItems());
    // The caption is kept apart from its edit so cbMethodChange can relabel it between per-period
    // and first-period payment.
    LPaySum = fields.caption(5, QStringLiteral("每期还款额："));
    EdPaySum = fields.edit(5, "EdPaySum");
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 16);
    outer->addWidget(info);
    outer->addLayout(CalcUi::buttonRow(this, Bcalc, Bclose));

    // The five columns follow LoanScheduleRow in order: period, payment, interest, principal,
    // balance. fillSchedule writes exactly five cells per row.
    scheduleTable = new QTableWidget(0, 5, c);
    scheduleTable->setObjectName("scheduleTable");
    scheduleTable->setHorizontalHeaderLabels({QStringLiteral("期数"), QStringLiteral("还款额"), QStringLiteral("利息"),
                                              QStringLiteral("本金"), QStringLiteral("余额")});
    scheduleTable->verticalHeader()->hide();
    scheduleTable->verticalHeader()->setDefaultSectionSize(20);
    scheduleTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The period column fits its digits and the four amount columns share the rest.
    scheduleTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    scheduleTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scheduleTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    scheduleTable->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scheduleTable, 1);
    scheduleTotals = new QLabel(c);
    scheduleTotals->setObjectName("scheduleTotals");
    scheduleTotals->setWordWrap(true);  // amounts of many digits
    outer->addWidget(scheduleTotals);

    CalcUi::tabChain({RadioButton1, RadioButton2, RadioButton3, edLoanSum, edRate, EdTerm, cbPayRate, cbMethod, EdPaySum, Bcalc,
                      Bclose});

    for (QLineEdit* e : {edLoanSum, edRate, EdTerm, EdPaySum}) {
        CalcUi::installNumberFilter(e);
        // Installed after the number filter so it sees every key first, rejected ones too.
        e->installEventFilter(this);
    }
    // toggled fires for the button switched off as well as the one switched on; acting only on
    // true runs exactly one Click handler per switch.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton3Click(); });
    connect(cbPayRate, &QComboBox::currentIndexChanged, this, &TLoanCalcFm::cbPayRateChange);
    connect(cbMethod, &QComboBox::currentIndexChanged, this, &TLoanCalcFm::cbMethodChange);
    connect(Bcalc, &QPushButton::clicked, this, &TLoanCalcFm::BcalcClick);
}

TLoanCalcFm::~TLoanCalcFm() {
    if (LoanCalcFm == this) LoanCalcFm = nullptr;
}

// Return and Enter are swallowed. Backspace, or a key that yields printable text without Ctrl or
// Alt, resets the result and schedule; typing "5" clears, Ctrl+C and Tab (text below 0x20) do not.
// All keys except Enter still go on to TCalcFm::eventFilter.
bool TLoanCalcFm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool character = key->key() == Qt::Key_Backspace ||
                               (!key->text().isEmpty() && key->text()[0].unicode() >= 0x20 &&
                                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
        if (enter) return true;  // Enter neither clears the result nor reaches the field
        if (character) clearResult();
    }
    return TCalcFm::eventFilter(watched, event);
}

// The switch covers every LoanSolve value; the trailing return is only reached for a value outside
// them.
QLineEdit* TLoanCalcFm::computedField() const {
    switch (SolveFor) {
    case LoanSolve::LoanTotal: return edLoanSum;
    case LoanSolve::Payment: return EdPaySum;
    case LoanSolve::Rate: return edRate;
    }
    return EdPaySum;
}

// setChecked emits nothing when RadioButton2 is already checked, so chooseSolve is called directly
// to restore the placeholder and read-only state either way. The loan and rate fields already hold
// "0", so chooseSolve keeps them.
void TLoanCalcFm::FormShow() {
    edLoanSum->setText(QStringLiteral("0"));
    edRate->setText(QStringLiteral("0"));
    cbPayRate->setCurrentIndex(0);
    cbMethod->setCurrentIndex(0);
    EdTerm->setText(QStringLiteral("0"));
    RadioButton2->setChecked(true);
    chooseSolve(LoanSolve::Payment);
    RadioButton2->setFocus();
}

void TLoanCalcFm::RadioButton1Click() { chooseSolve(LoanSolve::LoanTotal); }
void TLoanCalcFm::RadioButton2Click() { chooseSolve(LoanSolve::Payment); }
void TLoanCalcFm::RadioButton3Click() { chooseSolve(LoanSolve::Rate); }

// Example: going from payment to rate, edRate gets the placeholder and turns read-only, EdPaySum
// (which held the placeholder) becomes editable with "0.00", and edLoanSum keeps its text.
void TLoanCalcFm::chooseSolve(LoanSolve solve) {
    SolveFor = solve;
    QLineEdit* target = computedField();
    target->setText(kComputed);
    target->setReadOnly(true);
    // The field computed before holds the placeholder; give it a value to edit.
    for (QLineEdit* other : {edLoanSum, EdPaySum, edRate}) {
        if (other == target) continue;
        other->setReadOnly(false);
        if (other->text() == kComputed) other->setText(other == edRate ? QStringLiteral("8.00") : QStringLiteral("0.00"));
    }
    clearSchedule();
}

// Used on every input change so a stale result never stays next to edited inputs.
void TLoanCalcFm::clearResult() {
    computedField()->setText(kComputed);
    clearSchedule();
}

void TLoanCalcFm::clearSchedule() {
    scheduleTable->setRowCount(0);
    scheduleTotals->clear();
}

// Any new frequency changes the periodic rate, so the old result is dropped.
void TLoanCalcFm::cbPayRateChange() { clearResult(); }

// Equal principal has no level payment to solve the loan or the rate from: only the payments
// are computed, the first of them shown in the field.
void TLoanCalcFm::cbMethodChange() {
    // Index 1 is the second item of LoanMethodItems, equal principal; any other index is equal
    // payment.
    Method = cbMethod->currentIndex() == 1 ? LoanMethod::EqualPrincipal : LoanMethod::EqualPayment;
    const bool level = Method == LoanMethod::EqualPayment;
    if (!level && !RadioButton2->isChecked()) RadioButton2->setChecked(true);  // chooses the payment
    // Switching back to equal payment re-enables the other two modes but keeps the payment mode
    // chosen above.
    RadioButton1->setEnabled(level);
    RadioButton3->setEnabled(level);
    LPaySum->setText(level ? QStringLiteral("每期还款额：") : QStringLiteral("首期还款额："));
    clearResult();
}

// The table is cleared before the outcome is shown, so a run that fails leaves it empty.
void TLoanCalcFm::BcalcClick() {
    const LoanOutcome out = LoanSheet(SolveFor, edLoanSum->text(), edRate->text(), EdTerm->text(),
                                      cbPayRate->currentIndex(), EdPaySum->text(), Method);
    clearSchedule();
    if (CalcUi::showOutcome(this, out, computedField(), false, kComputed)) fillSchedule(out);
}

// The row count is set first so every setItem index below is in range.
void TLoanCalcFm::fillSchedule(const LoanOutcome& out) {
    scheduleTable->setRowCount(int(out.schedule.size()));
    int r = 0;
    for (const LoanScheduleRow& row : out.schedule) {
        const QString cells[] = {QString::number(row.period), row.payment.twoDecimalsText(), row.interest.twoDecimalsText(),
                                 row.principal.twoDecimalsText(), row.balance.twoDecimalsText()};
        for (int col = 0; col < 5; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            scheduleTable->setItem(r, col, item);
        }
        ++r;
    }
    const LoanTotals& t = out.totals;
    if (Method == LoanMethod::EqualPrincipal) {
        // The first arg fills %1 with the row count, and the four-string arg fills %2 to %5 in
        // order: first payment, last payment, interest total, paid total.
        scheduleTotals->setText(QStringLiteral("共%1期　首期还款 %2 元　末期还款 %3 元\n利息合计 %4 元　还款合计 %5 元")
                                    .arg(out.schedule.size())
                                    .arg(out.schedule.front().payment.twoDecimalsText(),
                                         out.schedule.back().payment.twoDecimalsText(), t.interest.twoDecimalsText(),
                                         t.paid.twoDecimalsText()));
        return;
    }
    // In equal payment the line gives the principal total in place of first and last payments,
    // since every payment is level.
    scheduleTotals->setText(QStringLiteral("共%1期　本金合计 %2 元\n利息合计 %3 元　还款合计 %4 元")
                                .arg(out.schedule.size())
                                .arg(t.principal.twoDecimalsText(), t.interest.twoDecimalsText(),
                                     t.paid.twoDecimalsText()));
}

// Opens the shared window through CalcUi::showModalForm.
void ShowLoanCalcFm() { CalcUi::showModalForm(LoanCalcFm); }
