#pragma once
// The configured-savings wizards: the user types what the bank credited in each credit month
// (interest and correction, their sum, the balance before or the balance after), the wizard
// derives the other descriptions of that month from the credited-yield constants, runs the
// month table row by row and writes the report. "Cálculo - Poupança Configurada" has four credit
// months; the two Collor variants add Abril/90 and a 1991 month. This base holds the controls
// and the behaviour the three share; each window states its months, constants, month table,
// files and the few rules of its own, and lists its controls in its own visit().
#include "common/controls.h"
#include "common/grid.h"
#include "common/table_stamp.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// One credit month: its five fields and the yields the banks credited (percent).
struct CreditMonth {
    MoneyEdit* interest = nullptr;   // "Juros" (page 2)
    MoneyEdit* correction = nullptr; // "Cor Mon / Seg Inf" (page 2)
    MoneyEdit* jcm = nullptr;        // interest + correction (page 3)
    MoneyEdit* before = nullptr;     // balance before the credit (page 4)
    MoneyEdit* after = nullptr;      // balance after the credit (page 5)
    long double yield = 0;           // T: correction plus interest
    long double correctionRate = 0;  // C: correction alone
    const char* heading = "";        // the statement grid's column heading
    int purgeRow = 0;                // the month's row in the month table
    // The Abril/90 and 1991 months of the Collor variants: their file lines come after the
    // fields every wizard writes.
    bool collorOnly = false;
};

// What tells the three wizards apart besides their months.
struct ConfiguredVariant {
    const char* monthTable; // "mes.tab", "mes2.tab", "mes3.tab"
    const char* backupFile; // "temp3.back", ...
    const char* extension;  // "e20", "ex20", "ex21"
    const char* fileFilter; // "Quorvel (*.e20)|*.E20", ...
    const char* reportFile; // "federal.html" or "federal2.html"
    // "Próximo" empties the remuneratory-interest fields (the first wizard only).
    bool emptiesRemuneratoryInterest;
    // The fee field is read with the limited conversion (variant A) instead of the plain one.
    bool feeLimitedConversion;
};

// The figures the last report printed below its tables, as printed.
struct ConfiguredReportTotals {
    std::string currency;         // the update month's currency ("R$")
    std::string updated;          // "Valor atualizado até"
    std::string moratoryInterest; // the moratory interest added to it ("0,00" without)
    std::string total;            // "VALOR CORRIGIDO"
    std::string fee;              // "Valor dos Honorários"; empty without fees
};

class ConfiguredWizard : public Window {
public:
    ConfiguredWizard(WindowContext& context, std::string caption, ConfiguredVariant variant,
                     const char* cjcCaption);

    // Pages, by index (the page tabs are hidden).
    enum Page {
        TabSheet1 = 0,  // "Dados Iniciais"
        TabSheet2 = 1,  // "Opções de Cálculo"
        TabSheet3 = 2,  // "JSI"
        TabSheet4 = 3,  // "JCM"
        TabSheet5 = 4,  // "Saldo Anterior"
        TabSheet6 = 5,  // "Saldo Posterior"
        TabSheet7 = 6,  // "Juros Renumeratórios": never shown
        TabSheet8 = 7,  // "Juros Moratórios"
        TabSheet9 = 8,  // "Honorários"
        TabSheet10 = 9, // the final page
    };
    static constexpr int kLastPage = TabSheet10;
    // Columns of the month table.
    static constexpr int kMonthTableColumns = 8;

    // The page counter: the index of the page shown.
    int pageIndex = TabSheet1;

    // --- Page 0 "Dados Iniciais" ---
    Edit Enome;
    Edit Ebanco;
    Edit Eagencia;
    Edit Econta;
    Edit Edia{"01"};
    MaskEdit Dateate;
    // "Tabela atualizada até: " + the last month of the month table.
    std::string Label47 = "00/00/0000";

    // --- Page 1 "Opções de Cálculo" ---
    RadioButton Rjsi{"Juros e Seguro Inflação", "opcao", true};
    RadioButton Rjcm{"Juros e Correção Monetária (JCM)", "opcao", false};
    RadioButton Rsaldoant{"Estimativa Saldo Anterior", "opcao", false};
    RadioButton Rsaldopost{"Estimativa Saldo Posterior", "opcao", false};
    CheckBox Cjm{"Juros Moratórios", false};
    CheckBox Chonorarios{"Honorários", false};
    CheckBox Cjc;

    // --- Page 6 "Juros Renumeratórios" (never shown; only carried in the files) ---
    MaskEdit Datejurcompinicial;
    MaskEdit Datejurcompfinal;
    Edit Ejurcomp{"0,00"};

    // --- Page 7 "Juros Moratórios" ---
    MaskEdit Datejurmorinicial;
    MaskEdit Datejurmorfinal;
    Edit Ejurmor{"0,00"}; // the monthly rate in percent

    // --- Page 8 "Honorários" ---
    RadioButton Rhonporcentagem{"Aplicar como porcentagem sobre o cálculo", "honorarios", true};
    RadioButton Rhonvalor{"Digitarei um valor específico", "honorarios", false};
    Edit Ehonvalor{"0,00"}; // a percentage, or an amount with Rhonvalor

    // --- Page 9 and the hidden page ---
    Grid st{kMonthTableColumns, 2, 0, 1}; // the month grid
    Grid st2;                             // the statement grid
    Button SpeedButton17{"Para Salvar o Cálculo Clique Aqui", true, false};

    // --- Tool bars ---
    Button ToolbarButton971{"Novo"};
    Button SpeedButton18{"Abrir Backup"};
    Button SpeedButton5{"Abrir", true, false};
    Button SpeedButton4{"Fechar"};
    Button SpeedButton1{"Anterior"};
    Button SpeedButton2{"Próximo"};
    Button SpeedButton3{"Finalizar", false};

    const ConfiguredVariant& variant() const { return variant_; }
    const std::vector<CreditMonth>& months() const { return months_; }

    // Checks `radio` and unchecks the other buttons of its group.
    void selectRadio(RadioButton& radio);

    // --- Events ---
    void FormShow();
    void shown() override { FormShow(); }
    // "Próximo": passes over the pages that do not apply; on the final page loads the month
    // table and computes (calculo, back, calcular).
    void SpeedButton2Click();
    // The pages "Próximo" shows, in order, with the options as they are now (the first page
    // included): the step indicator counts them.
    std::vector<int> pagesShown() const;
    // "Anterior".
    void SpeedButton1Click();
    // "Finalizar": the snapshot, the report, the window closed.
    void SpeedButton3Click();
    // "Fechar".
    void SpeedButton4Click();
    // "Novo": the first page and every typed value back to its default (the update date and the
    // options stay).
    void ToolbarButton971Click();
    // "Abrir Backup": the first page, then the backup file read back.
    void SpeedButton18Click();
    // "Abrir" and the main window's "Versões anteriores" item: the first page, then the
    // calculation file read back (when a file was chosen), then the window shown. Throws
    // FileError when the file cannot be read or is damaged; nothing is changed then.
    void abrirarq(const std::optional<std::string>& path);
    // "Para Salvar o Cálculo Clique Aqui": the backup copied to the file askFileName gives.
    void saveCalculation(const std::optional<std::string>& path);
    // The "Ajuda" buttons: the notice "Fevereiro de 1989".
    void Button2Click();

    // Leaving a month field: the other fields of its month derived from it. A field of no
    // credit month does nothing.
    void monthFieldExit(const MoneyEdit& field);
    // Leaving a date field: validadata of its text.
    void dateExit(MaskEdit& field);
    // The fee field's change handler: a money field while Rhonvalor is chosen.
    void EhonvalorChange();

    // A reopened calculation finished without a screen: "Próximo" up to the final page, then
    // "Finalizar". Returns why it stopped short, or nothing when the report was written.
    std::optional<std::string> walkToEndAndFinish();

    // --- The computation ---
    // The typed statement into st2.
    void calculo();
    // The month table computed row by row in st.
    void calcular();
    // Simple interest over the whole months from dta1 to dta2; returns the report explanation
    // and adds the interest to the moratory-interest accumulator.
    std::string jur(const std::string& dta1, const std::string& dta2, const std::string& num,
                    const std::string& jurx, const std::string& cx);
    // The report file.
    void impx();

    // --- The backup and calculation files ---
    // Writes the backup file.
    void back();
    // Reads the backup file back, when there is one. Throws FileError for a damaged file.
    void abrirback();
    // The lines of the file as written (without line ends).
    std::vector<std::string> fileLines();
    // Checks the whole file, then puts its lines into the fields. Throws FileError, changing
    // nothing, when the file is damaged.
    void readFile(const std::string& path);

    long double moratoryInterest() const { return moratoryInterest_; }
    // What the last report printed below its tables.
    const ConfiguredReportTotals& reportTotals() const { return reportTotals_; }

protected:
    // The months in the order of the windows' rows; the derived window fills it.
    std::vector<CreditMonth> months_;
    WindowContext& context_;

    // The credited yields and statement headings (the window's encheind where it has one).
    virtual void loadCreditedYields() {}
    // Runs on "Próximo" before anything else when the first page is shown.
    virtual void leavingFirstPage() {}
    // The credited yield a purge row takes instead of the table's column 3, when the month's
    // yield depends on the account.
    virtual std::optional<std::string> creditedYieldCell(const CreditMonth&) { return {}; }

    // The statement grid's fixed cells.
    void writeStatementHeadings();

private:
    ConfiguredVariant variant_;
    // The month table showing the window loaded into st: showing it again while st is untouched
    // and the file unchanged reads nothing.
    std::optional<LoadedTable> shownTable_;
    long double moratoryInterest_ = 0;
    ConfiguredReportTotals reportTotals_;

    bool loadMonthTable();
    void deriveFromInterest(const CreditMonth& month);
    void deriveFromJcm(const CreditMonth& month);
    void deriveFromBefore(const CreditMonth& month);
    void deriveFromAfter(const CreditMonth& month);
    // Every text line of a calculation file, checked; throws FileError.
    std::vector<std::string> checkedFileLines(const std::string& path) const;
    void applyFileLines(const std::vector<std::string>& lines);
};

// The window base of a configured wizard whose class lists its controls in visit().
template <class Derived> class ConfiguredWizardOf : public ConfiguredWizard {
public:
    using ConfiguredWizard::ConfiguredWizard;
    void acceptControls(ControlVisitor& visitor) override {
        static_cast<Derived*>(this)->visit(visitor);
    }
};

// The largest calculation file the wizards read: a real one is under two kilobytes.
constexpr long long kMaxConfiguredFileBytes = 64 * 1024;

} // namespace quorvel
