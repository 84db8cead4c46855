/*
 * Warns about texts in the balance and interest grids that are not plain numbers but that the
 * calculation would still turn into one. Each cell is trimmed, tested for validity and converted
 * as the calculation does, and warnIfConverted writes a message naming the row, the text and the
 * number used instead. The grids are left unchanged, and a conversion that fails gives no warning.
 */
#include "purge/purge_value_warnings.h"

#include "common/conventions.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "purge/purge_pages.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvel {

namespace {

// SSaldo's columns.
constexpr int kPlanColumn = 0;
constexpr int kDayColumn = 3;
constexpr int kBalanceColumn = 4;
// STJuros's and Jmes's columns.
constexpr int kFromColumn = 0;
constexpr int kToColumn = 1;
constexpr int kRateColumn = 2;
// The last anniversary day the balance page keeps.
constexpr long double kLastDay = 28;

// Strips spaces only, so a tab stays and counts as text. The second search cannot fail, because a
// character other than a space was already found.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Digits alone pass, so "5,5" and "-3" are not day texts, while "31" is accepted without a warning
// although the day is capped.
bool isDayText(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

using Conversion = long double (*)(std::string_view);

// What the grids' conversion makes of a text: `pattern` of its number, `none` without a digit,
// or nothing when the conversion itself fails (the re-run then stops with that error).
std::optional<std::string> converted(const std::string& text, Conversion convert,
                                     const char* pattern, const std::string& none,
                                     long double cap = 0) {
    if (!checkinteiro(text))
        return none;
    try {
        long double value = convert(text);
        // A cap of 0 means no limit. For the day, a converted 31,7 is cut to 31 and then lowered
        // to 28.
        if (cap > 0)
            value = std::min(std::trunc(value), cap);
        return formatfloatx(pattern, value);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

void warnIfConverted(std::vector<std::string>& warnings, const std::string& where, const char* what,
                     const std::string& text, bool valid, const std::optional<std::string>& usedAs,
                     const std::string& unit) {
    // An empty text is a cell not filled in, a valid one needs no notice, and without usedAs there
    // is no number to report.
    if (text.empty() || valid || !usedAs)
        return;
    warnings.push_back("aviso: " + where + ", " + what + " \"" + text.substr(0, 40) +
                       "\" não é um número; o cálculo usa " + *usedAs + unit + ".");
}

void rateWarnings(const Grid& grid, const char* name, std::vector<std::string>& warnings) {
    for (int r = 1; r < grid.rowCount(); ++r) {
        // A row counts as unused when both its start and end are blank, even if it has a rate; one
        // of the two is enough for the rate to be checked.
        if (trimmed(grid.cell(kFromColumn, r)).empty() && trimmed(grid.cell(kToColumn, r)).empty())
            continue;
        const std::string rate = trimmed(grid.cell(kRateColumn, r));
        warnIfConverted(warnings,
                        "na grade de juros " + std::string(name) + ", linha " + std::to_string(r),
                        "a taxa", rate, isNumberText(rate),
                        converted(rate, RemovePontoPlain, "0.00", "0"), "%");
    }
}

} // namespace

// Warnings follow grid order: SSaldo, STJuros, then Jmes. SSaldo rows without a plan are skipped,
// and the row number in the message counts from 1 below the heading.
std::vector<std::string> purgeValueWarnings(const Grid& SSaldo, const Grid& STJuros,
                                            const Grid& Jmes) {
    std::vector<std::string> warnings;
    for (int r = 1; r < SSaldo.rowCount(); ++r) {
        const std::string plan = trimmed(SSaldo.cell(kPlanColumn, r));
        if (plan.empty())
            continue;
        const std::string where =
            "na grade de saldos SSaldo, linha " + std::to_string(r) + " (" + plan + ")";
        const std::string day = trimmed(SSaldo.cell(kDayColumn, r));
        // A day such as "abc", with no digit, is reported as used as 1.
        warnIfConverted(warnings, where, "o dia base", day, isDayText(day),
                        converted(day, RemovePontoPlain, "0", "1", kLastDay), "");
        const std::string balance = trimmed(SSaldo.cell(kBalanceColumn, r));
        // Balances go through RemovePontoLimited, unlike days and rates, so the warning must use
        // it too to show the right number. A balance without digits is reported as 0,00.
        warnIfConverted(warnings, where, "o saldo", balance, isNumberText(balance),
                        converted(balance, RemovePontoLimited, kMoney, "0,00"), "");
    }
    rateWarnings(STJuros, "STJuros", warnings);
    rateWarnings(Jmes, "Jmes", warnings);
    return warnings;
}

// The IniFile is ignored: the warnings come from the grids this object holds, which must be filled
// before the call.
std::vector<std::string> PurgePages::rerunWarnings(const IniFile&) const {
    return purgeValueWarnings(SSaldo, STJuros, Jmes);
}

} // namespace quorvel
