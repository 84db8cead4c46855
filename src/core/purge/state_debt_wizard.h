#pragma once
// "Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE": the state judicial-debt wizard.
// It works out each plan's missing amount as the "Poupança Diária" wizard does, then brings it up
// to date in one step with an accumulated court table (month, accumulated index, currency), adds
// compound remuneratory interest, simple moratory interest and fees, and writes teste.html.
#include "common/controls.h"
#include "common/grid.h"
#include "purge/purge_pages.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvel {

class StateDebtWizard : public PurgePages {
public:
    explicit StateDebtWizard(WindowContext& context);

    // Pages, in page-index order (there is no amortization page).
    enum Page {
        Tab01 = 0,      // "Escolha o plano  "
        TBBresser = 1,  // "Saldo"
        TabSheet3 = 2,  // "Diferença"
        TabJuros = 3,   // "Juros"
        TabBresser = 4, // "Planilha"
        TabSheet1 = 5,  // "Cabeçalho/Rodapé/Notas"
    };
    static constexpr int kLastPage = TabSheet1;

    // The correction tables, one per radio button of page 0.
    static constexpr const char* kTjspTable = "Tribunal de Justiça São Paulo.tab";
    static constexpr const char* kTjmgTable = "tjmgc2.tab";
    static constexpr const char* kTjdfTable = "tjdf.tab";
    static constexpr const char* kEncogeNaoExpurgadaTable = "tjmgn.tab";
    static constexpr const char* kEncogeExpurgadaTable = "tjmgc.tab";

    // The shared controls (PurgePages); SPlanos's last row is the final date "Data Atual".
    // "Pró-rata", the interest types and the monthly interest grid with its "Limpar" are
    // invisible: only written to the backup, outside the computation.

    // --- Page 0: table choice ---
    RadioButton Rtjsp{"Usar tabela do TJSP", "tabela", true};
    RadioButton Rtjmg{"Usar tabela do TJMG", "tabela", false};
    RadioButton Rtjdf{"Usar tabela do TJDF", "tabela", false};
    RadioButton Rencogenexp{"Usar a tabela uniforme (ENCOGE - não expurgada)", "tabela", false};
    RadioButton Rencogeexp{"Usar a tabela uniforme (ENCOGE - expurgada)", "tabela", false};

    // --- Page 3 "Juros": STJuros holds the moratory interest ---
    Button SpeedButton6{"Limpar"};
    Button SpeedButton9{"Nova linha"};
    // Remuneratory interest, compounded over one period.
    CheckBox Cjc{"Demonstrar Juros Remuneratórios", false};
    // Empty until typed: the view draws the mask's literals, and an empty text survives a
    // snapshot whose values are read back trimmed.
    MaskEdit Datejurcompinicial{"", "!99/99/9999;1;_"};
    MaskEdit Datejurcompfinal{"", "!99/99/9999;1;_"};
    MoneyEdit Ejurcomp;

    // --- Page 4 "Planilha": "Data Inicial", "Data Final", "Valor", "Índice de Correção",
    // "Valor Corrigido"; one row per plan and the "Total" row; then the fees ---
    Grid planilha{5, 2, 0, 1};

    // The kept compound amount R of the last JuroCompostox and the moratory percentage P of
    // the last report: the window's own state, never saved.
    std::string jurosCompostos;
    long double jurosMoratorios = 0;

    template <class V> void visit(V&& v) {
        v("SPlanos", SPlanos);
        v("CPlanos", CPlanos);
        v("Button1", Button1);
        v("Cnaou", Cnaou);
        v("Rtjsp", Rtjsp);
        v("Rtjmg", Rtjmg);
        v("Rtjdf", Rtjdf);
        v("Rencogenexp", Rencogenexp);
        v("Rencogeexp", Rencogeexp);
        v("SSaldo", SSaldo);
        v("SBase", SBase);
        v("STJuros", STJuros);
        v("SpeedButton6", SpeedButton6);
        v("SpeedButton9", SpeedButton9);
        v("Cprorata", Cprorata);
        v("Rcomposto", Rcomposto);
        v("Rsimples", Rsimples);
        v("Rmes", Rmes);
        v("Cjc", Cjc);
        v("Datejurcompinicial", Datejurcompinicial);
        v("Datejurcompfinal", Datejurcompfinal);
        v("Ejurcomp", Ejurcomp);
        visitMonthlyInterest(v);
        v("planilha", planilha);
        visitFees(v);
        visitNotesPage(v);
        visitPanels(v);
    }
    void acceptControls(ControlVisitor& visitor) override { visit(visitor); }

    // --- Events ---
    void FormShow();
    void shown() override { FormShow(); }
    // "Finalizar": writes the report, composes the snapshot and closes the wizard.
    void SpeedButton3Click() override;
    // "Para Salvar o Cálculo Clique Aqui" (invisible): tempsp.back saved as an ".e12" file
    // under the name askFileName gives (nothing when it gives none), without finishing.
    void SpeedButton8Click(const std::function<std::optional<std::string>()>& askFileName);
    // "Limpar" and "Nova linha" of the moratory interest.
    void SpeedButton6Click() { clearProceduralInterest(); }
    void SpeedButton9Click();

    // Normalisations when a date of the remuneratory interest loses focus.
    void DatejurcompinicialExit();
    void DatejurcompfinalExit();
    // The balance grid of this window has no mask.
    std::string SSaldoGetEditMask(int) const { return ""; }

    // The correction: `planocollor` with the TJSP table (the index column shows "I0 X I1"),
    // `planocollor2` with the other four (it shows the ratio). Both load the chosen table into
    // the index grid first. Throws ConversionError when a base or final month is missing from
    // the table (the division by its index of 0 fails).
    void planocollor();
    void planocollor2();
    // The table file of the radio button checked, and the report line naming it.
    std::string tableFile() const;
    std::string tableReportLine() const;
    // The currency label of a month (or of a date's month) in the index grid, followed by one
    // blank; empty when the month is not there.
    std::string devolvemoeda(const std::string& data) const;
    // Remuneratory interest compounded over dta1..dta2 on cx: the report text, empty for a
    // period of one month or less. Keeps the interest amount in jurosCompostos.
    std::string jur(const std::string& dta1, const std::string& dta2, const std::string& num,
                    const std::string& jurx, const std::string& cx);
    // Moratory simple interest of one STJuros row: the report text, empty for a period of one
    // month or less; adds the row's percentage to jurosMoratorios.
    std::string jur2(const std::string& dta1, const std::string& dta2, const std::string& num);

protected:
    // The plan selection of the first page, then the simple procedural interest.
    void beforePageTurn() override;
    void arriveOn(int page) override;
    void exitInterestPage() override;

private:
    bool arriveOnSaldo();
    void correct(bool indexColumnAsText);
};

} // namespace quorvel
