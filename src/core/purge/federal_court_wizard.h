#pragma once
// "Justiça Federal": the federal-court wizard, the "Poupança Diária" wizard brought up to date
// month by month with the federal courts' table jf.tab. It has no
// "Não usar juros remuneratórios nos expurgos" option and no fee controls.
#include "purge/daily_wizard.h"

namespace quorvel {

class FederalCourtWizard final : public PurgeWizard {
public:
    // "Novo" runs abrirpoupxjf, "Abrir Backup" reads tempjf.back, the invisible "Abrir" an
    // ".ejf" file.
    explicit FederalCourtWizard(WindowContext& context);

    template <class V> void visit(V&& v) {
        visitPlanToAmortization(v, [] {});
        v("planilha", planilha);
        visitNotesPage(v);
        visitPanels(v);
    }
    void acceptControls(ControlVisitor& visitor) override { visit(visitor); }

protected:
    void writeReport() override;
    void afterReport() override;
};

} // namespace quorvel
