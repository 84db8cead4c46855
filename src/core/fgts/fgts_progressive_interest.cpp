#include "fgts/fgts_progressive_interest.h"

#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/row_text.h"
#include "report/report_skeleton.h"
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

long double divide(long double a, long double b) {
    if (b == 0)
        throw ConversionError("Divisão de ponto flutuante por zero");
    return a / b;
}

// The currency changes applied to the amount carried from earlier months.
long double currencyDivisor(const std::string& month) {
    if (month == "mar/86" || month == "mar/89" || month == "ago/93")
        return 1000;
    if (month == "jul/94")
        return 2750;
    return 1;
}

} // namespace

FgtsProgressiveInterest::FgtsProgressiveInterest(WindowContext& context)
    : WindowOf("Cálculo de Diferenças dos Juros Progressivos no FGTS"), context_(context) {}

void FgtsProgressiveInterest::svaloresSelectCell(int col, int row) {
    selectedCol = col;
    selectedRow = row;
}

void FgtsProgressiveInterest::svaloresSetEditText(int col, int row, const std::string& text) {
    svalores.setCell(col, row, text);
    recalc();
    sfgtsRow = row;
}

void FgtsProgressiveInterest::recalc() {
    Grid& g = sfgts;
    const auto has = [&g](int col, int row) { return checkinteiro(g.cell(col, row)); };
    const auto value = [&g](int col, int row) { return RemovePontoPlain(g.cell(col, row)); };
    for (int r = 1; r < g.rowCount(); ++r) {
        g.setCell(kCredited, r, svalores.cell(1, r));
        if (!has(kCredited, r))
            continue;
        g.setCell(kCredited, r, money(value(kCredited, r)));
        if (has(kCredited, r) && has(kBankRate, r))
            g.setCell(kBase, r, money(divide(value(kCredited, r), value(kBankRate, r))));
        if (has(kBase, r))
            for (int k = kRate1; k <= kRate3; ++k)
                if (has(k, r))
                    g.setCell(kDue, r, money(value(kBase, r) * value(k, r)));
        if (has(kDue, r) && has(kCredited, r))
            g.setCell(kDifference, r, money(value(kDue, r) - value(kCredited, r)));
        const bool carried = has(kAccumulated, r - 1);
        long double h = carried ? value(kAccumulated, r - 1) : 0;
        if (carried)
            for (int k = kRate1; k <= kRate3; ++k)
                if (has(k, r))
                    g.setCell(kYield, r, money(value(kAccumulated, r - 1) * value(k, r)));
        if (Cipc89_90.checked) {
            const std::string& month = g.cell(kMonth, r);
            if (month == "mar/89")
                g.setCell(kYield, r, money(value(kAccumulated, r - 1) * kReflexVerao));
            else if (month == "mai/90")
                g.setCell(kYield, r, money(value(kAccumulated, r - 1) * kReflexCollor));
        }
        if (has(kDifference, r) && has(kYield, r)) {
            h += value(kYield, r);
            h /= currencyDivisor(g.cell(kMonth, r));
            g.setCell(kAccumulated, r, money(h + value(kDifference, r)));
        }
    }
}

void FgtsProgressiveInterest::Button1Click() {
    Memo1.lines.clear();
    const std::string path = context_.dataPath(kTable);
    if (!fileExists(path))
        return;
    const std::string bytes = readFileBytes(path);
    loadGridFromBytes(bytes, sfgts);
    loadGridFromBytes(bytes, svalores);
    svalores.setColCount(2);
}

void FgtsProgressiveInterest::Button6Click() {
    const int r = selectedRow;
    if (r < svalores.rowCount()) {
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
    quorvel::salvarx(ws, name());
    if (ws.SsalvarClick)
        ws.SsalvarClick();
}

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
    for (int r = 0; r < sfgts.rowCount(); ++r) {
        // The table stops after the chosen month.
        if (r >= 2) {
            bool chosen = false;
            for (int c = 0; c < sfgts.colCount() && !chosen; ++c)
                chosen = sfgts.cell(c, r - 1) == ComboBox1.text;
            if (chosen)
                break;
        }
        std::string row = "<tr>\r\n";
        for (int c = 0; c < sfgts.colCount(); ++c)
            row += r == 0 ? "<td><div align=Right><b>" + sfgts.cell(c, r) + "</b></div></td>"
                          : "<td><div align=Right>" + sfgts.cell(c, r) + "</div></td>";
        doc.add(std::move(row));
        doc.add("</tr>");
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
    handOverReport(ws, kReportFile, doc);
    context_.ui.hideWindow(name());
}

void FgtsProgressiveInterest::Button5Click() {
    context_.ui.hideWindow(name());
}

std::optional<std::string> FgtsProgressiveInterest::walkToEndAndFinish() {
    try {
        Button4Click();
    } catch (const ConversionError& error) {
        return std::string("erro de conversão: ") + error.what();
    }
    return std::nullopt;
}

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
    writeFileAtomic(context_.dataPath(kBackupFile), utf8ToCp1252(calculationFileText()));
}

void FgtsProgressiveInterest::Button2Click(const std::string& path) {
    const std::vector<std::string> lines = splitLines(cp1252ToUtf8(readFileBytes(path)));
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
    bool reflexes = Cipc89_90.checked;
    if (v13)
        reflexes = nextLine() == "sim";
    const std::string count = nextLine();
    Grid table = sfgts;
    if (checkinteiro(count)) {
        const long double rows = std::trunc(RemovePontoPlain(count));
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
    if (svalores.rowCount() != sfgts.rowCount())
        svalores.setRowCount(sfgts.rowCount());
    for (int r = 0; r < sfgts.rowCount(); ++r) {
        svalores.setCell(0, r, sfgts.cell(0, r));
        svalores.setCell(1, r, sfgts.cell(1, r));
    }
}

} // namespace quorvel
