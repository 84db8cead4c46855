/*
 * Computes month by month what progressive interest would have added to an FGTS account, and
 * prints, saves and reloads the result. The user types credited amounts in svalores; recalc copies
 * them to sfgts and derives the other columns there, each accumulated value resting on the row
 * above. The report and the backup text read sfgts as it stands, without recalculating. The two
 * grids must therefore keep the same rows, which loading a table or a saved file restores.
 */
#include "fgts/fgts_progressive_interest.h"

#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/row_text.h"
#include "fgts/fgts_grid_shapes.h"
#include "fgts/fgts_progressive_debt_statement.h"
#include "report/report_skeleton.h"
#include "report/wanted_debt_statement.h"
#include "shell/backup_file.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

#include <cmath>

namespace quorvel {

namespace {

// The reflexes of the IPC purges of January 1989 and April 1990 on the accumulated difference.
constexpr long double kReflexVerao = 1.208083L;
constexpr long double kReflexCollor = 0.455047L;

std::string money(long double value) {
    return formatfloatx(kMoney, value);
}

// A floating-point division by zero would give an infinity or NaN that spreads down the table, so
// it is raised as a conversion error instead.
long double divide(long double a, long double b) {
    if (b == 0)
        throw ConversionError("Divisão de ponto flutuante por zero");
    return a / b;
}

} // namespace

// The label must match exactly; any other month gives 1 and leaves amounts unchanged. The debt
// statement converts with these same divisors, and the report prints them as fixed text in
// Button4Click, so a change here has to be made there too.
long double FgtsProgressiveInterest::currencyDivisor(const std::string& month) {
    if (month == "mar/86" || month == "mar/89" || month == "ago/93")
        return 1000;
    if (month == "jul/94")
        return 2750;
    return 1;
}

FgtsProgressiveInterest::FgtsProgressiveInterest(WindowContext& context)
    : WindowOf("Cálculo de Diferenças dos Juros Progressivos no FGTS"), context_(context) {}

std::optional<std::string> FgtsProgressiveInterest::damagedGrid(std::string_view grid,
                                                                long long columns) const {
    // The false flag demands the exact width: svalores holds just the month label and the typed
    // amount.
    static const FgtsGridShape shapes[] = {{"sfgts", kColumns, false}, {"svalores", 2, false}};
    return damagedFgtsGrid(shapes, grid, columns);
}

void FgtsProgressiveInterest::svaloresSelectCell(int col, int row) {
    selectedCol = col;
    selectedRow = row;
}

// One amount changes the accumulated value of later months too, so the whole table is recalculated
// rather than this row.
void FgtsProgressiveInterest::svaloresSetEditText(int col, int row, const std::string& text) {
    svalores.setCell(col, row, text);
    recalc();
    sfgtsRow = row;
}

// Rows run downwards because each one reads the accumulated value just written above it. Amounts
// pass through the cells as text, so the cells are the only state between passes.
void FgtsProgressiveInterest::recalc() {
    Grid& g = sfgts;
    const auto has = [&g](int col, int row) { return checkinteiro(g.cell(col, row)); };
    const auto value = [&g](int col, int row) { return RemovePontoPlain(g.cell(col, row)); };
    // Writes an amount and gives it back as the next step reads it from the cell: rounded to the
    // cents of "#,##0.00".
    const auto put = [&g](int col, int row, long double amount) {
        // Reading back the cell makes later steps use the printed figure: 33.333 is carried on as
        // 33.33, so the columns agree with one another when checked by hand.
        g.setCell(col, row, money(amount));
        return RemovePontoPlain(g.cell(col, row));
    };
    // A cell this pass did not write keeps what it held, and the steps after it read that.
    struct Amount {
        bool present;
        long double value;
    };
    // A cell without a digit comes back as absent, which is different from a zero typed or
    // computed.
    const auto kept = [&](int col, int row) {
        return has(col, row) ? Amount{true, value(col, row)} : Amount{false, 0};
    };
    for (int r = 1; r < g.rowCount(); ++r) {
        const std::string& typed = svalores.cell(1, r);
        // The text is copied even when blank. A row without a digit is then skipped, its other
        // columns staying as they were.
        g.setCell(kCredited, r, typed);
        if (!checkinteiro(typed))
            continue;
        const long double a = put(kCredited, r, RemovePontoPlain(typed));
        // d: the rightmost of the three rate columns that holds a digit.
        Amount d{false, 0};
        for (int k = kRate1; k <= kRate3; ++k)
            if (has(k, r))
                d = {true, value(k, r)};

        // With a = 100.00, b = 0.5 and d = 0.6, c is 200.00, e is 120.00 and f is 20.00.
        const Amount c = has(kBankRate, r)
                             ? Amount{true, put(kBase, r, divide(a, value(kBankRate, r)))}
                             : kept(kBase, r);
        const Amount e =
            c.present && d.present ? Amount{true, put(kDue, r, c.value * d.value)} : kept(kDue, r);
        const Amount f =
            e.present ? Amount{true, put(kDifference, r, e.value - a)} : kept(kDifference, r);
        const Amount above = kept(kAccumulated, r - 1);
        Amount yield = above.present && d.present
                           ? Amount{true, put(kYield, r, above.value * d.value)}
                           : kept(kYield, r);
        // The reflex replaces the ordinary yield of these two months. On 100.00 accumulated,
        // mar/89 yields 120.81 and mai/90 yields 45.50.
        if (Cipc89_90.checked) {
            const std::string& month = g.cell(kMonth, r);
            if (month == "mar/89")
                yield = {true, put(kYield, r, above.value * kReflexVerao)};
            else if (month == "mai/90")
                yield = {true, put(kYield, r, above.value * kReflexCollor)};
        }
        if (f.present && yield.present) {
            // The old balance and its yield are converted, while this month's difference is added
            // undivided. In mar/89, 1000.00 above, a yield of 200.00 and a difference of 5.00 give
            // 1200 / 1000 + 5 = 6.20.
            const long double carried =
                (above.value + yield.value) / currencyDivisor(g.cell(kMonth, r));
            put(kAccumulated, r, carried + f.value);
        }
    }
}

void FgtsProgressiveInterest::Button1Click() {
    Memo1.lines.clear();
    const std::string path = context_.dataPath(kTable);
    if (!fileExists(path))
        return;
    // Both grids are filled from the same bytes, so their rows line up; svalores then drops all
    // but its first two columns.
    const std::string bytes = readFileBytes(path);
    loadGridFromBytes(bytes, sfgts);
    loadGridFromBytes(bytes, svalores);
    svalores.setColCount(2);
}

void FgtsProgressiveInterest::Button6Click() {
    const int r = selectedRow;
    if (r < svalores.rowCount()) {
        // The amount above is repeated only when the row above has a digit in its label. The
        // selection then moves down, so repeated clicks fill the column until the last row.
        if (r >= 1 && checkinteiro(svalores.cell(0, r - 1)))
            svalores.setCell(1, r, svalores.cell(1, r - 1));
        sfgtsRow = r;
        recalc();
        selectedRow = r + 1;
    }
}

void FgtsProgressiveInterest::Button3Click() {
    Workspace& ws = context_.mainWindow;
    ws.opx = std::string(name());
    // The qualifier is needed: the member salvarx, which takes no arguments, would otherwise hide
    // the free function.
    quorvel::salvarx(ws, name());
    if (ws.SsalvarClick)
        ws.SsalvarClick();
}

// Saves first, then builds the HTML from the cells as they stand, hands it over and hides the
// window. An exception on the way leaves the window open.
void FgtsProgressiveInterest::Button4Click() {
    Workspace& ws = context_.mainWindow;
    quorvel::salvarx(ws, name());

    const ReportFont font = reportFont(ws);
    const std::string span =
        "<span style=\"font-size:" + font.size + ".0pt;font-family:" + font.family + "\">";
    ReportDocument doc;
    doc.add("<html><head>\r\n<title>Diferenças dos Juros Progressivos no FGTS</title>\r\n</head>");
    doc.add("<body>");
    doc.add(span);
    for (const std::string& line : Memo1.lines)
        doc.add("<tr><td><div align=Justify><p><b>" + line + "</b></p></div></td></tr>");
    doc.add("</spam>");
    doc.add("<body>\r\n<table border =0 span style=\"font-size:" + font.size +
            ".0pt;font-family:" + font.family + "\">" + "\r\n");

    std::string total;
    const int printedRows = printedRowCount();
    for (int r = 0; r < printedRows; ++r) {
        const bool heading = r == 0;
        std::string row = "<tr>\r\n";
        row.reserve(64 * static_cast<std::size_t>(sfgts.colCount()));
        for (int c = 0; c < sfgts.colCount(); ++c) {
            row += heading ? "<td><div align=Right><b>" : "<td><div align=Right>";
            row += sfgts.cell(c, r);
            row += heading ? "</b></div></td>" : "</div></td>";
        }
        doc.add(std::move(row));
        doc.add("</tr>");
        // Each month row overwrites the total, so the last printed month is the one shown below
        // the table.
        if (r >= 2)
            total = sfgts.cell(kMonth, r) + " = " + sfgts.cell(kTotalLabel, r) + " " +
                    sfgts.cell(kAccumulated, r);
    }
    doc.add("</table>");
    doc.add("<BR><B>VALOR TOTAL DEVIDO EM: " + total + "</B></BR>");
    doc.add("<BR></BR>");
    for (const char* line :
         {"<BR><B>SISTEMÁTICA DO CÁLCULO:</B></BR>", "<BR><B>Coluna c</B> = a ÷ b</BR>",
          "<BR><B>Coluna e</B> = c x d</BR>", "<BR><B>Coluna f</B> = e - a</BR>",
          "<BR><B>Coluna g</B> = h(valor anterior) x d</BR>",
          "<BR><B>Coluna h</B> = h(valor anterior)+ f + g</BR>",
          "<BR><B>CONVERSÃO DE MOEDA</B></BR>", "<BR><B>mar/86:</B> ÷ 1000</BR>",
          "<BR><B>mar/89:</B> ÷ 1000</BR>", "<BR><B>mar/90:</B> ÷ 1</BR>",
          "<BR><B>ago/93:</B> ÷ 1000</BR>", "<BR><B>jul/94:</B> ÷ 2750</BR>"})
        doc.add(line);
    doc.add("<p>&nbsp;</p>");
    doc.add("</body></html>");
    addWantedDebtStatement(doc, context_, kTable, font,
                           [this] { return fgtsProgressiveDebtStatement(*this); });
    handOverReport(ws, kReportFile, doc);
    context_.ui.hideWindow(name());
}

// A chosen month found in row 5 gives 6, counting rows 0 to 5. The debt statement takes its last
// row from here as well, which keeps it in step with the printed table.
int FgtsProgressiveInterest::printedRowCount() const {
    // The table stops after the chosen month.
    for (int r = 2; r < sfgts.rowCount(); ++r)
        for (int c = 0; c < sfgts.colCount(); ++c)
            if (sfgts.cell(c, r - 1) == ComboBox1.text)
                return r;
    // Without a match the whole table is printed.
    return sfgts.rowCount();
}

void FgtsProgressiveInterest::Button5Click() {
    context_.ui.hideWindow(name());
}

// Only conversion errors become text; other exceptions pass to the caller. Nothing returned means
// the report was finished.
std::optional<std::string> FgtsProgressiveInterest::walkToEndAndFinish() {
    try {
        Button4Click();
    } catch (const ConversionError& error) {
        return std::string("erro de conversão: ") + error.what();
    }
    return std::nullopt;
}

// The order of these lines is the file format, and Button2Click reads them back in the same order.
// The row count precedes the rows because it tells the reader how many to take.
std::string FgtsProgressiveInterest::calculationFileText() const {
    std::string text;
    const auto add = [&](const std::string& line) { text += line + "\r\n"; };
    add("Vers 1.3");
    add(ComboBox1.text);
    add(toRowText(Memo1.lines));
    add(Cipc89_90.checked ? "sim" : "nao");
    add(std::to_string(sfgts.rowCount()));
    for (int r = 0; r < sfgts.rowCount(); ++r)
        add(toRowText(sfgts.row(r)));
    return text;
}

void FgtsProgressiveInterest::salvarx() {
    writeBackupFile(context_.mainWindow, context_.dataPath(kBackupFile),
                    [this] { return calculationFileText(); });
}

void FgtsProgressiveInterest::Button2Click(const std::string& path) {
    const std::vector<std::string> lines = splitLines(cp1252ToUtf8(readFileBytes(path)));
    // An empty file or an unknown version line leaves the window unchanged, without a message.
    if (lines.empty() || (lines[0] != "Vers 1.2" && lines[0] != "Vers 1.3"))
        return;
    const bool v13 = lines[0] == "Vers 1.3";
    std::size_t at = 1;
    const auto nextLine = [&]() -> const std::string& {
        if (at >= lines.size())
            throw FileError("Fim de arquivo inesperado: " + path);
        return lines[at++];
    };
    // Everything is read before anything is changed, so a file cut short leaves the window as
    // it was.
    const std::string month = nextLine();
    const std::vector<std::string> header = fromRowText(nextLine());
    // Vers 1.2 has no line for the reflexes, so the current choice is kept for such files.
    bool reflexes = Cipc89_90.checked;
    if (v13)
        reflexes = nextLine() == "sim";
    const std::string count = nextLine();
    // The rows are restored into a copy. If the count has no digit, the copy keeps its present
    // number of rows.
    Grid table = sfgts;
    if (checkinteiro(count)) {
        const long double rows = std::trunc(RemovePontoPlain(count));
        // The range is tested before the cast to int and the resize, so a damaged count cannot ask
        // for a huge grid; 0 and 100000 are both accepted.
        if (rows < 0 || rows > 100000)
            throw FileError("Número de linhas inválido em " + path);
        table.setRowCount(static_cast<int>(rows));
    }
    for (int r = 0; r < table.rowCount(); ++r)
        restoreSavedRow(table, r, nextLine());

    ComboBox1.text = month;
    Memo1.lines = header;
    Cipc89_90.checked = reflexes;
    sfgts = std::move(table);
    // The typed amounts are refreshed along with the table, because recalc copies svalores over
    // the credited column and would otherwise bring the earlier amounts back.
    if (svalores.rowCount() != sfgts.rowCount())
        svalores.setRowCount(sfgts.rowCount());
    for (int r = 0; r < sfgts.rowCount(); ++r) {
        svalores.setCell(0, r, sfgts.cell(0, r));
        svalores.setCell(1, r, sfgts.cell(1, r));
    }
}

} // namespace quorvel
