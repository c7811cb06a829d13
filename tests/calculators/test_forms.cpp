// The five windows driven through their handlers; messages caught by the recorder.
#include "app/messages.h"
#include "calculators/calculator_forms.h"
#include "calculators/digital_calculator.h"
#include "calculators/edu_calc_form.h"
#include "calculators/for_calc_form.h"
#include "calculators/loan_calc_form.h"
#include "calculators/saving_calc_form.h"
#include "calculators/tax_calc_form.h"
#include "data/globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Types text into a field key by key, as the keyboard would.
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

void pressKey(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

void expectPrompt(const Messages::Recorder& rec, const char* text) {
    ASSERT_EQ(rec.shown.size(), 1);
    EXPECT_EQ(rec.shown[0].kind, Messages::Kind::Prompt);
    EXPECT_EQ(rec.shown[0].title, QStringLiteral("提示"));
    EXPECT_EQ(rec.shown[0].text, QString::fromUtf8(text));
}
}  // namespace

TEST(TaxCalcForm, OpensWithItsDefaultsAndComputes) {
    TTaxCalcFm f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("所得税计算器"));
    EXPECT_EQ(f.titleBar()->text(), QStringLiteral("个人所得税计算器"));
    EXPECT_EQ(f.cbRules->currentText(), QStringLiteral("现行标准"));
    EXPECT_EQ(f.cbType->count(), 11);
    EXPECT_EQ(f.cbType->currentIndex(), 0);
    EXPECT_EQ(f.edIncome->text(), "0");
    EXPECT_EQ(f.edPoint->text(), "5000");
    EXPECT_EQ(f.edDeduct->text(), "0");
    EXPECT_TRUE(f.edTax->text().isEmpty());
    EXPECT_TRUE(f.edTax->isReadOnly());
    EXPECT_EQ(f.focusWidget(), f.edIncome);

    f.edIncome->clear();
    type(f.edIncome, "2x0-000");
    type(f.edPoint, "a");
    f.edDeduct->clear();
    type(f.edDeduct, "3000");
    EXPECT_EQ(f.edIncome->text(), "20000");
    EXPECT_EQ(f.edPoint->text(), "5000");
    f.btnCalc->click();
    EXPECT_EQ(f.edTax->text(), "990");  // as tovanel-cli calc tax --kind 0 --income 20000 --deduction 3000
    f.cbType->setCurrentIndex(7);       // a new kind recalculates at once
    EXPECT_EQ(f.edTax->text(), "4000");
    EXPECT_FALSE(f.edPoint->isEnabled()) << "interest is taxed whole";
    EXPECT_FALSE(f.edDeduct->isEnabled());
    f.cbType->setCurrentIndex(0);
    EXPECT_TRUE(f.edPoint->isEnabled());
    EXPECT_TRUE(f.edDeduct->isEnabled());

    // The 2002 rules bring back their threshold and ignore the special deductions.
    f.cbRules->setCurrentIndex(1);
    EXPECT_EQ(f.edPoint->text(), "800");
    EXPECT_FALSE(f.edDeduct->isEnabled());
    EXPECT_EQ(f.edTax->text(), "3465");
    f.edIncome->setText("3000");
    f.btnCalc->click();
    EXPECT_EQ(f.edTax->text(), "205");
    f.cbRules->setCurrentIndex(0);
    EXPECT_EQ(f.edPoint->text(), "5000");
    EXPECT_EQ(f.edTax->text(), "0");
}

TEST(TaxCalcForm, MessagesClearTheResultAndFocusTheField) {
    Messages::Recorder rec;
    TTaxCalcFm f;
    f.show();
    const auto computeAgain = [&] {
        rec.clear();
        f.edIncome->setText("8000");
        f.edPoint->setText("5000");
        f.edDeduct->setText("0");
        f.btnCalc->click();
        ASSERT_EQ(f.edTax->text(), "90");
        rec.clear();
    };
    computeAgain();
    f.edIncome->clear();
    f.edPoint->setFocus();
    f.cbType->setCurrentIndex(4);
    expectPrompt(rec, "请输入税前收入/纯利润。");
    EXPECT_EQ(f.focusWidget(), f.edIncome);
    EXPECT_TRUE(f.edTax->text().isEmpty());

    f.cbType->setCurrentIndex(0);
    computeAgain();
    f.edPoint->clear();
    f.btnCalc->click();
    expectPrompt(rec, "请正确输入起征点。");
    EXPECT_EQ(f.focusWidget(), f.edPoint);
    EXPECT_TRUE(f.edTax->text().isEmpty());

    computeAgain();
    f.edDeduct->clear();
    f.btnCalc->click();
    expectPrompt(rec, "请正确输入专项扣除（每月，元）。");
    EXPECT_EQ(f.focusWidget(), f.edDeduct);
    EXPECT_TRUE(f.edTax->text().isEmpty());

    computeAgain();
    f.edIncome->setText("1..2");
    f.btnCalc->click();
    ASSERT_EQ(rec.shown.size(), 1);
    EXPECT_EQ(rec.shown[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(f.edTax->text().isEmpty());
}

TEST(LoanCalcForm, ChoosingWhatToComputeLocksThatField) {
    TLoanCalcFm f;
    f.show();
    const QString computed = QStringLiteral("计算值");
    EXPECT_EQ(f.edLoanSum->text(), "0");
    EXPECT_EQ(f.edRate->text(), "0");
    EXPECT_EQ(f.EdTerm->text(), "0");
    EXPECT_EQ(f.cbPayRate->currentText(), QStringLiteral("每月偿"));
    EXPECT_TRUE(f.RadioButton2->isChecked());
    EXPECT_EQ(f.focusWidget(), f.RadioButton2);
    EXPECT_EQ(f.EdPaySum->text(), computed);
    EXPECT_TRUE(f.EdPaySum->isReadOnly());

    f.RadioButton1->click();
    EXPECT_EQ(f.edLoanSum->text(), computed);
    EXPECT_TRUE(f.edLoanSum->isReadOnly());
    EXPECT_EQ(f.EdPaySum->text(), "0.00");
    EXPECT_FALSE(f.EdPaySum->isReadOnly());
    EXPECT_EQ(f.edRate->text(), "0");

    f.EdPaySum->setText("123");
    f.RadioButton3->click();
    EXPECT_EQ(f.edRate->text(), computed);
    EXPECT_TRUE(f.edRate->isReadOnly());
    EXPECT_EQ(f.edLoanSum->text(), "0.00");
    EXPECT_FALSE(f.edLoanSum->isReadOnly());
    EXPECT_EQ(f.EdPaySum->text(), "123");

    f.RadioButton2->click();
    EXPECT_EQ(f.edRate->text(), "8.00");
    EXPECT_EQ(f.EdPaySum->text(), computed);
}

TEST(LoanCalcForm, ComputesWithScheduleAndAnyKeyOrFrequencyClearsTheResult) {
    TLoanCalcFm f;
    f.show();
    f.edLoanSum->setText("100000");
    f.edRate->setText("6");
    f.EdTerm->setText("12");
    f.Bcalc->click();
    EXPECT_EQ(f.EdPaySum->text(), "8606.64");
    ASSERT_EQ(f.scheduleTable->rowCount(), 12);
    EXPECT_EQ(f.scheduleTable->item(0, 2)->text(), "500.00");
    EXPECT_EQ(f.scheduleTable->item(11, 4)->text(), "0.00");
    EXPECT_TRUE(f.scheduleTotals->text().contains("103279.73")) << "the rows' total is shown beneath them";

    pressKey(f.EdTerm, Qt::Key_Return, "\r");
    EXPECT_EQ(f.EdPaySum->text(), "8606.64") << "Enter clears nothing";
    EXPECT_EQ(f.EdTerm->text(), "12");

    type(f.EdTerm, "x");
    EXPECT_EQ(f.EdTerm->text(), "12") << "the letter is dropped";
    EXPECT_EQ(f.EdPaySum->text(), QStringLiteral("计算值")) << "but the result is cleared";
    EXPECT_EQ(f.scheduleTable->rowCount(), 0);
    EXPECT_TRUE(f.scheduleTotals->text().isEmpty());

    f.Bcalc->click();
    ASSERT_EQ(f.EdPaySum->text(), "8606.64");
    f.cbPayRate->setCurrentIndex(1);
    EXPECT_EQ(f.EdPaySum->text(), QStringLiteral("计算值"));
    f.Bcalc->click();
    EXPECT_EQ(f.EdPaySum->text(), "25944.48");  // quarterly
    EXPECT_EQ(f.scheduleTable->rowCount(), 4);

    f.RadioButton3->click();
    f.EdPaySum->setText("25944.48");
    f.Bcalc->click();
    EXPECT_EQ(f.edRate->text(), "6.0000");
    EXPECT_EQ(f.EdPaySum->text(), "25944.48") << "only the computed field changes";
}

TEST(LoanCalcForm, EqualPrincipalComputesOnlyThePayments) {
    Messages::Recorder rec;
    TLoanCalcFm f;
    f.show();
    EXPECT_EQ(f.cbMethod->currentText(), QStringLiteral("等额本息"));
    f.RadioButton3->click();
    f.cbMethod->setCurrentIndex(1);
    EXPECT_TRUE(f.RadioButton2->isChecked());
    EXPECT_FALSE(f.RadioButton1->isEnabled());
    EXPECT_FALSE(f.RadioButton3->isEnabled());
    EXPECT_EQ(f.LPaySum->text(), QStringLiteral("首期还款额："));
    EXPECT_TRUE(f.EdPaySum->isReadOnly());

    f.edLoanSum->setText("120000");
    f.edRate->setText("6");
    f.EdTerm->setText("12");
    f.Bcalc->click();
    EXPECT_EQ(f.EdPaySum->text(), "10600.00");
    ASSERT_EQ(f.scheduleTable->rowCount(), 12);
    EXPECT_EQ(f.scheduleTable->item(11, 1)->text(), "10050.00");
    EXPECT_TRUE(f.scheduleTotals->text().contains("10050.00")) << f.scheduleTotals->text().toStdString();
    EXPECT_TRUE(f.scheduleTotals->text().contains("3900.00")) << f.scheduleTotals->text().toStdString();

    f.EdTerm->setText("0");
    f.Bcalc->click();
    expectPrompt(rec, "贷款期限不能为0！");
    EXPECT_EQ(f.EdPaySum->text(), QStringLiteral("计算值"));
    EXPECT_EQ(f.scheduleTable->rowCount(), 0);

    f.cbMethod->setCurrentIndex(0);
    EXPECT_TRUE(f.RadioButton1->isEnabled());
    EXPECT_EQ(f.LPaySum->text(), QStringLiteral("每期还款额："));
}

TEST(LoanCalcForm, InputProblemsFocusTheField) {
    Messages::Recorder rec;
    TLoanCalcFm f;
    f.show();
    f.edLoanSum->setText("100000");
    f.EdTerm->setText("10");
    f.cbPayRate->setCurrentIndex(1);
    f.Bcalc->click();
    expectPrompt(rec, "贷款期限应为3个月的整数倍！");
    EXPECT_EQ(f.focusWidget(), f.EdTerm);
    EXPECT_EQ(f.EdPaySum->text(), QStringLiteral("计算值"));

    rec.clear();
    f.edLoanSum->setText("0");
    f.Bcalc->click();
    expectPrompt(rec, "贷款总额不能为0！");
    EXPECT_EQ(f.focusWidget(), f.edLoanSum);
}

TEST(SavingCalcForm, KindAndSolveChangesRebuildTheWindow) {
    TSavingCalcFm f;
    f.show();
    const QString mark = QStringLiteral("计算得出");
    EXPECT_TRUE(f.Rzz->isChecked());
    EXPECT_TRUE(f.Rend->isChecked());
    EXPECT_EQ(f.etDate->date(), QDate::currentDate());
    EXPECT_EQ(f.Cterm->count(), 7);
    EXPECT_EQ(f.Cterm->currentText(), QStringLiteral("三个月"));
    EXPECT_EQ(f.Erate->text(), "1.98");
    EXPECT_EQ(f.Eopen->text(), "0.00");
    EXPECT_EQ(f.Eend->text(), mark);
    EXPECT_TRUE(f.Eend->isReadOnly());
    EXPECT_EQ(f.cbRules->currentText(), QStringLiteral("现行标准"));
    EXPECT_FALSE(f.CBtax->isChecked()) << "no interest tax since 2008-10-09";
    EXPECT_FALSE(f.CBtax->isEnabled());
    f.cbRules->setCurrentIndex(1);
    EXPECT_TRUE(f.CBtax->isChecked());
    EXPECT_TRUE(f.CBtax->isEnabled());
    EXPECT_EQ(f.Lopen->text(), QStringLiteral("初期存入金额："));
    EXPECT_EQ(f.Ropen->text(), QStringLiteral("计算初期存入金额"));

    f.Cterm->setCurrentIndex(5);
    EXPECT_EQ(f.Erate->text(), "2.88");
    EXPECT_EQ(f.TermCode, 6);

    f.Rlz->click();
    EXPECT_EQ(f.Cterm->count(), 3);
    EXPECT_EQ(f.Cterm->currentText(), QStringLiteral("一年"));
    EXPECT_EQ(f.Erate->text(), "1.98");
    EXPECT_EQ(f.TermCode, 3);
    EXPECT_EQ(f.Lopen->text(), QStringLiteral("每月零存金额："));
    EXPECT_EQ(f.Ropen->text(), QStringLiteral("计算每月零存金额"));
    f.Cterm->setCurrentIndex(2);
    EXPECT_EQ(f.TermCode, 6);
    EXPECT_EQ(f.Erate->text(), "2.25");

    f.Rzz->click();
    EXPECT_EQ(f.Cterm->count(), 7);
    EXPECT_EQ(f.Cterm->currentText(), QStringLiteral("三个月"));

    f.Ropen->click();
    EXPECT_FALSE(f.Eend->isReadOnly());
    EXPECT_EQ(f.Eend->text(), "0.00");
    EXPECT_TRUE(f.Eopen->isReadOnly());
    EXPECT_EQ(f.Eopen->text(), mark);
}

TEST(SavingCalcForm, ComputesBothWaysAndMarksAStaleResult) {
    Messages::Recorder rec;
    TSavingCalcFm f;
    f.show();
    f.etDate->setDate(QDate(1999, 5, 1));
    f.Cterm->setCurrentIndex(2);
    EXPECT_EQ(f.Erate->text(), "2.25");
    f.Eopen->setText("10000");
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "10225") << "today: no interest tax";
    f.cbRules->setCurrentIndex(1);
    EXPECT_EQ(f.Eend->text(), QStringLiteral("计算得出"));
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "10202.5");
    f.CBtax->click();
    EXPECT_EQ(f.Eend->text(), QStringLiteral("计算得出"));
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "10225");
    f.Erate->setText("2.2");
    EXPECT_EQ(f.Eend->text(), QStringLiteral("计算得出"));

    f.Ropen->click();
    f.Erate->setText("2.25");
    f.Eend->setText("10225");
    f.Bcalc->click();
    EXPECT_EQ(f.Eopen->text(), "10000");
    EXPECT_EQ(f.Eend->text(), "10225");

    f.Eend->setText("");
    f.Bcalc->click();
    expectPrompt(rec, "请输入正确的到期本息总额！");
    EXPECT_EQ(f.focusWidget(), f.Eend);
    EXPECT_EQ(f.Eopen->text(), QStringLiteral("计算得出")) << "no old result beside the refused input";
}

TEST(EduCalcForm, FiguresAndMessagesSelectTheFieldAndClearTheResult) {
    Messages::Recorder rec;
    TEduCalcFm f;
    f.show();
    EXPECT_EQ(f.Cterm->currentText(), QStringLiteral("一年"));
    EXPECT_EQ(f.Erate->text(), "2.25");
    EXPECT_EQ(f.Eopen->text(), "0");
    EXPECT_TRUE(f.Eend->text().isEmpty());

    f.Eopen->setText("100");
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "1214.63");
    f.Cterm->setCurrentIndex(2);
    EXPECT_EQ(f.Erate->text(), "2.80");
    f.Eopen->setText("200");
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "15626.4");

    f.Eopen->setText("49.99");
    f.Bcalc->click();
    expectPrompt(rec, "每月的存入金额不能少于50元！");
    EXPECT_EQ(f.focusWidget(), f.Eopen);
    EXPECT_EQ(f.Eopen->selectedText(), "49.99");
    EXPECT_TRUE(f.Eend->text().isEmpty()) << "no old result beside the refused input";
    EXPECT_TRUE(f.Eend->isReadOnly());
}

TEST(ForCalcForm, TheTableFillsTheRateAndTheTotalFollows) {
    Messages::Recorder rec;
    TForCalcFm f;
    f.show();
    EXPECT_EQ(f.FlatComboBox3->currentText(), QStringLiteral("美元"));
    EXPECT_EQ(f.FlatComboBox4->currentText(), QStringLiteral("活期"));
    EXPECT_EQ(f.Cterm->currentText(), QStringLiteral("七天"));
    EXPECT_EQ(f.Erate->text(), "0.5");
    EXPECT_EQ(f.Eopen->text(), "0");
    EXPECT_TRUE(f.Eend->isReadOnly());
    EXPECT_FALSE(f.CBtax->isEnabled());
    EXPECT_FALSE(f.CBtax->isChecked());

    f.FlatComboBox3->setCurrentIndex(1);
    f.FlatComboBox4->setCurrentIndex(1);
    f.Cterm->setCurrentIndex(5);
    EXPECT_EQ(f.Erate->text(), "3.3125");
    f.FlatComboBox4->setCurrentIndex(0);
    EXPECT_EQ(f.Erate->text(), "1");
    f.FlatComboBox3->setCurrentIndex(3);
    f.FlatComboBox4->setCurrentIndex(1);
    f.Cterm->setCurrentIndex(1);
    EXPECT_EQ(f.Erate->text(), "0.01");

    f.FlatComboBox3->setCurrentIndex(0);
    f.Cterm->setCurrentIndex(0);
    EXPECT_EQ(f.Erate->text(), "1.1438");
    f.Eopen->setText("10000");
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "10002.22");
    f.cbRules->setCurrentIndex(1);
    EXPECT_TRUE(f.Eend->text().isEmpty());
    f.etDate->setDate(QDate(2003, 1, 1));
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "10001.78") << "2002: 20 % of the interest";
    f.CBtax->click();
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "10002.22");

    f.Eopen->clear();
    f.Bcalc->click();
    expectPrompt(rec, "请输入正确的存入金额！");
    EXPECT_EQ(f.focusWidget(), f.Eopen);
    EXPECT_TRUE(f.Eend->text().isEmpty());
}

TEST(CalculatorForms, EachShowProcedureHoldsItsFormOnlyWhileShown) {
    struct Case {
        void (*show)();
        std::function<QDialog*()> global;
    } cases[] = {
        {ShowTaxCalcFm, [] { return static_cast<QDialog*>(TaxCalcFm); }},
        {ShowLoanCalcFm, [] { return static_cast<QDialog*>(LoanCalcFm); }},
        {ShowSavingCalcFm, [] { return static_cast<QDialog*>(SavingCalcFm); }},
        {ShowEduCalcFm, [] { return static_cast<QDialog*>(EduCalcFm); }},
        {ShowForCalcFm, [] { return static_cast<QDialog*>(ForCalcFm); }},
    };
    for (const Case& c : cases) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QDialog* form = c.global();
            seen = form && form->isVisible();
            if (form) form->reject();
        });
        c.show();
        EXPECT_TRUE(seen);
        EXPECT_EQ(c.global(), nullptr);
    }
}

TEST(DigitalCalculator, OwnProgramFirstElseTheMessage) {
    QTemporaryDir app;
    const QString savedAppPath = AppPath;
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir emptyPath;
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    AppPath = app.path() + '/';
    {
        Messages::Recorder rec;
        EXPECT_TRUE(DigitalCalculatorCandidates(AppPath).isEmpty());
        RunDigitalCalculator();
        ASSERT_EQ(rec.shown.size(), 1);
        EXPECT_EQ(rec.shown[0].title, QStringLiteral("错误"));
        // The message names what it looked for, so the user knows what to install.
        const QString text = rec.shown[0].text;
        for (const QString& name : DesktopCalculatorNames()) {
            EXPECT_TRUE(text.contains(name)) << text.toStdString();
        }
        EXPECT_TRUE(text.contains("galculator")) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(app.path() + "/Calc/calc"))) << text.toStdString();
    }
    QDir(app.path()).mkdir("Calc");
    QFile own(app.path() + "/Calc/calc");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(DigitalCalculatorCandidates(AppPath), QStringList{QFileInfo(own).absoluteFilePath()});
    {
        // Found but not a program that runs: the message says which one failed.
        Messages::Recorder rec;
        RunDigitalCalculator();
        ASSERT_EQ(rec.shown.size(), 1);
        EXPECT_TRUE(rec.shown[0].text.contains(QStringLiteral("未能启动"))) << rec.shown[0].text.toStdString();
        EXPECT_TRUE(rec.shown[0].text.contains(QFileInfo(own).absoluteFilePath())) << rec.shown[0].text.toStdString();
    }
    qputenv("PATH", savedPath);
    AppPath = savedAppPath;
}

namespace {
double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
QPalette::ColorGroup group(const QLineEdit* e) { return e->isEnabled() ? QPalette::Active : QPalette::Disabled; }
}  // namespace

TEST(CalculatorForms, ComputedFieldsReadClearlyAndLookLocked) {
    // Each window with the fields it computes and one the user types into, also after the
    // computed field changed.
    TTaxCalcFm tax;
    TLoanCalcFm loan;
    TSavingCalcFm saving;
    TForCalcFm forex;
    TEduCalcFm edu;
    for (QWidget* w : std::initializer_list<QWidget*>{&tax, &loan, &saving, &forex, &edu}) w->show();
    const auto check = [](const char* name, QLineEdit* locked, QLineEdit* typed) {
        ASSERT_TRUE(locked->isReadOnly() || !locked->isEnabled()) << name;
        const QPalette& p = locked->palette();
        EXPECT_GE(contrast(p.color(group(locked), QPalette::Text), p.color(group(locked), QPalette::Base)), 7.0) << name;
        EXPECT_NE(p.color(group(locked), QPalette::Base), typed->palette().color(group(typed), QPalette::Base)) << name;
    };
    check("tax", tax.edTax, tax.edIncome);
    check("forex", forex.Eend, forex.Eopen);
    check("edu", edu.Eend, edu.Eopen);
    check("loan payment", loan.EdPaySum, loan.edLoanSum);
    loan.RadioButton1->setChecked(true);
    check("loan total", loan.edLoanSum, loan.EdPaySum);
    check("saving total", saving.Eend, saving.Eopen);
    saving.Ropen->setChecked(true);
    check("saving amount", saving.Eopen, saving.Eend);
}
