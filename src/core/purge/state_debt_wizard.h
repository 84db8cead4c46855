#pragma once
// "Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE": the state judicial-debt wizard.
// It works out each plan's missing amount as the "Poupança Diária" wizard does, then brings it up
// to date in one step with an accumulated court table (month, accumulated index, currency), adds
// compound remuneratory interest, simple moratory interest and fees, and writes teste.html.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvel {

class StateDebtWizard : public WindowOf<StateDebtWizard> {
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

    // --- Page 0: plan choice and table choice ---
    // "Expurgo", "Data"; the last row is the final date "Data Atual".
    Grid SPlanos{2, 4, 0, 1};
    CheckList CPlanos;
    Button Button1{"Adicionar Expurgo"};
    CheckBox Cnaou{"Não usar juros remuneratórios nos expurgos", false};
    RadioButton Rtjsp{"Usar tabela do TJSP", "tabela", true};
    RadioButton Rtjmg{"Usar tabela do TJMG", "tabela", false};
    RadioButton Rtjdf{"Usar tabela do TJDF", "tabela", false};
    RadioButton Rencogenexp{"Usar a tabela uniforme (ENCOGE - não expurgada)", "tabela", false};
    RadioButton Rencogeexp{"Usar a tabela uniforme (ENCOGE - expurgada)", "tabela", false};

    // --- Page 1 "Saldo": "Expurgo", "Data", "Moeda" (fixed), "Dia base", "Saldo" ---
    Grid SSaldo{5, 2, 3, 1};

    // --- Page 2 "Diferença" (read-only) ---
    Grid SBase{5, 2, 0, 1};

    // --- Page 3 "Juros" ---
    // Moratory interest: "Data Inicial", "Data Final", "Juros %".
    Grid STJuros{3, 3, 0, 1};
    Button SpeedButton6{"Limpar"};
    Button SpeedButton9{"Nova linha"};
    // Invisible: "Pró-rata" and the interest types, only written to the backup.
    CheckBox Cprorata{"Pró-rata", false, true, false};
    RadioButton Rcomposto{"Compostos", "jurosprocessuais", false};
    RadioButton Rsimples{"Simples", "jurosprocessuais", true};
    RadioButton Rmes{"Mês a mês", "jurosprocessuais", false};
    // Remuneratory interest, compounded over one period.
    CheckBox Cjc{"Demonstrar Juros Remuneratórios", false};
    // Empty until typed: the view draws the mask's literals, and an empty text survives a
    // snapshot whose values are read back trimmed.
    MaskEdit Datejurcompinicial{"", "!99/99/9999;1;_"};
    MaskEdit Datejurcompfinal{"", "!99/99/9999;1;_"};
    MoneyEdit Ejurcomp;
    // Invisible and outside the computation: the monthly interest grid and its buttons.
    RadioButton Rsemjuros{"Não", "jurosmes", true};
    RadioButton RComjuros{"Sim", "jurosmes", false};
    Button Button5{"Limpar", true, false};
    Grid Jmes{4, 5, 0, 1};

    // --- Page 4 "Planilha": "Data Inicial", "Data Final", "Valor", "Índice de Correção",
    // "Valor Corrigido"; one row per plan and the "Total" row ---
    Grid planilha{5, 2, 0, 1};
    CheckBox Chono{"Aplicar honorários", false};
    RadioButton Rpor{"Como porcentagem", "honorarios", true};
    RadioButton Rvalor{"Como valor", "honorarios", false};
    MoneyEdit Ehono;

    // --- Page 5 "Cabeçalho/Rodapé/Notas" ---
    CheckBox Cnotas{"Exibir Notas Finais sobre cálculos", true};
    Memo Memo1; // report header
    Memo Memo2; // report footer
    Button Button2{"Gravar"};
    Button SpeedButton8{"Para Salvar o Cálculo Clique Aqui", true, false};

    // --- Top panel ---
    Button ToolbarButton971{"Novo"};
    Button SpeedButton18{"Abrir Backup"};
    Button SpeedButton5{"Abrir", true, false};

    // --- Bottom panel ---
    Button SpeedButton4{"Fechar"};
    Button SpeedButton1{"Anterior"};
    Button SpeedButton2{"Próximo"};
    Button SpeedButton3{"Finalizar", false};

    // "Tabela atualizada até: " + the last month of the index table when the window was shown.
    std::string Label5;

    // The page counter (0 .. 5) and the page shown.
    int pagina = 0;
    int ActivePageIndex = 0;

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
        v("Rsemjuros", Rsemjuros);
        v("RComjuros", RComjuros);
        v("Button5", Button5);
        v("Jmes", Jmes);
        v("planilha", planilha);
        v("Chono", Chono);
        v("Rpor", Rpor);
        v("Rvalor", Rvalor);
        v("Ehono", Ehono);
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

    // Checks `radio` and unchecks the other buttons of its group.
    void selectRadio(RadioButton& radio);

    // --- Events ---
    void FormShow();
    void shown() override { FormShow(); }
    // "Próximo": computes what the page it arrives on shows. Throws ConversionError (a text
    // that does not convert, a month missing from the court table); the press is then
    // abandoned and the wizard stays where it was.
    void SpeedButton2Click();
    // "Anterior": moves back; "Finalizar" waits until the last page is reached again.
    void SpeedButton1Click();
    // "Finalizar": writes the report, composes the snapshot and closes the wizard.
    void SpeedButton3Click();
    // A reopened calculation finished without a screen: "Próximo" up to the last page, then
    // "Finalizar". Returns why it stopped short, or nothing when the report was written.
    std::optional<std::string> walkToEndAndFinish();
    // "Para Salvar o Cálculo Clique Aqui" (invisible): tempsp.back saved as an ".e12" file
    // under the name askFileName gives (nothing when it gives none), without finishing.
    void SpeedButton8Click(const std::function<std::optional<std::string>()>& askFileName);
    // "Novo", "Abrir Backup" and "Abrir" (an ".e12" file): the first page, then the main
    // window's routine.
    void ToolbarButton971Click();
    void SpeedButton18Click();
    void SpeedButton5Click(const std::string& path);
    // "Fechar".
    void SpeedButton4Click();
    // "Adicionar Expurgo": shows the plan editor.
    void Button1Click();
    // "Gravar": Memo1 to cabecalho.dat, Memo2 to rodape.dat. Throws FileError.
    void Button2Click();
    // "Limpar" and "Nova linha" of the moratory interest; "Limpar" of the monthly interest.
    void SpeedButton6Click();
    void SpeedButton9Click();
    void Button5Click();

    // Plan selection, with "Data Atual" as the final-date row.
    void CPlanosx();
    void CPlanosClick() { CPlanosx(); }

    // Normalisations when a control loses focus.
    void SPlanosExit();
    void SSaldoExit();
    void SBaseExit();
    void STJurosExit();
    void DatejurcompinicialExit();
    void DatejurcompfinalExit();
    // After a cell of a row is edited: a date cell still holding the empty mask is emptied.
    void STJurosSetEditText(int row);
    // The edit mask of a cell, chosen by its column's caption; empty for free text.
    std::string SPlanosGetEditMask(int col) const;
    std::string SSaldoGetEditMask(int col) const;
    std::string SBaseGetEditMask(int col) const;
    std::string STJurosGetEditMask(int col) const;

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

private:
    // Runs the exit normalisation of the controls on the page shown.
    void endEdit();
    bool arriveOnSaldo();
    void correct(bool indexColumnAsText);
    void backToPage(int page);
    void startOver();

    WindowContext& context_;
};

} // namespace quorvel
