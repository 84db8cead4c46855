#include "tables/currency_reforms.h"

#include <array>
#include <cstdio>

namespace quorvel {

namespace {

// Banco Central, "Reformas do Sistema Monetário Brasileiro"; the whole months are those of
// the São Paulo court's note on its monetary standards (NCr$ from 02/1967, Cr$ from 06/1970,
// Cz$ from 03/1986, NCz$ from 01/1989, Cr$ from 03/1990, CR$ from 08/1993, R$ from 07/1994).
constexpr std::array<CurrencyReform, 8> kReforms{{
    {1942, 11, 1, "Cr$", 1000, 1942, 11},
    {1967, 2, 13, "NCr$", 1000, 1967, 2},
    {1970, 5, 15, "Cr$", 1, 1970, 6},
    {1986, 2, 28, "Cz$", 1000, 1986, 3},
    {1989, 1, 16, "NCz$", 1000, 1989, 1},
    {1990, 3, 16, "Cr$", 1, 1990, 3},
    {1993, 8, 1, "CR$", 1000, 1993, 8},
    {1994, 7, 1, "R$", 2750, 1994, 7},
}};

// Days since a fixed origin only need to compare, so year * 372 + month * 31 + day will do.
constexpr int dayOrder(int year, int month, int day) {
    return year * 372 + month * 31 + day;
}

int firstDayOrder(int monthNumber) {
    return dayOrder(monthNumber / 12, monthNumber % 12 + 1, 1);
}

} // namespace

std::span<const CurrencyReform> currencyReforms() {
    return kReforms;
}

int monthNumber(int year, int month) {
    return year * 12 + (month - 1);
}

std::string monthKeyOf(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%04d", number % 12 + 1, number / 12);
    return text;
}

int parseMonthKey(std::string_view key) {
    if (key.size() != 7 || key[2] != '/')
        return -1;
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u})
        if (key[i] < '0' || key[i] > '9')
            return -1;
    const int month = (key[0] - '0') * 10 + (key[1] - '0');
    const int year =
        (key[3] - '0') * 1000 + (key[4] - '0') * 100 + (key[5] - '0') * 10 + (key[6] - '0');
    if (month < 1 || month > 12)
        return -1;
    return monthNumber(year, month);
}

std::string_view currencyOnFirstDay(int number) {
    std::string_view label = kReisLabel;
    for (const CurrencyReform& reform : kReforms)
        if (dayOrder(reform.year, reform.month, reform.day) <= firstDayOrder(number))
            label = reform.label;
    return label;
}

int divisorWithinMonth(int number) {
    int divisor = 1;
    for (const CurrencyReform& reform : kReforms) {
        const int start = dayOrder(reform.year, reform.month, reform.day);
        if (firstDayOrder(number) < start && start <= firstDayOrder(number + 1))
            divisor *= reform.divisor;
    }
    return divisor;
}

std::string_view courtCurrency(int number) {
    std::string_view label = kReisLabel;
    for (const CurrencyReform& reform : kReforms)
        if (monthNumber(reform.courtYear, reform.courtMonth) <= number)
            label = reform.label;
    return label;
}

int courtDivisorAt(int number) {
    int divisor = 1;
    for (const CurrencyReform& reform : kReforms)
        if (monthNumber(reform.courtYear, reform.courtMonth) == number)
            divisor *= reform.divisor;
    return divisor;
}

} // namespace quorvel
