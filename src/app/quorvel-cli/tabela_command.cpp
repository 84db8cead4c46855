/*
 * Lists the index tables of a data folder or builds one of them from a monthly series. The first
 * argument picks the job and the rest go to a parser both share, which accepts the import options
 * only when importing. Listing reads the catalogue, turns it into rows of text and prints them in
 * aligned columns. Importing checks the options and the target first, then reads the series,
 * builds the table in memory and only then writes it, so a series that is refused on the way
 * leaves the folder as it was.
 */
#include "tabela_command.h"

#include "command.h"
#include "common/app_folders.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "program_folder.h"
#include "tables/currency_reforms.h"
#include "tables/shipped_series.h"
#include "tables/table_catalogue.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

namespace quorvel::cli {

namespace {

namespace fs = std::filesystem;

// The clock is cut to whole days with no time zone applied, so this is the date in UTC.
std::chrono::year_month_day today() {
    return std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}

// Gives the month as the single number monthNumber makes of year and month, the form readCatalogue
// is given to judge the tables by.
int currentMonth() {
    const auto day = today();
    return monthNumber(static_cast<int>(day.year()), static_cast<int>(unsigned(day.month())));
}

// Day first, with leading zeros, as in 05/03/2024: ten characters and the terminator, which fit
// the buffer.
std::string todayText() {
    const auto day = today();
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", unsigned(day.day()), unsigned(day.month()),
                  static_cast<int>(day.year()));
    return text;
}

// Characters on the screen: UTF-8 continuation bytes take no place.
std::size_t width(std::string_view text) {
    // Counts the bytes that do not have the form 10xxxxxx. "Último" takes seven bytes but counts
    // six, because the accented letter is stored in two.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Text already as wide as the column, or wider, comes back unchanged; the test also keeps the
// unsigned subtraction from wrapping round.
std::string padded(const std::string& text, std::size_t to) {
    return text + std::string(to > width(text) ? to - width(text) : 0, ' ');
}

// The values as typed, for both subcommands. When listing, only data can be set; the number of
// positional arguments is left for each subcommand to check.
struct Options {
    std::vector<std::string> positional;
    std::optional<std::string> data, table, layout, kind, series;
};

// With importing false, the import options are not recognised and end as unknown options, so
// "listar --tabela x" is refused, not ignored.
Options parseOptions(const std::vector<std::string>& arguments, bool importing) {
    Options parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::optional<std::string>* option = nullptr;
        if (argument == "--data")
            option = &parsed.data;
        else if (importing && argument == "--tabela")
            option = &parsed.table;
        else if (importing && argument == "--layout")
            option = &parsed.layout;
        else if (importing && argument == "--tipo")
            option = &parsed.kind;
        else if (importing && argument == "--serie")
            option = &parsed.series;
        // An option's value is taken whatever it looks like; only arguments in the place of an
        // option are tested for a leading dash.
        if (option) {
            if (i + 1 == arguments.size())
                throw UsageError("falta o valor de " + argument + ".");
            if (*option)
                throw UsageError(argument + " foi informado mais de uma vez.");
            *option = arguments[++i];
        } else if (argument.starts_with("-")) {
            throw UsageError("opção desconhecida: " + argument);
        } else {
            parsed.positional.push_back(argument);
        }
    }
    return parsed;
}

// The check covers the default folder as well as --data. A missing folder is an error and is not
// created.
std::string dataFolder(const Options& options) {
    const std::string folder = options.data ? *options.data : dataDirectory();
    if (!directoryExists(folder))
        throw FileError("a pasta de dados não existe: " + folder);
    return folder;
}

int list(const std::vector<std::string>& arguments) {
    const Options options = parseOptions(arguments, false);
    if (!options.positional.empty())
        throw UsageError("argumento a mais: " + options.positional.front());
    const std::string folder = dataFolder(options);
    const std::vector<TableStatus> catalogue =
        readCatalogue(folder, shippedDataFolder(), currentMonth());

    // The headings are the first row, so they count in the column widths. Each row below must have
    // the same nine cells, because the list of widths gets its size from this one.
    std::vector<std::vector<std::string>> rows{{"Tabela", "Layout", "Existe", "Primeiro", "Último",
                                                "Meses", "Origem", "Situação", "Lida por"}};
    for (const TableStatus& status : catalogue) {
        // Joins what is wrong with the table, for instance "desatualizada; " and then a problem. A
        // table that is present with nothing to report shows "ok"; an absent one with nothing to
        // report keeps the cell empty.
        std::string situation;
        if (status.outOfDate)
            situation = "desatualizada";
        for (const std::string& problem : status.problems)
            situation += (situation.empty() ? "" : "; ") + problem;
        if (situation.empty() && status.present)
            situation = "ok";
        // The month count is left blank when there is no first month, so that no number stands
        // beside empty dates.
        rows.push_back({std::string(status.table.file),
                        std::string(layoutName(status.table.layout)),
                        status.present ? "sim" : "não", status.firstMonth, status.lastMonth,
                        status.firstMonth.empty() ? "" : std::to_string(status.months),
                        originText(status), situation, std::string(status.table.readers)});
    }
    // Each column becomes as wide as its widest cell, measured in characters and not in bytes, or
    // accented text would push the next columns out of line.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], width(row[c]));
    std::cout << "Tabelas em " << folder << "\n";
    for (const auto& row : rows) {
        // The last column is not padded, so lines do not end in blanks; the others are followed by
        // two spaces.
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += c + 1 == row.size() ? row[c] : padded(row[c], widths[c]) + "  ";
        std::cout << line << "\n";
    }
    return kSuccess;
}

int import(const std::vector<std::string>& arguments) {
    const Options options = parseOptions(arguments, true);
    if (options.positional.size() > 1)
        throw UsageError("argumento a mais: " + options.positional[1]);
    // The two sides are equal when both sources are missing (true and true) or both are given
    // (false and false), so one test refuses both cases and lets through exactly one source.
    if (options.positional.empty() == !options.series)
        throw UsageError("informe o arquivo da série ou --serie NOME (um dos dois).");
    if (!options.table)
        throw UsageError("falta --tabela NOME.tab.");
    if (!options.layout)
        throw UsageError("falta --layout A ou B.");
    // Holds no value until parseTableLayout accepts the text, so it must not be read before that
    // test.
    TableLayout layout;
    if (!parseTableLayout(*options.layout, layout))
        throw UsageError("layout desconhecido: " + *options.layout + " (use A ou B).");
    // Without --tipo the numbers are taken as variations; the parser is called only when the
    // option was given.
    SeriesKind kind = SeriesKind::Variation;
    if (options.kind && !parseSeriesKind(*options.kind, kind))
        throw UsageError("tipo desconhecido: " + *options.kind +
                         " (use variacao, fator ou acumulado).");
    const std::string folder = dataFolder(options);
    // Comes before the series is looked up or read, so a target that is refused costs no work.
    checkImportTarget(*options.table, layout);

    // path is the file to read; source is the wording that goes with the written table to say
    // where its numbers came from.
    std::string path, source;
    if (options.series) {
        const std::optional<std::string> found =
            findShippedSeries(*options.series, folder, shippedDataFolder());
        if (!found)
            throw FileError("série desconhecida: " + *options.series + " (há " +
                            shippedSeriesNames() + ").");
        path = *found;
        source = "série " + *options.series + " enviada com o programa";
    } else {
        path = options.positional.front();
        std::error_code error;
        const fs::path absolute = fs::absolute(toPath(path), error);
        // The full path is used because a relative one would mean nothing when read later from
        // another folder. If it cannot be worked out, the path is kept as typed.
        source = error ? path : pathText(absolute.lexically_normal());
    }
    // Tested before the file is loaded, since the next step reads all of it into memory.
    requireFileSizeAtMost(path, kMaxSeriesFileBytes);
    const BuiltTable built = buildIndexTable(readSeries(readFileBytes(path)), layout, kind);
    const ImportWritten written =
        writeImportedTable(folder, *options.table, layout, built.grid, {source, kind, todayText()});
    // The grid has one row more than it has months, hence the subtraction: 13 rows are reported as
    // 12 months.
    std::cout << "Tabela gravada em " << written.tablePath << ": layout " << layoutName(layout)
              << ", " << built.grid.rowCount() - 1 << " meses, de " << monthKeyOf(built.firstMonth)
              << " a " << monthKeyOf(built.lastMonth) << ".\n";
    for (const std::string& line : previewLines(built, layout, 2))
        std::cout << "  " << line << "\n";
    // An empty path means there is no earlier table to tell about.
    if (!written.previousPath.empty())
        std::cout << "A tabela anterior ficou em " << written.previousPath << ".\n";
    return kSuccess;
}

} // namespace

int runTabelaCommand(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        throw UsageError("falta o subcomando: listar ou importar.");
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        std::cout << "Uso:\n" << kTabelaHelp;
        return kSuccess;
    }
    // The subcommand's name is dropped, or the parser would take it for the series file.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // Only SeriesError is turned into a message and kFailure here; wrong usage goes on to the
    // caller as an exception.
    try {
        if (arguments[0] == "listar")
            return list(rest);
        if (arguments[0] == "importar")
            return import(rest);
    } catch (const SeriesError& e) {
        std::cerr << "quorvel-cli: " << e.what() << "\n";
        return kFailure;
    }
    // Reached only when neither name matched, because both branches above return.
    throw UsageError("subcomando desconhecido: " + arguments[0] + " (use listar ou importar).");
}

} // namespace quorvel::cli
