#pragma once
// The month-by-month state wizard: the "Poupança Diária" wizard brought up to date month by
// month with a state court's correction table. One window serves several court tables; its
// caption tells which, and the main window's launchers set it before showing the window.
#include "purge/daily_wizard.h"

namespace quorvel {

class StateMonthlyWizard final : public PurgeWizard {
public:
    // The captions the launchers set; the window picks its table by comparing them exactly.
    static constexpr const char* kCaptionDesign = "MG - MT - MS - ES";
    static constexpr const char* kCaptionSaoPaulo = "Débitos Judiciais São Paulo (mês a mês)";
    static constexpr const char* kCaptionMinas = "Débitos Judiciais MG - MT - MS - ES (mês a mês)";
    static constexpr const char* kCaptionParana = "Débitos Judiciais PR (mês a mês)";
    static constexpr const char* kCaptionParanaNaoExpurgada =
        "Débitos Judiciais PR (mês a mês - não expurgada)";

    explicit StateMonthlyWizard(WindowContext& context);

    // Page 0: the ENCOGE table of the MG caption, without or with the purges.
    RadioButton Cencoge{"Usar a tabela uniforme (ENCOGE - não expurgada)", "encoge", true};
    RadioButton Cencogeexp{"Usar a tabela uniforme (ENCOGE - expurgada)", "encoge", false};

    template <class V> void visit(V&& v) {
        visitPlanToAmortization(v, [&] {
            v("Cencoge", Cencoge);
            v("Cencogeexp", Cencogeexp);
            v("Cnaou", Cnaou);
        });
        visitFees(v);
        v("planilha", planilha);
        visitNotesPage(v);
        visitPanels(v);
    }
    void acceptControls(ControlVisitor& visitor) override { visit(visitor); }

    // As the daily wizard's, then the ENCOGE pair: shown only under the MG caption; under any
    // other caption it is hidden and "não expurgada" is cleared.
    void FormShow() override;

    // The table choice by the caption (and under MG by the ENCOGE pair): the table file loaded
    // into the index grid, or "tabela inexistente - faça a atualização das tabelas" when it is
    // missing (the grid then keeps its table).
    void indicesab();
    // The table file indicesab would load; empty under a caption that chooses none.
    std::string chosenTable() const;

    // "Novo" (abrirpoupxstj), "Abrir Backup" (temp2.back) and the invisible "Abrir" (a layout-M
    // ".e12", then the table choice).
    void SpeedButton5Click(const std::string& path) override;

protected:
    void beforeSaldo() override { indicesab(); }
    void writeReport() override;
    void afterReport() override;
};

} // namespace quorvel
