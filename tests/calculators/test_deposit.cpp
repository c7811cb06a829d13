#include "calculators/deposit.h"

#include <gtest/gtest.h>

namespace {
QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }
Money yuan(const char* text) { return *Money::parse(QString::fromLatin1(text)); }
}  // namespace

TEST(Deposit, MaturityKeepsTheDayOrTakesTheMonthsLastDay) {
    EXPECT_EQ(MaturityDate(day(2000, 1, 31), 1), day(2000, 2, 29));
    EXPECT_EQ(MaturityDate(day(2001, 1, 31), 1), day(2001, 2, 28));
    EXPECT_EQ(MaturityDate(day(1999, 8, 31), 3), day(1999, 11, 30));
    const QDateTime withTime(QDate(2002, 3, 15), QTime(14, 30));
    EXPECT_EQ(MaturityDate(withTime, 12), QDateTime(QDate(2003, 3, 15), QTime(14, 30)));
}

TEST(Deposit, TaxedDays360CountsThirtyDayMonthsFromTheTaxStart) {
    struct Case {
        QDateTime start;
        int months;
        int days;
    } cases[] = {
        {day(1999, 5, 1), 12, 180},   // the worked example: matures 2000-05-01
        {day(1998, 11, 1), 12, 0},    // matures on the tax start itself
        {day(1999, 10, 1), 1, 0},
        {day(1999, 12, 31), 1, 90},   // 2000-01-31 counts like 2000-02-01
        {day(2000, 1, 1), 1, 90},
        {day(1999, 8, 31), 3, 29},    // month-end maturity 1999-11-30
        {day(1998, 1, 1), 12, 0},     // maturity before the tax start never goes negative
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaxedDays360(c.months, c.start), c.days) << c.start.toString(Qt::ISODate).toStdString();
}

TEST(Deposit, FixedDepositTotals) {
    struct Case {
        bool tax;
        QDateTime start;
        const char* principal;
        double months;
        double rate;
        const char* total;
    } cases[] = {
        {false, day(2002, 1, 1), "10000", 12, 2.25, "10225"},
        {true, day(2002, 1, 1), "10000", 12, 2.25, "10180"},     // fully taxed
        {true, day(1999, 5, 1), "10000", 12, 2.25, "10202.5"},   // partly taxed, d = 180
        {true, day(1998, 1, 1), "10000", 12, 2.25, "10225"},     // matured before the tax
        {true, day(1998, 11, 1), "10000", 12, 2.25, "10225"},    // matures on the tax start: d = 0
        {true, day(1999, 11, 1), "10000", 12, 2.25, "10180"},    // starts on the tax start: all of it taxed
        {true, day(1999, 11, 2), "10000", 12, 2.25, "10180"},
        {true, day(1999, 8, 31), "10000", 3, 2.25, "10052.63"},  // 52.625 interest, half away from zero
        {false, day(2002, 1, 1), "10000", 7.0 / 30, 1.1438, "10002.22"},
        {true, day(2002, 1, 1), "1000", 12, 2, "1016"},
        {false, day(2002, 1, 1), "10000", 24, 3.3125, "10662.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedDepositTotal(c.tax, c.start, yuan(c.principal), c.months, c.rate), yuan(c.total))
            << c.start.toString(Qt::ISODate).toStdString() << " " << c.months;
    }
}

TEST(Deposit, InstalmentDepositTotals) {
    struct Case {
        bool tax;
        QDateTime start;
        const char* monthly;
        int months;
        double rate;
        const char* total;
    } cases[] = {
        {false, day(2002, 1, 1), "100", 12, 1.98, "1212.87"},
        {true, day(2002, 1, 1), "100", 12, 1.98, "1210.3"},     // 12.87 x 0.8 = 10.296
        {true, day(1999, 5, 1), "100", 12, 1.98, "1211.58"},    // six taxed months of twelve
        {true, day(1999, 5, 15), "100", 12, 1.98, "1211.58"},   // 194 days: the part month is dropped
        {true, day(1998, 1, 1), "100", 12, 1.98, "1212.87"},
        {false, day(2002, 1, 1), "100", 12, 2.25, "1214.63"},   // 1214.625
        {false, day(2002, 1, 1), "500", 36, 2.70, "18749.25"},
        {false, day(2002, 1, 1), "200", 72, 2.80, "15626.4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstalmentDepositTotal(c.tax, c.start, yuan(c.monthly), c.months, c.rate), yuan(c.total))
            << c.start.toString(Qt::ISODate).toStdString() << " " << c.monthly;
    }
}

TEST(Deposit, SavingTermsOfBothKinds) {
    EXPECT_EQ(SavingTermItems(DepositKind::LumpSum).size(), 7);
    EXPECT_EQ(SavingTermItems(DepositKind::Instalment),
              QStringList({QStringLiteral("一年"), QStringLiteral("三年"), QStringLiteral("五年")}));
    const int lumpMonths[] = {3, 6, 12, 24, 36, 60, 1};
    for (int p = 0; p < 7; ++p) EXPECT_EQ(SavingTermMonths(SavingTermCode(DepositKind::LumpSum, p)), lumpMonths[p]);
    const int instalmentMonths[] = {12, 36, 60};
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(SavingTermMonths(SavingTermCode(DepositKind::Instalment, p)), instalmentMonths[p]);
    EXPECT_EQ(SavingDefaultRate(6), "0.00");
}

TEST(Deposit, AmountForAWantedTotalIsTheSmallestFenThatReachesIt) {
    struct Case {
        DepositKind kind;
        bool tax;
        QDateTime start;
        const char* wanted;
        int months;
        double rate;
    } cases[] = {
        {DepositKind::LumpSum, false, day(2002, 1, 1), "10225", 12, 2.25},
        {DepositKind::LumpSum, false, day(2002, 1, 1), "10226", 12, 2.25},
        {DepositKind::LumpSum, true, day(1999, 5, 1), "50000", 60, 2.88},
        {DepositKind::LumpSum, true, day(2003, 4, 9), "777.77", 1, 0},
        {DepositKind::Instalment, true, day(2003, 4, 9), "20000", 36, 2.16},
        {DepositKind::Instalment, false, day(2003, 4, 9), "1212.87", 12, 1.98},
    };
    for (const Case& c : cases) {
        const Money wanted = yuan(c.wanted);
        const auto amount = DepositAmountFor(c.kind, c.tax, c.start, wanted, c.months, c.rate);
        ASSERT_TRUE(amount.has_value()) << c.wanted;
        EXPECT_EQ(amount->units() % 100, 0) << "whole fen";
        EXPECT_GE(DepositTotal(c.kind, c.tax, c.start, *amount, c.months, c.rate), wanted) << c.wanted;
        const Money lessByAFen = *amount - Money::fromUnits(100);
        EXPECT_LT(DepositTotal(c.kind, c.tax, c.start, lessByAFen, c.months, c.rate), wanted) << c.wanted;
    }
    EXPECT_EQ(DepositAmountFor(DepositKind::LumpSum, false, day(2002, 1, 1), yuan("10225"), 12, 2.25), yuan("10000"));
    EXPECT_EQ(DepositAmountFor(DepositKind::Instalment, false, day(2002, 1, 1), yuan("1212.87"), 12, 1.98), yuan("100"));
    EXPECT_EQ(DepositAmountFor(DepositKind::LumpSum, false, day(2002, 1, 1), Money(), 12, 2.25), Money());
}
