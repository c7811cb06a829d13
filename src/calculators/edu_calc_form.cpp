#include "calculators/edu_calc_form.h"

#include "calculators/calc_sheets.h"
#include "calculators/calc_widgets.h"
#include "calculators/calculator_forms.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEduCalcFm* EduCalcFm = nullptr;

TEduCalcFm::TEduCalcFm(QWidget* parent) : TParentFm(QStringLiteral("教育储蓄计算器"), 330, 210, parent) {
    setObjectName("EduCalcFm");
    QWidget* c = content();
    auto* grid = new QGridLayout(c);
    grid->setContentsMargins(14, 12, 14, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    const auto label = [&](int r, const QString& text) {
        auto* l = new QLabel(text, c);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, r, 0);
    };
    const auto edit = [&](int r, const QString& text, const char* name) {
        label(r, text);
        auto* e = new QLineEdit(c);
        e->setObjectName(name);
        grid->addWidget(e, r, 1);
        return e;
    };
    label(0, QStringLiteral("期限："));
    Cterm = new QComboBox(c);
    Cterm->setObjectName("Cterm");
    Cterm->addItems(EduTermItems());
    grid->addWidget(Cterm, 0, 1);
    Erate = edit(1, QStringLiteral("年利率(%)："), "Erate");
    Eopen = edit(2, QStringLiteral("月存入金额(元)："), "Eopen");
    Eend = edit(3, QStringLiteral("到期本息总额(元)："), "Eend");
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
    grid->addLayout(buttons, 4, 0, 1, 2);

    setTabOrder(Cterm, Erate);
    setTabOrder(Erate, Eopen);
    setTabOrder(Eopen, Eend);
    setTabOrder(Eend, Bcalc);
    setTabOrder(Bcalc, Bclose);

    CalcUi::installNumberFilter(Erate);
    CalcUi::installNumberFilter(Eopen);
    connect(Cterm, &QComboBox::currentIndexChanged, this, &TEduCalcFm::CtermChange);
    connect(Bcalc, &QPushButton::clicked, this, &TEduCalcFm::BcalcClick);
    connect(Bclose, &QPushButton::clicked, this, &QDialog::reject);
}

TEduCalcFm::~TEduCalcFm() {
    if (EduCalcFm == this) EduCalcFm = nullptr;
}

void TEduCalcFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TEduCalcFm::FormShow() {
    Cterm->setCurrentIndex(0);
    Erate->setText(EduDefaultRate(0));
    Eopen->setText(QStringLiteral("0"));
}

void TEduCalcFm::CtermChange() { Erate->setText(EduDefaultRate(Cterm->currentIndex())); }

void TEduCalcFm::BcalcClick() {
    const CalcOutcome out =
        EduSheet(Cterm->currentIndex(), Erate->text(), Eopen->text(), QDateTime::currentDateTime());
    if (!out.ok()) {
        CalcUi::showProblem(this, *out.problem, true);
        return;
    }
    Eend->setText(out.result);
}

void ShowEduCalcFm() { CalcUi::showModalForm(EduCalcFm); }
