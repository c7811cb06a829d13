/*
 * Builds the education savings window and wires it together. Choosing a term rewrites the rate
 * with that term's default. The calc button passes the term position, the rate and amount texts
 * and the current time to EduSheet, and shows the outcome in the read-only total field. EduCalcFm
 * holds the live window while ShowEduCalcFm runs it.
 */
#include "calculators/edu_calc_form.h"

#include "calculators/calc_sheets.h"
#include "calculators/calc_widgets.h"
#include "calculators/calculator_forms.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// Set by showModalForm and cleared by the destructor.
TEduCalcFm* EduCalcFm = nullptr;

TEduCalcFm::TEduCalcFm(QWidget* parent) : TCalcFm(QStringLiteral("教育储蓄计算器"), 330, 210, parent) {
    setObjectName("EduCalcFm");
    QWidget* c = content();
    QGridLayout* grid = CalcUi::windowGrid(c, 8);
    const CalcUi::FieldGrid fields(grid, c);
    Cterm = fields.combo(0, QStringLiteral("期限："), "Cterm", EduTermItems());
    Erate = fields.edit(1, QStringLiteral("年利率(%)："), "Erate");
    Eopen = fields.edit(2, QStringLiteral("月存入金额(元)："), "Eopen");
    Eend = fields.edit(3, QStringLiteral("到期本息总额(元)："), "Eend");
    // Output only, so it gets no number filter.
    Eend->setReadOnly(true);
    grid->setColumnStretch(1, 1);
    grid->addLayout(CalcUi::buttonRow(this, Bcalc, Bclose), 4, 0, 1, 2);

    CalcUi::tabChain({Cterm, Erate, Eopen, Eend, Bcalc, Bclose});
    CalcUi::installNumberFilter({Erate, Eopen});
    connect(Cterm, &QComboBox::currentIndexChanged, this, &TEduCalcFm::CtermChange);
    connect(Bcalc, &QPushButton::clicked, this, &TEduCalcFm::BcalcClick);
}

TEduCalcFm::~TEduCalcFm() {
    // Cleared only when the global points at this window, so freeing any other instance leaves it
    // alone.
    if (EduCalcFm == this) EduCalcFm = nullptr;
}

void TEduCalcFm::FormShow() {
    // currentIndexChanged fires only when the index really changes, so the rate is written here
    // too.
    Cterm->setCurrentIndex(0);
    Erate->setText(EduDefaultRate(0));
    Eopen->setText(QStringLiteral("0"));
}

void TEduCalcFm::CtermChange() { Erate->setText(EduDefaultRate(Cterm->currentIndex())); }

void TEduCalcFm::BcalcClick() {
    const CalcOutcome out =
        EduSheet(Cterm->currentIndex(), Erate->text(), Eopen->text(), QDateTime::currentDateTime());
    CalcUi::showOutcome(this, out, Eend, true);
}

void ShowEduCalcFm() { CalcUi::showModalForm(EduCalcFm); }
