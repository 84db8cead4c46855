/*
 * Builds the list of six credit months that the inherited wizard code works through, tying each
 * month to its five fields, its heading and its row in the month table.
 */
#include "configured/configured_collor_wizard_base.h"

namespace quorvel {

// The purge rows must ascend, since calcular walks from one to the next and loadMonthTable takes
// the last as the highest. The yields start at zero, so the derived constructor has to load them
// before a month's fields are derived.
ConfiguredCollorWizardBase::ConfiguredCollorWizardBase(WindowContext& context, std::string caption,
                                                       ConfiguredVariant variant,
                                                       Month1991 month1991)
    : ConfiguredWizard(context, std::move(caption), variant, "Exibir Juros Remuneratórios") {
    // Purge rows of the month table.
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
         month1991.heading, month1991.purgeRow, true},
    };
}

} // namespace quorvel
