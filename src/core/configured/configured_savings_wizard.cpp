/*
 * Sets up the four-month configured-savings wizard: its fields, its rows in the month table and
 * its fixed credited yields. The constructor builds months_ first, because both the yields and the
 * headings are written by going through that list.
 */
#include "configured/configured_savings_wizard.h"

namespace quorvel {

namespace {

constexpr ConfiguredVariant kVariant{"mes.tab",
                                     "temp3.back",
                                     "e20",
                                     "Quorvel (*.e20)|*.E20",
                                     "federal.html",
                                     /*emptiesRemuneratoryInterest=*/true,
                                     /*feeLimitedConversion=*/false};

} // namespace

// The purge rows must ascend and fit mes.tab: Mai/90 is row 37 here but row 38 in the wizards that
// also list Abr/90.
ConfiguredSavingsWizard::ConfiguredSavingsWizard(WindowContext& context)
    : ConfiguredWizardOf(context, "Cálculo - Poupança Configurada", kVariant,
                         "Demonstrar Juros Remuneratórios") {
    // Purge rows of mes.tab: Julho/87, Fevereiro/89, Maio/90, Junho/90.
    months_ = {
        {&Ejsijurosjul87, &Ejsisegjun87, &Ejcmjul87, &ESAjun87, &ESPjun87, 0, 0, "<b>Jul/87</b>",
         1},
        {&Ejsijurosfev89, &Ejsisegfev89, &Ejcmfev89, &ESAfev89, &ESPfev89, 0, 0, "<b>Fev/89</b>",
         21},
        {&Ejsijurosmaio90, &Ejsisegmaio90, &Ejcmmaio90, &ESAmaio90, &ESPmaio90, 0, 0,
         "<b>Mai/90</b>", 37},
        {&Ejsijurosjun90, &Ejsisegjun90, &Ejcmjun90, &ESAjun90, &ESPjun90, 0, 0, "<b>Jun/90</b>",
         39},
    };
    loadCreditedYields();
    writeStatementHeadings();
}

void ConfiguredSavingsWizard::loadCreditedYields() {
    // The yields the banks credited (correction plus interest) and the correction, in percent.
    static constexpr long double kYields[][2] = {
        {18.6106L, 18.0205L}, {22.9708L, 22.3591L}, {0.5L, 0}, {5.9069L, 5.38L}};
    // Pairs the rows of kYields with months_ by position. The yield is the correction with 0.5% on
    // top: 1.0538 x 1.005 = 1.059069, hence 5.9069.
    for (std::size_t m = 0; m < months_.size(); ++m) {
        months_[m].yield = kYields[m][0];
        months_[m].correctionRate = kYields[m][1];
    }
}

} // namespace quorvel
