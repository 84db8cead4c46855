#pragma once
// "Expurgos FGTS": the FGTS purge wizard (Plano Verão and Collor I), driven by fgts.tab. Two
// ways of entering the account: the JAM yield credited in the purge months (yield mode, a fixed
// multiple of the yield corrected by the accumulated JAM index) or the balances of December 1988
// and April 1990 (balance mode, carried month by month through fgtsmes3.tab or fgtsmes6.tab).
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

class FgtsPurgeWizard : public WindowOf<FgtsPurgeWizard> {
public:
    explicit FgtsPurgeWizard(WindowContext& context);

    // Pages by index; the page tabs are hidden, so only the buttons change them.
    enum Page {
        TabSheet1 = 0, // header, mode, options, update date
        TabSheet2 = 1, // moratory interest (only with Cjuros)
        TabSheet3 = 2, // fees (only with Chonorarios)
        TabSheet4 = 3, // costs (only with Ccustas)
        TabSheet5 = 4, // plan values and remuneratory interest
        TabSheet7 = 5, // "Finalizar"
        TabSheet6 = 6, // the sheet (never shown)
        TabSheet8 = 7, // the month table and its summary (never shown)
    };
    static constexpr int kLastStep = TabSheet7;

    static constexpr const char* kIndexTable = "fgts.tab";
    static constexpr const char* kBackupFile = "fgts.back";
    static constexpr const char* kReportFile = "fgt.html";
    static constexpr const char* kMonthTable3 = "fgtsmes3.tab";
    static constexpr const char* kMonthTable6 = "fgtsmes6.tab";

    // --- Page 0 ---
    Memo Edit1; // "Cabeçalho do formulário:"
    RadioButton Rsaldo{"Lançar o saldo da conta", "modo", false};
    RadioButton Rrendimento{"Lançar o rendimento da conta", "modo", true};
    CheckBox Cjuros{"Cálcular juros de mora", false};
    CheckBox Chonorarios{"Calcular honorários", false};
    CheckBox Ccustas{"Calcular custas", false};
    MaskEdit Dataini{"", "!99/99/9999;1;_"}; // "Data de atualização"
    // --- Page 1 ---
    MaskEdit Datajuros{"", "!99/99/9999;1;_"}; // "Data de início  - juros de mora"
    MoneyEdit Txjur;                           // yearly rate in percent
    // --- Page 2 ---
    MoneyEdit hono; // "Honorários%"
    // --- Page 3 ---
    MoneyEdit cust; // "Reembolso de Custas \"Valor\""
    // --- Page 4 "Diferenças do FGTS" ---
    CheckBox Cverao{"Plano Verão", true};
    MoneyEdit JCsaldos;
    CheckBox Ccollor{"Plano Collor I", true};
    MoneyEdit JCollor;
    RadioButton JR3{"3%", "juros", true};
    RadioButton JR6{"6%", "juros", false};
    // --- Page 5 ---
    Button SpeedButton3{"Salvar o cálculo", true, false};
    Button Bfim{"Finalizar", false};
    // --- Page 6: the yield-mode sheet ---
    Grid planilha{7, 2, 0, 1};
    // --- Page 7: the month table (fgtsmes3.tab / fgtsmes6.tab) and its summary ---
    Grid mes{8, 2, 0, 1};
    Grid Sfimes{2, 8, 0, 0};
    // --- Top and bottom bars ---
    Button ToolbarButton971{"Novo"};
    Button SpeedButton8{"Abrir Backup"};
    Button Sabrir{"Abrir", true, false};
    Button SpeedButton4{"Fechar"};
    Button SpeedButton1{"Anterior"};
    Button SpeedButton2{"Próximo"};

    // The two value labels of page 4; they follow the mode.
    std::string Label7;
    std::string Label8;

    // The step counter (0 .. 5) and the page shown.
    int step = 0;
    int pageIndex = 0;

    template <class V> void visit(V&& v) {
        v("Edit1", Edit1);
        v("Rsaldo", Rsaldo);
        v("Rrendimento", Rrendimento);
        v("Cjuros", Cjuros);
        v("Chonorarios", Chonorarios);
        v("Ccustas", Ccustas);
        v("Dataini", Dataini);
        v("Datajuros", Datajuros);
        v("Txjur", Txjur);
        v("hono", hono);
        v("cust", cust);
        v("Cverao", Cverao);
        v("JCsaldos", JCsaldos);
        v("Ccollor", Ccollor);
        v("JCollor", JCollor);
        v("JR3", JR3);
        v("JR6", JR6);
        v("SpeedButton3", SpeedButton3);
        v("Bfim", Bfim);
        v("planilha", planilha);
        v("mes", mes);
        v("Sfimes", Sfimes);
        v("ToolbarButton971", ToolbarButton971);
        v("SpeedButton8", SpeedButton8);
        v("Sabrir", Sabrir);
        v("SpeedButton4", SpeedButton4);
        v("SpeedButton1", SpeedButton1);
        v("SpeedButton2", SpeedButton2);
    }

    // Checks `radio` and unchecks the other buttons of its group.
    void selectRadio(RadioButton& radio);

    // --- Events ---
    void FormShow();
    void shown() override { FormShow(); }
    // The sheet, the month table and the summary keep the widths their steps write.
    std::optional<std::string> damagedGrid(std::string_view grid, long long columns) const override;
    // "Próximo" and "Anterior": the pages the options leave out are skipped.
    void SpeedButton2Click();
    void SpeedButton1Click();
    // The pages "Próximo" shows, in order, with the options as they are now (the first page
    // included): the step indicator counts them.
    std::vector<int> pagesShown() const;
    // "Finalizar": the sheet, the snapshot, the report; then the window closes.
    void BfimClick();
    // A reopened calculation finished without a screen: "Próximo" to the last page, then
    // "Finalizar". Returns why it stopped short, or nothing when the report was written.
    std::optional<std::string> walkToEndAndFinish();
    // "Novo", "Abrir Backup" and "Abrir" (an ".fg" file).
    void ToolbarButton971Click();
    void SpeedButton8Click();
    void SabrirClick(const std::string& path);
    // "Salvar o cálculo" (invisible): copies fgts.back to the name askFileName gives.
    void SpeedButton3Click(const std::function<std::optional<std::string>()>& askFileName);
    // "Fechar".
    void SpeedButton4Click();
    // Leaving the date fields: validadata's result replaces the text.
    void DatainiExit();
    void DatajurosExit();

    // Writes the fields to fgts.back in the data directory. Throws FileError.
    void salvarx();
    // The text of fgts.back: one field a line.
    std::string backupText() const;
    // The JAM index for a date: the first month of fgts.tab whose first day is not before it.
    long double devolvevalor(double dta) const;
    // The currency label (and a blank) of the month of a "dd/mm/yyyy" or "mm/yyyy" text.
    std::string devolvemoeda(const std::string& sd) const;
    // The balance-mode month table and its summary.
    void mesx();
    // The month table of the chosen remuneratory interest into `mes`; false, after saying what
    // is wrong, when it is missing or cannot carry the computation (`mes` is left as it was).
    bool loadMonthTable();
    // The yield-mode sheet.
    void fillSheet();
    // The two reports; both write fgt.html.
    void imp();
    void impmes();

private:
    void setLabels();
    void endEdit();
    void readBackup(const std::string& path);
    void backToStart();
    // Whole months from Datajuros to Dataini (years x 12 + months).
    int moratoryMonths() const;

    WindowContext& context_;
};

} // namespace quorvel
