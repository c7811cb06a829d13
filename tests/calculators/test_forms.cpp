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
    EXPECT_EQ(f.cbType->count(), 11);
    EXPECT_EQ(f.cbType->currentIndex(), 0);
    EXPECT_EQ(f.edIncome->text(), "0");
    EXPECT_EQ(f.edPoint->text(), "800");
    EXPECT_TRUE(f.edTax->text().isEmpty());
    EXPECT_FALSE(f.edTax->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.edIncome);

    f.edIncome->clear();
    type(f.edIncome, "3x0-00");
    type(f.edPoint, "a");
    EXPECT_EQ(f.edIncome->text(), "3000");
    EXPECT_EQ(f.edPoint->text(), "800");
    f.btnCalc->click();
    EXPECT_EQ(f.edTax->text(), "205");
    f.cbType->setCurrentIndex(7);  // a new kind recalculates at once
    EXPECT_EQ(f.edTax->text(), "600");
}

TEST(TaxCalcForm, MessagesLeaveTheResultAndFocusTheField) {
    Messages::Recorder rec;
    TTaxCalcFm f;
    f.show();
    f.edIncome->setText("1300");
    f.btnCalc->click();
    ASSERT_EQ(f.edTax->text(), "25");

    f.edIncome->clear();
    f.edPoint->setFocus();
    f.cbType->setCurrentIndex(4);
    expectPrompt(rec, "请输入税前收入/纯利润。");
    EXPECT_EQ(f.focusWidget(), f.edIncome);
    EXPECT_EQ(f.edTax->text(), "25");

    rec.clear();
    f.edIncome->setText("1000");
    f.edPoint->clear();
    f.btnCalc->click();
    expectPrompt(rec, "请正确输入起征点。");
    EXPECT_EQ(f.focusWidget(), f.edPoint);
    EXPECT_EQ(f.edTax->text(), "25");

    rec.clear();
    f.edIncome->setText("1..2");
    f.btnCalc->click();
    ASSERT_EQ(rec.shown.size(), 1);
    EXPECT_EQ(rec.shown[0].title, QStringLiteral("错误"));
    EXPECT_EQ(f.edTax->text(), "25");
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
    EXPECT_TRUE(f.CBtax->isChecked());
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
}

TEST(EduCalcForm, FiguresAndMessagesSelectTheField) {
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
    EXPECT_EQ(f.Eend->text(), "15626.4");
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
    EXPECT_FALSE(f.Eend->isEnabled());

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
    f.CBtax->click();
    f.Bcalc->click();
    EXPECT_EQ(f.Eend->text(), "10002.22");

    f.Eopen->clear();
    f.Bcalc->click();
    expectPrompt(rec, "请输入正确的存入金额！");
    EXPECT_EQ(f.focusWidget(), f.Eopen);
    EXPECT_EQ(f.Eend->text(), "10002.22");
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
        EXPECT_EQ(rec.shown[0].text, QStringLiteral("对不起，您的计算机上没有安装！"));
    }
    QDir(app.path()).mkdir("Calc");
    QFile own(app.path() + "/Calc/calc");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(DigitalCalculatorCandidates(AppPath), QStringList{QFileInfo(own).absoluteFilePath()});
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
    for (QWidget* w : std::initializer_list<QWidget*>{&tax, &loan, &saving, &forex}) w->show();
    const auto check = [](const char* name, QLineEdit* locked, QLineEdit* typed) {
        ASSERT_TRUE(locked->isReadOnly() || !locked->isEnabled()) << name;
        const QPalette& p = locked->palette();
        EXPECT_GE(contrast(p.color(group(locked), QPalette::Text), p.color(group(locked), QPalette::Base)), 7.0) << name;
        EXPECT_NE(p.color(group(locked), QPalette::Base), typed->palette().color(group(typed), QPalette::Base)) << name;
    };
    check("tax", tax.edTax, tax.edIncome);
    check("forex", forex.Eend, forex.Eopen);
    check("loan payment", loan.EdPaySum, loan.edLoanSum);
    loan.RadioButton1->setChecked(true);
    check("loan total", loan.edLoanSum, loan.EdPaySum);
    check("saving total", saving.Eend, saving.Eopen);
    saving.Ropen->setChecked(true);
    check("saving amount", saving.Eopen, saving.Eend);
}
