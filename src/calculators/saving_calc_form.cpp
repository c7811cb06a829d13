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

TSavingCalcFm* SavingCalcFm = nullptr;

namespace {
const QString kResultMark = QStringLiteral("计算得出");
}

TSavingCalcFm::TSavingCalcFm(QWidget* parent) : TParentFm(QStringLiteral("存款计算器"), 400, 330, parent) {
    setObjectName("SavingCalcFm");
    QWidget* c = content();
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(12, 8, 12, 10);
    outer->setSpacing(8);

    auto* panels = new QHBoxLayout;
    auto* kindBox = new QGroupBox(QStringLiteral("存款方式"), c);
    auto* kindCol = new QVBoxLayout(kindBox);
    Rzz = new QRadioButton(QStringLiteral("整存整取"), kindBox);
    Rzz->setObjectName("Rzz");
    Rlz = new QRadioButton(QStringLiteral("零存整取"), kindBox);
    Rlz->setObjectName("Rlz");
    kindCol->addWidget(Rzz);
    kindCol->addWidget(Rlz);
    Rzz->setChecked(true);
    auto* solveBox = new QGroupBox(QStringLiteral("计算选项"), c);
    auto* solveCol = new QVBoxLayout(solveBox);
    Rend = new QRadioButton(QStringLiteral("计算到期本息总额"), solveBox);
    Rend->setObjectName("Rend");
    Ropen = new QRadioButton(QStringLiteral("计算初期存入金额"), solveBox);
    Ropen->setObjectName("Ropen");
    solveCol->addWidget(Rend);
    solveCol->addWidget(Ropen);
    Rend->setChecked(true);
    panels->addWidget(kindBox, 2);
    panels->addWidget(solveBox, 3);
    outer->addLayout(panels);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    const auto label = [&](int r, const QString& text) {
        auto* l = new QLabel(text, c);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, r, 0);
        return l;
    };
    label(0, QStringLiteral("初始存入日期："));
    etDate = new QDateEdit(c);
    etDate->setObjectName("etDate");
    etDate->setCalendarPopup(true);
    etDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    grid->addWidget(etDate, 0, 1);
    label(1, QStringLiteral("存款期限："));
    Cterm = new QComboBox(c);
    Cterm->setObjectName("Cterm");
    grid->addWidget(Cterm, 1, 1);
    const auto edit = [&](int r, const char* name) {
        auto* e = new QLineEdit(c);
        e->setObjectName(name);
        grid->addWidget(e, r, 1);
        return e;
    };
    label(2, QStringLiteral("年利率(%)："));
    Erate = edit(2, "Erate");
    Lopen = label(3, QStringLiteral("初期存入金额："));
    Lopen->setObjectName("Lopen");
    Eopen = edit(3, "Eopen");
    label(4, QStringLiteral("到期本息总额："));
    Eend = edit(4, "Eend");
    CBtax = new QCheckBox(QStringLiteral("扣除利息税"), c);
    CBtax->setObjectName("CBtax");
    CBtax->setChecked(true);
    grid->addWidget(CBtax, 5, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 40);
    outer->addLayout(grid);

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

    setTabOrder(etDate, Cterm);
    setTabOrder(Cterm, Erate);
    setTabOrder(Erate, Eopen);
    setTabOrder(Eopen, Eend);
    setTabOrder(Eend, CBtax);
    setTabOrder(CBtax, Bcalc);
    setTabOrder(Bcalc, Bclose);

    for (QLineEdit* e : {Erate, Eopen, Eend}) CalcUi::installNumberFilter(e);
    connect(Rzz, &QRadioButton::toggled, this, [this](bool on) { if (on) RzzClick(); });
    connect(Rlz, &QRadioButton::toggled, this, [this](bool on) { if (on) RlzClick(); });
    connect(Rend, &QRadioButton::toggled, this, [this](bool on) { if (on) RendClick(); });
    connect(Ropen, &QRadioButton::toggled, this, [this](bool on) { if (on) RopenClick(); });
    connect(Cterm, &QComboBox::currentIndexChanged, this, &TSavingCalcFm::CtermChange);
    connect(Erate, &QLineEdit::textChanged, this, &TSavingCalcFm::ErateChange);
    connect(Eopen, &QLineEdit::textChanged, this, &TSavingCalcFm::EopenChange);
    connect(Eend, &QLineEdit::textChanged, this, &TSavingCalcFm::EendChange);
    connect(CBtax, &QCheckBox::clicked, this, &TSavingCalcFm::CBtaxClick);
    connect(Bcalc, &QPushButton::clicked, this, &TSavingCalcFm::BcalcClick);
    connect(Bclose, &QPushButton::clicked, this, &QDialog::reject);
}

TSavingCalcFm::~TSavingCalcFm() {
    if (SavingCalcFm == this) SavingCalcFm = nullptr;
}

void TSavingCalcFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

QLineEdit* TSavingCalcFm::resultField() const { return SolveFor == SavingSolve::Total ? Eend : Eopen; }

void TSavingCalcFm::FormShow() {
    // Both settings are applied in full on opening, whatever the state says.
    Kind = DepositKind::Instalment;
    applyKind(DepositKind::LumpSum);
    SolveFor = SavingSolve::Amount;
    applySolve(SavingSolve::Total);
    etDate->setDate(QDate::currentDate());
    Erate->setText(QStringLiteral("1.98"));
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
        const QSignalBlocker quiet(Cterm);
        Cterm->clear();
        Cterm->addItems(SavingTermItems(kind));
        Cterm->setCurrentIndex(0);
    }
    TermCode = SavingTermCode(kind, 0);
    Erate->setText(SavingDefaultRate(0));
    markResult();
}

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

void TSavingCalcFm::CtermChange() {
    const int position = Cterm->currentIndex();
    TermCode = SavingTermCode(Kind, position);
    Erate->setText(SavingDefaultRate(position));
}

void TSavingCalcFm::ErateChange() { markResult(); }

void TSavingCalcFm::EopenChange() {
    if (SolveFor == SavingSolve::Total) markResult();
}

void TSavingCalcFm::EendChange() {
    if (SolveFor == SavingSolve::Amount) markResult();
}

void TSavingCalcFm::CBtaxClick() { markResult(); }

void TSavingCalcFm::markResult() { resultField()->setText(kResultMark); }

void TSavingCalcFm::BcalcClick() {
    SavingInputs in;
    in.kind = Kind;
    in.solve = SolveFor;
    in.termCode = TermCode;
    in.rate = Erate->text();
    in.amount = Eopen->text();
    in.total = Eend->text();
    in.start = etDate->date();
    in.deductTax = CBtax->isChecked();
    const CalcOutcome out = SavingSheet(in);
    if (!out.ok()) {
        CalcUi::showProblem(this, *out.problem, true);
        return;
    }
    resultField()->setText(out.result);
}

void ShowSavingCalcFm() { CalcUi::showModalForm(SavingCalcFm); }
