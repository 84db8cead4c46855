/*
 * Turns the wizard's finished grids into an HTML document and hands it over for display. The
 * builder starts from the total in the last row of planilha and carries the amount due through
 * remuneratory interest, moratory interest and fees, in that order, each step working on the
 * result of the one before. The main figures are kept as printed text beside the document, and the
 * optional debt statement is drawn from them, so the document has to be built first. The interest
 * texts come from methods of the form that also change its kept amounts, which is why the form is
 * passed as non-const.
 */
#include "purge/state_debt_report.h"

#include "common/conventions.h"
#include "purge/plan_notes.h"
#include "purge/state_debt_statement.h"
#include "purge/state_debt_wizard.h"
#include "report/debt_statement_section.h"
#include "report/report_skeleton.h"
#include "shell/statement_choice.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {

std::string money(long double value) {
    return formatfloatx(kMoney, value);
}

// The text may start with a currency label, as the total of planilha does.
long double number(const std::string& text) {
    return RemovePontoPlain(text);
}

std::string tableOpening(const ReportFont& font) {
    return "<table border =0 span style=\"font-size:" + font.size +
           ".0pt;font-family:" + font.family + "\">";
}

// Writes the rows of a table the caller has already opened, and closes it. Row 0 with the captions
// goes through the same loop as the amounts; the last row, the total, is the one set in bold.
void addCorrectionTable(ReportDocument& doc, const Grid& planilha) {
    const int totalRow = planilha.rowCount() - 1;
    for (int r = 0; r <= totalRow; ++r) {
        std::string line;
        line.reserve(kTableCellRoom * static_cast<std::size_t>(planilha.colCount()));
        line = "<tr>\r\n";
        for (int c = 0; c < planilha.colCount(); ++c) {
            const std::string& cell = planilha.cell(c, r);
            line.append(r == totalRow ? "<td><div align=Right><b>" : "<td><div align=Right>")
                .append(cell)
                .append(r == totalRow ? "</b></div></td>" : "</div></td>");
        }
        doc.add(std::move(line));
        doc.add("</tr>");
    }
    doc.add("</table>");
}

} // namespace

ReportDocument buildStateDebtReport(StateDebtWizard& form, const Grid& planTable,
                                    const ReportFont& font, StateDebtPrinted* printed) {
    StateDebtPrinted ignored;
    // Without a caller's struct the figures go to a local one, so the code below can store them
    // without testing the pointer.
    StateDebtPrinted& totals = printed ? *printed : ignored;
    ReportDocument doc;
    const std::string span = fontSpan(font);
    doc.add("<html><head>\r\n<title>Atualização</title>\r\n</head>");
    doc.add("<body>");
    doc.add(span);
    doc.add(tableOpening(font));
    for (const std::string& line : form.Memo1.lines)
        doc.add("<tr><td><div align=Justify><b>" + line + "</b></div></td></tr>");
    doc.add("</table></span>");

    // The notes cover the ticked plans. Cnaou works in reverse: when it is checked, the
    // explanations leave out remuneratory interest.
    if (form.Cnotas.checked) {
        doc.add(span);
        doc.add("<tr><td></td></tr>\r");
        addPlanExplanations(
            doc, form.SSaldo, form.SBase, planTable, tickedPlans(form.CPlanos, planTable),
            {.boldFirstLine = true, .withRemuneratoryInterest = !form.Cnaou.checked});
        doc.add("</span>");
    }

    doc.add("<p>&nbsp;</p>");
    doc.add("</span></table>");
    doc.add(tableOpening(font));
    addCorrectionTable(doc, form.planilha);

    doc.add(span);
    doc.add(form.tableReportLine());
    doc.add("</span>");

    const Grid& planilha = form.planilha;
    // The corrected total as text, with the currency label of the final month in front. It is a
    // copy because the moratory section may replace it by "0".
    std::string X = planilha.cell(4, planilha.rowCount() - 1);
    const std::string finalMonth = form.SPlanos.cell(1, form.SPlanos.rowCount() - 1);
    // The running amount due, on which the fees are reckoned. It ends as X when there is no
    // interest, as R + X with remuneratory interest alone, and as the base raised by P percent
    // once moratory interest is added.
    long double V = 0;
    totals.corrected = X;
    if (form.Cjc.checked) {
        doc.add("</br></br>");
        doc.add(span);
        // This call has to come before jurosCompostos is read, because jur stores the interest
        // amount there besides returning the text.
        doc.add(form.jur(form.Datejurcompinicial.text, form.Datejurcompfinal.text,
                         form.Ejurcomp.text(), "JUROS REMUNERATÓRIOS", X));
        const long double R = number(form.jurosCompostos);
        doc.add("<b>TOTAL = " + form.jurosCompostos + " + " + X + " = " + money(R + number(X)) +
                "</b>");
        // A field set here tells the debt statement that this interest was printed; reportTotal is
        // overwritten by each later section, so the last total printed stays in it.
        totals.remuneratory = form.jurosCompostos;
        totals.reportTotal = money(R + number(X));
        doc.add("</span>");
        V = R + number(X);
    }

    // The rate in the first data row decides whether the section is printed at all; the other rows
    // count only inside it.
    const bool moratory = checkinteiro(form.STJuros.cell(2, 1));
    if (moratory) {
        doc.add("</br></br>");
        doc.add("<div align=\"Rigth\">");
        doc.add(span);
        doc.add("<b>JUROS MORATÓRIOS</b>");
        // jur2 adds to this percentage row by row, and the window keeps it between reports.
        // Without the reset a second report would add its rows to those of the first.
        form.jurosMoratorios = 0;
        const Grid& stjuros = form.STJuros;
        for (int r = 1; r < stjuros.rowCount(); ++r) {
            if (!checkinteiro(stjuros.cell(0, r)))
                continue;
            doc.add("</br></br>");
            doc.add(form.jur2(stjuros.cell(0, r), stjuros.cell(1, r), stjuros.cell(2, r)));
        }
        // A total without a usable number counts as zero from here on; totals.corrected keeps the
        // text as it was.
        if (!checkinteiro(X))
            X = "0";
        doc.add(span);
        // The percentage is complete only after the loop has passed all rows.
        const long double P = form.jurosMoratorios;
        // Moratory interest is simple and falls on the total including remuneratory interest when
        // there is any. With X = 1.000,00, R = 100,00 and P = 12, the base is 1.100,00, the
        // interest 132,00 and the amount due 1.232,00.
        const long double base = form.Cjc.checked ? V : number(X);
        doc.add("</br></br>");
        if (form.Cjc.checked) {
            doc.add("<b>VALOR DOS JUROS MORATÓRIOS = " + money(V) + " X " + money(P) +
                    "% = " + money(V * P / 100) + "</b>");
            totals.moratory = money(V * P / 100);
        } else {
            doc.add("<b>VALOR DOS JUROS MORATÓRIOS = " + X + " X " + money(P) +
                    "% = " + form.devolvemoeda(finalMonth) + money(base * P / 100) + "</b>");
            totals.moratory = money(base * P / 100);
        }
        doc.add("</br></br>");
        doc.add("<b>VALOR DEVIDO (TOTAL + JUROS) = " + money(base * (1 + P / 100)) + "</b>");
        totals.reportTotal = money(base * (1 + P / 100));
        // V changes only after the lines above have printed it as the base of the interest.
        V = base * (1 + P / 100);
        doc.add("</span>");
        doc.add("</center>");
        doc.add("</div>");
    }

    // With neither kind of interest the corrected total is the amount due, printed as the grid has
    // it, currency label included.
    if (!form.Cjc.checked && !moratory) {
        doc.add("</br></br>");
        doc.add("<div align=\"Center\">");
        doc.add("<Center>");
        doc.add(span);
        doc.add("<b>TOTAL = " + X + "</b>");
        totals.reportTotal = X;
        V = number(X);
        doc.add("</Center>");
        doc.add("</div>");
        doc.add("</span>");
    }

    // The fee is a percentage of V or a fixed amount. With V = 1.232,00 a fee of 10% gives 123,20
    // and a total of 1.355,20; a fixed 200,00 gives 1.432,00. If neither option is checked,
    // totals.fee stays empty and the statement shows no fee.
    if (form.Chono.checked) {
        const std::string& fee = form.Ehono.text();
        if (form.Rpor.checked) {
            doc.add(span);
            doc.add("</br></br><b>HONORÁRIOS = " + money(V) + " X " + fee +
                    "% = " + money(V * number(fee) / 100) + "</b>");
            doc.add("</br><b>VALOR DEVIDO + HONORÁRIOS = " + money(V * (1 + number(fee) / 100)) +
                    "</b>");
            totals.fee = money(V * number(fee) / 100);
            totals.feeBasis = fee + "% sobre o valor devido de " + money(V);
            totals.reportTotal = money(V * (1 + number(fee) / 100));
            doc.add("</span>");
        } else if (form.Rvalor.checked) {
            doc.add(span);
            doc.add("</br></br><b>Honorários = " + fee + "</b>");
            doc.add("</br><b>TOTAL + Honorários = " + money(V + number(fee)) + "</b>");
            totals.fee = fee;
            totals.feeBasis = "valor fixo de " + fee;
            totals.reportTotal = money(V + number(fee));
            doc.add("</span>");
        }
    }

    doc.add("</br></br>");
    doc.add("<table style=\"font-size:" + font.size + ".0pt;font-family:" + font.family + "\">");
    for (const std::string& line : form.Memo2.lines)
        doc.add("<tr><td><div align=Justify>" + line + "</div></td></tr>");
    doc.add("</span></table>");
    doc.add("</body></html>");
    return doc;
}

void impxStateDebt(StateDebtWizard& form, Workspace& ws) {
    StateDebtPrinted printed;
    // The builder fills printed, which the statement below needs, so this order must stay.
    ReportDocument doc = buildStateDebtReport(form, ws.plans, reportFont(ws), &printed);
    if (debtStatementWanted(ws))
        addDebtStatement(
            doc, stateDebtStatement(form, ws.plans, ws.meudir, printed, debtStatementParties(ws)),
            reportFont(ws));
    handOverReport(ws, "teste.html", doc);
}

} // namespace quorvel
