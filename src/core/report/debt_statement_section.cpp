/*
 * Renders a filled DebtStatement as HTML lines and places them inside a finished report.
 * debtStatementLines fixes the order of the sections, and each section function appends to the
 * same vector, so the order of the calls is the order on paper. addDebtStatement then puts the
 * block before the line that closes the document. Amounts arrive ready made; the only arithmetic
 * is the sum of the components and its gap to the report's total.
 */
#include "report/debt_statement_section.h"

#include "report/statement_amounts.h"

#include <initializer_list>

namespace quorvel {

namespace {

// Text cells read left to right; the report's own style aligns cells right, for figures.
std::string textCell(const std::string& text) {
    // The non-breaking space for an empty cell is added outside htmlText, which would otherwise
    // escape its ampersand and print it as text.
    return "<td style=\"text-align:left\">" + (text.empty() ? "&nbsp;" : htmlText(text)) + "</td>";
}
std::string figureCell(const std::string& text) {
    return "<td>" + (text.empty() ? "&nbsp;" : htmlText(text)) + "</td>";
}

void heading(std::vector<std::string>& lines, const std::string& text) {
    lines.push_back("<p><b>" + htmlText(text) + "</b></p>");
}

void paragraph(std::vector<std::string>& lines, const std::string& text) {
    lines.push_back("<p>" + htmlText(text) + "</p>");
}

// Leaves the table body open: the caller pushes its rows and must then call closeTable. Column
// titles are written without escaping, so they have to be plain literals free of markup
// characters.
void openTable(std::vector<std::string>& lines, std::initializer_list<const char*> columns) {
    lines.push_back("<table>");
    std::string row = "<thead><tr>";
    for (const char* column : columns)
        row += std::string("<th>") + column + "</th>";
    lines.push_back(row + "</tr></thead>");
    lines.push_back("<tbody>");
}

void closeTable(std::vector<std::string>& lines) {
    lines.push_back("</tbody>");
    lines.push_back("</table>");
}

// Puts words in place of a missing party detail, so that the reader sees it was not given instead
// of meeting a blank cell.
std::string orNotGiven(const std::string& text) {
    return text.empty() ? "não informado" : text;
}

void addParties(std::vector<std::string>& lines, const StatementParties& parties) {
    heading(lines, "Partes e processo");
    openTable(lines, {"Parte", "Nome", "CPF/CNPJ"});
    lines.push_back("<tr>" + textCell("Exequente") + textCell(orNotGiven(parties.creditor)) +
                    textCell(orNotGiven(parties.creditorTaxId)) + "</tr>");
    lines.push_back("<tr>" + textCell("Executado") + textCell(orNotGiven(parties.debtor)) +
                    textCell(orNotGiven(parties.debtorTaxId)) + "</tr>");
    closeTable(lines);
    paragraph(lines, "Número do processo: " + orNotGiven(parties.processNumber));
}

void addTable(std::vector<std::string>& lines, const StatementTable& table) {
    heading(lines, "Correção monetária");
    openTable(lines, {"Tabela", "Origem", "Primeiro mês", "Último mês"});
    lines.push_back("<tr>" + textCell(table.name) + textCell(table.origin) +
                    figureCell(table.firstMonth) + figureCell(table.lastMonth) + "</tr>");
    closeTable(lines);
}

void addPlans(std::vector<std::string>& lines, const std::vector<StatementPlan>& plans) {
    // Without plans the whole section is left out, heading included. Interest and amortizations
    // instead keep their heading and state that there are none.
    if (plans.empty())
        return;
    heading(lines, "Expurgos dos planos econômicos");
    openTable(lines, {"Plano", "Índice devido", "Índice creditado", "Diferença aplicada"});
    for (const StatementPlan& plan : plans)
        lines.push_back("<tr>" + textCell(plan.plan) + figureCell(plan.indexDue) +
                        figureCell(plan.indexCredited) + figureCell(plan.difference) + "</tr>");
    closeTable(lines);
}

void addInterest(std::vector<std::string>& lines, const std::string& title,
                 const std::vector<StatementInterestPeriod>& periods) {
    heading(lines, title);
    if (periods.empty()) {
        paragraph(lines, "Não aplicados.");
        return;
    }
    openTable(lines, {"Taxa", "Início", "Fim", "Forma"});
    for (const StatementInterestPeriod& period : periods)
        lines.push_back("<tr>" + textCell(period.rate) + figureCell(period.start) +
                        figureCell(period.end) + textCell(period.method) + "</tr>");
    closeTable(lines);
}

void addAmortizations(std::vector<std::string>& lines,
                      const std::vector<StatementAmortization>& amortizations) {
    heading(lines, "Amortizações");
    if (amortizations.empty()) {
        paragraph(lines, "Nenhuma.");
        return;
    }
    openTable(lines, {"Data", "Descrição", "Valor", "Forma de aplicação"});
    for (const StatementAmortization& amortization : amortizations)
        lines.push_back("<tr>" + figureCell(amortization.date) +
                        textCell(amortization.description) + figureCell(amortization.value) +
                        textCell(amortization.applied) + "</tr>");
    closeTable(lines);
}

void addFeesAndCosts(std::vector<std::string>& lines, const DebtStatement& statement) {
    heading(lines, "Honorários e custas");
    openTable(lines, {"Item", "Taxa ou valor e base"});
    // Both rows are printed in every case; an empty text becomes a statement that the item is not
    // included.
    lines.push_back("<tr>" + textCell("Honorários") +
                    textCell(statement.fees.empty() ? "não incluídos" : statement.fees) + "</tr>");
    lines.push_back("<tr>" + textCell("Custas") +
                    textCell(statement.costs.empty() ? "não incluídas" : statement.costs) +
                    "</tr>");
    closeTable(lines);
}

// The sign is only text to print. cents keeps the stored amount, and the subtraction of
// amortizations happens in StatementReconciliation::sum().
struct ReconciliationTerm {
    const char* sign;
    const char* name;
    long long cents;
};

// The single list behind both the table and the sentence. The totals come from sum(), so
// components and signs here must match that function: a component added to one has to be added to
// the other. The first sign is empty because nothing comes before the principal.
std::vector<ReconciliationTerm> termsOf(const StatementReconciliation& r) {
    return {{"", "Principal", r.principalCents},
            {"+", "Correção monetária", r.correctionCents},
            {"+", "Juros remuneratórios", r.remuneratoryInterestCents},
            {"+", "Juros moratórios", r.moratoryInterestCents},
            {"-", "Amortizações", r.amortizationsCents},
            {"+", "Honorários", r.feesCents},
            {"+", "Custas", r.costsCents}};
}

// Prints the computed sum and the report's own total on separate rows, so that a difference is
// visible. The gap is the report's total minus the sum: 100000 cents against 99999 gives 1 cent,
// and a sum above the total gives a negative gap.
void addReconciliation(std::vector<std::string>& lines, const StatementReconciliation& r) {
    heading(lines, "Conciliação com o total do relatório");
    openTable(lines, {"Sinal", "Parcela", "Valor"});
    for (const ReconciliationTerm& component : termsOf(r))
        lines.push_back("<tr>" + figureCell(component.sign) + textCell(component.name) +
                        figureCell(centsText(component.cents)) + "</tr>");
    lines.push_back("<tr>" + figureCell("=") + textCell("Total") + figureCell(centsText(r.sum())) +
                    "</tr>");
    lines.push_back("<tr>" + figureCell("") + textCell("Total do relatório") +
                    figureCell(centsText(r.reportTotalCents)) + "</tr>");
    closeTable(lines);
    paragraph(lines, reconciliationSentence(r));
    // A statement that does not add up says so in words instead of hiding the gap.
    if (!r.reconciles())
        paragraph(lines, "Atenção: as parcelas diferem do total do relatório em " +
                             centsText(r.reportTotalCents - r.sum()) + ".");
}

} // namespace

// Escapes in one pass, character by character, so an ampersand written here is not escaped again.
// Text that is already escaped would be escaped twice, so callers must pass it raw. Bytes of
// accented UTF-8 letters match no case and go through unchanged.
std::string htmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Writes the sum as one line of prose: the principal, then each further component with its sign,
// and the computed total at the end, not the one the report prints.
std::string reconciliationSentence(const StatementReconciliation& r) {
    std::string sentence;
    for (const ReconciliationTerm& component : termsOf(r)) {
        if (*component.sign)
            sentence += std::string(" ") + component.sign + " ";
        std::string name = component.name;
        // The principal has no sign, so the sentence is still empty and its capital stays. Later
        // names are lowered by ASCII arithmetic, 'C' - 'A' + 'a' giving 'c', so each name in
        // termsOf must begin with an unaccented capital.
        if (!sentence.empty())
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        sentence += name + " " + centsText(component.cents);
    }
    return sentence + " = total " + centsText(r.sum());
}

std::vector<std::string> debtStatementLines(const DebtStatement& statement,
                                            const ReportFont& font) {
    std::vector<std::string> lines;
    // The page break starts the statement on a new sheet when printed. This block and the font
    // span opened next are closed in reverse order at the end.
    lines.push_back("<div style=\"page-break-before:always;text-align:left\">");
    lines.push_back(fontSpan(font));
    lines.push_back(std::string("<p><b>") + kDebtStatementTitle + "</b></p>");
    addParties(lines, statement.parties);
    addTable(lines, statement.table);
    addPlans(lines, statement.plans);
    addInterest(lines, "Juros remuneratórios", statement.remuneratoryInterest);
    addInterest(lines, "Juros moratórios", statement.moratoryInterest);
    addAmortizations(lines, statement.amortizations);
    addFeesAndCosts(lines, statement);
    addReconciliation(lines, statement.reconciliation);
    for (const std::string& note : statement.notes)
        paragraph(lines, note);
    lines.push_back("</span>");
    lines.push_back("</div>");
    return lines;
}

// Inserts the statement before the last line that contains the closing tags. That line moves
// behind the statement as a whole, along with any other text on it. If no line contains them,
// closing stays at the line count and the statement goes at the very end.
void addDebtStatement(ReportDocument& doc, const DebtStatement& statement, const ReportFont& font) {
    const std::vector<std::string>& lines = doc.lines();
    std::size_t closing = lines.size();
    // Testing before decrementing visits the last index down to 0 without the unsigned counter
    // wrapping inside the loop, and an empty document skips it.
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i].find("</body></html>") != std::string::npos) {
            closing = i;
            break;
        }
    ReportDocument extended;
    for (std::size_t i = 0; i < closing; ++i)
        extended.add(lines[i]);
    for (std::string& line : debtStatementLines(statement, font))
        extended.add(std::move(line));
    for (std::size_t i = closing; i < lines.size(); ++i)
        extended.add(lines[i]);
    // The report is replaced only when the new one is complete, so an exception while building it
    // leaves doc as it was.
    doc = std::move(extended);
}

} // namespace quorvel
