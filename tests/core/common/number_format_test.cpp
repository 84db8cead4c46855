/*
 * Checks the text formatfloatx gives for a number and a pattern, with "." between groups and ","
 * before the decimals. Tables of cases go through expectFormats, which formats one value after
 * another and compares the result. The expected texts follow two roundings: the value is first
 * reduced to 18 significant digits, ties going to even, and those digits are then rounded at the
 * pattern's last decimal, halves going away from zero.
 */
#include "common/conventions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quorvel {
namespace {

struct Case {
    const char* pattern;
    long double value;
    const char* expected;
};

// Takes a half-open range, so arrays of different lengths can share it. The failure message
// narrows the value to double, so 1.005L and its double twin print alike there.
void expectFormats(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(formatfloatx(c->pattern, c->value), c->expected)
            << c->pattern << " " << static_cast<double>(c->value);
}

// Groups are formed on the rounded digits: 999.995 has three integer digits before rounding and
// four after it.
TEST(FormatFloat, MoneyPattern) {
    const Case cases[] = {
        {"#,##0.00", 1234567.891L, "1.234.567,89"},
        {"#,##0.00", 1234.56L, "1.234,56"},
        {"#,##0.00", -12.0L, "-12,00"},
        {"#,##0.00", 0.0L, "0,00"},
        {"#,##0.00", 999.0L, "999,00"},
        {"#,##0.00", 1000.0L, "1.000,00"},
        {"#,##0.00", 999.995L, "1.000,00"}, // the carry crosses a thousands group
        {"#,##0.00", -999999.999L, "-1.000.000,00"},
    };
    expectFormats(std::begin(cases), std::end(cases));
}

// 2.675L is a half at 18 digits and goes up to 2,68, while the double is about 2,67499999999999982
// and goes down. Rounding works on the magnitude, so -0.5 becomes -01 as 0.5 becomes 01.
TEST(FormatFloat, HalvesGoAwayFromZeroOnTheEighteenDigitExpansion) {
    const Case cases[] = {
        {"#,##0.00", 0.125L, "0,13"}, // an exact binary half
        {"#,##0.00", -0.125L, "-0,13"},
        {"#,##0.00", 1.005L, "1,01"},                     // 1,00499999999999999999566
        {"#,##0.00", static_cast<double>(1.005), "1,00"}, // 1,00499999999999989342
        {"#,##0.00", 2.675L, "2,68"},
        {"#,##0.00", static_cast<double>(2.675), "2,67"},
        {"#,##0.00", -2.675L, "-2,68"},
        {"#,##0.00", 0.005L, "0,01"},
        {"#,##0.00", 0.0049999L, "0,00"},
        {"00", -0.5L, "-01"},
        {"00", 0.5L, "01"},
        {"00", 2.5L, "03"},
        {"00", 0.49L, "00"},
        {"#,##0.0000000", 1.00000005L, "1,0000001"},
    };
    expectFormats(std::begin(cases), std::end(cases));
}

// In 123456789012345678.5 the 18th digit, 8, is already even and stays; in the next case the odd 9
// goes up and carries to 680.
TEST(FormatFloat, EighteenDigitStepRoundsTiesToEven) {
    // 19 significant digits ending in 5 are an exact tie at the 18-digit step: to even.
    const Case cases[] = {
        {"#,##0.00", 123456789012345678.5L, "123.456.789.012.345.678,00"},
        {"#,##0.00", 123456789012345679.5L, "123.456.789.012.345.680,00"},
        // 92.233.720.368.547.758,07 has 19 digits: the 18th decides, ,07 becomes ,1.
        {"#,##0.00", 92233720368547758.07L, "92.233.720.368.547.758,10"},
    };
    expectFormats(std::begin(cases), std::end(cases));
}

// The rounding place falls anywhere among the 18 significant digits, on their last, past
// them, or before the first (the first digit then decides alone).
TEST(FormatFloat, TheRoundingPlaceAnywhereAlongTheDigits) {
    const Case cases[] = {
        {"#,##0.00", 123456789012345.67L, "123.456.789.012.345,67"},     // 17 digits kept
        {"#,##0.00", 1234567890123456.78L, "1.234.567.890.123.456,78"},  // all 18
        {"#,##0.00", 12345678901234567.8L, "12.345.678.901.234.567,80"}, // one past them
        {"#,##0.00", 999999999999999.995L, "1.000.000.000.000.000,00"},  // the carry runs through
        {"#,##0.0000000", 0.99999999995L, "1,0000000"},
        {"0.0", 0.05L, "0,1"},
        {"0.0", 0.04999L, "0,0"},
        {"0", 0.5L, "1"},
        {"0", 0.004L, "0"},
    };
    expectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatFloat, ARoundedZeroHasNoMinus) {
    const Case cases[] = {
        {"#,##0.00", -0.001L, "0,00"},
        {"#,##0.00", -0.0L, "0,00"},
        {"00", -0.4L, "00"},
        {"0.0000", -1e-30L, "0,0000"},
    };
    expectFormats(std::begin(cases), std::end(cases));
}

// A 0 forces a digit and a # allows one, so 1.5 under the longest pattern stops at 1,50. The
// integer part is not cut to the pattern's width, as 123 under "00" shows.
TEST(FormatFloat, EveryPatternInUse) {
    const Case cases[] = {
        {"#,##0.0000", 1.23456L, "1,2346"},
        {"#,##0.0000", 12345.6789L, "12.345,6789"},
        {"#,##0.0000", -0.00005L, "-0,0001"},
        {"##0.000000", 0.5L, "0,500000"},
        {"##0.000000", 1234567.1234567L, "1234567,123457"}, // no "," in the pattern: no groups
        {"#,##0.0000000", 26.6036554L, "26,6036554"},
        {"0.0000", 1.5L, "1,5000"},
        {"0.0000", 1234.5L, "1234,5000"},
        {"00", 5.0L, "05"},
        {"00", 123.0L, "123"},
        {"#,##0.00##############", 1.5L, "1,50"},
        {"#,##0.00##############", 1.123456789L, "1,123456789"},
        {"#,##0.00##############", 1234.5678L, "1.234,5678"},
        // A double's binary tail: 0,1 -> 0,100000000000000006 at 18 digits, cut at 16 decimals.
        {"#,##0.00##############", static_cast<double>(0.1), "0,10"},
        // 1,1 as a double is 1,10000000000000008882: 18 digits 1,10000000000000009.
        {"#,##0.00##############", static_cast<double>(1.1), "1,1000000000000001"},
    };
    expectFormats(std::begin(cases), std::end(cases));
}

// The outermost 0 on either side sets the least number of digits, so "0.#0" prints 3,10. The % is
// plain text and does not multiply by 100.
TEST(FormatFloat, GeneralPatternLanguage) {
    const Case cases[] = {
        {"0", 1234.5L, "1235"},     {"#,##0", 1234567.0L, "1.234.567"},
        {"#,#00", 5.0L, "05"},      {"000,000", 1.0L, "000.001"},
        {"#.##", 0.5L, ",5"},       {"0.##", 3.0L, "3"},
        {"0.0#", 3.14159L, "3,14"}, {"0.#0", 3.1L, "3,10"},
        {"0.00%", 12.5L, "12,50%"}, {"'R$ '#,##0.00", -1234.5L, "-R$ 1.234,50"},
    };
    expectFormats(std::begin(cases), std::end(cases));
}

// Places past the 18th digit are filled with zeros, so 2^64, 18446744073709551616, ends in 600.
TEST(FormatFloat, HugeAndTinyValuesKeepEveryDigit) {
    const Case cases[] = {
        {"#,##0.00", 1e20L, "100.000.000.000.000.000.000,00"},
        {"#,##0.00", 9.2e18L, "9.200.000.000.000.000.000,00"},
        {"#,##0.00", -9.3e18L, "-9.300.000.000.000.000.000,00"},
        {"#,##0.00", 18446744073709551616.0L, "18.446.744.073.709.551.600,00"},
        {"0.00", 1e-30L, "0,00"},
        {"0.00##############", 1e-12L, "0,000000000001"},
    };
    expectFormats(std::begin(cases), std::end(cases));

    // 1e4000L needs a long double with a wider exponent range than a double. The text is a 1 and
    // 4000 zeros.
    const std::string big = formatfloatx("0", 1e4000L);
    EXPECT_EQ(big.size(), 4001u);
    EXPECT_EQ(big.substr(0, 20), "10000000000000000000");
    EXPECT_EQ(formatfloatx("0.00", std::numeric_limits<long double>::denorm_min()), "0,00");
}

TEST(FormatFloat, NotANumberAndInfinitiesDoNotCrash) {
    EXPECT_EQ(formatfloatx("#,##0.00", std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(formatfloatx("#,##0.00", std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(formatfloatx("#,##0.00", -std::numeric_limits<long double>::infinity()), "-INF");
}

// The texts are already in the pattern's form, which an exact return needs.
TEST(FormatFloat, AmountTextRoundTripsThroughRemovePonto) {
    // Each step of a computation reads back the text the previous one wrote.
    for (const char* texto : {"1.234,56", "-0,01", "92.233.720.368.547,75", "0,10"})
        EXPECT_EQ(formatFloat("#,##0.00", RemovePontoPlain(texto)), texto);
}

} // namespace
} // namespace quorvel
