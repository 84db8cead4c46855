#pragma once
// "Justiça Federal": the federal-court wizard, the "Poupança Diária" wizard brought up to date
// month by month with the federal courts' table jf.tab. It has no
// "Não usar juros remuneratórios nos expurgos" option and no fee controls.
#include "purge/daily_wizard.h"

namespace quorvel {

class FederalCourtWizard final : public PurgeWizard {
public:
    explicit FederalCourtWizard(WindowContext& context);

    template <class V> void visit(V&& v) {
        v("SPlanos", SPlanos);
        v("CPlanos", CPlanos);
        v("Button1", Button1);
        v("Button3", Button3);
        v("SSaldo", SSaldo);
        v("SBase", SBase);
        v("Cprorata", Cprorata);
        v("Button4", Button4);
        v("STJuros", STJuros);
        v("Rcomposto", Rcomposto);
        v("Rsimples", Rsimples);
        v("Rmes", Rmes);
        v("Rsemjuros", Rsemjuros);
        v("RComjuros", RComjuros);
        v("Button5", Button5);
        v("Jmes", Jmes);
        v("Button6", Button6);
        v("amortizacao", amortizacao);
        v("planilha", planilha);
        v("Cnotas", Cnotas);
        v("Memo1", Memo1);
        v("Memo2", Memo2);
        v("Button2", Button2);
        v("SpeedButton8", SpeedButton8);
        v("ToolbarButton971", ToolbarButton971);
        v("SpeedButton18", SpeedButton18);
        v("SpeedButton5", SpeedButton5);
        v("SpeedButton4", SpeedButton4);
        v("SpeedButton1", SpeedButton1);
        v("SpeedButton2", SpeedButton2);
        v("SpeedButton3", SpeedButton3);
    }
    void acceptControls(ControlVisitor& visitor) override { visit(visitor); }

    // "Novo" (abrirpoupxjf), "Abrir Backup" (tempjf.back) and the invisible "Abrir" (".ejf").
    void ToolbarButton971Click() override;
    void SpeedButton18Click() override;
    void SpeedButton5Click(const std::string& path) override;

protected:
    void writeReport() override;
    void afterReport() override;
};

} // namespace quorvel
