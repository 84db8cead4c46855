/*
 * Checks dates kept as serial day numbers, whose fraction is the time of day, and their conversion
 * to and from calendar parts, short date texts and "MM/YYYY" month keys. encodeDate and decodeDate
 * are tested first, because the later tests build their expected values with encodeDate.
 * Impossible dates and unreadable texts must raise ConversionError.
 */
#include "common/dates.h"
#include "common/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace quorvel {
namespace {

TEST(Dates, SerialsCountDaysSince30December1899) {
    struct Case {
        int year, month, day;
        double serial;
    };
    // The last two cases are the ends of the accepted range, 01/01/0001 and 31/12/9999; years 0
    // and 10000 are refused further down.
    const Case cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},   {1900, 1, 1, 2},
        {1970, 1, 1, 25569}, {2000, 1, 1, 36526}, {2000, 2, 29, 36585},
        {1899, 12, 29, -1},  {1, 1, 1, -693593},  {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeDate(c.year, c.month, c.day), c.serial) << c.serial;
        const YearMonthDay d = decodeDate(c.serial);
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
    }
}

TEST(Dates, TimeOfDayDoesNotChangeTheDay) {
    // Shortly before midnight the day must not be rounded up to 02/01/2000.
    EXPECT_EQ(dateToStr(36526.99), "01/01/2000");
    // Before the base day the fraction counts backwards: -1,25 is 29/12/1899 at 06:00.
    EXPECT_EQ(dateToStr(-1.25), "29/12/1899");
}

TEST(Dates, ImpossibleDatesAreRefused) {
    // The first element names std::tuple so that the type of the list can be deduced; the bare
    // braces after it then convert to it.
    for (const auto& [y, m, d] : {std::tuple{2001, 2, 29},
                                  {2000, 13, 1},
                                  {2000, 4, 31},
                                  {0, 1, 1},
                                  {10000, 1, 1},
                                  {2000, 1, 0}})
        EXPECT_THROW(encodeDate(y, m, d), ConversionError) << y << "-" << m << "-" << d;
    EXPECT_THROW(decodeDate(1e12), ConversionError);
}

TEST(Dates, IncMonthClampsTheDay) {
    struct Case {
        const char* from;
        int months;
        const char* to;
    };
    // The day is clamped to the length of the target month: 31/08/2000 plus 25 months lands in
    // September 2002, on the 30th.
    const Case cases[] = {
        {"31/03/2000", -1, "29/02/2000"},  {"31/03/2001", -1, "28/02/2001"},
        {"31/01/2001", 1, "28/02/2001"},   {"15/12/1989", 1, "15/01/1990"},
        {"15/01/1990", -13, "15/12/1988"}, {"29/02/2004", -12, "28/02/2003"},
        {"31/05/2000", 0, "31/05/2000"},   {"31/08/2000", 25, "30/09/2002"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateToStr(incMonth(strToDate(c.from), c.months)), c.to) << c.from;
    // 36526 is 01/01/2000; January's 31 days lead to 36557, and the half day stays.
    EXPECT_EQ(incMonth(36526.5, 1), 36557.5); // the time of day travels along
}

TEST(Dates, StrToDateReadsTheShortDateFormat) {
    struct Case {
        const char* texto;
        int year, month, day;
    };
    // With 2026 as the reference year, two-digit years fall between 1976 and 2075: 76 is read as
    // 1976 and 75 as 2075. A year typed with four digits is taken as it stands, so 0099 is the
    // year 99.
    const Case cases[] = {
        {"01/01/2000", 2000, 1, 1}, {"1/2/2000", 2000, 2, 1},   {" 29/02/2004 ", 2004, 2, 29},
        {"01/05/85", 1985, 5, 1},   {"01/01/30", 2030, 1, 1},   {"01/01/76", 1976, 1, 1},
        {"01/01/75", 2075, 1, 1},   {"31/12/0099", 99, 12, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strToDate(c.texto, 2026), encodeDate(c.year, c.month, c.day)) << c.texto;
}

TEST(Dates, StrToDateRefusesWhatIsNotADate) {
    for (const char* texto : {"", "  /  /    ", "31/02/2001", "01/13/2000", "00/01/2000",
                              "01/01/0000", "01-01-2000", "01/01/2000x", "01/01", "1.1.2000"}) {
        try {
            strToDate(texto, 2026);
            ADD_FAILURE() << "accepted " << texto;
        } catch (const ConversionError& e) {
            // The message quotes the text as given, blanks included.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(texto) + "' não é uma data válida");
        }
    }
}

TEST(Dates, MonthKeys) {
    // A key stands for the first day of its month; the way back drops the day, so 31/12/1989 gives
    // the same key.
    EXPECT_EQ(monthKeyToDate("12/1989"), encodeDate(1989, 12, 1));
    EXPECT_EQ(dateToMonthKey(encodeDate(1989, 12, 31)), "12/1989");
    EXPECT_EQ(dateToStr(encodeDate(987, 6, 5)), "05/06/0987");
    const std::pair<const char*, const char*> next[] = {
        {"12/1989", "01/1990"}, {"01/2000", "02/2000"}, {"02/2000", "03/2000"}};
    for (const auto& [key, following] : next)
        EXPECT_EQ(nextMonthKey(key), following) << key;
    EXPECT_THROW(nextMonthKey("13/2000"), ConversionError);
    EXPECT_THROW(monthKeyToDate(""), ConversionError);
}

} // namespace
} // namespace quorvel
