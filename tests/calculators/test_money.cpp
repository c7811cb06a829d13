/*
 * Tests Money, an amount held as a qint64 count of units with four decimals, 10000 units to the
 * yuan: parsing text, storing computed long double values, rounding to the fen, text forms and
 * overflow. parse and fromUnitsValue round a tie to even. roundedToFen and twoDecimalsText round
 * halves away from zero. The tests pin both rules, so swapping one for the other fails here.
 * parseNumber reads plain numbers for rate fields as doubles.
 */
#include "calculators/money.h"

#include <gtest/gtest.h>

TEST(Money, ParsesTextExactlyAndRoundsTheFifthDecimalToEven) {
    struct Case {
        const char* text;
        qint64 units;
    } cases[] = {
        {"0", 0},          {"1300", 13000000},  {" 25.5 ", 255000},    {".5", 5000},
        {"7.", 70000},     {"-12.34", -123400}, {"+3", 30000},         {"0.00005", 0},
        {"0.00015", 2},    {"0.000151", 2},     {"0.00025", 2},        {"0.000250001", 3},
        {"-0.00015", -2},  {"0.00009", 1},      {"922337203685477.5807", 9223372036854775807LL},
    };
    // A fifth decimal is half a unit or less. "0.00015" is 1.5 units and goes to 2, "0.00025" is
    // 2.5 units and goes to the even 2, and "0.000250001" is just over the half and goes to 3. The
    // last case is qint64's maximum exactly.
    for (const Case& c : cases) {
        const auto m = Money::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->units(), c.units) << c.text;
    }
}

TEST(Money, RejectsWhatIsNotAPlainNumberOrOutOfRange) {
    for (const char* text : {"", " ", ".", "1..2", "1.2.3", "abc", "12a", "1e3", "--1", "922337203685477.5808",
                             "99999999999999999999", "1,000"}) {
        // "922337203685477.5808" is one unit past qint64's maximum. Exponents, thousands
        // separators and repeated signs or points are all refused.
        EXPECT_FALSE(Money::parse(QString::fromUtf8(text)).has_value()) << text;
    }
}

TEST(Money, StoresComputedValuesTiesToEven) {
    EXPECT_EQ(Money::fromUnitsValue(0.5L).units(), 0);
    EXPECT_EQ(Money::fromUnitsValue(1.5L).units(), 2);
    EXPECT_EQ(Money::fromUnitsValue(2.5L).units(), 2);
    EXPECT_EQ(Money::fromUnitsValue(-2.5L).units(), -2);
    EXPECT_EQ(Money::fromUnitsValue(2.5000001L).units(), 3);
    EXPECT_EQ(Money::fromValue(1214.625L).units(), 12146250);
    // 1e15 yuan is 1e19 units, past qint64's maximum of about 9.22e18. NaN is refused the same
    // way.
    EXPECT_THROW(Money::fromValue(1e15L), MoneyRangeError);
    EXPECT_THROW(Money::fromUnitsValue(std::numeric_limits<long double>::quiet_NaN()), MoneyRangeError);
}

TEST(Money, RoundsToTheFenHalvesAwayFromZero) {
    // 12146250 units is 1214.625, and the half goes up to 1214.63. One unit less goes down to
    // 1214.62.
    EXPECT_EQ(Money::fromUnits(12146250).roundedToFen().units(), 12146300);
    EXPECT_EQ(Money::fromUnits(12146249).roundedToFen().units(), 12146200);
    EXPECT_EQ(Money::fromUnits(-12146250).roundedToFen().units(), -12146300);
    EXPECT_EQ(Money::fromUnits(-12146249).roundedToFen().units(), -12146200);
}

TEST(Money, TextForms) {
    EXPECT_EQ(Money().text(), "0");
    EXPECT_EQ(Money::fromUnits(250000).text(), "25");
    EXPECT_EQ(Money::fromUnits(375000).text(), "37.5");
    EXPECT_EQ(Money::fromUnits(1750015).text(), "175.0015");
    EXPECT_EQ(Money::fromUnits(-5).text(), "-0.0005");
    // qint64's minimum prints in full, with no negation overflow.
    EXPECT_EQ(Money::fromUnits(std::numeric_limits<qint64>::min()).text(), "-922337203685477.5808");
    EXPECT_EQ(Money::fromUnits(86066400).twoDecimalsText(), "8606.64");
    // 10000050 units is 1000.005, and the half fen rounds away from zero to 1000.01.
    EXPECT_EQ(Money::fromUnits(10000050).twoDecimalsText(), "1000.01");
    EXPECT_EQ(Money::fromUnits(-500).twoDecimalsText(), "-0.05");
    EXPECT_EQ(Money().twoDecimalsText(), "0.00");
}

TEST(Money, ArithmeticOverflowIsReported) {
    const Money top = Money::fromUnits(std::numeric_limits<qint64>::max());
    EXPECT_THROW(top + Money::fromUnits(1), MoneyRangeError);
    EXPECT_THROW(Money::fromUnits(std::numeric_limits<qint64>::min()) - Money::fromUnits(1), MoneyRangeError);
}

TEST(Money, PlainNumbersForRates) {
    EXPECT_DOUBLE_EQ(*parseNumber("2.25"), 2.25);
    EXPECT_DOUBLE_EQ(*parseNumber(" 1.2813 "), 1.2813);
    EXPECT_FALSE(parseNumber("2..25").has_value());
    EXPECT_FALSE(parseNumber("").has_value());
}
