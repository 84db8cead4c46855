/*
 * Turns a finished monthly worksheet into an HTML report, in a state and a federal form. Each
 * build function reads a const form and adds the parts in page order: head, header lines, optional
 * notes, worksheet, interest and total, and for the state form the fees, then the footer. The
 * worksheet's last corrected value feeds the interest step, whose total feeds the fees, and
 * PrintedTotals collects the figures as printed. impxMensal and impxJf run the build, append the
 * debt statement from those figures, hand the document over and only then touch the form's
 * interest grid.
 */
#include "purge/monthly_report.h"

#include "common/conventions.h"
#include "common/plan_table.h"
#include "purge/federal_court_wizard.h"
#include "purge/purge_report_text.h"
#include "purge/state_monthly_wizard.h"
#include "report/debt_statement_section.h"
#include "report/report_skeleton.h"
#include "shell/statement_choice.h"
#include "shell/workspace.h"

#include <string>
#include <vector>

namespace quorvel {

namespace {

using namespace purge_report;

// A ticked plan: its plan-table row and its rank among the ticked plans (its SSaldo/SBase row).
struct TickedPlan {
    // Both rows count from 1, as row 0 of the grids holds the headings.
    int tableRow;
    int gridRow;
};

// The tick list counts from 0 and the plan table from 1, hence k - 1. With table rows 2 and 5
// ticked the result is {2, 1} and {5, 2}. This relies on SSaldo and SBase holding one row per
// ticked plan in table order; a tick changed after those grids were filled would pair a plan with
// another plan's balance.
std::vector<TickedPlan> tickedPlans(const PurgeWizard& form, const Grid& planTable) {
    std::vector<TickedPlan> plans;
    int gridRow = 0;
    for (int k = 1; k < planTable.rowCount(); ++k)
        if (form.CPlanos.isChecked(k - 1))
            plans.push_back({k, ++gridRow});
    return plans;
}

const char* const kKeywords =
    "<meta name=\"keywords\" content=\"fixed table header; non-scroll header; fixed footer; "
    "freeze header; CSS tips; print repeating headers; print repeating footers\">";

// The state report's style block: the shared one without the page-break class, closed
// together with the head.
void addStateHead(ReportDocument& doc, const ReportFont& font) {
    doc.add("<html><head><title>Atualização</title>");
    doc.add(kKeywords);
    doc.add("<style type=\"text/css\">");
    // The loop variable is a non-const reference so that each line can be moved out of the
    // temporary list.
    for (std::string& line : screenStyleSheet(font))
        doc.add(std::move(line));
    doc.add("</style>");
    doc.add("<!-- Estilo para impressão -->");
    doc.add("<style type=\"text/css\" media=\"print\">");
    // rfind with position 0 can match only at the start of the line, so this is a "starts with"
    // test: a line that mentions the class further on is kept.
    for (std::string& line : printStyleSheet(font))
        if (line.rfind(".quebrapagina", 0) != 0)
            doc.add(std::move(line));
    doc.add("</style></head> ");
    doc.add("<body>");
}

void addFederalHead(ReportDocument& doc, const ReportFont& font) {
    doc.add("<html><head><title>Atualização</title>");
    addDocumentSkeleton(doc, font);
    doc.add("</style></head> ");
    doc.add("<body>");
}

// The "Índices usados" line of the state report, by the window caption; empty for none.
std::string stateIndexLine(const StateMonthlyWizard& form) {
    // Captions are compared whole, so the launcher must set one of these constants exactly; with
    // another caption the caller adds no index line.
    const std::string& caption = form.caption;
    if (caption == StateMonthlyWizard::kCaptionSaoPaulo)
        return "<tr><td> Índices usados: Tribunal de Justiça de São Paulo (OTN / IPC / INPC / "
               "IPC-r / INPC) </td></tr>\r";
    if (caption == StateMonthlyWizard::kCaptionMinas)
        return form.Cencoge.checked
                   ? "<tr><td> Índices usados: OTN/IPC/BTN/IPC/INPC/IPC-r/INPC </td></tr>\r"
                   : "<tr><td> Índices usados: OTN/BTN/TR/IPC-r/INPC </td></tr>\r";
    if (caption == StateMonthlyWizard::kCaptionParana)
        return "<tr><td> Índices usados: BTN/TR/OTN/BTN/TR/IPC-R/MÉDIA INPC+IGP-DI </td></tr>\r";
    if (caption == StateMonthlyWizard::kCaptionParanaNaoExpurgada)
        return "<tr><td> Índices usados: BTN/TR/OTN/BTN/TR/IPC-R/MÉDIA INPC+IGP-DI (tabela não "
               "expurgada: IPC 12/88 70,28 - IPC 01/89 42,72 - IPC 03/90 84,32 - IPC 04/90 "
               "44,80)</p></td></tr>\r";
    return "";
}

// a x ((index x 1,005 + 0,5) / 100 + 1) / divisor, or a x (1 + index / 100) / divisor without
// the remuneratory interest; 0 when the index holds no digit.
long double correctedBalance(long double balance, const std::string& index, long double divisor,
                             bool withRemuneratoryInterest) {
    // An index without a digit gives 0 for the whole balance, not the balance unchanged, so the
    // notes show a zero amount for that index.
    if (!checkinteiro(index))
        return 0;
    // The index and the 0,5% are compounded, not just added. For a balance of 1.000,00 and an
    // index of 20 the percentage is 20 x 1,005 + 0,5 = 20,6 and the result 1.206,00; with a
    // divisor of 1000 it is 1,206. Without the interest the same balance gives 1.200,00.
    const long double percent =
        withRemuneratoryInterest ? number(index) * 1.005L + 0.5L : number(index);
    return balance * (percent / 100 + 1) / divisor;
}

void addStateNotes(ReportDocument& doc, const StateMonthlyWizard& form, const Grid& planTable) {
    if (const std::string line = stateIndexLine(form); !line.empty())
        doc.add(line);
    doc.add("</br></br> DEMONSTRATIVO DAS DIFERENÇAS DEVIDAS </br></br>");
    doc.add("<table>");
    doc.add("<tr><td>Data</td><td>a) Saldo</td><td>b) Índice aplicado pelo Banco</td><td>c) "
            "Juros remuneratórios</td><td>d) Saldo corrigido (a x (b + c))</td><td>e) "
            "INPC-IBGE</td><td>f) Juros remuneratórios</td><td>g) Saldo corrigido (a x (e + "
            "f))</td><td>Percentual devido</td><td>Diferença devida (g - d)</td></tr>");
    // Cnaou switches the interest off, so its tick is negated. The flag drives both the
    // calculation and the text of the two interest cells, which keeps them in step.
    const bool withInterest = !form.Cnaou.checked;
    const std::string interestCell = withInterest ? "0,5%" : "0,0%";
    for (const TickedPlan& plan : tickedPlans(form, planTable)) {
        const int p = plan.tableRow;
        const int r = plan.gridRow;
        // In the cells below, b is the index the bank applied and e the one claimed; p addresses
        // the plan table and r the form's own grids, and the two must not be swapped.
        const std::string& month = planTable.cell(plan_table::kMonth, p);
        const std::string& b = planTable.cell(plan_table::kOfficialValue, p);
        const std::string& e = planTable.cell(plan_table::kClaimedValue, p);
        const std::string& change = planTable.cell(plan_table::kCurrencyChange, p);
        // Only the Verão plan's balance is typed in the currency before the cut of zeros.
        const long double divisor = month == "01/1989" && checkinteiro(change) ? number(change) : 1;
        const std::string& a = form.SSaldo.cell(kSaldo, r);
        // d and g start from the same balance and divisor and differ only in the index, so the
        // distance between them comes from the index alone.
        const long double d = correctedBalance(number(a), b, divisor, withInterest);
        const long double g = correctedBalance(number(a), e, divisor, withInterest);
        // The last two cells are taken from SBase as stored; they are not worked out here from d
        // and g.
        doc.add("<tr><td>" + month + "</td><td>" + a + "</td><td>" + b + "%</td>" + "<td>" +
                interestCell + "</td><td>" + money(d) + "</td>" + "<td>" + e + "%</td><td>" +
                interestCell + "</td><td>" + money(g) + "</td>" + "<td>" +
                form.SBase.cell(kBaseDiferenca, r) + "%</td>" + "<td>" +
                form.SBase.cell(kBaseValor, r) + "</td></tr>");
    }
    doc.add("</table></br>");
}

void addFederalNotes(ReportDocument& doc, const FederalCourtWizard& form, const Grid& planTable) {
    doc.add("<tr><td> Índices usados: Justiça Federal (OTN/IPC/BTN/IPC/INPC/IPCA/UFIR/IPCA-E) "
            "</td></tr>\r");
    // Each plan is written as a short chain of sums, and a step whose index has no digit is left
    // out, so a plan with gaps in the table still gets its opening lines.
    for (const TickedPlan& plan : tickedPlans(form, planTable)) {
        const int p = plan.tableRow;
        const int r = plan.gridRow;
        const std::string& official = planTable.cell(plan_table::kOfficialValue, p);
        const std::string& claimed = planTable.cell(plan_table::kClaimedValue, p);
        const std::string& change = planTable.cell(plan_table::kCurrencyChange, p);
        const std::string& balance = form.SSaldo.cell(kSaldo, r);
        const std::string& baseMonth = form.SBase.cell(kBaseMes, r);
        // The yield with the monthly interest compounded in. An official index of 22 gives 22,61
        // and a claimed one of 42 gives 42,71. A missing index becomes 0 here, but the tests below
        // keep that 0 from being printed as a rate.
        const long double o = checkinteiro(official) ? number(official) * 1.005L + 0.5L : 0;
        const long double q = checkinteiro(claimed) ? number(claimed) * 1.005L + 0.5L : 0;

        doc.add("<p><tr><td>" + form.SSaldo.cell(kSaldoExpurgo, r) + " - saldo em conta em " +
                form.SSaldo.cell(kSaldoDiaBase, r) + "/" + form.SBase.cell(kBaseMesSaldo, r) +
                " = <b>" + form.SSaldo.cell(kSaldoMoeda, r) + balance + "</b></td></tr>");
        doc.add("<p><tr><td> Percentual de correção monetária com base na variação da " +
                planTable.cell(plan_table::kOfficialIndex, p) + " para " +
                planTable.cell(plan_table::kMonth, p) + ": " + official + ". </td></tr>");
        doc.add("<p><tr><td> Variação com base no " + planTable.cell(plan_table::kClaimedIndex, p) +
                " para " + baseMonth + ": " + claimed + " </td></tr>");
        if (checkinteiro(official))
            doc.add("<p><tr><td> " + official + " + 0,5% de juros = " + rate(o) + "% </td></tr>");
        if (checkinteiro(claimed))
            doc.add("<p><tr><td> " + claimed + " + 0,5% de juros = " + rate(q) + "% </td></tr>");
        // The difference needs both indices. The 0,5 cancels out, so q - o is the gap between the
        // indices times 1,005: for 42 and 22 it is 20,1.
        if (checkinteiro(official) && checkinteiro(claimed)) {
            doc.add("<p><tr><td> " + rate(q) + "% - " + rate(o) + "% = <b>" + rate(q - o) +
                    "%</b> </td></tr>");
            const std::string start = "<p><tr><td> Valor faltante em conta em " + baseMonth +
                                      " = " + balance + "X " + rate(q - o);
            // With a currency change the sum shows the division and the amount is labelled in the
            // new currency; otherwise the plan's own currency is used. The amount is the stored
            // SBase value in both cases.
            if (checkinteiro(change))
                doc.add(start + "% : " + change + " = <b>" +
                        planTable.cell(plan_table::kNewCurrency, p) + " " +
                        form.SBase.cell(kBaseValor, r) + "</b></td></tr>");
            else
                doc.add(start + "% = <b>" + planTable.cell(plan_table::kCurrency, p) + " " +
                        form.SBase.cell(kBaseValor, r) + "</b></td></tr>");
        }
    }
    doc.add("</span>");
}

// Uses row 1 of the grids, that is, the first ticked plan, and is printed whether or not the notes
// are wanted.
void addFederalFirstPlanLines(ReportDocument& doc, const PurgeWizard& form) {
    doc.add("<tr><td><p>&nbsp;</p></td></tr>");
    doc.add("<tr><td><p>&nbsp;</p></td></tr>");
    doc.add("<tr><td><b> Valor em conta em " + form.SSaldo.cell(kSaldoMes, 1) + " = " +
            form.SSaldo.cell(kSaldoMoeda, 1) + money(number(form.SSaldo.cell(kSaldo, 1))) +
            "</b></td></tr>");
    doc.add("<tr><td><b> Diferença faltante em conta no mês seguinte em % = " +
            rate(number(form.SBase.cell(kBaseDiferenca, 1))) + "</b></td></tr>");
    doc.add("<p>&nbsp;</p>");
}

std::string tableOpening(const char* border, const ReportFont& font) {
    // The border text is inserted unquoted, exactly as the caller gives it.
    return std::string("<body>\r\n<table border =") + border +
           " span style=\"font-size:" + font.size + ".0pt;font-family:" + font.family + "\">" +
           "\r\n";
}

// The worksheet: columns 0 to 7 of each row, the amortization and the addition of a later
// plan on lines of their own above the row. Returns the corrected value of the last row.
std::string addWorksheetTable(ReportDocument& doc, const Grid& planilha, const ReportFont& font) {
    doc.add(tableOpening("0 ", font));
    // The last row is printed in bold and supplies the return value, so the worksheet must not end
    // in an unused row.
    const int last = planilha.rowCount() - 1;
    for (int r = 0; r <= last; ++r) {
        std::string row;
        // Room for the whole row is taken once, so that the appends below seldom have to
        // reallocate.
        row.reserve(kTableCellRoom * static_cast<std::size_t>(planilha.colCount()));
        row = r == 0 ? "<thead><tr>\r\n" : "<tr>\r\n";
        for (int c = 0; c < planilha.colCount(); ++c) {
            const std::string& cell = planilha.cell(c, r);
            // Columns 0 to 7 are gathered in row, while the columns after them are either written
            // to the document at once or not shown. As row itself is added only after the column
            // loop, the extra lines come out above it.
            if (c < 8) {
                // Appended in pieces: the table has thousands of cells.
                row.append(r == last ? "<td><div align=Right><b>" : "<td><div align=Right>")
                    .append(cell)
                    .append(r == last ? "&nbsp;</b></div></td>" : "&nbsp;</div></td>");
            } else if (!cell.empty()) {
                // Column 8 holds the amortization's description and column 11 its amount. Column
                // 12 holds a later plan's base and column 15 its name. The filled description or
                // base decides whether the line is printed; the other columns are only read for
                // it.
                if (c == 8)
                    doc.add("<tr>\r\n<td><td><td><td><td>" + planilha.cell(1, r) +
                            "&nbsp;<td><td><div align=Left>" + cell +
                            "&nbsp;</div><td><div align=Right>" + planilha.cell(11, r) +
                            "&nbsp;</div></td></td></td></td></td></td></td></td>" + "</tr>");
                else if (c == 12)
                    doc.add("<tr>\r\n<td><td><td><td><td><td><td><b><div align=Left>Adição - "
                            "diferença faltante em conta em " +
                            planilha.cell(1, r) + "&nbsp; referente ao plano " +
                            planilha.cell(15, r) + "&nbsp;</div></b><td><b><div align=Right>" +
                            cell + "&nbsp;</div></b></td></td></td></td></td></td></td></td>" +
                            "</tr>");
                else
                    doc.add("");
            }
        }
        row += r == 0 ? "</tr></thead>" : "</tr>";
        doc.add(std::move(row));
    }
    doc.add("</table>");
    // Column 5 is the value after yield and currency cut; the row's own monthly interest is in
    // column 7 and is not part of what is returned.
    return planilha.cell(5, last);
}

// The procedural interest table and the total; returns the total E.
long double addInterestAndTotal(ReportDocument& doc, const PurgeWizard& form, std::string A,
                                const ReportFont& font, PrintedTotals& printed) {
    // Set before the branch so that the figure is there even when no interest is charged. A is
    // taken by value because it may be replaced by "0" further down.
    printed.worksheetTotal = A;
    doc.add(fontSpan(font));
    const Grid& stjuros = form.STJuros;
    // The rate in the first data row decides for the whole grid: without a digit there, no
    // interest table is printed, the worksheet value is the total and withInterest stays as it
    // was.
    if (!checkinteiro(stjuros.cell(2, 1))) {
        doc.add("<p>&nbsp;</p>");
        doc.add("<div align=\"Center\">");
        doc.add("<Center>");
        doc.add("<b>TOTAL = " + A + "</b>");
        printed.reportTotal = A;
        doc.add("<p>&nbsp;</p>");
        doc.add("</Center>");
        doc.add("</div>");
        return number(A);
    }
    doc.add("<p>&nbsp;</p>");
    doc.add("<div align=\"center\">");
    doc.add("<center>");
    doc.add("<b>JUROS</b>");
    doc.add(tableOpening("1", font));
    // Starts at row 0, so the headings are printed as an ordinary row.
    for (int r = 0; r < stjuros.rowCount(); ++r) {
        std::string row;
        row.reserve(kTableCellRoom * static_cast<std::size_t>(stjuros.colCount()));
        row = "<tr>\r\n";
        for (int c = 0; c < stjuros.colCount(); ++c)
            row.append("<td><div align=Right>")
                .append(stjuros.cell(c, r))
                .append("&nbsp;</div></td>");
        doc.add(std::move(row));
        doc.add("</tr>");
    }
    doc.add("</table>");
    doc.add("<p>&nbsp;</p>");
    // The accumulated percentage stands in column 3 of the last row. A grid with fewer columns has
    // no such cell, hence the test before reading it.
    std::string B = stjuros.colCount() > 3 ? stjuros.cell(3, stjuros.rowCount() - 1) : "";
    if (!checkinteiro(B))
        B = "0";
    // A value without a digit is replaced by "0" so that the printed sum and the calculated one
    // use the same operands.
    if (!checkinteiro(A))
        A = "0";
    // B is a percentage of A added on top: for A = 1.000,00 and B = 12 the total is 120 + 1000 =
    // 1.120,00.
    const long double total = number(B) * number(A) / 100 + number(A);
    doc.add("<b>TOTAL = " + A + " X " + B + " = " + money(total) + "</b>");
    // Stored again because A may have become "0" since the first assignment.
    printed.worksheetTotal = A;
    printed.withInterest = money(total);
    printed.reportTotal = money(total);
    doc.add("<p>&nbsp;</p>");
    doc.add("</center>");
    doc.add("</div>");
    // The unrounded total is returned, while printed holds it as formatted text; the fees are
    // calculated from this value.
    return total;
}

void addStateFees(ReportDocument& doc, const StateMonthlyWizard& form, long double E,
                  PrintedTotals& printed) {
    doc.add("<p>&nbsp;<p/>");
    doc.add("<div align=\"Center\">");
    doc.add("<Center>");
    // Leaving here keeps reportTotal as the interest step set it, which is the right final figure
    // when no fees are charged.
    if (!form.Chono.checked)
        return;
    const long double entered = number(form.Ehono.text());
    // The typed number is either a percentage or an amount. For E = 1.000,00 and 10 typed, Rpor
    // gives a fee of 100,00 and a total of 1.100,00; Rvalor gives a fee of 10,00 and a total of
    // 1.010,00. With neither ticked no fee is added.
    if (form.Rpor.checked) {
        const long double fee = E * entered / 100;
        doc.add("</br><b>Honorários = " + money(E) + " X " + form.Ehono.text() +
                "% = " + money(fee) + "</b>");
        doc.add("</br><b>TOTAL + Honorários= " + money(E + fee) + "</b>");
        printed.fee = money(fee);
        printed.feeBasis = form.Ehono.text() + "% sobre o total de " + money(E);
        // Overwrites the total left by the interest step, so this function has to run after it.
        printed.reportTotal = money(E + fee);
    } else if (form.Rvalor.checked) {
        doc.add("</br><b>Honorários = " + money(entered) + "</b>");
        doc.add("</br><b>TOTAL + Honorários = " + money(E + entered) + "</b>");
        printed.fee = money(entered);
        printed.feeBasis = "valor fixo de " + money(entered);
        printed.reportTotal = money(E + entered);
    }
}

// The interest total row read as "0" when it holds no digit, as the report printed it.
void settleInterestTotal(PurgeWizard& form) {
    Grid& stjuros = form.STJuros;
    // The same rate test as in addInterestAndTotal, so a grid that printed no interest table is
    // left alone; the column test guards the read of column 3 below.
    if (!checkinteiro(stjuros.cell(2, 1)) || stjuros.colCount() <= 3)
        return;
    const int last = stjuros.rowCount() - 1;
    if (!checkinteiro(stjuros.cell(3, last)))
        stjuros.setCell(3, last, "0");
}

} // namespace

ReportDocument buildImpxMensal(const StateMonthlyWizard& form, const Grid& planTable,
                               const ReportFont& font, PrintedTotals* printed) {
    // Gives the steps something to write to when the caller wants only the document and passes
    // null for printed.
    PrintedTotals ignored;
    PrintedTotals& totals = printed ? *printed : ignored;
    ReportDocument doc;
    addStateHead(doc, font);
    doc.add(fontSpan(font));
    addHeaderLines(doc, form.Memo1);
    if (form.Cnotas.checked) {
        doc.add(fontSpan(font));
        addStateNotes(doc, form, planTable);
    }
    doc.add("<tr><td><p>&nbsp;</p></td></tr>");
    doc.add("<p>&nbsp;</p>");
    // The order of these calls is both page order and data flow: A must exist before the interest
    // step, and E before the fees.
    const std::string A = addWorksheetTable(doc, form.planilha, font);
    const long double E = addInterestAndTotal(doc, form, A, font, totals);
    addStateFees(doc, form, E, totals);
    addFooterLines(doc, font, form.Memo2);
    return doc;
}

ReportDocument buildImpxJf(const FederalCourtWizard& form, const Grid& planTable,
                           const ReportFont& font, PrintedTotals* printed) {
    PrintedTotals ignored;
    PrintedTotals& totals = printed ? *printed : ignored;
    ReportDocument doc;
    addFederalHead(doc, font);
    doc.add(fontSpan(font));
    addHeaderLines(doc, form.Memo1);
    if (form.Cnotas.checked) {
        doc.add(fontSpan(font));
        addFederalNotes(doc, form, planTable);
    }
    addFederalFirstPlanLines(doc, form);
    const std::string A = addWorksheetTable(doc, form.planilha, font);
    // The returned total is dropped because this form has no fees to base on it; printed still
    // receives the figures.
    addInterestAndTotal(doc, form, A, font, totals);
    doc.add("<p>&nbsp;</p>");
    addFooterLines(doc, font, form.Memo2);
    return doc;
}

namespace {

// The statement, when the calculation asks for it, after the report. The court tables correct
// without remuneratory interest.
void addCourtStatement(ReportDocument& doc, const PurgeWizard& form, Workspace& ws,
                       const std::string& tableName, const PrintedTotals& printed) {
    // When no statement is wanted the report stays exactly as it was built.
    if (!debtStatementWanted(ws))
        return;
    // The sources combine the live form with the workspace's plan and index tables, so it must be
    // called while the tables used for the calculation are still loaded.
    const PurgeStatementSources sources{form,      form.planilha, WorksheetColumns::first(),
                                        ws.plans,  ws.indice,     ws.indexLoader.loadedTable(),
                                        ws.meudir, tableName,     false};
    addDebtStatement(doc, purgeDebtStatement(sources, printed, debtStatementParties(ws)),
                     reportFont(ws));
}

} // namespace

void impxMensal(StateMonthlyWizard& form, Workspace& ws) {
    PrintedTotals printed;
    ReportDocument doc = buildImpxMensal(form, ws.plans, reportFont(ws), &printed);
    // Must follow the build, which fills printed, and come before the hand-over, or the statement
    // would be missing from the document passed on. The window caption serves as the table name
    // here.
    addCourtStatement(doc, form, ws, form.caption, printed);
    handOverReport(ws, "teste.html", doc);
    // Left to the end because it changes the form. The build works on a const form and uses its
    // own "0" for an empty interest total; this writes the same "0" into the grid.
    settleInterestTotal(form);
}

void impxJf(FederalCourtWizard& form, Workspace& ws) {
    PrintedTotals printed;
    ReportDocument doc = buildImpxJf(form, ws.plans, reportFont(ws), &printed);
    // Follows the same order as impxMensal, with a fixed table name in place of the caption.
    addCourtStatement(doc, form, ws, "Justiça Federal", printed);
    handOverReport(ws, "jf.html", doc);
    settleInterestTotal(form);
}

} // namespace quorvel
