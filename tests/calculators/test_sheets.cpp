// The texts each calculator's "计算" turns into a result or a message.
#include "calculators/calc_sheets.h"
#include "calculators/forex.h"

#include <gtest/gtest.h>

namespace {
// Requires success before comparing the result text. A failed outcome prints problem->text, so the
// reason shows in the test log.
void expectResult(const CalcOutcome& out, const char* result) {
    ASSERT_TRUE(out.ok()) << out.problem->text.toStdString();
    EXPECT_EQ(out.result.toStdString(), result);
}

// A prompt is a problem with error false, tied to an input. Both its message and the name of the
// field it points at must match exactly.
void expectPrompt(const CalcOutcome& out, const char* text, const char* field) {
    ASSERT_FALSE(out.ok()) << "got " << out.result.toStdString();
    EXPECT_FALSE(out.problem->error);
    EXPECT_EQ(out.problem->text, QString::fromUtf8(text));
    EXPECT_EQ(out.problem->field, QString::fromUtf8(field));
}

// A fixed clock keeps EduSheet's results independent of the day the tests run.
const QDateTime kNow(QDate(2003, 6, 1), QTime(10, 0));
}  // namespace

TEST(TaxSheet, ResultsAndMessagesInTheirOrder2002) {
    // 3000 - 800 leaves 2200 taxable, and 2200 × 15 % - 125 = 205. For the next case, 537.5 × 10 %
    // - 25 = 28.75.
    expectResult(TaxSheet(CalcRules::Y2002, 0, "3000", "800"), "205");
    expectResult(TaxSheet(CalcRules::Y2002, 0, "1337.5", "800"), "28.75");
    // The income is checked first: an empty income is reported even when the threshold is empty
    // too.
    expectPrompt(TaxSheet(CalcRules::Y2002, 0, "", "800"), "请输入税前收入/纯利润。", "edIncome");
    expectPrompt(TaxSheet(CalcRules::Y2002, 0, "", ""), "请输入税前收入/纯利润。", "edIncome");
    // The threshold is checked for every kind, also those that do not deduct it.
    expectPrompt(TaxSheet(CalcRules::Y2002, 7, "1000", ""), "请正确输入起征点。", "edPoint");
    expectPrompt(TaxSheet(CalcRules::Y2002, 2, "1000", "8..0"), "请正确输入起征点。", "edPoint");
    // A malformed income is a conversion failure: an error box, no field.
    const CalcOutcome bad = TaxSheet(CalcRules::Y2002, 0, "1..2", "");
    ASSERT_FALSE(bad.ok());
    EXPECT_TRUE(bad.problem->error);
    EXPECT_TRUE(bad.problem->text.contains("1..2"));
    EXPECT_TRUE(bad.problem->field.isEmpty());
    // A result beyond the money range is reported, not wrapped around.
    const CalcOutcome huge = TaxSheet(CalcRules::Y2002, 0, "922337203685477", "-922337203685477");
    ASSERT_FALSE(huge.ok());
    EXPECT_TRUE(huge.problem->error);
}

// Today's rules by hand: 20000 a month less 5000 and 3000 of special deductions leaves 12000,
// the top of the 10 % bracket: 1200 - 210 = 990.
TEST(TaxSheet, CurrentRulesFiguresAndMessages) {
    const CalcRules now = CalcRules::Current;
    expectResult(TaxSheet(now, 0, "20000", "5000", "3000"), "990");
    expectResult(TaxSheet(now, 0, "20000", "5000"), "1590");            // none typed: 15000 at 20 % less 1410
    expectResult(TaxSheet(now, 4, "3000", "", ""), "440");              // labour reads neither field
    EXPECT_EQ(TaxDefaultThreshold(now), "5000");
    EXPECT_EQ(TaxDefaultThreshold(CalcRules::Y2002), "800");
    // 2002 knows no special deductions: whatever the field holds, the old figure.
    expectResult(TaxSheet(CalcRules::Y2002, 0, "20000", "800", "3000"), "3465");
    // Under 2002 even an unreadable deduction is not checked. 19200 taxable at 20 % less 375 gives
    // 3465.
    expectResult(TaxSheet(CalcRules::Y2002, 0, "20000", "800", "x"), "3465");

    // Whitespace alone counts as no income. A negative threshold or deduction is refused. The
    // deduction is checked for kind 1 as well.
    expectPrompt(TaxSheet(now, 0, " ", "5000", "0"), "请输入税前收入/纯利润。", "edIncome");
    expectPrompt(TaxSheet(now, 0, "20000", "", "0"), "请正确输入起征点。", "edPoint");
    expectPrompt(TaxSheet(now, 0, "20000", "-1", "0"), "请正确输入起征点。", "edPoint");
    expectPrompt(TaxSheet(now, 1, "20000", "5000", ""), "请正确输入专项扣除（每月，元）。", "edDeduct");
    expectPrompt(TaxSheet(now, 0, "20000", "5000", "-300"), "请正确输入专项扣除（每月，元）。", "edDeduct");
    // Past the money range: said so, under either rules, instead of "not a number".
    for (const CalcRules r : {now, CalcRules::Y2002}) {
        expectPrompt(TaxSheet(r, 0, "99999999999999999999", "5000", "0"), "税前收入/纯利润太大，超出了计算范围！",
                     "edIncome");
    }
    // Letters are an error box quoting the text. A number that is merely too large gets a prompt
    // on its field.
    const CalcOutcome letters = TaxSheet(now, 0, "abc", "5000", "0");
    ASSERT_FALSE(letters.ok());
    EXPECT_TRUE(letters.problem->error);
    EXPECT_TRUE(letters.problem->text.contains("abc"));
}

// No interest tax since 2008-10-09: under today's rules the box counts for nothing.
TEST(SavingSheet, CurrentRulesTakeNoInterestTax) {
    // rules is left at its default. 10225 is the untaxed figure, 10000 plus 2.25 % of it, even
    // though deductTax is set.
    SavingInputs in;
    in.start = QDate(2002, 1, 1);
    in.termCode = 3;
    in.rate = "2.25";
    in.amount = "10000";
    in.deductTax = true;
    expectResult(SavingSheet(in), "10225");
    in.kind = DepositKind::Instalment;
    in.amount = "100";
    // The same instalment figure comes back to 100 when the monthly amount is solved from the
    // total.
    expectResult(SavingSheet(in), "1214.63");
    in.solve = SavingSolve::Amount;
    in.total = "1214.63";
    expectResult(SavingSheet(in), "100");
    // Under 2002 the same deposit gives 1016 (see ForexSheet below). Here the whole 20 of interest
    // is kept.
    expectResult(ForexSheet(CalcRules::Current, 4, "2", "1000", QDate(2003, 1, 1), true), "1020");
}

TEST(SavingSheet, ForwardsBackwardsAndMessages2002) {
    SavingInputs in;
    in.rules = CalcRules::Y2002;
    in.start = QDate(2002, 1, 1);
    in.termCode = 3;
    in.rate = "2.25";
    in.amount = "10000";
    in.deductTax = false;
    expectResult(SavingSheet(in), "10225");
    in.deductTax = true;
    // With tax, 20 % of the 225 interest, which is 45, comes off.
    expectResult(SavingSheet(in), "10180");
    in.start = QDate(1999, 5, 1);
    // Moving the start to 1999-05-01 takes 22.5 instead, half of the 45.
    expectResult(SavingSheet(in), "10202.5");

    in.solve = SavingSolve::Amount;
    in.amount = QStringLiteral("计算得出");  // the locked field's text is not read
    in.total = "10202.5";
    // Solving backwards applies the same tax, so 10202.5 returns the 10000 that produced it.
    expectResult(SavingSheet(in), "10000");

    SavingInputs inst;
    inst.rules = CalcRules::Y2002;
    inst.kind = DepositKind::Instalment;
    inst.termCode = 3;
    inst.rate = "1.98";
    inst.amount = "100";
    inst.start = QDate(2003, 1, 1);
    inst.deductTax = false;
    // An instalment deposit without tax also round-trips: 1212.87 solves back to 100 a month.
    expectResult(SavingSheet(inst), "1212.87");
    inst.solve = SavingSolve::Amount;
    inst.total = "1212.87";
    expectResult(SavingSheet(inst), "100");

    // Each bad case starts from a copy of in, so only one input is wrong at a time. in is solving
    // for the amount, so its total is read and checked.
    SavingInputs bad = in;
    bad.rate = "";
    expectPrompt(SavingSheet(bad), "请输入正确的年利率！", "Erate");
    bad = in;
    bad.total = "1.2.3";
    expectPrompt(SavingSheet(bad), "请输入正确的到期本息总额！", "Eend");
    bad = in;
    bad.solve = SavingSolve::Total;
    bad.amount = "";
    expectPrompt(SavingSheet(bad), "请输入正确的初期存入金额！", "Eopen");
    // The amount's message depends on the deposit kind: an instalment asks for the monthly amount.
    bad.kind = DepositKind::Instalment;
    bad.amount = "-5";
    expectPrompt(SavingSheet(bad), "请输入正确的每月零存金额！", "Eopen");
}

TEST(EduSheet, FiguresLimitsAndMessages) {
    // EduSheet takes a kind, a rate, a monthly amount and a clock. Kind 0 matches the instalment
    // savings figure of 1214.63.
    expectResult(EduSheet(0, "2.25", "100", kNow), "1214.63");
    expectResult(EduSheet(1, "2.70", "500", kNow), "18749.25");
    expectResult(EduSheet(2, "2.80", "200", kNow), "15626.4");
    // Tax-free whatever the date.
    expectResult(EduSheet(0, "2.25", "100", QDateTime(QDate(1999, 5, 1), QTime(9, 0))), "1214.63");
    expectResult(EduSheet(0, "2.25", "50", kNow), "607.31");           // exactly the minimum
    // 277 × 72 = 19944, so kind 2 runs 72 months of deposits.
    expectResult(EduSheet(2, "2.80", "277", kNow), "21642.56");        // 19944 in total
    // 1666.6666 × 12 = 19999.9992 and 555.5555 × 36 = 19999.998, both within the 20000 cap.
    EXPECT_TRUE(EduSheet(0, "2.25", "1666.6666", kNow).ok());           // just under 20000
    EXPECT_TRUE(EduSheet(1, "2.70", "555.5555", kNow).ok());
    expectResult(EduSheet(1, "0", "555.5555", kNow), "20000");          // 19999.998 passes, shown to the fen

    expectPrompt(EduSheet(0, "", "100", kNow), "请输入正确的年利率！", "Erate");
    expectPrompt(EduSheet(0, "2.25", "", kNow), "请输入正确的月存入金额！", "Eopen");
    // 49.99 is below the 50 minimum.
    expectPrompt(EduSheet(0, "2.25", "49.99", kNow), "每月的存入金额不能少于50元！", "Eopen");
    expectPrompt(EduSheet(1, "2.70", "600", kNow), "本金合计的最高限额为2万元，请调整月存入金额！", "Eopen");
    // 600 × 36 = 21600 and 1666.6667 × 12 = 20000.0004 both pass the cap, however slightly.
    expectPrompt(EduSheet(0, "2.25", "1666.6667", kNow), "本金合计的最高限额为2万元，请调整月存入金额！", "Eopen");
}

TEST(ForexSheet, FiguresAndMessages) {
    const QDate after(2003, 1, 1);
    expectResult(ForexSheet(CalcRules::Y2002, 0, "1.1438", "10000", after, false), "10002.22");
    // 20 of interest taxed at 20 % leaves 16.
    expectResult(ForexSheet(CalcRules::Y2002, 4, "2", "1000", after, true), "1016");
    expectResult(ForexSheet(CalcRules::Y2002, 5, "3.3125", "10000", after, false), "10662.5");
    expectPrompt(ForexSheet(CalcRules::Y2002, 0, "x", "10000", after, true), "请输入正确的年利率！", "Erate");
    expectPrompt(ForexSheet(CalcRules::Y2002, 0, "0.5", "", after, true), "请输入正确的存入金额！", "Eopen");
}

TEST(ForexRates, TableLookUp) {
    EXPECT_EQ(LookupForexRate(1, 1, 5), "3.3125");
    // Every term for these two indices reads "1". An index outside the table gives an empty
    // string.
    for (int term = 0; term < 6; ++term) EXPECT_EQ(LookupForexRate(1, 0, term), "1");
    EXPECT_EQ(LookupForexRate(3, 1, 1), "0.01");
    EXPECT_EQ(LookupForexRate(5, 1, 0), "1.2813");
    EXPECT_EQ(LookupForexRate(0, 1, 4), "2");
    EXPECT_EQ(LookupForexRate(7, 0, 0), "");
}

TEST(LoanSheet, ResultsAreRoundedOnceToTheFen) {
    // The text of the field being solved. It is never parsed, so any text works there.
    const QString computed = QStringLiteral("计算值");
    const struct {
        LoanSolve solve;
        QString loan, rate, term;
        int frequency;
        QString payment;
        const char* result;
    } cases[] = {
        {LoanSolve::Payment, "100000", "6", "12", 0, computed, "8606.64"},
        {LoanSolve::LoanTotal, computed, "6", "12", 0, "8606.64", "99999.97"},
        {LoanSolve::Rate, "100000", computed, "12", 0, "8606.64", "5.9999"},
        {LoanSolve::Payment, "10000", "8", "12", 1, "", "2626.24"},
        // Exactly 500.00495, 515049.504950..., 860.764994... and 11661.224979...: to four
        // decimals first they would end in 50 and round up a fen.
        {LoanSolve::Payment, "1000.0099", "0", "2", 0, "", "500.00"},
        {LoanSolve::Payment, "52020000", "0", "101", 0, "", "515049.50"},
        {LoanSolve::Payment, "10001.17", "6", "12", 0, "", "860.76"},
        {LoanSolve::LoanTotal, "", "6", "12", 0, "1003.64", "11661.22"},
        {LoanSolve::Payment, "0.01", "0", "2", 0, "", "0.01"},  // an exact half goes up
    };
    // Solving backwards from the fen-rounded 8606.64 does not recover 100000 or 6 exactly.
    // Frequency 1 over 12 months gives 2626.24, the quarterly figure from LoanPayment.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        expectResult(LoanSheet(c.solve, c.loan, c.rate, c.term, c.frequency, c.payment), c.result);
    }
}

// Every row pays whole fen, interest plus principal; the rows repay the loan as shown (typed
// amounts rounded once to the fen) and add up to the totals the window shows beneath them. A
// payment rounded up repays early: the last row settles what remains, no rows of 0.00 follow.
TEST(LoanSheet, ScheduleAddsUpToTheShownFigures) {
    const struct {
        LoanSolve solve;
        const char* loan;
        const char* rate;
        const char* term;
        int frequency;
        const char* payment;
        const char* repaid;  // the loan the rows repay
        const char* paid;    // total of the payments
        size_t rows;
        const char* last;    // the settling payment
    } cases[] = {
        {LoanSolve::Payment, "100000.005", "6", "12", 0, "", "100000.01", "103279.74", 12, "8606.70"},
        {LoanSolve::Payment, "123456.789", "6", "12", 0, "", "123456.79", "127505.80", 12, "10625.41"},
        {LoanSolve::Payment, "100000.005", "5.5", "24", 1, "", "100000.01", "106286.06", 8, "13285.74"},
        {LoanSolve::LoanTotal, "", "6", "12", 0, "123456.789", "1434436.04", "1481481.48", 12, "123456.79"},
        {LoanSolve::Rate, "123456.789", "", "12", 0, "10625.555", "123456.79", "127506.63", 12, "10625.47"},
        // 0.06 a month repays 33.33 in 556 months, 0.07 repays 50 at 1 % in 1093 of the 1200.
        {LoanSolve::Payment, "33.33", "0", "600", 0, "", "33.33", "33.33", 556, "0.03"},
        {LoanSolve::Payment, "50", "1", "1200", 0, "", "50.00", "76.48", 1093, "0.04"},
    };
    // Each case checks that the schedule is consistent with itself and with the totals shown
    // beneath it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loan) + " / " + c.payment + " over " + c.term);
        const LoanOutcome out = LoanSheet(c.solve, c.loan, c.rate, c.term, c.frequency, c.payment);
        ASSERT_TRUE(out.ok()) << out.problem->text.toStdString();
        ASSERT_EQ(out.schedule.size(), c.rows);
        // Every row but the last pays this level amount.
        const Money level = out.schedule.front().payment;
        if (c.solve == LoanSolve::Payment) {
            // When solving for the payment, the result shown is the first row's payment.
            EXPECT_EQ(level.twoDecimalsText(), out.result);
        } else if (c.solve == LoanSolve::LoanTotal) {
            EXPECT_EQ(out.result, c.repaid);
        }
        // The rows repay the loan rounded once to the fen: 100000.005 becomes 100000.01.
        Money balance = *Money::parse(c.repaid), paid;
        for (const LoanScheduleRow& r : out.schedule) {
            SCOPED_TRACE(r.period);
            // 100 units is one fen, so both amounts must be whole fen.
            EXPECT_EQ(r.payment.units() % 100, 0);
            EXPECT_EQ(r.interest.units() % 100, 0);
            EXPECT_EQ(r.payment, r.interest + r.principal);
            if (r.period < int(c.rows)) {
                EXPECT_EQ(r.payment, level);
            }
            balance = balance - r.principal;
            // Each row's balance is the previous balance less its principal.
            EXPECT_EQ(r.balance, balance);
            paid = paid + r.payment;
        }
        EXPECT_EQ(balance, Money());
        EXPECT_EQ(out.schedule.back().payment.twoDecimalsText(), c.last);
        const LoanTotals& shown = out.totals;
        EXPECT_EQ(shown.principal.twoDecimalsText(), c.repaid);
        EXPECT_EQ(shown.paid.twoDecimalsText(), c.paid);
        EXPECT_EQ(shown.paid, paid);
        // Total interest is derived from the totals, not summed row by row.
        EXPECT_EQ(shown.interest, shown.paid - shown.principal);
    }
}

// Equal principal: each period repays loan / n, the last also the fen left over, with the
// interest on the balance. 120000 at 6 % over 12 months: 10000 + 600 first, 10000 + 50 last,
// 600 x 13 / 2 = 3900 interest.
TEST(LoanSheet, EqualPrincipalFallsToTheLastPayment) {
    const struct {
        const char* loan;
        const char* rate;
        const char* term;
        int frequency;
        const char* first;
        const char* last;
        const char* interest;
        size_t rows;
    } cases[] = {
        {"120000", "6", "12", 0, "10600.00", "10050.00", "3900.00", 12},
        {"120000", "6", "24", 1, "16800.00", "15225.00", "8100.00", 8},  // quarterly: 1.5 % a period
        {"100000", "0", "12", 0, "8333.33", "8333.37", "0.00", 12},       // the left-over fen come last
        {"0.05", "0", "3", 0, "0.01", "0.03", "0.00", 3},
    };
    // Every case solves for the payment with LoanMethod::EqualPrincipal. The result is the first,
    // largest payment.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loan) + " over " + c.term);
        const LoanOutcome out =
            LoanSheet(LoanSolve::Payment, c.loan, c.rate, c.term, c.frequency, "", LoanMethod::EqualPrincipal);
        ASSERT_TRUE(out.ok()) << out.problem->text.toStdString();
        ASSERT_EQ(out.schedule.size(), c.rows);
        EXPECT_EQ(out.result, c.first);
        EXPECT_EQ(out.schedule.back().payment.twoDecimalsText(), c.last);
        EXPECT_EQ(out.totals.interest.twoDecimalsText(), c.interest);
        EXPECT_EQ(out.totals.principal.twoDecimalsText(), Money::parse(c.loan)->twoDecimalsText());
        EXPECT_EQ(out.schedule.back().balance, Money());
        for (const LoanScheduleRow& r : out.schedule) {
            EXPECT_EQ(r.payment, r.interest + r.principal);
            if (r.period > 1) {
                // The interest never rises, because the balance it is charged on only falls.
                EXPECT_LE(r.interest, out.schedule[size_t(r.period) - 2].interest);
            }
            if (r.period < int(c.rows)) {
                // Every row before the last repays the same principal. Any fen left over go to the
                // last row.
                EXPECT_EQ(r.principal, out.schedule.front().principal);
            }
        }
    }
    // 0.11 / 12 is less than a fen of principal per period.
    expectPrompt(LoanSheet(LoanSolve::Payment, "0.11", "6", "12", 0, "", LoanMethod::EqualPrincipal),
                 "每期偿还的本金不足0.01元，请增加贷款总额或缩短贷款期限！", "edLoanSum");
    // Here unreadable text gets a prompt on the field, unlike TaxSheet's error box.
    expectPrompt(LoanSheet(LoanSolve::Payment, "abc", "6", "12", 0, "", LoanMethod::EqualPrincipal),
                 "请输入正确的贷款总额！", "edLoanSum");
    // Solving for the rate is refused under equal principal.
    EXPECT_FALSE(LoanSheet(LoanSolve::Rate, "1000", "", "12", 0, "100", LoanMethod::EqualPrincipal).ok());
}

TEST(LoanSheet, EveryInputProblemNamesItsField) {
    struct Case {
        LoanSolve solve;
        const char* loan;
        const char* rate;
        const char* term;
        int frequency;
        const char* payment;
        const char* text;
        const char* field;
    } cases[] = {
        {LoanSolve::Payment, "", "6", "12", 0, "", "请输入贷款总额！", "edLoanSum"},
        {LoanSolve::Payment, "1..0", "6", "12", 0, "", "请输入正确的贷款总额！", "edLoanSum"},
        {LoanSolve::Payment, "0", "6", "12", 0, "", "贷款总额不能为0！", "edLoanSum"},
        {LoanSolve::Payment, "1000", "", "12", 0, "", "请输入年利率！", "edRate"},
        {LoanSolve::Payment, "1000", "6.", "", 0, "", "请输入贷款期限！", "EdTerm"},
        {LoanSolve::Payment, "1000", "6..", "12", 0, "", "请输入正确的年利率！", "edRate"},
        {LoanSolve::Payment, "1000", "6", "12.5", 0, "", "请输入正确的贷款期限！", "EdTerm"},
        {LoanSolve::Payment, "1000", "6", "0", 0, "", "贷款期限不能为0！", "EdTerm"},
        {LoanSolve::Payment, "1000", "6", "1201", 0, "", "贷款期限不能超过1200个月！", "EdTerm"},
        {LoanSolve::Payment, "1000", "6", "10", 1, "", "贷款期限应为3个月的整数倍！", "EdTerm"},
        {LoanSolve::Payment, "1000", "6", "18", 3, "", "贷款期限应为12个月的整数倍！", "EdTerm"},
        {LoanSolve::LoanTotal, "", "6", "12", 0, "", "请输入每期还款额！", "EdPaySum"},
        {LoanSolve::LoanTotal, "", "6", "12", 0, "1.2.", "请输入正确的每期还款额！", "EdPaySum"},
        {LoanSolve::LoanTotal, "", "6", "12", 0, "0.00", "每期还款额不能为0！", "EdPaySum"},
        {LoanSolve::Rate, "10000", "", "12", 0, "800", "每期还款额不足以还清贷款总额！", "EdPaySum"},
        {LoanSolve::Payment, "9999999999999999", "6", "12", 0, "", "贷款总额太大，超出了计算范围！", "edLoanSum"},
        {LoanSolve::Payment, "0.004", "6", "12", 0, "", "贷款总额不能少于0.01元！", "edLoanSum"},
        {LoanSolve::Payment, "1", "0", "1200", 0, "",
         "计算出的每期还款额不足0.01元，请增加贷款总额或缩短贷款期限！", "edLoanSum"},
    };
    // The cases show the rules: "6." is a valid rate. A term of 1 to 1200 months must be a
    // multiple of 3 at frequency 1 and of 12 at frequency 3. A loan of at least 0.01 is needed. A
    // payment that is computed must be at least 0.01: 1 yuan over 1200 months at 0 % is under a
    // tenth of a fen.
    for (const Case& c : cases) {
        expectPrompt(LoanSheet(c.solve, c.loan, c.rate, c.term, c.frequency, c.payment), c.text, c.field);
    }
    // The field being computed is never read, whatever it holds.
    EXPECT_TRUE(LoanSheet(LoanSolve::Rate, "10000", "garbage", "12", 0, "900").ok());
    // A payment in range whose total over 1200 months is not: an error box, not a crash.
    const LoanOutcome huge = LoanSheet(LoanSolve::Payment, "900000000000000", "6", "1200", 0, "");
    ASSERT_FALSE(huge.ok());
    EXPECT_TRUE(huge.problem->error);
}
