/*
 * Tests the loan arithmetic on Money amounts. LoanPayment gives the level payment for a loan, an
 * annual rate in percent, a count of periods and the months in each period. LoanAnnualRate solves
 * that rate back from a payment and returns no value when none exists. LoanTotal gives the loan a
 * payment repays, and LoanSchedule lays out one row per period. The round-trip test feeds each
 * function's result into the next, so a change to rounding in one of them shows up in the others.
 */
#include "calculators/loan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
Money yuan(const char* text) { return *Money::parse(QString::fromLatin1(text)); }
}  // namespace

TEST(Loan, PaymentsOfKnownLoans) {
    EXPECT_EQ(LoanPayment(yuan("100000"), 6, 12, 1), yuan("8606.64"));
    EXPECT_EQ(LoanPayment(yuan("200000"), 5, 360, 1), yuan("1073.64"));
    EXPECT_EQ(LoanPayment(yuan("10000"), 8, 4, 3), yuan("2626.24"));   // quarterly: 2 % a period
    EXPECT_EQ(LoanPayment(yuan("12000"), 0, 12, 1), yuan("1000"));     // no interest: L / n
    EXPECT_EQ(LoanTotal(yuan("1000"), 0, 12, 1), yuan("12000"));
}

TEST(Loan, TheThreeSolvesRoundTrip) {
    struct Case {
        const char* loan;
        double rate;
        int periods;
        int monthsPerPeriod;
    } cases[] = {
        {"100000", 6, 12, 1},  {"200000", 5.04, 360, 1}, {"10000", 8, 4, 3},   {"350000", 4.5, 40, 6},
        {"5000", 12.5, 3, 12}, {"800000", 0.01, 24, 1},     {"99999.99", 36, 1, 1},
    };
    for (const Case& c : cases) {
        const Money loan = yuan(c.loan);
        const Money payment = LoanPayment(loan, c.rate, c.periods, c.monthsPerPeriod);
        const auto rate = LoanAnnualRate(loan, payment, c.periods, c.monthsPerPeriod);
        ASSERT_TRUE(rate.has_value()) << c.loan;
        // The payment is rounded to the fen, so the rate comes back within what a fen moves it.
        EXPECT_NEAR(*rate, c.rate, 0.0005) << c.loan;
        const Money again = LoanPayment(loan, *rate, c.periods, c.monthsPerPeriod);
        // 100 units is one fen, because Money keeps 10000 units to the yuan. A payment recomputed
        // from the solved rate may therefore differ by at most the fen the payment was rounded to.
        EXPECT_LE(std::llabs((again - payment).units()), 100) << "the solved rate asks for the payment: " << c.loan;
        const Money back = LoanTotal(payment, c.rate, c.periods, c.monthsPerPeriod);
        // LoanTotal of a fen-rounded payment can drift from the loan by up to half a fen in each
        // period, which is 50 units per period, plus a fen of slack. For 360 periods that allows
        // 18100 units, about 1.81 yuan.
        EXPECT_LE(std::llabs(back.units() - loan.units()), 50LL * c.periods + 100) << c.loan;
        EXPECT_EQ(LoanPayment(back, c.rate, c.periods, c.monthsPerPeriod), payment) << c.loan;
    }
}

TEST(Loan, RateCannotBeSolvedWhenThePaymentsFallShort) {
    // 800 × 12 = 9600 falls short of 10000, so no rate repays the loan and the result is empty.
    // 1000 × 12 = 12000 repays exactly at 0. One 12-month period of 1100 on 1000 is 10 %.
    EXPECT_FALSE(LoanAnnualRate(yuan("10000"), yuan("800"), 12, 1).has_value());
    EXPECT_EQ(LoanAnnualRate(yuan("12000"), yuan("1000"), 12, 1), 0.0);
    EXPECT_NEAR(*LoanAnnualRate(yuan("1000"), yuan("1100"), 1, 12), 10.0, 1e-9);
}

TEST(Loan, ScheduleRepaysTheLoanExactly) {
    const Money loan = yuan("100000");
    const Money payment = LoanPayment(loan, 6, 12, 1);
    const auto rows = LoanSchedule(loan, 6, 12, 1, payment);
    ASSERT_EQ(rows.size(), 12u);
    // The first month's interest is 100000 × 6 % / 12 = 500, and the remaining 8606.64 - 500 =
    // 8106.64 comes off the balance.
    EXPECT_EQ(rows.front().interest, yuan("500"));
    EXPECT_EQ(rows.front().principal, yuan("8106.64"));
    EXPECT_EQ(rows.front().balance, yuan("91893.36"));
    Money principal;
    for (const auto& r : rows) {
        EXPECT_EQ(r.payment, r.interest + r.principal);
        principal = principal + r.principal;
    }
    EXPECT_EQ(principal, loan);
    EXPECT_EQ(rows.back().balance, Money());
    // The level payment drifts by at most a fen per row, so the settling payment may differ from
    // it by at most 12 fen, which is 1200 units.
    EXPECT_LE(std::llabs((rows.back().payment - payment).units()), 1200) << "only rounding is settled at the end";
}
