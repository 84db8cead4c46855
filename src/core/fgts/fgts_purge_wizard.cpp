/*
 * Leads the user through a paged form, computes what two monetary plans left owing on an account
 * and writes an HTML report. SpeedButton2Click and SpeedButton1Click move step and pageIndex
 * together, jumping over pages whose box is unticked. In balance mode, going forward from
 * TabSheet5 loads the month table and mesx compounds it; in yield mode the figures wait for
 * BfimClick, where fillSheet builds planilha. Both calculations read amounts back from grid cells,
 * so totals agree with the printed figures. backupText and readBackup share one fixed line order
 * and must change together.
 */
#include "fgts/fgts_purge_wizard.h"

#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/grid_ops.h"
#include "fgts/fgts_grid_shapes.h"
#include "fgts/fgts_month_table.h"
#include "fgts/fgts_purge_debt_statement.h"
#include "report/report_skeleton.h"
#include "report/wanted_debt_statement.h"
#include "shell/backup_file.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

#include <algorithm>

namespace quorvel {

namespace {

// The correction factor is read back from its cell, so these six decimals limit the precision of
// the corrected value and not just its look.
constexpr const char* kFactorPattern = "#,##0.000000";

// fgts.tab columns.
constexpr int kIndexMonth = 0;
// JR3 selects this column in devolvevalor; otherwise the next one is read.
constexpr int kIndexJam3 = 6;
constexpr int kIndexJam6 = 7;
constexpr int kIndexCurrency = 8;

std::string money(long double value) {
    return formatfloatx(kMoney, value);
}

// The flag lambda in readBackup accepts exactly "true"; other text there reads as false.
std::string boolText(bool value) {
    return value ? "true" : "false";
}

// A division whose divisor is zero abandons the event, as the run-time error did.
long double divide(long double a, long double b) {
    // The exception leaves the handler before anything is printed; walkToEndAndFinish turns it
    // into a message.
    if (b == 0)
        throw ConversionError("Divisão de ponto flutuante por zero");
    return a / b;
}

// The opening both reports share.
void addOpening(ReportDocument& doc, const ReportFont& font, const Memo& header) {
    // Leaves the body and the span open; imp and impmes close them after their tables.
    doc.add("<html><head>\r\n<title>Cálculos dos Expurgos da Poupança</title>\r\n</head>");
    doc.add("<body><span style=\"font-size:" + font.size + ".0pt;font-family:" + font.family +
            "\" align= Justify>");
    doc.add("<p>");
    for (const std::string& line : header.lines)
        doc.add("<p>" + line + "</p>");
    doc.add("</p>");
}

// Cell text goes in as it stands, which lets the bold tags stored in the grids act as markup.
void addGridTable(ReportDocument& doc, const ReportFont& font, const Grid& grid) {
    doc.add("<body>\r\n<table border =0 align=\"center\" style=\"font-size:" + font.size +
            ".0pt;font-family:" + font.family + "\">" + "\r\n");
    for (int r = 0; r < grid.rowCount(); ++r) {
        std::string row = "<tr>\r\n";
        // Room for the whole row is set aside once, so the appends below seldom need to
        // reallocate.
        row.reserve(static_cast<std::size_t>(grid.colCount()) * kTableCellRoom);
        for (int c = 0; c < grid.colCount(); ++c) {
            row += "<td><div align=Right>";
            row += grid.cell(c, r);
            row += "</div></td>";
        }
        doc.add(std::move(row));
        doc.add("</tr>");
    }
    doc.add("<body>\r\n</table>\r\n");
}

} // namespace

FgtsPurgeWizard::FgtsPurgeWizard(WindowContext& context)
    : WindowOf("Expurgos FGTS"), context_(context) {
    // Makes the two captions match the initial state of Rsaldo before the first page is seen.
    setLabels();
}

std::optional<std::string> FgtsPurgeWizard::damagedGrid(std::string_view grid,
                                                        long long columns) const {
    // The widths follow what the calculations write: fillSheet uses columns 0 to 6, mesx widens
    // mes to kMesCollor + 1, and Sfimes is a label and an amount.
    static const FgtsGridShape shapes[] = {
        {"planilha", 7, false}, {"mes", kMesCollor + 1, true}, {"Sfimes", 2, false}};
    return damagedFgtsGrid(shapes, grid, columns);
}

void FgtsPurgeWizard::selectRadio(RadioButton& radio) {
    // Only buttons of the same group are cleared, so a choice in the other group survives. The
    // chosen button may be cleared here too, which is why it is set after the loop.
    for (RadioButton* r : {&Rsaldo, &Rrendimento, &JR3, &JR6})
        if (r->group == radio.group)
            r->checked = false;
    radio.checked = true;
}

// Rsaldo changes what the same two input fields mean: a balance in one mode, a credited yield in
// the other. SpeedButton2Click calls this again so the captions follow a changed choice.
void FgtsPurgeWizard::setLabels() {
    if (Rsaldo.checked) {
        Label7 = "Valor - Extrato FGTS - Dezembro de 1988";
        Label8 = "Valor - Extrato FGTS - Abril de 1990";
    } else {
        Label7 = "Rendimento - Extrato FGTS - Março de 1989\nValor do rendimento creditado";
        Label8 = "Rendimento - Extrato FGTS - Maio de 1990\nValor do rendimento creditado";
    }
}

// Row 0 is written just here; fillSheet clears from row 1 down, so the headings last through
// recalculations.
void FgtsPurgeWizard::FormShow() {
    pageIndex = TabSheet1;
    step = 0;
    static const char* const headers[] = {"<b>Data</b>",
                                          "<b>Valor original(rendimento)</b>",
                                          "<b>Diferença</b>",
                                          "<b>Valor da JAM</b>",
                                          "<b>Valor Corrigido</b>",
                                          "<b>Juros</b>",
                                          "<b>Total</b>"};
    for (int c = 0; c < 7; ++c)
        planilha.setCell(c, 0, headers[c]);
}

void FgtsPurgeWizard::DatainiExit() {
    Dataini.text = validadata(Dataini.text);
}

void FgtsPurgeWizard::DatajurosExit() {
    Datajuros.text = validadata(Datajuros.text);
}

// Applies the date check of the current page before a button handler uses the field, whether or
// not the field has lost focus.
void FgtsPurgeWizard::endEdit() {
    if (pageIndex == TabSheet1)
        DatainiExit();
    else if (pageIndex == TabSheet2)
        DatajurosExit();
}

// Moves forward one shown page, refusing while the date of the current step is not filled in.
void FgtsPurgeWizard::SpeedButton2Click() {
    endEdit();
    if (step == 0 && !checkinteiro(Dataini.text)) {
        context_.ui.message("Preencha a data de atualização");
        return;
    }
    if (step == 1 && !checkinteiro(Datajuros.text)) {
        context_.ui.message("Preencha a Data de início  - juros de mora");
        return;
    }
    // mesx must start from a freshly loaded table: it removes rows, overwrites the plan columns
    // and wraps the headings in bold tags, so a second pass over its own result would wrap them
    // again. A failed load keeps the user on this page.
    if (pageIndex == TabSheet5 && Rsaldo.checked) {
        if (!loadMonthTable())
            return;
        mesx();
    }
    if (step < kLastStep)
        ++step;
    // The three tests run in ascending order so that skips chain: from step 0 with all three boxes
    // unticked, step goes 1, 2, 3, 4 in one click. In another order a hidden page could be shown.
    if (step == 1 && !Cjuros.checked)
        ++step;
    if (step == 2 && !Chonorarios.checked)
        ++step;
    if (step == 3 && !Ccustas.checked)
        ++step;
    pageIndex = step;
    // BfimClick does nothing until this page has been reached; backToStart locks it again.
    if (step == TabSheet5)
        Bfim.enabled = true;
    setLabels();
}

bool FgtsPurgeWizard::loadMonthTable() {
    const char* name = JR3.checked ? kMonthTable3 : kMonthTable6;
    const std::string table = context_.dataPath(name);
    if (!fileExists(table)) {
        context_.ui.message("A tabela " + std::string(name) +
                            " não foi encontrada, atualize os índices");
        return false;
    }
    // The file is read into a separate grid and moved into mes only once accepted, so a rejected
    // table leaves the previous one in place.
    Grid loaded(mes.colCount(), 2, 0, 1);
    LoadFromFile(table, loaded);
    // The raw bytes are read as well because the grid does not tell whether the last line was
    // terminated. An empty file counts as unterminated.
    const std::string bytes = readFileBytes(table);
    const bool wholeLastLine = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
    if (const std::optional<std::string> problem =
            fgtsMonthTableProblem(loaded, name, wholeLastLine, Dataini.text)) {
        context_.ui.message(*problem);
        return false;
    }
    mes = std::move(loaded);
    return true;
}

// Gives the pages in the order SpeedButton2Click visits them with the present ticks. With Ccustas
// alone ticked that is TabSheet1, TabSheet4, TabSheet5 and kLastStep, so the two methods must
// agree on which box governs which page.
std::vector<int> FgtsPurgeWizard::pagesShown() const {
    std::vector<int> pages{TabSheet1};
    for (const auto& [shown, page] :
         {std::pair{Cjuros.checked, int(TabSheet2)}, std::pair{Chonorarios.checked, int(TabSheet3)},
          std::pair{Ccustas.checked, int(TabSheet4)}})
        if (shown)
            pages.push_back(page);
    pages.push_back(TabSheet5);
    pages.push_back(kLastStep);
    return pages;
}

void FgtsPurgeWizard::SpeedButton1Click() {
    endEdit();
    if (step > 0)
        --step;
    // The mirror of the forward skips, tested in descending order so they chain: from step 4 with
    // nothing ticked, one click goes 3, 2, 1, 0.
    if (step == 3 && !Ccustas.checked)
        --step;
    if (step == 2 && !Chonorarios.checked)
        --step;
    if (step == 1 && !Cjuros.checked)
        --step;
    pageIndex = step;
}

std::optional<std::string> FgtsPurgeWizard::walkToEndAndFinish() {
    // The launcher said so already; without the JAM index there is nothing to correct with.
    if (!fileExists(context_.dataPath(kIndexTable)))
        return std::string("A tabela não foi encontrada, atualize os índices");
    try {
        // Each click must raise step. When one is refused, for a missing date or an unusable month
        // table, the loop would otherwise repeat the same message for ever.
        while (step < kLastStep) {
            const int before = step;
            SpeedButton2Click();
            if (step <= before)
                return "o assistente não avançou da página " + std::to_string(before) +
                       "; o cálculo não foi refeito.";
        }
        // Passing TabSheet5 on the way has enabled Bfim, without which this call would return at
        // once. Only ConversionError becomes a text here; a FileError goes on to the caller.
        BfimClick();
    } catch (const ConversionError& error) {
        return "erro de conversão na página " + std::to_string(pageIndex) +
               " do assistente: " + error.what();
    }
    return std::nullopt;
}

// Takes the first index month that begins on or after the date, so the rows must be in ascending
// order. 01/03/1989 finds March itself, while 15/03/2005 passes over March and takes April. Past
// the end the result is 0, which divide rejects when it is the divisor.
long double FgtsPurgeWizard::devolvevalor(double dta) const {
    const Grid& index = context_.indice;
    const int column = JR3.checked ? kIndexJam3 : kIndexJam6;
    for (int r = 1; r < index.rowCount(); ++r) {
        const std::string& month = index.cell(kIndexMonth, r);
        if (!checkinteiro(month))
            continue;
        if (strToDate("01/" + month) >= dta)
            return RemovePontoPlain(index.cell(column, r));
    }
    return 0;
}

std::string FgtsPurgeWizard::devolvemoeda(const std::string& sd) const {
    // A full date such as "15/03/2005" is cut to "03/2005"; text of seven characters or fewer is
    // taken as a month already.
    const std::string key = sd.size() > 7 ? sd.substr(3, 7) : sd;
    std::string result;
    const Grid& index = context_.indice;
    // Each match brings a trailing space, so callers can put the result straight before an amount;
    // with no match nothing is put there.
    for (int r = 0; r < index.rowCount(); ++r)
        if (index.cell(kIndexMonth, r) == key)
            result += index.cell(kIndexCurrency, r) + " ";
    return result;
}

// Counts whole months and drops the leftover days: 2 years, 3 months and 20 days give 27.
int FgtsPurgeWizard::moratoryMonths() const {
    int years = 0;
    int months = 0;
    int days = 0;
    EntreDatas(strToDate(Dataini.text), strToDate(Datajuros.text), years, months, days);
    return years * 12 + months;
}

void FgtsPurgeWizard::mesx() {
    // The month table must hold the two difference columns even when its file is narrower.
    if (mes.colCount() <= kMesCollor)
        mes.setColCount(kMesCollor + 1);
    for (int c = 0; c < mes.colCount(); ++c)
        mes.setCell(c, 0, "<b>" + mes.cell(c, 0) + "</b>");

    // The table ends with the last credit before the update date.
    if (mes.rowCount() >= 4) {
        const double update = strToDate(Dataini.text);
        // Going upwards keeps the rows still to be tested in place when one is removed. A credit
        // dated on the update date goes too, and rows 1 and 2 stay whatever their dates.
        for (int r = mes.rowCount() - 1; r >= 3; --r) {
            const std::string& date = mes.cell(kMesDate, r);
            if (checkinteiro(date) && strToDate(date) >= update)
                RemoveLinha(mes, r);
        }
    }

    // Amounts come back from the cell text, so each month compounds the rounded figure the report
    // shows for the month before.
    const auto cellValue = [this](int col, int row) {
        return RemovePontoLimited(mes.cell(col, row));
    };
    const auto rate = [&](int row) { return cellValue(kMesRate, row); };
    // Taken after the removal above; an earlier count would point past the end of the table.
    const int last = mes.rowCount() - 1;

    // Verão: from the balance of December 1988, with the currency changes on the way.
    mes.setCell(kMesVerao, kMesFirstVerao,
                Cverao.checked ? money(RemovePontoLimited(JCsaldos.text()) * 0.1665L *
                                       (1 + rate(kMesFirstVerao)) / 1000)
                               : "0,00");
    // With a balance of 100.000,00 and a first rate of 0.02, the first row holds 100000 x 0.1665 x
    // 1.02 / 1000, or 16,98; a next rate of 0.01 makes it about 17,15. The division by 1000 is the
    // change from cruzado to cruzado novo in 1989.
    for (int r = kMesFirstVerao + 1; r <= last; ++r) {
        mes.setCell(kMesVerao, r, money(cellValue(kMesVerao, r - 1) * (1 + rate(r))));
        const std::string& date = mes.cell(kMesDate, r);
        // The cruzeiro real took three zeros off in August 1993 and the real replaced it at 2750
        // in July 1994. The dates are compared as text, so the table must spell these credits
        // exactly so. The month's rate is applied first.
        if (date == "10/08/1993")
            mes.setCell(kMesVerao, r, money(cellValue(kMesVerao, r) / 1000));
        else if (date == "10/07/1994")
            mes.setCell(kMesVerao, r, money(cellValue(kMesVerao, r) / 2750));
        else if (date == "02/05/1990")
            mes.setCell(kMesVerao, r, money(cellValue(kMesVerao, r) * 1.448L));
    }

    // Collor I: from the balance of April 1990.
    mes.setCell(kMesCollor, kMesFirstCollor,
                Ccollor.checked ? money(RemovePontoLimited(JCollor.text()) * 0.448L *
                                        (1 + rate(kMesFirstCollor)))
                                : "0,00");
    // This column starts in 1990, after the 1989 change, so its first row has no division by 1000;
    // the two later changes still apply.
    for (int r = kMesFirstCollor + 1; r <= last; ++r) {
        mes.setCell(kMesCollor, r, money(cellValue(kMesCollor, r - 1) * (1 + rate(r))));
        const std::string& date = mes.cell(kMesDate, r);
        if (date == "10/08/1993")
            mes.setCell(kMesCollor, r, money(cellValue(kMesCollor, r) / 1000));
        else if (date == "10/07/1994")
            mes.setCell(kMesCollor, r, money(cellValue(kMesCollor, r) / 2750));
    }

    // The summary.
    Sfimes.setColCount(2);
    // At most seven lines are written below, so eight rows are enough; the unused ones are removed
    // at the end.
    Sfimes.setRowCount(8);
    Sfimes.clear();
    // An empty grid or a last cell without a number gives 0 instead of a failed conversion.
    const auto lastValue = [&](int col) {
        return last >= 0 && checkinteiro(mes.cell(col, last)) ? cellValue(col, last) : 0;
    };
    const long double verao = lastValue(kMesVerao);
    const long double collor = lastValue(kMesCollor);
    long double total = 0;
    int row = 0;
    // Returns the amount as read back from the cell, so the total is the sum of the printed lines
    // and not of unrounded values.
    const auto line = [&](std::string label, long double amount) {
        Sfimes.setCell(0, row, std::move(label));
        Sfimes.setCell(1, row, money(amount));
        ++row;
        return RemovePontoLimited(Sfimes.cell(1, row - 1));
    };
    if (Cverao.checked)
        total += line("<b>Total Plano Verão:</b>", verao);
    if (Ccollor.checked)
        total += line("<b>Total Plano Collor:</b>", collor);
    // Shown when both plans are followed by some charge. Its result is not added to total, which
    // already holds both plans.
    if (Cverao.checked && Ccollor.checked &&
        (Cjuros.checked || Chonorarios.checked || Ccustas.checked))
        line("<b>Subtotal:</b>", verao + collor);
    // Simple interest on the plans so far: 12% a year is 1% a month, 27 months make 27%, and
    // 1.000,00 yields 270,00.
    if (Cjuros.checked) {
        const long double monthly = RemovePontoPlain(Txjur.text()) / 12;
        const long double percent = monthly * moratoryMonths();
        total += line("<b>Juros Moratórios de " + money(monthly) + "% ao mês de " + Datajuros.text +
                          " a " + Dataini.text + " = " + money(percent) + "%</b>",
                      percent * total / 100);
    }
    // The order fixes the base: fees are taken on plans plus interest, and costs come after so
    // that they bear no fee.
    if (Chonorarios.checked)
        total += line("<b>Honorários de: " + hono.text() + "%:</b>",
                      RemovePontoLimited(hono.text()) / 100 * total);
    if (Ccustas.checked)
        total += line("<b>Custas:</b>", RemovePontoLimited(cust.text()));
    line("<b>Total devido em " + Dataini.text + ":</b>", total);
    // Clears unused rows from the bottom up. Rows 0 to 2 are kept even when blank, so one plan
    // without charges leaves an empty row after its total.
    for (int r = 7; r >= 3; --r)
        if (!checkinteiro(Sfimes.cell(1, r)))
            RemoveLinha(Sfimes, r);
}

void FgtsPurgeWizard::fillSheet() {
    struct PlanLine {
        const CheckBox& ticked;
        int row;
        const char* date;
        const MoneyEdit& input;
        // The typed yield times one of these gives the difference: factor3 when JR3 is ticked,
        // factor6 otherwise. For the first plan, 100,00 x 0.355693 is about 35,57.
        long double factor3;
        long double factor6;
        double base;
    };
    const PlanLine lines[] = {
        {Cverao, 1, "03/89", JCsaldos, 0.355693L, 0.352729L, encodeDate(1989, 3, 1)},
        {Ccollor, 2, "05/90", JCollor, 182.11841L, 92.496404L, encodeDate(1990, 5, 1)},
    };
    // Later columns are computed from the cells already written, so each row can be checked by
    // hand from the report; the columns must therefore be filled from left to right.
    const auto number = [this](int col, int row) {
        return RemovePontoPlain(planilha.cell(col, row));
    };

    // Blanks the results of an earlier run before resizing, leaving row 0 alone. An unticked plan
    // then keeps an empty row, which fgtsPurgeDebtStatement relies on.
    for (int r = 1; r < planilha.rowCount(); ++r)
        for (int c = 0; c < planilha.colCount(); ++c)
            planilha.setCell(c, r, "");
    planilha.setRowCount(4);

    const double update = strToDate(Dataini.text);
    // With Cjuros unticked the start date may be empty, so it is not parsed at all.
    const int months = Cjuros.checked ? moratoryMonths() : 0;
    const long double yearly = RemovePontoPlain(Txjur.text());
    long double corrected = 0;
    long double interest = 0;
    long double total = 0;
    for (const PlanLine& line : lines) {
        if (!line.ticked.checked)
            continue;
        const int r = line.row;
        planilha.setCell(0, r, line.date);
        planilha.setCell(1, r, line.input.text());
        planilha.setCell(2, r, money(number(1, r) * (JR3.checked ? line.factor3 : line.factor6)));
        // The ratio of the index at the update date to the index at the plan's base month. With 50
        // and 20, 100 / 20 is 5, and 50 x 5 / 100 gives 2,500000.
        planilha.setCell(
            3, r,
            formatfloatx(kFactorPattern,
                         devolvevalor(update) * divide(100, devolvevalor(line.base)) / 100));
        planilha.setCell(4, r, money(number(2, r) * number(3, r)));
        // Simple interest on the corrected value: 200,00 at 12% a year over 27 months is 2 x 27,
        // or 54,00.
        planilha.setCell(
            5, r, Cjuros.checked ? money(number(4, r) / 100 * (yearly / 12 * months)) : "0,00");
        planilha.setCell(6, r, money(number(4, r) + number(5, r)));
        corrected += number(4, r);
        interest += number(5, r);
        total += number(6, r);
    }

    const std::string currency = devolvemoeda(Dataini.text);
    int row = 3;
    // Adds one row and returns its index. Counting starts from 3, so the totals land on row 4 and
    // row 3 stays blank as a separator.
    const auto next = [&] {
        ++row;
        planilha.setRowCount(row + 1);
        return row;
    };
    int r = next();
    // fgtsPurgeDebtStatement finds this row and the fee, cost and grand total rows by their exact
    // labels, tags included.
    planilha.setCell(2, r, "<b>Total</b>");
    planilha.setCell(4, r, "<b>" + currency + money(corrected) + "</b>");
    planilha.setCell(5, r, "<b>" + currency + money(interest) + "</b>");
    planilha.setCell(6, r, "<b>" + currency + money(total) + "</b>");
    long double grand = total;
    if (Chonorarios.checked) {
        // The fee is taken on corrected value plus interest, then added to the grand total as
        // printed.
        const std::string fee = money(RemovePontoPlain(hono.text()) * total / 100);
        r = next();
        planilha.setCell(2, r, "<b>Honorários</b>");
        planilha.setCell(6, r, currency + fee);
        grand += RemovePontoPlain(fee);
    }
    if (Ccustas.checked) {
        r = next();
        planilha.setCell(2, r, "<b>Custas</b>");
        planilha.setCell(6, r, currency + cust.text());
        grand += RemovePontoPlain(cust.text());
    }
    r = next();
    planilha.setCell(2, r, "<b>TOTAL GERAL</b>");
    planilha.setCell(3, r, Dataini.text);
    planilha.setCell(6, r, "<b>" + currency + money(grand) + "</b>");
    // The returned row goes unused, which leaves one blank line before the notes on rates.
    next();
    r = next();
    planilha.setCell(2, r, "<b>Taxa de juros remuneratórios: </b>");
    planilha.setCell(3, r, "<b>Incluídos na Tabela JAM</b>");
    planilha.setCell(6, r, JR3.checked ? "<b>3%</b>" : "<b>6%</b>");
    if (Cjuros.checked) {
        r = next();
        planilha.setCell(2, r, "<b>Taxa de juros moratórios: </b>");
        planilha.setCell(6, r, "<b>" + Txjur.text() + "%</b>");
    }
    r = next();
    planilha.setCell(2, r, "<b>Indexador aplicado: </b>");
    planilha.setCell(6, r, "<b>Tabela JAM</b>");
}

// The yield-mode report. The statement is passed as a callable and added after the main tables,
// and the document is handed over last so that it includes both.
void FgtsPurgeWizard::imp() {
    const ReportFont font = reportFont(context_.mainWindow);
    ReportDocument doc;
    addOpening(doc, font, Edit1);
    addGridTable(doc, font, planilha);
    doc.add("</span></body></html>");
    addWantedDebtStatement(doc, context_, kIndexTable, font,
                           [this] { return fgtsPurgeDebtStatement(*this); });
    handOverReport(context_.mainWindow, kReportFile, doc);
}

// The balance-mode report; it prints mes and Sfimes as they stand, so mesx must have filled them.
void FgtsPurgeWizard::impmes() {
    const ReportFont font = reportFont(context_.mainWindow);
    ReportDocument doc;
    addOpening(doc, font, Edit1);
    const bool jr3 = JR3.checked;
    if (Cverao.checked) {
        // Each factor is written twice, here as a number and below as printed text, and the two
        // must change together. With JR3 and a balance of 100.000,00 the line ends in 100000 x
        // 0.1665 x 1.879083 / 1000, or 31,29.
        const long double factor = jr3 ? 1.879083L : 1.893071L;
        doc.add("<p><b>Saldo em conta em 01/12/1988: </b>" + JCsaldos.text() + " x 0,1665 x " +
                (jr3 ? "1,879083" : "1,893071") + " ÷ 1000 = " +
                money(RemovePontoPlain(JCsaldos.text()) * 0.1665L * factor / 1000) + "</p>");
    }
    if (Ccollor.checked) {
        const long double factor = jr3 ? 1.002466L : 1.004867L;
        doc.add("<p><b>Saldo em conta em 02/04/1990: </b>" + JCollor.text() + " x 0,4480 x " +
                (jr3 ? "1,002466" : "1,004867") + " = " +
                money(RemovePontoPlain(JCollor.text()) * 0.448L * factor) + "</p>");
    }
    addGridTable(doc, font, mes);
    addGridTable(doc, font, Sfimes);
    doc.add("</span></body></html>");
    addWantedDebtStatement(doc, context_, JR3.checked ? kMonthTable3 : kMonthTable6, font,
                           [this] { return fgtsPurgeDebtStatement(*this); });
    handOverReport(context_.mainWindow, kReportFile, doc);
}

void FgtsPurgeWizard::BfimClick() {
    if (!Bfim.enabled)
        return;
    endEdit();
    // Runs in both modes and before the save, so planilha is current when the window is stored. If
    // it throws, nothing is saved or printed and the window stays open.
    fillSheet();
    // The qualifier is needed: the member salvarx, which writes only this window's backup file,
    // would otherwise hide the free function.
    quorvel::salvarx(context_.mainWindow, name());
    if (Rsaldo.checked)
        impmes();
    else
        imp();
    context_.ui.hideWindow(name());
}

// Used after the fields are emptied or reloaded: the user must walk the pages again before Bfim
// responds, which has the dates checked anew.
void FgtsPurgeWizard::backToStart() {
    Bfim.enabled = false;
    pageIndex = TabSheet1;
    step = 0;
}

void FgtsPurgeWizard::ToolbarButton971Click() {
    pageIndex = TabSheet1;
    Edit1.lines.clear();
    Dataini.text.clear();
    Datajuros.text.clear();
    // Rsaldo and Rrendimento are not among the things reset, so the chosen mode carries over to
    // the new calculation.
    for (CheckBox* box : {&Cjuros, &Chonorarios, &Ccustas, &Cverao, &Ccollor})
        box->checked = false;
    for (MoneyEdit* field : {&Txjur, &hono, &cust, &JCsaldos, &JCollor})
        field->setText("0");
    selectRadio(JR3);
    context_.ui.showWindow(name());
    backToStart();
}

// Reads the lines in the order backupText writes them: a count, that many header lines, then
// fifteen fields.
void FgtsPurgeWizard::readBackup(const std::string& path) {
    const std::vector<std::string> lines = splitLines(cp1252ToUtf8(readFileBytes(path)));
    std::size_t at = 0;
    // Running out of lines throws instead of filling the remaining fields with blanks.
    const auto nextLine = [&]() -> std::string {
        if (at >= lines.size())
            throw FileError("Fim de arquivo inesperado: " + path);
        return lines[at++];
    };
    // With a count of 2 the next two lines are header text and the fourth line of the file is the
    // update date.
    const int count = strToInt(nextLine());
    std::vector<std::string> header;
    for (int i = 0; i < count; ++i)
        header.push_back(nextLine());
    const auto flag = [&] { return nextLine() == "true"; };
    Edit1.lines = std::move(header);
    Dataini.text = nextLine();
    Cjuros.checked = flag();
    Chonorarios.checked = flag();
    Ccustas.checked = flag();
    Datajuros.text = nextLine();
    Txjur.setText(nextLine());
    hono.setText(nextLine());
    cust.setText(nextLine());
    Cverao.checked = flag();
    JCsaldos.setText(nextLine());
    Ccollor.checked = flag();
    JCollor.setText(nextLine());
    JR3.checked = flag();
    JR6.checked = flag();
    Rsaldo.checked = flag();
    // The file stores Rsaldo alone, and its partner is set to the opposite so that exactly one of
    // them is ticked.
    Rrendimento.checked = !Rsaldo.checked;
}

void FgtsPurgeWizard::SpeedButton8Click() {
    pageIndex = TabSheet1;
    Edit1.lines.clear();
    const std::string path = context_.dataPath(kBackupFile);
    // Without a backup file only the header has been emptied; the other fields keep what they
    // held.
    if (fileExists(path))
        readBackup(path);
    backToStart();
}

void FgtsPurgeWizard::SabrirClick(const std::string& path) {
    pageIndex = TabSheet1;
    // An empty path keeps the header and fields and merely returns to the first page.
    if (!path.empty()) {
        Edit1.lines.clear();
        readBackup(path);
    }
    backToStart();
}

std::string FgtsPurgeWizard::backupText() const {
    std::string text;
    const auto add = [&](const std::string& line) { text += line + "\r\n"; };
    // The count comes first because header lines are free text: a blank line or one reading "true"
    // could not be told from the fields otherwise.
    add(std::to_string(Edit1.lines.size()));
    for (const std::string& line : Edit1.lines)
        add(line);
    add(Dataini.text);
    add(boolText(Cjuros.checked));
    add(boolText(Chonorarios.checked));
    add(boolText(Ccustas.checked));
    add(Datajuros.text);
    add(Txjur.text());
    add(hono.text());
    add(cust.text());
    add(boolText(Cverao.checked));
    add(JCsaldos.text());
    add(boolText(Ccollor.checked));
    add(JCollor.text());
    add(boolText(JR3.checked));
    add(boolText(JR6.checked));
    add(boolText(Rsaldo.checked));
    return text;
}

void FgtsPurgeWizard::salvarx() {
    // The text is supplied through a callable rather than built beforehand.
    writeBackupFile(context_.mainWindow, context_.dataPath(kBackupFile),
                    [this] { return backupText(); });
}

// Copies the backup file last written, not the fields now on screen, and asks for a name only when
// there is one to copy. No name ends it quietly, and a failed copy is reported without closing
// anything.
void FgtsPurgeWizard::SpeedButton3Click(
    const std::function<std::optional<std::string>()>& askFileName) {
    const std::string source = context_.dataPath(kBackupFile);
    if (!fileExists(source))
        return;
    const std::optional<std::string> target = askFileName();
    if (!target)
        return;
    try {
        writeFileAtomic(*target, readFileBytes(source));
    } catch (const FileError&) {
        context_.ui.message("Erro ao copiar " + source + " para " + *target);
    }
}

// Only hides the window; the fields and the current step are not touched.
void FgtsPurgeWizard::SpeedButton4Click() {
    context_.ui.hideWindow(name());
}

} // namespace quorvel
