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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TForCalcFm* ForCalcFm = nullptr;

TForCalcFm::TForCalcFm(QWidget* parent) : TParentFm(QStringLiteral("外汇存款计算器"), 340, 310, parent) {
    setObjectName("ForCalcFm");
    QWidget* c = content();
    auto* grid = new QGridLayout(c);
    grid->setContentsMargins(14, 12, 14, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(7);
    const auto label = [&](int r, const QString& text) {
        auto* l = new QLabel(text, c);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, r, 0);
    };
    const auto combo = [&](int r, const QString& text, const char* name, const QStringList& items) {
        label(r, text);
        auto* b = new QComboBox(c);
        b->setObjectName(name);
        b->addItems(items);
        grid->addWidget(b, r, 1);
        return b;
    };
    const auto edit = [&](int r, const QString& text, const char* name) {
        label(r, text);
        auto* e = new QLineEdit(c);
        e->setObjectName(name);
        grid->addWidget(e, r, 1);
        return e;
    };
    FlatComboBox3 = combo(0, QStringLiteral("外币名称："), "FlatComboBox3", ForexCurrencyItems());
    FlatComboBox4 = combo(1, QStringLiteral("存款类型："), "FlatComboBox4", ForexTypeItems());
    label(2, QStringLiteral("初始存入日期："));
    etDate = new QDateEdit(c);
    etDate->setObjectName("etDate");
    etDate->setCalendarPopup(true);
    etDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    grid->addWidget(etDate, 2, 1);
    Cterm = combo(3, QStringLiteral("存款期限："), "Cterm", ForexTermItems());
    Erate = edit(4, QStringLiteral("年利率(%)："), "Erate");
    Eopen = edit(5, QStringLiteral("存入金额："), "Eopen");
    Eend = edit(6, QStringLiteral("到期本息总额："), "Eend");
    Eend->setEnabled(false);
    CBtax = new QCheckBox(QStringLiteral("扣除利息税"), c);
    CBtax->setObjectName("CBtax");
    CBtax->setChecked(true);
    grid->addWidget(CBtax, 7, 1);
    grid->setColumnStretch(1, 1);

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
    grid->addLayout(buttons, 8, 0, 1, 2);

    setTabOrder(FlatComboBox3, FlatComboBox4);
    setTabOrder(FlatComboBox4, etDate);
    setTabOrder(etDate, Cterm);
    setTabOrder(Cterm, Erate);
    setTabOrder(Erate, Eopen);
    setTabOrder(Eopen, CBtax);
    setTabOrder(CBtax, Bcalc);
    setTabOrder(Bcalc, Bclose);

    CalcUi::installNumberFilter(Erate);
    CalcUi::installNumberFilter(Eopen);
    connect(FlatComboBox3, &QComboBox::currentIndexChanged, this, &TForCalcFm::FlatComboBox3Change);
    connect(FlatComboBox4, &QComboBox::currentIndexChanged, this, &TForCalcFm::FlatComboBox4Change);
    connect(Cterm, &QComboBox::currentIndexChanged, this, &TForCalcFm::CtermChange);
    connect(Bcalc, &QPushButton::clicked, this, &TForCalcFm::BcalcClick);
    connect(Bclose, &QPushButton::clicked, this, &QDialog::reject);
}

TForCalcFm::~TForCalcFm() {
    if (ForCalcFm == this) ForCalcFm = nullptr;
}

void TForCalcFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForCalcFm::FormShow() {
    etDate->setDate(QDate::currentDate());
    for (QComboBox* b : {FlatComboBox3, FlatComboBox4, Cterm}) {
        const QSignalBlocker quiet(b);
        b->setCurrentIndex(0);
    }
    Erate->setText(QStringLiteral("0.5"));
    Eopen->setText(QStringLiteral("0"));
}

void TForCalcFm::fillRate() {
    Erate->setText(LookupForexRate(FlatComboBox3->currentIndex(), FlatComboBox4->currentIndex(), Cterm->currentIndex()));
}

void TForCalcFm::FlatComboBox3Change() { fillRate(); }
void TForCalcFm::FlatComboBox4Change() { fillRate(); }
void TForCalcFm::CtermChange() { fillRate(); }

void TForCalcFm::BcalcClick() {
    const CalcOutcome out =
        ForexSheet(Cterm->currentIndex(), Erate->text(), Eopen->text(), etDate->date(), CBtax->isChecked());
    if (!out.ok()) {
        CalcUi::showProblem(this, *out.problem, true);
        return;
    }
    Eend->setText(out.result);
}

void ShowForCalcFm() { CalcUi::showModalForm(ForCalcFm); }
