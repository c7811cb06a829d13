// Saves each calculator window, filled with a worked example, as a PNG into the folder given.
#include "app/appearance.h"
#include "calculators/edu_calc_form.h"
#include "calculators/for_calc_form.h"
#include "calculators/loan_calc_form.h"
#include "calculators/saving_calc_form.h"
#include "calculators/tax_calc_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {
void save(QWidget& w, const QString& dir, const QString& name) {
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(name + ".png"));
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppearance(app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    TTaxCalcFm tax;
    tax.show();
    tax.edIncome->setText("20000");
    tax.edDeduct->setText("3000");
    tax.btnCalc->click();
    save(tax, dir, "tax_calc");
    tax.cbRules->setCurrentIndex(1);
    save(tax, dir, "tax_calc_2002");

    TLoanCalcFm loan;
    loan.show();
    loan.edLoanSum->setText("100000");
    loan.edRate->setText("6");
    loan.EdTerm->setText("12");
    loan.Bcalc->click();
    save(loan, dir, "loan_calc");
    // A small loan over a long term: repaid before the term is out, the last row settles.
    loan.edLoanSum->setText("33.33");
    loan.edRate->setText("0");
    loan.EdTerm->setText("600");
    loan.Bcalc->click();
    loan.scheduleTable->scrollToBottom();
    save(loan, dir, "loan_calc_schedule_end");
    loan.cbMethod->setCurrentIndex(1);
    loan.edLoanSum->setText("120000");
    loan.edRate->setText("6");
    loan.EdTerm->setText("12");
    loan.Bcalc->click();
    save(loan, dir, "loan_calc_equal_principal");

    TSavingCalcFm saving;
    saving.show();
    save(saving, dir, "saving_calc_current");
    saving.cbRules->setCurrentIndex(1);
    saving.etDate->setDate(QDate(1999, 5, 1));
    saving.Cterm->setCurrentIndex(2);
    saving.Eopen->setText("10000");
    saving.Bcalc->click();
    save(saving, dir, "saving_calc");
    saving.Rlz->click();
    saving.Ropen->click();
    saving.Eend->setText("1212.87");
    saving.CBtax->click();
    saving.Bcalc->click();
    save(saving, dir, "saving_calc_backwards");

    TEduCalcFm edu;
    edu.show();
    edu.Eopen->setText("100");
    edu.Bcalc->click();
    save(edu, dir, "edu_calc");

    TForCalcFm forex;
    forex.show();
    forex.FlatComboBox4->setCurrentIndex(1);
    forex.Erate->setText(forex.Erate->text());
    forex.Eopen->setText("10000");
    forex.Bcalc->click();
    save(forex, dir, "for_calc");
    return 0;
}
