#pragma once
// Amounts as Brazilian spreadsheets write them: "12.345,67", "12345,67", "1.000", "0,5". The
// dot only groups thousands and the comma only starts the decimals, so "1234.56" is not read
// as a number at all rather than as 123456.
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// True for digits grouped in threes by dots (or not grouped), then optionally a comma and at
// least one digit. No sign, no currency, no blanks inside.
bool isBrazilianAmount(std::string_view text);

// A money figure as the reports print it ("-1.234,56", "0,00") in cents; nothing when it is
// not one.
std::optional<long long> moneyCents(std::string_view text);

// Cents written as the reports print money: "-1.234,56".
std::string moneyText(long long cents);

} // namespace quorvel
