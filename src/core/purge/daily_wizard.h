#pragma once
// "Expurgos da Poupança" ("Poupança Diária"): the savings-purge wizard driven by the daily
// savings-yield table viduvida13.tab. The window's whole state is its controls; the handlers
// below are the wizard's buttons and grid events.
//
// PurgeWizard holds the pages, grids and steps; the month-by-month state wizard and the
// federal-court wizard are the same window with the differences their PurgeVariant names and
// their own table, report, backup and file routines (the hooks at the end of the class).
#include "common/controls.h"
#include "common/grid.h"
#include "purge/purge_pages.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// What the variants of the purge wizard do differently in the shared steps.
struct PurgeVariant {
    // Page 1 refuses a walk with no plan ticked and applies the ORTN/BTN/TR rule to the monthly
    // interest; the variants only look at the first plan row.
    bool requireTickedPlan = true;
    // "Próximo" on the first page runs plan selection again (the federal wizard only on a click
    // in the plan list).
    bool selectPlansOnNext = true;
    // The "Moeda" of a plan comes from the index table's currency column by the month scan
    // instead of the plan table.
    bool currencyFromIndexTable = false;
    // The procedural interest results carry a trailing "%".
    bool percentInProceduralInterest = false;
    // The worksheet's interest column reads "0,50%" and "0%" instead of "0,50" and "0".
    bool percentInInterestColumn = false;
    // The index override table (indice.ini) replaces the yield of its months.
    bool usesOverrideTable = true;
    // Column 13 (the carried amount at a later plan) is cut by that plan's currency change.
    bool carriedCutByCurrencyChange = true;
    // "Finalizar" puts a minus sign before every amortization text that is not exactly "0"
    // (the daily wizard skips blank ones too).
    bool minusOnEveryAmortizationText = false;

    // The wizards brought up to date month by month with a court's table: no plan-tick check,
    // the currency from the index table, the percent signs, no override table, no cut of the
    // carried amount, a minus sign before every amortization text.
    static PurgeVariant monthByMonth();
};

class PurgeWizard : public PurgePages {
public:
    PurgeWizard(WindowContext& context, std::string caption, PurgeVariant variant,
                PurgeRoutines routines);

    // Pages, in page-index order.
    enum Page {
        Tab01 = 0,          // "Escolha o plano  "
        TBBresser = 1,      // "Saldo"
        TabSheet3 = 2,      // "Diferença"
        TabJuros = 3,       // "Juros"
        TabAmortizacao = 4, // "Amortização"
        TabBresser = 5,     // "Planilha"
        TabSheet1 = 6,      // "Cabeçalho/Rodapé/Notas"
        TabSheet2 = 7,      // never shown: the second worksheet
    };
    static constexpr int kLastPage = TabSheet1;

    // Worksheet columns read by name elsewhere.
    static constexpr int kPlanilhaColumns = 16;
    static constexpr int kPlanilha2Columns = 18;

    // The shared controls (PurgePages); SPlanos's last row is the final date "Atualizar até".

    // --- Page 0: plan choice and index options ---
    Button Button3{"Configurar Índice"};
    RadioButton Rtr{"Índice baseado na ORTN/BTN/TR com demons. de juros remuneratórios", "indice",
                    false};
    RadioButton Rpoup{"Índice baseado na Poupança (ORTN/BTN/TR + 0,5%)", "indice", true};

    // --- Page 3 "Juros" ---
    Button Button4{"Limpar"};

    // --- Page 4 "Amortização" ---
    Button Button6{"Limpar"};
    // "Data", "Descrição", "Valor".
    Grid amortizacao{3, 2, 0, 1};

    // --- Page 5 "Planilha": the worksheet (16 columns) ---
    Grid planilha{kPlanilhaColumns, 3, 0, 1};

    // --- Page 7 (never shown): the second worksheet of the ORTN/BTN/TR report ---
    Grid planilha2{kPlanilha2Columns, 2, 0, 1};

    // The "Juros Trimestrais" column is read-only: selecting one of its cells makes Jmes
    // read-only, selecting another column makes it editable again.
    bool JmesEditable = true;

    const PurgeVariant variant;

    // --- Events ---
    virtual void FormShow();
    void shown() override { FormShow(); }
    // "Finalizar": writes the report and closes the wizard.
    void SpeedButton3Click() override;
    // "Para Salvar o Cálculo Clique Aqui" (invisible): "Finalizar", then the backup saved as an
    // ".e12" file under the name askFileName gives (nothing when it gives none).
    void SpeedButton8Click(const std::function<std::optional<std::string>()>& askFileName);
    // "Novo", "Abrir último Backup" and "Abrir" (PurgePages): a calculation brought back this
    // way is walked again before "Finalizar".
    // "Configurar Índice": shows the index override editor.
    void Button3Click();
    // The "Limpar" buttons of the procedural interest and of the amortizations.
    void Button4Click() { clearProceduralInterest(); }
    void Button6Click();

    // Normalisations of the monthly interest grid.
    void JmesExit();
    void JmesSetEditText(int row);
    // The edit mask of a cell, chosen by its column's caption; empty for free text.
    std::string SSaldoGetEditMask(int col) const;
    std::string JmesGetEditMask(int col) const;
    // The "Juros Trimestrais" toggle.
    void JmesSelectCell(int col, int row);
    void JmesClick();
    // The picture of a "Juros Trimestrais" cell: 1 for "Sim", 0 for "Não", -1 for none.
    int JmesImageIndex(int col, int row) const;

    // The worksheet (page "Planilha") and the second worksheet used by the ORTN/BTN/TR report.
    // planocollor returns false when it refused to build (a message was shown).
    bool planocollor();
    void trx();

protected:
    // --- What each window does its own way ---
    // Before page 1 is checked (the month-by-month wizard chooses its table there).
    virtual void beforeSaldo() {}
    // On reaching the last page, before "Finalizar" is enabled (the daily wizard's backup).
    virtual void onLastPageReached() {}
    // "Finalizar" after the worksheet is dressed: the report, then what follows it (snapshot
    // or backup).
    virtual void writeReport() = 0;
    virtual void afterReport() = 0;

    void beforePageTurn() override;
    void arriveOn(int page) override;
    void exitInterestPage() override { JmesExit(); }
    void followProceduralInterest() override;

    // The controls of pages 0 to 4, with `planChoice` (the window's own options of page 0)
    // between the plan buttons and the balance grid.
    template <class V, class F> void visitPlanToAmortization(V& v, F&& planChoice) {
        v("SPlanos", SPlanos);
        v("CPlanos", CPlanos);
        v("Button1", Button1);
        v("Button3", Button3);
        planChoice();
        v("SSaldo", SSaldo);
        v("SBase", SBase);
        v("Cprorata", Cprorata);
        v("Button4", Button4);
        v("STJuros", STJuros);
        v("Rcomposto", Rcomposto);
        v("Rsimples", Rsimples);
        v("Rmes", Rmes);
        visitMonthlyInterest(v);
        v("Button6", Button6);
        v("amortizacao", amortizacao);
    }

private:
    // The arrival steps of "Próximo"; false sends the wizard elsewhere (already done).
    bool arriveOnSaldo();
    void arriveOnDiferenca();
    void saldoCurrencyFromIndexTable();

    int jmesCol_ = -1;
    int jmesRow_ = -1;
};

class DailyWizard final : public PurgeWizard {
public:
    explicit DailyWizard(WindowContext& context);

    template <class V> void visit(V&& v) {
        visitPlanToAmortization(v, [&] {
            v("Rtr", Rtr);
            v("Rpoup", Rpoup);
            v("Cnaou", Cnaou);
        });
        visitFees(v);
        v("planilha", planilha);
        visitNotesPage(v);
        v("planilha2", planilha2);
        visitPanels(v);
    }
    void acceptControls(ControlVisitor& visitor) override { visit(visitor); }

    // The purge pages' warnings and the daily wizard's own (dailyWizardWarnings).
    std::vector<std::string> rerunWarnings(const IniFile& snapshot) const override;

protected:
    void onLastPageReached() override;
    void writeReport() override;
    void afterReport() override;
};

} // namespace quorvel
