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
    : ConfiguredWizardOf(context, "Poupança Configurada - com os planos Collor I e II", kVariant,
                         "Exibir Juros Remuneratórios") {
    // Purge rows of mes2.tab.
    months_ = {
        {&Ejsijurosjul87, &Ejsisegjun87, &Ejcmjul87, &ESAjun87, &ESPjun87, 0, 0, "<b>Jul/87</b>",
         1},
        {&Ejsijurosfev89, &Ejsisegfev89, &Ejcmfev89, &ESAfev89, &ESPfev89, 0, 0, "<b>Fev/89</b>",
         21},
        {&Ejsijurosabril90, &Ejsisegabril90, &Ejcmabril90, &ESAmarco90, &ESPabril90, 0, 0,
         "<b>Abr/90</b>", 36, true},
        {&Ejsijurosmaio90, &Ejsisegmaio90, &Ejcmmaio90, &ESAmaio90, &ESPmaio90, 0, 0,
         "<b>Mai/90</b>", 38},
        {&Ejsijurosjun90, &Ejsisegjun90, &Ejcmjun90, &ESAjun90, &ESPjun90, 0, 0, "<b>Jun/90</b>",
         40},
        {&Ejsijurosmarco91, &Ejsisegmarco91, &Ejcmmarco91, &ESAfev91, &ESPmarco91, 0, 0,
         "<b>Mar/91</b>", 50, true},
    };
    loadCreditedYields();
    writeStatementHeadings();
}

void ConfiguredCollorWizard::loadCreditedYields() {
    // Credited yield and correction, in percent; Março/91 is the yield of this window's table.
    static constexpr long double kYields[][2] = {{18.6106L, 18.0205L}, {22.9708L, 22.3591L},
                                                 {41.9865L, 41.2801L}, {0.5L, 0},
                                                 {5.9069L, 5.38L},     {7.535L, 7}};
    for (std::size_t m = 0; m < months_.size(); ++m) {
        months_[m].yield = kYields[m][0];
        months_[m].correctionRate = kYields[m][1];
    }
}

} // namespace quorvel
