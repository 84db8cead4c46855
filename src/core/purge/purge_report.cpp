/*
 * Builds the daily wizard's two HTML reports and hands them over, impx from planilha and impx2
 * from planilha2. Both follow one path: skeleton, header, optional notes table, first-plan lines,
 * worksheet table, totals, fees and footer, each appended to one ReportDocument, so the order of
 * calls is the order on paper. The sections share open HTML tags, and a table opened by one may be
 * closed by the next. The closing row of the worksheet supplies the total, and PrintedTotals
 * collects the printed texts so that the optional debt statement, added last, can quote the same
 * figures.
 */
#include "purge/purge_report.h"

#include "common/conventions.h"
#include "common/plan_table.h"
#include "purge/daily_wizard.h"
#include "purge/plan_notes.h"
#include "purge/purge_interest.h"
#include "purge/purge_report_text.h"
#include "report/debt_statement_section.h"
#include "report/report_skeleton.h"
#include "shell/statement_choice.h"
#include "shell/workspace.h"

#include <optional>

namespace quorvel {

namespace {

using namespace purge_report;

constexpr const char* kRemuneratoryRate = "0,5%";
constexpr const char* kNoRemuneratoryRate = "0,0%";

// Control characters and spaces count as blank, and so does an empty text. The cast keeps the
// bytes of accented letters, which can be negative as plain char, from being taken for blanks.
bool isBlank(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) > ' ') {
            return false;
        }
    }
    return true;
}

// The corrected balance of the notes: a x (1 + (1,005 x index + 0,5) / 100) / m, or without the
// remuneratory interest a x (1 + index / 100) / m; 0 when the index is missing.
long double correctedBalance(long double balance, const std::string& index, long double divisor,
                             bool withRemuneratoryInterest) {
    if (!checkinteiro(index)) {
        return 0;
    }
    // The 1,005 and 0,5 compound a half per cent on top of the index: for an index of 20 the
    // percentage is 1,005 x 20 + 0,5 = 20,6, the same as 1,20 x 1,005 = 1,206. A balance of 1000
    // with divisor 1 becomes 1206; without the interest it becomes 1200.
    const long double percent =
        withRemuneratoryInterest ? 1.005L * number(index) + 0.5L : number(index);
    return balance * (1 + percent / 100) / divisor;
}

// Writes one row per ticked plan. A plan carries two row numbers that must not be swapped:
// tableRow points into the plan table, gridRow into SSaldo and SBase. The flag for remuneratory
// interest drives both the percentage printed and the formula, so the text and the figures agree.
void addNotesTable(ReportDocument& doc, const DailyWizard& form, const Grid& planTable,
                   const ReportFont& font, const std::vector<TickedPlan>& plans,
                   const std::string& bankInterestHeading, bool withRemuneratoryInterest) {
    doc.add(fontSpan(font));
    doc.add("</br> Tabela: Poupança Diária </br>");
    doc.add("<table>");
    doc.add("<tr><td>Data</td><td>a) Saldo</td><td>b) Índice aplicado pelo Banco</td><td>" +
            bankInterestHeading +
            "</td><td>d) Saldo corrigido (a x (b + c))</td><td>e) INPC-IBGE</td><td>f) Juros "
            "remuneratórios</td><td>g) Saldo corrigido (a x (e + f))</td><td>Percentual "
            "devido</td><td>Diferença devida (g - d)</td></tr>");
    const std::string interestCell =
        withRemuneratoryInterest ? kRemuneratoryRate : kNoRemuneratoryRate;
    for (const TickedPlan& plan : plans) {
        const std::string& month = planTable.cell(plan_table::kMonth, plan.tableRow);
        const std::string& official = planTable.cell(plan_table::kOfficialValue, plan.tableRow);
        const std::string& claimed = planTable.cell(plan_table::kClaimedValue, plan.tableRow);
        const std::string& change = planTable.cell(plan_table::kCurrencyChange, plan.tableRow);
        // Only the Verão plan's balance is typed in the currency before the cut of zeros.
        const long double divisor = month == "01/1989" && checkinteiro(change) ? number(change) : 1;
        const std::string& saldo = form.SSaldo.cell(kSaldo, plan.gridRow);
        const long double balance = number(saldo);
        // d uses the official index and g the claimed one, with the same balance and divisor. A
        // missing index makes only its own balance zero. The last two columns are copied from
        // SBase and not worked out from d and g.
        const long double d =
            correctedBalance(balance, official, divisor, withRemuneratoryInterest);
        const long double g = correctedBalance(balance, claimed, divisor, withRemuneratoryInterest);
        doc.add("<tr><td>" + month + "</td><td>" + saldo + "</td><td>" + official + "%</td>" +
                "<td>" + interestCell + "</td><td>" + money(d) + "</td>" + "<td>" + claimed +
                "%</td><td>" + interestCell + "</td><td>" + money(g) + "</td>" + "<td>" +
                form.SBase.cell(kBaseDiferenca, plan.gridRow) + "%</td>" + "<td>" +
                form.SBase.cell(kBaseValor, plan.gridRow) + "</td></tr>");
    }
    doc.add("</table></br>");
}

// Reads row 1 of SSaldo and SBase only, so with several plans just the first is quoted here.
void addFirstPlanLines(ReportDocument& doc, const DailyWizard& form) {
    doc.add("<tr><td><p>&nbsp;</p></td></tr>");
    doc.add("<tr><td><p>&nbsp;</p></td></tr>");
    doc.add("<tr><td><b> Valor em conta em " + form.SSaldo.cell(kSaldoMes, 1) + " = " +
            form.SSaldo.cell(kSaldoMoeda, 1) + money(number(form.SSaldo.cell(kSaldo, 1))) +
            "</b></td></tr>");
    doc.add("<tr><td><b> Diferença faltante em conta no mês seguinte em % = " +
            rate(number(form.SBase.cell(kBaseDiferenca, 1))) + "</b></td></tr>");
    doc.add("<p>&nbsp;</p>");
    doc.add("</span></table>");
    // This table stays open for the worksheet rows; addWorksheetTable or addWorksheet2Table closes
    // it, so one of them has to follow.
    doc.add("<body>\r\n<table>\r\n");
}

// One cell of a report table, appended in pieces: a table has thousands of cells.
void appendCellHtml(std::string& line, const std::string& text, bool bold) {
    // Bold is tested first, so a blank cell of a bold row stays empty inside its tags, while a
    // blank cell of a normal row gets a non-breaking space.
    if (bold) {
        line.append("<td><div align=Right><b>").append(text).append("</b></div></td>");
    } else if (isBlank(text)) {
        line += "<td><div align=Right>&nbsp;</div></td>";
    } else {
        line.append("<td><div align=Right>").append(text).append("</div></td>");
    }
}

// One grid row of a report table: the caption row in <thead>, the others in <tbody>.
std::string tableRowLine(const Grid& grid, int row, int lastColumn, bool bold) {
    std::string line;
    // Room for the whole row is set aside once, so the many small appends need not keep growing
    // the string.
    line.reserve(kTableCellRoom * static_cast<std::size_t>(lastColumn + 1));
    line = row == 0 ? "<thead>" : "<tbody>";
    line += "<tr>\r\n";
    for (int c = 0; c <= lastColumn; ++c) {
        appendCellHtml(line, grid.cell(c, row), bold);
    }
    line += row == 0 ? "</thead>" : "</tbody>";
    return line;
}

// Writes six blank cells, then the description and the amount, eight in all. The last cell is left
// open for the ending, because the two worksheets differ in width: the first only closes its tags,
// the second adds two more blank cells to reach ten.
std::string additionLine(const std::string& period, const std::string& planName,
                         const std::string& amount, const std::string& ending) {
    return "<tr>\r\n<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td><b><div "
           "align=Left>Adição - diferença faltante em conta em " +
           period + " referente ao plano " + planName + "</div></b><td><b><div align=Right>" +
           amount + ending;
}

// Prints columns 0 to 7 as the visible row. Columns from 8 on are not printed as cells of that
// row; they carry data for extra lines, which come out above the row they belong to.
void addWorksheetTable(ReportDocument& doc, const Grid& planilha) {
    const int closingRow = planilha.rowCount() - 1;
    for (int r = 0; r <= closingRow; ++r) {
        // Row 0 goes through the same test, so a caption put in column 8 or 12 would print an
        // extra line above the headings. When both columns are filled, the line of column 8 comes
        // first.
        for (int c = 8; c < planilha.colCount(); ++c) {
            if (planilha.cell(c, r).empty()) {
                continue;
            }
            if (c == 8) {
                // The filled column 8 triggers the line and gives its description; the period
                // comes from column 1 and the amount from column 11. Eight cells keep it aligned
                // with the worksheet.
                doc.add("<tr>\r\n<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>" +
                        planilha.cell(1, r) + "<td>&nbsp;<td><div align=Left>" +
                        planilha.cell(8, r) + "</div><td><div align=Right>" + planilha.cell(11, r) +
                        "</div></td></td></td></td></td></td></td></td>" + "</tr>");
            } else if (c == 12) {
                // Column 12 holds the amount of a plan's addition and column 15 the plan's name.
                doc.add(additionLine(planilha.cell(1, r), planilha.cell(15, r),
                                     planilha.cell(12, r),
                                     "</div></b></td></td></td></td></td></td></td></td></tr>"));
            } else {
                // Other filled columns, such as 11 and 15 which the branches above read
                // themselves, add an empty piece and no text.
                doc.add("");
            }
        }
        doc.add(tableRowLine(planilha, r, 7, r == closingRow));
        doc.add("</tr>");
    }
    doc.add("</table>");
}

// The same scheme as addWorksheetTable for a wider grid: columns 0 to 9 are printed, and the extra
// lines are triggered by columns 10 and 14.
void addWorksheet2Table(ReportDocument& doc, const Grid& planilha2) {
    const int closingRow = planilha2.rowCount() - 1;
    for (int r = 0; r <= closingRow; ++r) {
        for (int c = 10; c < planilha2.colCount(); ++c) {
            if (planilha2.cell(c, r).empty()) {
                continue;
            }
            if (c == 10) {
                const std::string& amount = planilha2.cell(13, r);
                const std::string& previousValue = planilha2.cell(9, r - 1);
                // The line needs a data row above it with a number in column 9, and an amount of
                // its own. If either is missing, nothing is printed for column 10.
                if (r > 1 && checkinteiro(previousValue) && !isBlank(amount)) {
                    // Closes the cell before it, adds one blank cell and leaves a second one open,
                    // so two in a row give four blanks and the next piece closes the last.
                    const std::string blanks = "</div></td><td><div align=Right>&nbsp;</div></td>"
                                               "<td><div align=Right>&nbsp;";
                    // Ten cells, like the worksheet, with the new balance under column 9: a
                    // previous value of 1.000,00 and an amount of 50,00 print 1.050,00.
                    doc.add("<td><div align=Right>&nbsp;</div></td><td><div align=Right>" +
                            planilha2.cell(1, r) + blanks + blanks +
                            "</div></td><td><div align=Left>" + planilha2.cell(10, r) +
                            "</div></td><td><div align=Right>" + amount +
                            "</div></td><td><div align=Right>&nbsp;</div></td><td><div "
                            "align=Right>" +
                            money(number(previousValue) + number(amount)) + "</div></td>");
                }
            } else if (c == 14) {
                // As in the first worksheet, but the amount is in column 14 and the plan's name in
                // column 17.
                doc.add(additionLine(
                    planilha2.cell(1, r), planilha2.cell(17, r), planilha2.cell(14, r),
                    "</div></b><td>&nbsp;<td>&nbsp;</td></td></td></td></td></td></td></td></td>"
                    "</td></tr>"));
            } else {
                doc.add("");
            }
        }
        doc.add(tableRowLine(planilha2, r, 9, r == closingRow));
        doc.add("</tr>");
    }
    doc.add("</table>");
}

// How each writer opens its total line, with and without procedural interest.
struct TotalOpenings {
    const char* withInterest;
    const char* withoutInterest;
};
// The month is appended directly, so the space at the end of each text is needed. The spacing
// before "em" belongs to the printed text and differs between the variants.
constexpr TotalOpenings kImpxTotals{"</br><b>TOTAL em ", "</br><b>TOTAL  em "};
constexpr TotalOpenings kImpx2Totals{"<b>TOTAL  em ", "<b>TOTAL  em "};

// The procedural interest table, when there is one, and the total line.
void addTotals(ReportDocument& doc, const DailyWizard& form, const GrandTotal& total,
               const TotalOpenings& openings, PrintedTotals& printed) {
    // The last row of SPlanos is the final date, and its month names the total.
    const std::string& finalMonth = form.SPlanos.cell(1, form.SPlanos.rowCount() - 1);
    if (total.withProceduralInterest) {
        doc.add("<p>&nbsp;</p>");
        doc.add("<div align=\"center\">");
        doc.add("<center>");
        doc.add("<b>JUROS</b>");
        doc.add("<body>\r\n<table>\r\n");
        const Grid& stjuros = form.STJuros;
        // Starts at the caption row and takes all columns the grid has now, so a fourth column and
        // a "Total" row are printed when present.
        for (int r = 0; r < stjuros.rowCount(); ++r) {
            doc.add(tableRowLine(stjuros, r, stjuros.colCount() - 1, false));
            doc.add("</tr>");
        }
        doc.add("</table>");
        doc.add("<p>&nbsp;</p>");
        doc.add(openings.withInterest + finalMonth + " = " + total.V + " X " + total.J +
                "% = " + money(total.T) + "</b>");
        // With interest, the worksheet total and the report total differ: the first is the amount
        // before interest, the second the result after it.
        printed.worksheetTotal = total.V;
        printed.withInterest = money(total.T);
        printed.reportTotal = money(total.T);
        doc.add("<p>&nbsp;</p>");
        doc.add("</center>");
        doc.add("</div>");
    } else {
        doc.add("<p>&nbsp;</p>");
        doc.add("<div align=\"Center\">");
        doc.add("<Center>");
        doc.add(openings.withoutInterest + finalMonth + " = " + total.V + "</b>");
        // Without interest both totals are the same text, and withInterest keeps its initial
        // value, which marks that no such amount was printed.
        printed.worksheetTotal = total.V;
        printed.reportTotal = total.V;
        doc.add("<p>&nbsp;</p>");
        doc.add("</Center>");
        doc.add("</div>");
    }
}

// Has to run after addTotals: when there are fees, reportTotal is replaced by the amount including
// them. Without fees only the surrounding tags are written and the earlier total stands.
void addFees(ReportDocument& doc, const DailyWizard& form, long double T, PrintedTotals& printed) {
    doc.add("<div align=\"Center\">");
    doc.add("<Center>");
    if (const std::optional<Fees> fee = fees(form, T)) {
        if (fee->asPercentage) {
            // The percentage is printed as typed in Ehono, while the amounts come from the
            // computed fee, and feeBasis repeats the same wording for the statement.
            doc.add("</br><b>Honorários = " + money(T) + " X " + form.Ehono.text() +
                    "% = " + money(fee->fee) + "</b>");
            doc.add("</br><b>TOTAL + Honorários= " + money(fee->finalAmount) + "</b>");
            printed.feeBasis = form.Ehono.text() + "% sobre o total de " + money(T);
        } else {
            doc.add("</br><b>Honorários = " + money(fee->fee) + "</b>");
            doc.add("</br><b>TOTAL + Honorários = " + money(fee->finalAmount) + "</b>");
            printed.feeBasis = "valor fixo de " + money(fee->fee);
        }
        printed.fee = money(fee->fee);
        printed.reportTotal = money(fee->finalAmount);
    }
    doc.add("<p>&nbsp;</p>");
    doc.add("</Center>");
    doc.add("</div>");
    doc.add("<p>&nbsp;</p>");
}

} // namespace

// Builds the report of the first worksheet without handing it over. The planilha grid must already
// be filled, with its closing row last. A null printed is allowed when the caller has no use for
// the totals.
ReportDocument buildImpx(const DailyWizard& form, const Grid& planTable, const ReportFont& font,
                         PrintedTotals* printed) {
    // Stands in for a null argument, so the sections can write their totals without testing for
    // it.
    PrintedTotals ignored;
    PrintedTotals& totals = printed ? *printed : ignored;
    ReportDocument doc;
    addDocumentSkeleton(doc, font);
    doc.add(fontSpan(font));
    addHeaderLines(doc, form.Memo1);
    if (form.Cnotas.checked) {
        addNotesTable(doc, form, planTable, font, tickedPlans(form.CPlanos, planTable),
                      "c) Juros remuneratórios (aplicado pelo Banco)", !form.Cnaou.checked);
    }
    addFirstPlanLines(doc, form);
    addWorksheetTable(doc, form.planilha);
    doc.add(fontSpan(font));
    const Grid& planilha = form.planilha;
    // Column 5 of the closing row is the worksheet total; dailyReportTotal reads the same cell and
    // must change along with it.
    const GrandTotal total = grandTotal(form, planilha.cell(5, planilha.rowCount() - 1));
    addTotals(doc, form, total, kImpxTotals, totals);
    addFees(doc, form, total.T, totals);
    addFooterLines(doc, font, form.Memo2);
    return doc;
}

// Differs from buildImpx in the worksheet, the total's column and the notes. Here the notes count
// the remuneratory interest whatever Cnaou says, and explanations of the ticked plans follow the
// table.
ReportDocument buildImpx2(const DailyWizard& form, const Grid& planTable, const ReportFont& font,
                          PrintedTotals* printed) {
    PrintedTotals ignored;
    PrintedTotals& totals = printed ? *printed : ignored;
    ReportDocument doc;
    addDocumentSkeleton(doc, font);
    doc.add(fontSpan(font));
    addHeaderLines(doc, form.Memo1);
    if (form.Cnotas.checked) {
        const std::vector<TickedPlan> plans = tickedPlans(form.CPlanos, planTable);
        addNotesTable(doc, form, planTable, font, plans, "c) Juros remuneratórios", true);
        addPlanExplanations(doc, form.SSaldo, form.SBase, planTable, plans, {});
        doc.add("</table>");
        doc.add("</span>");
    }
    addFirstPlanLines(doc, form);
    addWorksheet2Table(doc, form.planilha2);
    doc.add(fontSpan(font));
    const Grid& planilha2 = form.planilha2;
    // In this worksheet the total is in column 7 of the closing row.
    const GrandTotal total = grandTotal(form, planilha2.cell(7, planilha2.rowCount() - 1));
    addTotals(doc, form, total, kImpx2Totals, totals);
    addFees(doc, form, total.T, totals);
    addFooterLines(doc, font, form.Memo2);
    return doc;
}

// Gives the total without building a report. Rtr picks the grid and the column together, since 7
// belongs to planilha2 and 5 to planilha.
GrandTotal dailyReportTotal(const DailyWizard& form) {
    const Grid& worksheet = form.Rtr.checked ? form.planilha2 : form.planilha;
    return grandTotal(form, worksheet.cell(form.Rtr.checked ? 7 : 5, worksheet.rowCount() - 1));
}

namespace {

// The statement of the daily wizard, when the calculation asks for it, after the report.
void addDailyStatement(ReportDocument& doc, const DailyWizard& form, Workspace& ws,
                       const Grid& worksheet, WorksheetColumns columns,
                       const PrintedTotals& printed) {
    // Asked before anything is gathered; when no statement is wanted the document stays as the
    // report left it.
    if (!debtStatementWanted(ws))
        return;
    // The columns must describe the worksheet passed with them: first() goes with planilha,
    // second() with planilha2.
    const PurgeStatementSources sources{form,      worksheet,         columns,
                                        ws.plans,  ws.indice,         ws.indexLoader.loadedTable(),
                                        ws.meudir, "Poupança Diária", true};
    addDebtStatement(doc, purgeDebtStatement(sources, printed, debtStatementParties(ws)),
                     reportFont(ws));
}

} // namespace

// The report is built first because that fills printed, which the statement then quotes; the
// document is handed over once both are in it.
void impx(const DailyWizard& form, Workspace& ws) {
    PrintedTotals printed;
    ReportDocument doc = buildImpx(form, ws.plans, reportFont(ws), &printed);
    addDailyStatement(doc, form, ws, form.planilha, WorksheetColumns::first(), printed);
    handOverReport(ws, "teste.html", doc);
}

// The same order as impx, with the second worksheet, its own column set and a separate file name.
void impx2(const DailyWizard& form, Workspace& ws) {
    PrintedTotals printed;
    ReportDocument doc = buildImpx2(form, ws.plans, reportFont(ws), &printed);
    addDailyStatement(doc, form, ws, form.planilha2, WorksheetColumns::second(), printed);
    handOverReport(ws, "teste2.html", doc);
}

} // namespace quorvel
