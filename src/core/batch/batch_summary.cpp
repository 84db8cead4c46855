/*
 * Writes one table to CSV and HTML at once, with an optional list of report paths. The constructor
 * writes the heading, add() writes computed rows as they come and sums their figures in cents, and
 * finish() writes the total, then the refused rows held back until then, and closes the files.
 * Every row must follow the heading's column order: seven identifying cells, a balance and a
 * difference per plan, four figures, then report, status and note. add() must be called in sheet
 * order, and finish() once at the end.
 */
#include "batch/batch_summary.h"

#include "batch/brazilian_amount.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

namespace quorvel {

namespace {

constexpr char kSeparator = ';';

// Quotes a cell only when it holds a separator, quote or line break, doubling inner quotes: a;"b"
// becomes "a;""b""".
std::string csvCell(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Works character by character on the source, so the ampersands it inserts are not escaped again.
std::string htmlText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string fileName(const std::string& path) {
    const std::u8string name = toPath(path).filename().u8string();
    // u8string yields char8_t characters, which do not convert to std::string implicitly; the
    // bytes are copied unchanged as UTF-8.
    return std::string(name.begin(), name.end());
}

} // namespace

BatchSummary::BatchSummary(const std::string& folder, const SheetLayout& layout,
                           const std::string& model, const std::string& sheet,
                           const std::string& reportList)
    : layout_(layout), folder_(folder),
      csv_(toPath(joinPath(folder, "resumo.csv")), std::ios::binary | std::ios::trunc),
      html_(toPath(joinPath(folder, "resumo.html")), std::ios::binary | std::ios::trunc) {
    if (!csv_ || !html_)
        throw FileError("Não foi possível criar o resumo em " + folder);
    if (!reportList.empty()) {
        reportList_.open(toPath(reportList), std::ios::binary | std::ios::trunc);
        if (!reportList_)
            throw FileError("Não foi possível criar a lista de relatórios " + reportList);
    }
    std::vector<std::string> heading{"linha", "nome", "cpf", "banco", "agencia", "conta", "dia"};
    for (const std::string& plan : layout_.plans)
        heading.push_back("saldo " + plan);
    for (const std::string& plan : layout_.plans)
        heading.push_back("diferença " + plan);
    for (const char* figure :
         {"valor corrigido", "juros", "honorários", "total", "relatório", "situação", "observação"})
        heading.emplace_back(figure);
    // One sum per plan difference, plus correction, interest, fees and total, in the order add()
    // builds figureCells.
    totals_.assign(layout_.plans.size() + 4, 0);
    writeCsvLine(heading);
    html_ << "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">\n"
             "<title>Cálculo em lote - resumo</title>\n"
             "<style>body{font-family:Arial,sans-serif;font-size:9pt}"
             "table{border-collapse:collapse}td,th{border:1px solid #999;padding:2px 4px}"
             "td.n{text-align:right}</style>\n</head><body>\n"
             "<h1>Cálculo em lote - resumo</h1>\n<p>Modelo: "
          << htmlText(fileName(model)) << "<br>Planilha: " << htmlText(fileName(sheet))
          << "</p>\n<table>\n";
    writeHtmlRow(heading, "th");
}

// Cells line up with the heading only if the saver has one balance per plan of the layout.
std::vector<std::string> BatchSummary::inputCells(const Saver& saver) const {
    std::vector<std::string> cells{std::to_string(saver.line),
                                   saver.name,
                                   saver.cpf,
                                   saver.bank,
                                   saver.agency,
                                   saver.account,
                                   saver.day};
    for (const std::string& balance : saver.balances)
        cells.push_back(balance);
    return cells;
}

void BatchSummary::add(const SaverOutcome& outcome) {
    std::vector<std::string> cells = inputCells(outcome.saver);
    if (!outcome.computed) {
        // Leaves blank the differences, the four figures and the report name, so the status falls
        // under its heading. With two plans, 9 input cells grow to 16, and status and note make
        // 18, the heading's width.
        cells.resize(cells.size() + layout_.plans.size() + 5);
        cells.emplace_back("recusada");
        cells.push_back(outcome.note);
        // Kept in memory because these rows go below the total line.
        refused_.push_back(std::move(cells));
        return;
    }
    const SaverFigures& figures = outcome.figures;
    std::vector<std::string> figureCells = figures.differences;
    for (const std::string* figure :
         {&figures.correction, &figures.interest, &figures.fees, &figures.total})
        figureCells.push_back(*figure);
    // The index is shared with totals_, so the differences may not outnumber the layout's plans. A
    // figure that does not read as money adds 0 to its column.
    for (std::size_t i = 0; i < figureCells.size(); ++i)
        totals_[i] += moneyCents(figureCells[i]).value_or(0);
    cells.insert(cells.end(), figureCells.begin(), figureCells.end());
    cells.push_back(outcome.fileStem + ".html");
    cells.emplace_back("calculada");
    cells.push_back(outcome.note);
    ++computed_;
    if (reportList_.is_open())
        reportList_ << joinPath(folder_, outcome.fileStem + ".html") << "\n";
    writeCsvLine(cells);
    writeHtmlRow(cells, "td");
}

void BatchSummary::finish(bool cancelled) {
    std::vector<std::string> total{"TOTAL", std::to_string(computed_) + " calculadas, " +
                                                std::to_string(refused_.size()) + " recusadas"};
    // Pads with blanks through the balance columns, which are not summed: with two plans the sums
    // start at the tenth cell, under the first difference.
    total.resize(7 + layout_.plans.size());
    for (long long cents : totals_)
        total.push_back(moneyText(cents));
    total.emplace_back();
    total.emplace_back(cancelled ? "interrompido" : "");
    total.emplace_back(cancelled ? "cálculo em lote cancelado: as linhas seguintes não foram "
                                   "calculadas"
                                 : "");
    writeCsvLine(total);
    writeHtmlRow(total, "th");
    for (const std::vector<std::string>& cells : refused_) {
        writeCsvLine(cells);
        writeHtmlRow(cells, "td");
    }
    html_ << "</table>\n</body></html>\n";
    // Closing flushes what is still buffered, so it must come before the check below. Stream
    // errors persist, so that check also catches a write that failed on an earlier row.
    csv_.close();
    html_.close();
    if (reportList_.is_open()) {
        reportList_ << joinPath(folder_, "resumo.html") << "\n";
        reportList_.close();
    }
    // A list that was never opened has no fail bit set and passes.
    if (!csv_ || !html_ || reportList_.fail())
        throw FileError("Erro ao gravar o resumo em " + folder_);
}

void BatchSummary::writeCsvLine(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        csv_ << (i ? std::string(1, kSeparator) : std::string()) << csvCell(cells[i]);
    csv_ << "\r\n";
}

void BatchSummary::writeHtmlRow(const std::vector<std::string>& cells, const char* cellTag) {
    html_ << "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The first seven cells identify the saver and are not treated as figures; later ones are
        // right-aligned when they read as money, such as 1.234,56.
        const bool figure = i >= 7 && moneyCents(cells[i]).has_value();
        html_ << "<" << cellTag << (figure ? " class=\"n\">" : ">") << htmlText(cells[i]) << "</"
              << cellTag << ">";
    }
    html_ << "</tr>\n";
}

} // namespace quorvel
