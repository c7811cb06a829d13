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

TLoanCalcFm* LoanCalcFm = nullptr;

namespace {
const QString kComputed = QStringLiteral("计算值");

}  // namespace

TLoanCalcFm::TLoanCalcFm(QWidget* parent) : TParentFm(QStringLiteral("贷款计算器"), 420, 520, parent) {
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
    const auto label = [&](int r, const QString& text) {
        auto* l = new QLabel(text, info);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, r, 0);
    };
    const auto edit = [&](int r, const QString& text, const char* name) {
        label(r, text);
        auto* e = new QLineEdit(info);
        e->setObjectName(name);
        grid->addWidget(e, r, 1);
        return e;
    };
    edLoanSum = edit(0, QStringLiteral("贷款总额："), "edLoanSum");
    edRate = edit(1, QStringLiteral("年利率(%)："), "edRate");
    EdTerm = edit(2, QStringLiteral("贷款期限："), "EdTerm");
    grid->addWidget(new QLabel(QStringLiteral("月"), info), 2, 2);
    label(3, QStringLiteral("偿还频率："));
    cbPayRate = new QComboBox(info);
    cbPayRate->setObjectName("cbPayRate");
    cbPayRate->addItems(LoanFrequencyItems());
    grid->addWidget(cbPayRate, 3, 1);
    EdPaySum = edit(4, QStringLiteral("每期还款额："), "EdPaySum");
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 16);
    outer->addWidget(info);

    auto* buttons = new QHBoxLayout;
    Bcalc = new QPushButton(QStringLiteral("计算"), c);
    Bcalc->setObjectName("Bcalc");
    Bclose = new QPushButton(QStringLiteral("关闭"), c);
    Bclose->setObjectName("Bclose");
    buttons->addStretch();
    for (QPushButton* b : {Bcalc, Bclose}) {
        CalcUi::plainButton(b);
        b->setFixedWidth(75);
        buttons->addWidget(b);
        buttons->addSpacing(12);
    }
    buttons->addStretch();
    outer->addLayout(buttons);

    scheduleTable = new QTableWidget(0, 5, c);
    scheduleTable->setObjectName("scheduleTable");
    scheduleTable->setHorizontalHeaderLabels({QStringLiteral("期数"), QStringLiteral("还款额"), QStringLiteral("利息"),
                                              QStringLiteral("本金"), QStringLiteral("余额")});
    scheduleTable->verticalHeader()->hide();
    scheduleTable->verticalHeader()->setDefaultSectionSize(20);
    scheduleTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    scheduleTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    scheduleTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scheduleTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    scheduleTable->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scheduleTable, 1);

    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, edLoanSum);
    setTabOrder(edLoanSum, edRate);
    setTabOrder(edRate, EdTerm);
    setTabOrder(EdTerm, cbPayRate);
    setTabOrder(cbPayRate, EdPaySum);
    setTabOrder(EdPaySum, Bcalc);
    setTabOrder(Bcalc, Bclose);

    for (QLineEdit* e : {edLoanSum, edRate, EdTerm, EdPaySum}) {
        CalcUi::installNumberFilter(e);
        // Installed after the number filter so it sees every key first, rejected ones too.
        e->installEventFilter(this);
    }
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton3Click(); });
    connect(cbPayRate, &QComboBox::currentIndexChanged, this, &TLoanCalcFm::cbPayRateChange);
    connect(Bcalc, &QPushButton::clicked, this, &TLoanCalcFm::BcalcClick);
    connect(Bclose, &QPushButton::clicked, this, &QDialog::reject);
}

TLoanCalcFm::~TLoanCalcFm() {
    if (LoanCalcFm == this) LoanCalcFm = nullptr;
}

void TLoanCalcFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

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
    return TParentFm::eventFilter(watched, event);
}

QLineEdit* TLoanCalcFm::computedField() const {
    switch (SolveFor) {
    case LoanSolve::LoanTotal: return edLoanSum;
    case LoanSolve::Payment: return EdPaySum;
    case LoanSolve::Rate: return edRate;
    }
    return EdPaySum;
}

void TLoanCalcFm::FormShow() {
    edLoanSum->setText(QStringLiteral("0"));
    edRate->setText(QStringLiteral("0"));
    cbPayRate->setCurrentIndex(0);
    EdTerm->setText(QStringLiteral("0"));
    RadioButton2->setChecked(true);
    chooseSolve(LoanSolve::Payment);
    RadioButton2->setFocus();
}

void TLoanCalcFm::RadioButton1Click() { chooseSolve(LoanSolve::LoanTotal); }
void TLoanCalcFm::RadioButton2Click() { chooseSolve(LoanSolve::Payment); }
void TLoanCalcFm::RadioButton3Click() { chooseSolve(LoanSolve::Rate); }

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
    scheduleTable->setRowCount(0);
}

void TLoanCalcFm::clearResult() {
    computedField()->setText(kComputed);
    scheduleTable->setRowCount(0);
}

void TLoanCalcFm::cbPayRateChange() { clearResult(); }

void TLoanCalcFm::BcalcClick() {
    const LoanOutcome out = LoanSheet(SolveFor, edLoanSum->text(), edRate->text(), EdTerm->text(),
                                      cbPayRate->currentIndex(), EdPaySum->text());
    if (!out.ok()) {
        CalcUi::showProblem(this, *out.problem, false);
        return;
    }
    computedField()->setText(out.result);
    fillSchedule(out.schedule);
}

void TLoanCalcFm::fillSchedule(const std::vector<LoanScheduleRow>& rows) {
    scheduleTable->setRowCount(int(rows.size()));
    int r = 0;
    for (const LoanScheduleRow& row : rows) {
        const QString cells[] = {QString::number(row.period), row.payment.twoDecimalsText(), row.interest.twoDecimalsText(),
                                 row.principal.twoDecimalsText(), row.balance.twoDecimalsText()};
        for (int col = 0; col < 5; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            scheduleTable->setItem(r, col, item);
        }
        ++r;
    }
}

void ShowLoanCalcFm() { CalcUi::showModalForm(LoanCalcFm); }
