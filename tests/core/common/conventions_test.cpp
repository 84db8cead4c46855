/*
 * Pins down how typed text becomes numbers and dates, and the calendar, rounding and power rules
 * beside it. Most tests walk a table of inputs and expected results, and compare floating-point
 * values exactly, since a difference in the last bit counts as a failure. Texts that must be
 * refused go through conversionMessage, which turns the ConversionError into its message so that
 * the wording is checked as well.
 */
#include "common/conventions.h"
#include "common/dates.h"
#include "common/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// The exact text of the error a call throws, or "" when it does not throw.
template <class F> std::string conversionMessage(F&& call) {
    try {
        // Only ConversionError is caught below; another exception type escapes and fails the test.
        call();
    } catch (const ConversionError& e) {
        return e.what();
    }
    // An empty result never equals an expected message, so a call that wrongly succeeds is
    // reported too.
    return {};
}

TEST(Checkinteiro, TrueWhenAnyDigitAppears) {
    // One digit anywhere is enough: "a1" and "1,5" count although neither is an integer.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"-", false}, {"R$", false}, {"a1", true}, {"1,5", true}, {"x9", true},
    };
    for (const auto& [texto, expected] : cases)
        EXPECT_EQ(checkinteiro(texto), expected) << texto;
}

TEST(RemovePonto, BothVariantsReadAmountText) {
    struct Case {
        const char* texto;
        long double value;
    };
    // Texts without a digit read as zero instead of failing. Dots, blanks and the currency sign
    // are dropped, so "R$ 1.000.000,01" is read as 1000000,01.
    const Case cases[] = {
        {"1.234,56", 1234.56L},
        {"-12,00", -12.0L},
        {"", 0.0L},
        {"R$", 0.0L},
        {"-", 0.0L},
        {"12,5", 12.5L},
        {"-1.234,50", -1234.5L},
        {"R$ 1.000.000,01", 1000000.01L},
        {" 7 ", 7.0L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemovePontoLimited(c.texto), c.value) << c.texto;
        EXPECT_EQ(RemovePontoPlain(c.texto), c.value) << c.texto;
    }
}

TEST(RemovePonto, VariantsDifferAfterTheFirstComma) {
    // Variant A keeps eight characters after the first comma and drops further commas among
    // them; variant B keeps everything, so a second comma fails the conversion.
    EXPECT_EQ(RemovePontoLimited("0,123456789"), 0.12345678L);
    EXPECT_EQ(RemovePontoPlain("0,123456789"), 0.123456789L);
    // The second comma is dropped and "53" remains after the first: 1.53.
    EXPECT_EQ(RemovePontoLimited("1,5,3"), 1.53L);
    // The dropped comma counts among the eight characters: "1234567," is kept, then loses its
    // comma, and "89" is already cut off.
    EXPECT_EQ(RemovePontoLimited("0,1234567,89"), 0.1234567L);
    EXPECT_EQ(conversionMessage([] { RemovePontoPlain("1,5,3"); }),
              "'1,5,3' não é um valor numérico válido");
}

// The plain variant reads the amount where it lies, across the dropped characters: digit
// groups split by dots, a minus or comma among them, more digits than a quick reading takes.
TEST(RemovePonto, PlainVariantReadsAcrossDroppedCharacters) {
    struct Case {
        const char* texto;
        long double value;
    };
    // Dropped characters leave no gap: "-.1" reads as -1, not as a fraction, and "0,0.0.5" as
    // 0,005. The text of 1e-28 has nine groups of three zeros after the comma, then the 1 in the
    // 28th decimal place.
    const Case cases[] = {
        {"1.2.3.4", 1234.0L},
        {"-.1", -1.0L},
        {".-5", -5.0L},
        {"-0,00", -0.0L},
        {",", 0.0L},
        {"-,", 0.0L},
        {"0,0.0.5", 0.005L},
        {"x1y,z5", 1.5L},
        {"12.345.678.901.234.567.890", 12345678901234567890.0L},
        {"0,000.000.000.000.000.000.000.000.000.1", 1e-28L},
        {"9.999.999.999.999.999.999,5", 9999999999999999999.5L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemovePontoPlain(c.texto), c.value) << c.texto;
        // -0.0 and 0.0 compare equal, so only the sign bit shows that "-0,00" keeps its minus.
        EXPECT_EQ(std::signbit(RemovePontoPlain(c.texto)), std::signbit(c.value)) << c.texto;
    }
    // The message quotes the text after the dots are dropped, not the text as typed: "1.-2" is
    // reported as '1-2'.
    EXPECT_EQ(conversionMessage([] { RemovePontoPlain("1.-2"); }),
              "'1-2' não é um valor numérico válido");
    EXPECT_EQ(conversionMessage([] { RemovePontoPlain("--1"); }),
              "'--1' não é um valor numérico válido");
    EXPECT_EQ(conversionMessage([] { RemovePontoPlain("1.000,5.5,5"); }),
              "'1000,55,5' não é um valor numérico válido");
}

TEST(RemovePonto, WhatIsStillNotANumberFailsInBothVariants) {
    // The third case reports '1,,5' because the currency sign and the blank are dropped before the
    // conversion fails.
    const std::pair<const char*, const char*> cases[] = {
        {"1-2", "'1-2' não é um valor numérico válido"},
        {"1,,5", "'1,,5' não é um valor numérico válido"},
        {"R$ 1,,5", "'1,,5' não é um valor numérico válido"},
        {"10-", "'10-' não é um valor numérico válido"},
    };
    for (const auto& c : cases) {
        // Two commas side by side fail here too, although the limited variant drops the later
        // comma of "1,5,3".
        EXPECT_EQ(conversionMessage([&] { RemovePontoLimited(c.first); }), c.second) << c.first;
        EXPECT_EQ(conversionMessage([&] { RemovePontoPlain(c.first); }), c.second) << c.first;
    }
}

TEST(StrToFloat, ReadsCommaDecimalsAndRejectsTheRest) {
    // Digits may be absent on one side of the comma, as in "1," and ",5", and blanks around the
    // number are ignored. A dot is not a decimal sign: "12.5" is among the refused texts below.
    const std::pair<const char*, long double> good[] = {
        {"12,5", 12.5L}, {" 12,5 ", 12.5L}, {"+3", 3.0L},      {"-0,25", -0.25L}, {"1,", 1.0L},
        {",5", 0.5L},    {"1E3", 1000.0L},  {"2,5e-1", 0.25L}, {"1,005", 1.005L},
    };
    for (const auto& [texto, value] : good)
        EXPECT_EQ(strToFloat(texto), value) << texto;

    for (const char* texto : {"", " ", ",", "-", "12.5", "1 2", "1e", "1,5x", "1e99999"})
        EXPECT_EQ(conversionMessage([&] { strToFloat(texto); }),
                  std::string("'") + texto + "' não é um valor numérico válido")
            << texto;
}

// The exponent is read where it lies: its sign, its leading zeros (not counted among its at
// most four digits) and the texts it leaves incomplete.
TEST(StrToFloat, ReadsExponentsWithSignsAndLeadingZeros) {
    // Leading zeros may make the exponent longer than four digits: "2e00030" has five, but only 30
    // counts. "3,e2" shows that a bare comma may stand before the exponent.
    const std::pair<const char*, long double> good[] = {
        {"1e0004", 10000.0L}, {"2e00030", 2e30L}, {"5e-0027", 5e-27L}, {"1,5e+0", 1.5L},
        {"-1e-3", -0.001L},   {"12E-2", 0.12L},   {" -0e5 ", -0.0L},   {",5E1", 5.0L},
        {"1e00000", 1.0L},    {"7e-30", 7e-30L},  {"3,e2", 300.0L},
    };
    for (const auto& [texto, value] : good) {
        EXPECT_EQ(strToFloat(texto), value) << texto;
        // Needed for " -0e5 ", whose negative zero equals 0.0 in the comparison above.
        EXPECT_EQ(std::signbit(strToFloat(texto)), std::signbit(value)) << texto;
    }
    // A sign or an "e" without digits after it, an exponent without digits before it, and a comma
    // or blank inside the exponent are all refused.
    for (const char* texto : {"1e+", "1e-", "e5", ",e5", "1,5e", "1e5,", "1e 5", "--1", "1-",
                              "1e12345"}) // the last is past the largest value
        EXPECT_THROW(strToFloat(texto), ConversionError) << texto;
}

// Every decimal text, short or long, reads as the correctly rounded value of the general
// conversion: the quick path for short decimals must never differ from it by an ulp.
TEST(StrToFloat, AgreesWithTheGeneralConversionBitForBit) {
    // Fixed texts around the limits of a 64-bit integer: 18446744073709551615 is the largest
    // unsigned one, and the twenty nines after it no longer fit. Signed zeros and leading zeros
    // are here as well.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "0,0",
                                      "-0,000",
                                      "0,1",
                                      "0,3",
                                      "1,005",
                                      "9999999999999999999",
                                      "18446744073709551615",
                                      "99999999999999999999",
                                      "1234567890123456789,1",
                                      "0,0000000000000000000000000001",
                                      "0,000000000000000000000000001",
                                      "123456789,123456789012345678",
                                      "00000000000000000000000012,5"};
    // A fixed start makes a build draw the same texts in each run, so that a failure can be
    // repeated.
    std::uint64_t state = 12345;
    const auto next = [&] {
        // Unsigned arithmetic wraps modulo 2^64, which the generator relies on.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The lowest bits of such a generator repeat after short periods; dropping 11 leaves 53
        // better mixed bits.
        return state >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string integer = std::to_string(next() % 1000000000000ULL);
        // Each number is below 2^53 and has at most 16 digits, so two are joined to get fractions
        // longer than one could give.
        std::string fraction = std::to_string(next()) + std::to_string(next());
        // Cuts the fraction to 0 to 29 digits. The minimum keeps resize from lengthening a shorter
        // string with null characters.
        fraction.resize(std::min<std::size_t>(fraction.size(), next() % 30));
        // Keeps up to 14 characters of the integer part; substr stops at the end when there are
        // fewer. With an empty fraction, odd rounds write no comma and even rounds leave a
        // trailing one, as in "12,".
        texts.push_back((i % 3 == 0 ? "-" : "") + integer.substr(0, next() % 14 + 1) +
                        (fraction.empty() && i % 2 ? "" : "," + fraction));
    }
    for (const std::string& texto : texts) {
        std::string ascii = texto;
        // strtold expects a point as the decimal sign in the default "C" locale.
        std::replace(ascii.begin(), ascii.end(), ',', '.');
        // strtold rounds correctly on every platform (MinGW's from_chars does not).
        const long double expected = std::strtold(ascii.c_str(), nullptr);
        const long double read = strToFloat(texto);
        // An x86 extended value fills 10 bytes and the rest of its 12 or 16 is padding with no
        // defined content, so only 10 are compared. Where long double is no larger than that, all
        // its bytes are. Unlike ==, this also tells -0 from 0.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof(long double) > 10 ? 10 : sizeof read), 0)
            << texto;
    }
}

TEST(StrToFloat, ReadsTheNearestExtendedValue) {
    // Every text reads as the nearest long double, all 64 mantissa bits (the literals are
    // rounded by the compiler), on every platform: short amounts and rates, 18 and 19
    // significant digits, trailing and leading zeros, and texts past 19 digits or 10^27.
    const std::pair<const char*, long double> cases[] = {
        {"1,1802", 1.1802L},
        {"0,1802", 0.1802L},
        {"1,2606", 1.2606L},
        {"0,005", 0.005L},
        {"0,2047185", 0.2047185L},
        {"5930,505", 5930.505L},
        {"-0,3", -0.3L},
        {"0,100000000000000006", 0.100000000000000006L},
        {"1234567890123456789", 1234567890123456789.0L},
        {"12345678901234567,89", 12345678901234567.89L},
        {"9999999999999999999", 9999999999999999999.0L},
        {"0,000000000000000000000000123", 0.000000000000000000000000123L},
        {"1,7500000000000000000000", 1.75L},
        {"1200000000000000000000000000000", 1.2e30L},
        {"1234567890123456789012345", 1234567890123456789012345.0L},
        {"3,14159265358979323846264338", 3.14159265358979323846264338L},
        {"1,5E-30", 1.5e-30L},
        {"2,5e+40", 2.5e40L},
        {"00012,50", 12.5L},
    };
    for (const auto& [texto, value] : cases)
        EXPECT_EQ(strToFloat(texto), value) << texto;
}

TEST(StrToInt, SkipsLeadingBlanksAndRejectsTheRest) {
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    const std::pair<const char*, int> good[] = {
        {"12", 12},
        {"  12", 12},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [texto, value] : good)
        EXPECT_EQ(strToInt(texto), value) << texto;

    // Blanks are skipped only in front: "12 " fails while "  12" is read. 2147483648 is one past
    // the largest int.
    for (const char* texto : {"", "-", "1/", "/1", "12 ", "1,5", "2147483648", "x"})
        EXPECT_EQ(conversionMessage([&] { strToInt(texto); }),
                  std::string("'") + texto + "' não é um valor inteiro válido")
            << texto;
}

TEST(RemoveChar, KeepsSlashesAndDigits) {
    // An empty date mask does not become an empty text: its two slashes stay.
    EXPECT_EQ(RemoveChar("  /  /    "), "//");
    EXPECT_EQ(RemoveChar("3 1/1a2/1.999"), "31/12/1999");
    EXPECT_EQ(RemoveChar("-,R$"), "");
}

TEST(Validadata, NormalisesTypedDates) {
    // Day and month are clamped before the month's length is applied: 45/13 becomes 31/12, and
    // 31/04 becomes 30/04. A two-digit year below 30 gets 20 in front and one above 30 gets 19, as
    // in 07 to 2007 and 85 to 1985. A zero day or month empties the date.
    const std::pair<const char*, const char*> cases[] = {
        {"31/02/2001", "28/02/2001"},
        {"31/02/2000", "29/02/2000"},
        {"45/13/1999", "31/12/1999"},
        {"01/05/85", "01/05/1985"},
        {"01/05/07", "01/05/2007"},
        {"00/05/2007", ""},
        {"  /  /    ", ""},
        {"31/04/2003", "30/04/2003"},
        {"29/02/1900", "28/02/1900"},
        {"01/01/30", "01/01/30"},   // 30 stays two digits
        {"30/02/30", "28/02/30"},   // and reads as the year 30, not a leap year
        {"01/01/00", "01/01/2000"}, // year 0 only empties a ten-character date
        {"01/01/0000", ""},
        {"15/00/2000", ""},
        {"31/09/2001", "30/09/2001"},
        {"99/02/2004", "29/02/2004"}, // the day is clamped to 31 first, then to February
        {"12/05/19  ", "12/05/2019"}, // a masked field typed halfway
        {"01/01/200", "01/01/200"},   // nine characters: nothing to widen
        {"1/1/20", ""},               // fewer than eight characters
    };
    for (const auto& [data, expected] : cases) {
        // Both functions must give the same result for the whole table.
        EXPECT_EQ(validadata(data), expected) << data;
        EXPECT_EQ(validadata2(data), expected) << data;
    }
}

TEST(Validadata, ANonIntegerPlaceFailsTheConversion) {
    // "1/05/2003": the day places hold "1/".
    EXPECT_EQ(conversionMessage([] { validadata("1/05/2003"); }),
              "'1/' não é um valor inteiro válido");
    // Places are fixed: the day is read from characters 1 and 2, the month from 4 and 5. In
    // "01/5/2003" the latter hold "5/".
    EXPECT_EQ(conversionMessage([] { validadata("01/5/2003"); }),
              "'5/' não é um valor inteiro válido");
    // The year is read from characters 7 to 10, here "2/03".
    EXPECT_EQ(conversionMessage([] { validadata2("01/05/2/03"); }),
              "'2/03' não é um valor inteiro válido");
}

TEST(ValidadataMA, NormalisesTypedMonths) {
    // Follows the year rules of the full dates: 29 becomes 2029, 30 stays as typed, 31 becomes
    // 1931. The month is clamped to 12, and month 00 empties the text.
    const std::pair<const char*, const char*> cases[] = {
        {"13/2005", "12/2005"}, {"03/89", "03/1989"}, {"00/2005", ""},      {"  /    ", ""},
        {"01/0000", ""},        {"05/30", "05/30"},   {"05/00", "05/2000"}, {"05/29", "05/2029"},
        {"99/31", "12/1931"},   {"1/20", ""},
    };
    for (const auto& [data, expected] : cases)
        EXPECT_EQ(validadataMA(data), expected) << data;

    // Long enough to be read, so the month places "7/" raise the error, whereas the shorter "1/20"
    // above just gives an empty text.
    EXPECT_EQ(conversionMessage([] { validadataMA("7/2005"); }),
              "'7/' não é um valor inteiro válido");
}

TEST(Bissexto, GregorianRule) {
    // Century years are leap only when divisible by 400: 1600 and 2000 are, 1900 and 2100 are not.
    const std::pair<int, bool> cases[] = {
        {1900, false}, {2000, true}, {2004, true}, {2001, false}, {2100, false}, {1600, true},
    };
    for (const auto& [ano, leap] : cases) {
        EXPECT_EQ(Bissexto(ano), leap) << ano;
        EXPECT_EQ(AnoBiSexto(ano), leap) << ano;
    }
}

TEST(DiasPorMes, MonthLengths) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(DiasPorMes(2001, mes), lengths[mes - 1]) << mes;
    EXPECT_EQ(DiasPorMes(2000, 2), 29);
    EXPECT_EQ(DiasPorMes(1900, 2), 28);
    // A month outside the year raises std::out_of_range here, not the ConversionError used for
    // texts.
    EXPECT_THROW(DiasPorMes(2000, 13), std::out_of_range);
}

TEST(EntreDatas, YearsMonthsAndDays) {
    struct Case {
        // The later date comes first, in the order in which EntreDatas takes its arguments.
        YearMonthDay final, inicial;
        int anos, meses, dias;
    };
    // Whole years are stepped back from the final date, then whole months, and the rest is days.
    // In the first case 20/03/2001 goes to 20/03/2000, then to 20/01/2000, five days after
    // 15/01/2000. A final date before the initial one gives zeros.
    const Case cases[] = {
        {{2001, 3, 20}, {2000, 1, 15}, 1, 2, 5},
        {{2001, 3, 1}, {2001, 1, 31}, 0, 1, 1},
        {{2001, 1, 31}, {2001, 1, 31}, 0, 0, 0},
        {{2002, 2, 28}, {2001, 2, 28}, 1, 0, 0},
        {{2000, 1, 1}, {2001, 1, 1}, 0, 0, 0},
        // 31/03 minus a month is 29/02, not earlier than 29/02: one month and no days.
        {{2000, 3, 31}, {2000, 2, 29}, 0, 1, 0},
        // The year step lands on 28/02/2003 and comes back as 28/02/2004: the clamped day stays.
        {{2004, 2, 29}, {2003, 3, 1}, 0, 11, 27},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows that the results are written even when they are zero.
        int anos = -1, meses = -1, dias = -1;
        EntreDatas(encodeDate(c.final.year, c.final.month, c.final.day),
                   encodeDate(c.inicial.year, c.inicial.month, c.inicial.day), anos, meses, dias);
        EXPECT_EQ(anos, c.anos) << dateToStr(encodeDate(c.final.year, c.final.month, c.final.day));
        EXPECT_EQ(meses, c.meses);
        EXPECT_EQ(dias, c.dias);
    }
}

TEST(EntreDatas, DaysAreRoundedToTheNearestWholeDay) {
    int anos = 0, meses = 0, dias = 0;
    // The time of day stays in the remainder: 5.75 days round to 6, and the 5.25 below round to 5.
    EntreDatas(encodeDate(2001, 3, 20) + 0.75, encodeDate(2000, 1, 15), anos, meses, dias);
    EXPECT_EQ(dias, 6);
    EntreDatas(encodeDate(2001, 3, 20) + 0.25, encodeDate(2000, 1, 15), anos, meses, dias);
    EXPECT_EQ(dias, 5);
}

TEST(Arredondar, CutsOneDecimalFurtherThenRoundsTiesToEven) {
    struct Case {
        double valor;
        int dec;
        double expected;
    };
    // 2.3459 is cut to 2.345, a tie that goes to the even 2.34, where plain rounding would give
    // 2.35. 2.3551 is cut to 2.355 and goes to 2.36. The double nearest to 2.675 lies just below
    // it, so it is cut to 2.674 and gives 2.67.
    const Case cases[] = {
        {2.3451, 2, 2.34},   {2.3459, 2, 2.34}, {2.3551, 2, 2.36},   {2.3449, 2, 2.34},
        {0.375, 2, 0.38},    {0.625, 2, 0.62},  {-2.3551, 2, -2.36}, {1234.5, 0, 1234.0},
        {1235.5, 0, 1236.0}, {2.675, 2, 2.67},  {1e20, 2, 1e20},     {0.0, 2, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Arredondar(c.valor, c.dec), c.expected) << c.valor << " dec " << c.dec;
}

TEST(Pot, PowersOfPositiveBases) {
    EXPECT_DOUBLE_EQ(Pot(2.0L, 10.0L), 1024.0);
    EXPECT_DOUBLE_EQ(Pot(10.0L, 3.0L), 1000.0);
    EXPECT_DOUBLE_EQ(Pot(1.005L, 12.0L), 1.0616778118644996);
    EXPECT_DOUBLE_EQ(Pot(4.0L, 0.5L), 2.0);
    // Zero and negative bases are refused even with the exponent 2, for which a power exists.
    for (long double base : {0.0L, -8.0L})
        EXPECT_EQ(conversionMessage([&] { Pot(base, 2.0L); }),
                  "Operação de ponto flutuante inválida");
}

} // namespace
} // namespace quorvel
