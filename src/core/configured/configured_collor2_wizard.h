#pragma once
// "Poupança Configurada - com os planos Collor I e II (01/1991)": the configured-savings wizard
// with Abril/90 and Fevereiro/91 added, whose Fevereiro/91 credit depends on the account's
// anniversary day; computed against mes3.tab.
#include "configured/configured_collor_wizard_base.h"

namespace quorvel {

class ConfiguredCollorIIWizard : public ConfiguredCollorWizardBase {
public:
    explicit ConfiguredCollorIIWizard(WindowContext& context);

    // The Fevereiro/91 value of the anniversary day `dia` ("01" .. "31"; any other text takes
    // the last row): the yield with interest when cinco is "5", the correction otherwise, in
    // percent.
    static long double devolveindx(const std::string& dia, const std::string& cinco);
    // The credited-yield table (Fevereiro/91 from the current Edia) and the statement headings.
    void encheind();

protected:
    void loadCreditedYields() override;
    void leavingFirstPage() override { encheind(); }
    std::optional<std::string> creditedYieldCell(const CreditMonth& month) override;
};

} // namespace quorvel
