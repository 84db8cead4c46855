/*
 * Sets up the six-month configured-savings wizard in which the credited yield of each month is a
 * fixed percentage, so the anniversary day plays no part in it. The constructor loads the yields
 * and the headings once the base has built months_.
 */
#include "configured/configured_collor_wizard.h"

namespace quorvel {

namespace {

constexpr ConfiguredVariant kVariant{"mes2.tab",
                                     "temp_4.back",
                                     "ex20",
                                     "Quorvel (*.ex20)|*.EX20",
                                     "federal.html",
                                     /*emptiesRemuneratoryInterest=*/false,
                                     /*feeLimitedConversion=*/true};

} // namespace

ConfiguredCollorWizard::ConfiguredCollorWizard(WindowContext& context)
    : ConfiguredCollorWizardBase(context, "Poupança Configurada - com os planos Collor I e II",
                                 kVariant, {50, "<b>Mar/91</b>"}) {
    loadCreditedYields();
    writeStatementHeadings();
}

void ConfiguredCollorWizard::loadCreditedYields() {
    // Credited yield and correction, in percent; Março/91 is the yield of this window's table.
    static constexpr long double kYields[][2] = {{18.6106L, 18.0205L}, {22.9708L, 22.3591L},
                                                 {41.9865L, 41.2801L}, {0.5L, 0},
                                                 {5.9069L, 5.38L},     {7.535L, 7}};
    // Row m of kYields belongs to entry m of months_, so the two lists must keep the same order
    // and length. Both figures are percentages: 7.535 is 7 of correction with 0.5% interest on
    // top.
    for (std::size_t m = 0; m < months_.size(); ++m) {
        months_[m].yield = kYields[m][0];
        months_[m].correctionRate = kYields[m][1];
    }
}

} // namespace quorvel
