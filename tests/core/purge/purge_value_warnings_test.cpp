// Values no one types on the screen are converted as the grids always have, and each one is
// named in an "aviso:" line with what the computation takes it for.
#include "purge/purge_value_warnings.h"

#include "core/support/grid_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::test {
namespace {

TEST(PurgeValueWarnings, EachImpossibleValueIsNamedWithWhatItCounts) {
    // The expected texts hold the converted values: 1e308 counts as 1.308,00, its digits without
    // the letter, and abc as 0,00. A base day of abc becomes 1 and 31,5 becomes 28. Values typed
    // in the usual form, such as 5.000,00, give no warning.
    const struct {
        const char* what;
        std::vector<std::string> balanceRow; // plan, month, currency, day, balance
        std::vector<std::string> rateRow;    // from, to, rate
        std::vector<std::string> expected;
    } cases[] = {
        {"typed values",
         {"Plano Bresser", "06/1987", "Cz$", "10", "5.000,00"},
         {"01/03/1993", "01/12/1995", "1,00"},
         {}},
        {"a balance with an exponent",
         {"Plano Bresser", "06/1987", "Cz$", "10", "1e308"},
         {"", "", ""},
         {"aviso: na grade de saldos SSaldo, linha 1 (Plano Bresser), o saldo \"1e308\" não é um "
          "número; o cálculo usa 1.308,00."}},
        {"letters for a balance and a day",
         {"Plano Verão", "01/1989", "Cz$", "abc", "abc"},
         {"", "", ""},
         {"aviso: na grade de saldos SSaldo, linha 1 (Plano Verão), o dia base \"abc\" não é um "
          "número; o cálculo usa 1.",
          "aviso: na grade de saldos SSaldo, linha 1 (Plano Verão), o saldo \"abc\" não é um "
          "número; o cálculo usa 0,00."}},
        {"a day with a fraction",
         {"Plano Verão", "01/1989", "Cz$", "31,5", "1,00"},
         {"", "", ""},
         {"aviso: na grade de saldos SSaldo, linha 1 (Plano Verão), o dia base \"31,5\" não é um "
          "número; o cálculo usa 28."}},
        {"letters for a rate",
         {"", "", "", "", ""},
         {"01/03/1993", "01/12/1995", "abc"},
         {"aviso: na grade de juros STJuros, linha 1, a taxa \"abc\" não é um número; o cálculo "
          "usa 0%."}},
        {"a rate of a row without dates", {"", "", "", "", ""}, {"", "", "abc"}, {}},
    };
    // Rows of empty cells keep the grid not under test silent. The last case shows that a rate
    // counts only in a row with dates: abc without them gives no warning.
    for (const auto& c : cases) {
        // Names the failing case, since all of them share one assertion.
        SCOPED_TRACE(c.what);
        // The headings take row 0, so the values stand in row 1, the "linha 1" of the messages.
        const Grid balances =
            gridOf({{"Expurgo", "Data", "Moeda", "Dia base", "Saldo"}, c.balanceRow});
        const Grid rates = gridOf({{"Data Inicial", "Data Final", "Juros %"}, c.rateRow});
        // Headings alone: no monthly interest row adds a warning here.
        const Grid monthly =
            gridOf({{"Data Inicial", "Data Final", "Juros %", "Juros Trimestrais"}});
        // Compares whole lists, so an extra, missing or reordered warning fails; the base day's
        // comes before the balance's.
        EXPECT_EQ(purgeValueWarnings(balances, rates, monthly), c.expected);
    }
}

} // namespace
} // namespace quorvel::test
