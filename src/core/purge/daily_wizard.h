#pragma once
// "Expurgos da Poupança" ("Poupança Diária"): the savings-purge wizard driven by the daily
// savings-yield table viduvida13.tab. The window's whole state is its controls; the handlers
// below are the wizard's buttons and grid events.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvel {

class DailyWizard : public WindowOf<DailyWizard> {
public:
    explicit DailyWizard(WindowContext& context);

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

    // --- Page 0: plan choice and index options ---
    // "Expurgo", "Data"; the last row is the final date "Atualizar até".
    Grid SPlanos{2, 4, 0, 1};
    CheckList CPlanos;
    Button Button1{"Adicionar Expurgo"};
    Button Button3{"Configurar Índice"};
    RadioButton Rtr{"Índice baseado na ORTN/BTN/TR com demons. de juros remuneratórios", "indice",
                    false};
    RadioButton Rpoup{"Índice baseado na Poupança (ORTN/BTN/TR + 0,5%)", "indice", true};
    CheckBox Cnaou{"Não usar juros remuneratórios nos expurgos", false};

    // --- Page 1 "Saldo": "Expurgo", "Data", "Moeda" (fixed), "Dia base", "Saldo" ---
    Grid SSaldo{5, 2, 3, 1};

    // --- Page 2 "Diferença" (read-only): "Expurgo", "Diferença sobre o saldo em:",
    // "Diferença %", "Base de cálculo - valor faltante na conta em:", "Valor" ---
    Grid SBase{5, 2, 0, 1};

    // --- Page 3 "Juros" ---
    CheckBox Cprorata{"Pró-rata", false};
    Button Button4{"Limpar"};
    // "Data Inicial", "Data Final", "Juros %" (a fourth captionless column and a "Total" row
    // after the procedural interest is computed).
    Grid STJuros{3, 3, 0, 1};
    // Invisible; only written to the backup.
    RadioButton Rcomposto{"Compostos", "jurosprocessuais", false};
    RadioButton Rsimples{"Simples", "jurosprocessuais", true};
    RadioButton Rmes{"Mês a mês", "jurosprocessuais", false};
    RadioButton Rsemjuros{"Não", "jurosmes", true};
    RadioButton RComjuros{"Sim", "jurosmes", false};
    Button Button5{"Limpar"};
    // "Data Inicial", "Data Final", "Juros %", "Juros Trimestrais" ("Sim"/"Não").
    Grid Jmes{4, 5, 0, 1};

    // --- Page 4 "Amortização" ---
    Button Button6{"Limpar"};
    // "Data", "Descrição", "Valor".
    Grid amortizacao{3, 2, 0, 1};
    CheckBox Chono{"Aplicar honorários", false};
    RadioButton Rpor{"Como porcentagem", "honorarios", true};
    RadioButton Rvalor{"Como valor", "honorarios", false};
    MoneyEdit Ehono;

    // --- Page 5 "Planilha": the worksheet (16 columns) ---
    Grid planilha{kPlanilhaColumns, 3, 0, 1};

    // --- Page 6 "Cabeçalho/Rodapé/Notas" ---
    CheckBox Cnotas{"Exibir Notas Finais sobre cálculos", true};
    Memo Memo1; // report header
    Memo Memo2; // report footer
    Button Button2{"Gravar"};
    Button SpeedButton8{"Para Salvar o Cálculo Clique Aqui", true, false};

    // --- Page 7 (never shown): the second worksheet of the ORTN/BTN/TR report ---
    Grid planilha2{kPlanilha2Columns, 2, 0, 1};

    // --- Top panel ---
    Button ToolbarButton971{"Novo"};
    Button SpeedButton18{"Abrir último Backup"};
    Button SpeedButton5{"Abrir", true, false};

    // --- Bottom panel ---
    Button SpeedButton4{"Fechar"};
    Button SpeedButton1{"Anterior"};
    Button SpeedButton2{"Próximo"};
    Button SpeedButton3{"Finalizar", false};

    // "Tabela atualizada até: " + the last month of the index table.
    std::string Label5;

    // The page counter (0 .. 6) and the page shown.
    int pagina = 0;
    int ActivePageIndex = 0;

    // The "Juros Trimestrais" column is read-only: selecting one of its cells makes Jmes
    // read-only, selecting another column makes it editable again.
    bool JmesEditable = true;

    template <class V> void visit(V&& v) {
        v("SPlanos", SPlanos);
        v("CPlanos", CPlanos);
        v("Button1", Button1);
        v("Button3", Button3);
        v("Rtr", Rtr);
        v("Rpoup", Rpoup);
        v("Cnaou", Cnaou);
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
        v("Chono", Chono);
        v("Rpor", Rpor);
        v("Rvalor", Rvalor);
        v("Ehono", Ehono);
        v("planilha", planilha);
        v("Cnotas", Cnotas);
        v("Memo1", Memo1);
        v("Memo2", Memo2);
        v("Button2", Button2);
        v("SpeedButton8", SpeedButton8);
        v("planilha2", planilha2);
        v("ToolbarButton971", ToolbarButton971);
        v("SpeedButton18", SpeedButton18);
        v("SpeedButton5", SpeedButton5);
        v("SpeedButton4", SpeedButton4);
        v("SpeedButton1", SpeedButton1);
        v("SpeedButton2", SpeedButton2);
        v("SpeedButton3", SpeedButton3);
    }

    // Checks `radio` and unchecks the other buttons of its group.
    void selectRadio(RadioButton& radio);

    // --- Events ---
    void FormShow();
    void shown() override { FormShow(); }
    // "Próximo": computes what the page it arrives on shows.
    void SpeedButton2Click();
    // "Anterior": moves back; "Finalizar" waits until the last page is reached again.
    void SpeedButton1Click();
    // "Finalizar": writes the report and closes the wizard.
    void SpeedButton3Click();
    // A reopened calculation finished without a screen: "Próximo" up to the last page, then
    // "Finalizar". Returns why it stopped short, or nothing when the report was written.
    std::optional<std::string> walkToEndAndFinish();
    // "Para Salvar o Cálculo Clique Aqui" (invisible): "Finalizar", then the backup saved as an
    // ".e12" file under the name askFileName gives (nothing when it gives none).
    void SpeedButton8Click(const std::function<std::optional<std::string>()>& askFileName);
    // "Novo", "Abrir último Backup" and "Abrir" (an ".e12" file): the first page, then the main
    // window's routine. A calculation brought back this way is walked again before "Finalizar".
    void ToolbarButton971Click();
    void SpeedButton18Click();
    void SpeedButton5Click(const std::string& path);
    // "Fechar".
    void SpeedButton4Click();
    // "Adicionar Expurgo" / "Configurar Índice": show the plan and index override editors.
    void Button1Click();
    void Button3Click();
    // "Gravar": Memo1 to cabecalho.dat, Memo2 to rodape.dat. Throws FileError.
    void Button2Click();
    // The three "Limpar" buttons: procedural interest, monthly interest, amortizations.
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // Plan selection: the ticked plans become the rows of SPlanos and SBase.
    void CPlanosx();
    void CPlanosClick() { CPlanosx(); }

    // Normalisations when a grid loses focus.
    void SPlanosExit();
    void SSaldoExit();
    void SBaseExit();
    void STJurosExit();
    void JmesExit();
    // After a cell of a row is edited: a date cell still holding the empty mask is emptied.
    void STJurosSetEditText(int row);
    void JmesSetEditText(int row);
    // The edit mask of a cell, chosen by its column's caption; empty for free text.
    std::string SPlanosGetEditMask(int col) const;
    std::string SSaldoGetEditMask(int col) const;
    std::string SBaseGetEditMask(int col) const;
    std::string STJurosGetEditMask(int col) const;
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

private:
    // Runs the exit normalisation of the grids on the page shown, as leaving a cell edit does.
    void endEdit();
    // The arrival steps of "Próximo"; false sends the wizard elsewhere (already done).
    bool arriveOnSaldo();
    void arriveOnDiferenca();
    void backToPage(int page);
    void startOver();

    WindowContext& context_;
    int jmesCol_ = -1;
    int jmesRow_ = -1;
};

} // namespace quorvel
