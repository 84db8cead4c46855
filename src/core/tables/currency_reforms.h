#pragma once
// The Brazilian currency reforms, as the index tables label their months. Months are counted
// as year * 12 + (month - 1) ("month numbers").
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

struct CurrencyReform {
    int year, month, day;      // first day of the new currency
    std::string_view label;    // its symbol
    int divisor;               // old units per new unit (1: at par)
    int courtYear, courtMonth; // the first whole month the courts' tables give it
};

// In date order: Cr$ 01/11/1942 (1000 réis), NCr$ 13/02/1967 (÷1000), Cr$ 15/05/1970,
// Cz$ 28/02/1986 (÷1000), NCz$ 16/01/1989 (÷1000), Cr$ 16/03/1990, CR$ 01/08/1993 (÷1000),
// R$ 01/07/1994 (÷2750).
std::span<const CurrencyReform> currencyReforms();

// The label of the months before the first reform.
inline constexpr std::string_view kReisLabel = "Rs";

int monthNumber(int year, int month);
// "mm/yyyy" of a month number.
std::string monthKeyOf(int monthNumber);
// The month number of an exact "mm/yyyy" key, or -1.
int parseMonthKey(std::string_view key);

// Layout A: the currency in force on the first day of the month.
std::string_view currencyOnFirstDay(int monthNumber);
// Layout A: the divisor of the changes that fall after the first day of the month and not after
// the first day of the next, so that an amount carried through the month arrives in the
// currency of the next one; 1 when none.
int divisorWithinMonth(int monthNumber);

// Layout B: the currency of the month as the courts' tables give it (whole months).
std::string_view courtCurrency(int monthNumber);
// Layout B: the divisor of a change the courts' tables make at the start of the month; 1 when
// none.
int courtDivisorAt(int monthNumber);

} // namespace quorvel
