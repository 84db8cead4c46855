/*
 * Sets up the six-month configured-savings wizard whose last credit month has a yield that depends
 * on the account's anniversary day. The first five months take fixed percentages, while the sixth
 * is looked up by the text of Edia. The lookup is repeated through encheind when the first page is
 * left, because the day may have been retyped there. During the computation creditedYieldCell
 * hands the same yield to calcular in place of the one in the month table.
 */
#include "configured/configured_collor2_wizard.h"

#include "common/conventions.h"

#include <array>

namespace quorvel {

namespace {

constexpr ConfiguredVariant kVariant{"mes3.tab",
                                     "temp_5.back",
                                     "ex21",
                                     "Quorvel (*.ex21)|*.EX21",
                                     "federal2.html",
                                     /*emptiesRemuneratoryInterest=*/false,
                                     /*feeLimitedConversion=*/true};

// Fevereiro/91 by anniversary day "01" .. "31": the correction and the yield with interest.
constexpr std::array<std::array<long double, 2>, 31> kFebruary1991 = {{
    {20.21L, 20.81105L},  {20.21L, 20.81105L},  {19.4017L, 19.9987L}, {18.5989L, 19.1919L},
    {18.1400L, 18.7307L}, {18.4796L, 19.0719L}, {18.8201L, 19.4142L}, {18.3606L, 18.9524L},
    {17.9025L, 18.4920L}, {17.1099L, 17.6954L}, {16.3225L, 16.9041L}, {15.5403L, 16.1180L},
    {15.5403L, 16.1180L}, {15.9639L, 16.5437L}, {15.6067L, 16.1847L}, {15.3587L, 15.9355L},
    {14.5830L, 15.1559L}, {13.8125L, 14.3816L}, {13.5684L, 14.1362L}, {14.0919L, 14.6623L},
    {14.6178L, 15.1909L}, {14.3719L, 14.9437L}, {14.1266L, 14.6972L}, {13.1514L, 13.7171L},
    {12.1845L, 12.7454L}, {11.7385L, 12.2972L}, {12.2536L, 12.8149L}, {12.7710L, 13.3348L},
    {12.7710L, 13.3348L}, {12.7710L, 13.3348L}, {12.7710L, 13.3348L},
}};

} // namespace

ConfiguredCollorIIWizard::ConfiguredCollorIIWizard(WindowContext& context)
    : ConfiguredCollorWizardBase(context,
                                 "Poupança Configurada - com os planos Collor I e II (01/1991)",
                                 kVariant, {49, "<b>Fev/91</b>"}) {
    SpeedButton17.visible = true;
    // Called here rather than by a base constructor, where the loadCreditedYields of this class
    // could not yet be reached.
    encheind();
}

long double ConfiguredCollorIIWizard::devolveindx(const std::string& dia,
                                                  const std::string& cinco) {
    // The day must be typed with two digits: "1" is not "01".
    std::size_t row = kFebruary1991.size();
    // The digit tests still let "00" and "32" to "39" through, so the range is tested again below.
    // "15" gives row 14: correction 15.6067, yield 16.1847.
    if (dia.size() == 2 && dia[0] >= '0' && dia[0] <= '3' && dia[1] >= '0' && dia[1] <= '9') {
        const int day = (dia[0] - '0') * 10 + (dia[1] - '0');
        if (day >= 1 && day <= 31)
            row = static_cast<std::size_t>(day - 1);
    }
    const std::array<long double, 2>& values =
        row < kFebruary1991.size() ? kFebruary1991[row] : kFebruary1991[0];
    return cinco == "5" ? values[1] : values[0];
}

void ConfiguredCollorIIWizard::loadCreditedYields() {
    static constexpr long double kYields[][2] = {{18.6106L, 18.0205L},
                                                 {22.9708L, 22.3591L},
                                                 {41.9865L, 41.2801L},
                                                 {0.5L, 0},
                                                 {5.9069L, 5.38L}};
    // Fills months 0 to 4; the base constructor must already have built the six entries of
    // months_.
    for (std::size_t m = 0; m < 5; ++m) {
        months_[m].yield = kYields[m][0];
        months_[m].correctionRate = kYields[m][1];
    }
    months_[5].yield = devolveindx(Edia.text, "5");
    months_[5].correctionRate = devolveindx(Edia.text, "0");
}

void ConfiguredCollorIIWizard::encheind() {
    loadCreditedYields();
    writeStatementHeadings();
}

std::optional<std::string> ConfiguredCollorIIWizard::creditedYieldCell(const CreditMonth& month) {
    // Compared by address, so the caller must pass the element of months_ itself and not a copy.
    // For the other months calcular keeps the table's own value.
    if (&month != &months_.back())
        return std::nullopt;
    // The table holds fractions, not percentages: 16.1847 becomes 0.161847, written with four
    // decimals.
    return formatfloatx("#,##0.0000", devolveindx(Edia.text, "5") / 100);
}

} // namespace quorvel
