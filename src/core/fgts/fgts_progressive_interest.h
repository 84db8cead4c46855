#pragma once
// "Cálculo de Diferenças dos Juros Progressivos no FGTS": the FGTS progressive-interest
// calculator. Its month table comes from fgtsjuros.tab, loaded at start into both grids; the
// user types the JAM each month's statement shows and every row is recomputed at once.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvel {

class FgtsProgressiveInterest : public WindowOf<FgtsProgressiveInterest> {
public:
    explicit FgtsProgressiveInterest(WindowContext& context);

    static constexpr const char* kTable = "fgtsjuros.tab";
    static constexpr const char* kBackupFile = "temp_jfgts.back";
    static constexpr const char* kReportFile = "jfgts.html";

    // Columns of sfgts (the report's legend letters in brackets).
    enum Column {
        kMonth = 0,        // "mar/86"
        kCredited = 1,     // a: the JAM credited, as typed in svalores
        kBankRate = 2,     // b
        kBase = 3,         // c = a / b
        kRate1 = 4,        // d: the rightmost of columns 4, 5, 6 holding a digit
        kRate2 = 5,        //
        kRate3 = 6,        //
        kDue = 7,          // e = c x d
        kDifference = 8,   // f = e - a
        kYield = 9,        // g = h of the row above x d
        kAccumulated = 10, // h
        kTotalLabel = 11,  // put before the amount in the total line
    };
    static constexpr int kColumns = 12;

    Memo Memo1; // report header ("Cabeçalho")
    Button Button1{"Novo"};
    Button Button2{"Abrir", true, false};
    Button Button3{"Salvar"};
    Button Button6{"Repetir"};
    Button Button4{"Finalizar"};
    Button Button5{"Fechar"};
    // "Cálcular até:": the month up to which the report runs.
    ComboText ComboBox1;
    CheckBox Cipc89_90{"Calcular com reflexos dos expurgos do IPC de 01/89 e 04/90", false, true,
                       true};
    // Rows 0 and 1 are headers; every later row is one credit month. The user types column 1.
    Grid svalores{2, 3, 0, 2};
    Grid sfgts{kColumns, 3, 0, 2};

    // The last cell selected in svalores ("Repetir" uses the row) and the row selected in sfgts.
    int selectedCol = 1;
    int selectedRow = 1;
    int sfgtsRow = 1;

    template <class V> void visit(V&& v) {
        v("Memo1", Memo1);
        v("Button1", Button1);
        v("Button2", Button2);
        v("Button3", Button3);
        v("Button6", Button6);
        v("Button4", Button4);
        v("Button5", Button5);
        v("ComboBox1", ComboBox1);
        v("Cipc89_90", Cipc89_90);
        v("svalores", svalores);
        v("sfgts", sfgts);
    }

    // The table keeps its twelve columns and the typed values their two.
    std::optional<std::string> damagedGrid(std::string_view grid, long long columns) const override;

    // --- Events ---
    void svaloresSelectCell(int col, int row);
    // A typed value: the cell takes the text, every row is recomputed, the row is selected in
    // sfgts too.
    void svaloresSetEditText(int col, int row, const std::string& text);
    // "Novo": the header emptied, both grids reloaded from fgtsjuros.tab when it exists.
    void Button1Click();
    // "Repetir": copies the month above into the remembered row, then moves one row down.
    void Button6Click();
    // "Salvar": `opx` becomes this window's name, the snapshot is composed and the main window's
    // save command runs.
    void Button3Click();
    // "Finalizar": the report, then the window closes.
    void Button4Click();
    // "Fechar".
    void Button5Click();
    // "Abrir" (invisible): reads a ".jfgts" calculation file. Throws FileError or
    // ConversionError for a file that does not read; the window keeps its state then.
    void Button2Click(const std::string& path);
    // A reopened calculation finished without a screen: "Finalizar" as the button does; the
    // failure text when the month table is missing.
    std::optional<std::string> walkToEndAndFinish();

    // The currency change of a month ("mar/89"): what the amount carried from the month before
    // is divided by (1 when there is none).
    static long double currencyDivisor(const std::string& month);
    // The rows the report prints, the two headings included: up to the month "Cálcular até"
    // chose, or every row.
    int printedRowCount() const;

    // Recomputes every row from the typed values.
    void recalc();
    // Writes the calculation file (version 1.3) to temp_jfgts.back. Throws FileError.
    void salvarx();
    // The calculation file, version 1.3.
    std::string calculationFileText() const;

private:
    WindowContext& context_;
};

} // namespace quorvel
