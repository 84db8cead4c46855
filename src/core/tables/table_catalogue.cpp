/*
 * Knows the table files by name and layout, reports the state of each one in the data folder, and
 * writes imported tables there. An import puts a table and its entry in the provenance file, with
 * a checksum of the table's bytes; readCatalogue and statementTableOrigin later compute the
 * checksum again, and the entry counts only while both agree. Entries are held in memory as UTF-8
 * and stored in code page 1252. Reading reports problems in the status where it can, while an
 * import throws before it stages anything if the target is refused.
 */
#include "tables/table_catalogue.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/paths.h"
#include "common/staged_files.h"
#include "tables/currency_reforms.h"
#include "updater/file_name.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace quorvel {

namespace {

// The layout given here drives the rest: A and B are checked for gaps and age and can be imported,
// Own is only scanned for its months, and Marker is not scanned. Statuses come out in this order.
constexpr std::array<CatalogueTable, 21> kCatalogue{{
    {"viduvida13.tab", TableLayout::A, "Poupança Diária"},
    {"jf.tab", TableLayout::A, "Justiça Federal"},
    {"tjsp.tab", TableLayout::A, "Débitos Judiciais São Paulo (mês a mês)"},
    {"tjmg.tab", TableLayout::A,
     "Débitos Judiciais MG - MT - MS - ES (mês a mês); ENCOGE não expurgada"},
    {"tjmg1.tab", TableLayout::A, "Débitos Judiciais MG - MT - MS - ES (mês a mês)"},
    {"tjpr.tab", TableLayout::A, "Débitos Judiciais PR (mês a mês)"},
    {"tjpre.tab", TableLayout::A, "Débitos Judiciais PR (mês a mês - não expurgada)"},
    {"t0001.tab", TableLayout::B, "Débitos Judiciais São Paulo e ENCOGE e TJMG/TJDF (ao abrir)"},
    {"Tribunal de Justiça São Paulo.tab", TableLayout::B, "Débitos Judiciais: Usar tabela do TJSP"},
    {"tjmgn.tab", TableLayout::B, "Débitos Judiciais: ENCOGE não expurgada"},
    {"tjmgc.tab", TableLayout::B, "Débitos Judiciais: ENCOGE expurgada"},
    {"tjmgc2.tab", TableLayout::B, "Débitos Judiciais: Usar tabela do TJMG"},
    {"tjdf.tab", TableLayout::B, "Débitos Judiciais: Usar tabela do TJDF"},
    {"fgts.tab", TableLayout::Own, "Expurgos do FGTS"},
    {"fgtsjuros.tab", TableLayout::Own, "FGTS juros progressivos"},
    {"fgtsmes3.tab", TableLayout::Own, "Expurgos do FGTS (3%)"},
    {"fgtsmes6.tab", TableLayout::Own, "Expurgos do FGTS (6%)"},
    {"mes.tab", TableLayout::Own, "Poupança configurada"},
    {"mes2.tab", TableLayout::Own, "Poupança configurada com Collor I"},
    {"mes3.tab", TableLayout::Own, "Poupança configurada com Collor II"},
    {"lista.tab", TableLayout::Marker, "marca que o pacote de tabelas foi instalado"},
}};

// Keeps a badly damaged table from filling the list; problems past this number are only counted.
constexpr int kMaxProblemsListed = 5;

// Works byte by byte, so in the default C locale only ASCII letters change and accented UTF-8
// letters stay as they are. The cast to unsigned char is required: a negative char passed to
// tolower is undefined behaviour.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ---- tabelas.ini, kept in order so that rewriting it touches only the entry written.

struct Section {
    // The keys are a list, not a map, so they are written back in the order they were read.
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;

    // Key names match in any letter case and the first match wins. A missing key and an empty
    // value both give "".
    std::string value(std::string_view key) const {
        for (const auto& [k, v] : keys)
            if (lower(k) == lower(key))
                return v;
        return "";
    }
};

// A missing file simply means no imports yet. A file over the size limit throws FileError, which
// readCatalogue catches and the other callers let through.
std::vector<Section> readProvenance(const std::string& dataDirectory) {
    const std::string path = joinPath(dataDirectory, kProvenanceFile);
    std::vector<Section> sections;
    if (!fileExists(path))
        return sections;
    requireFileSizeAtMost(path, kMaxTableFileBytes);
    for (const std::string& raw : splitLines(cp1252ToUtf8(readFileBytes(path)))) {
        std::string_view line = raw;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
            line.remove_prefix(1);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';')
            continue;
        // Opens a new section; the key lines that follow belong to it until the next heading.
        if (line.front() == '[' && line.back() == ']') {
            sections.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        // Only the first "=" separates, so "Arquivo=a=b.csv" gives the value "a=b.csv". A line
        // without one, or before the first section, is passed over.
        const std::size_t equals = line.find('=');
        if (sections.empty() || equals == std::string_view::npos)
            continue;
        sections.back().keys.emplace_back(std::string(line.substr(0, equals)),
                                          std::string(line.substr(equals + 1)));
    }
    return sections;
}

// The counterpart of readProvenance: CRLF line ends, a blank line after each section, and the text
// converted back to code page 1252.
std::string provenanceBytes(const std::vector<Section>& sections) {
    std::string text;
    for (const Section& section : sections) {
        text += "[" + section.name + "]\r\n";
        for (const auto& [key, value] : section.keys)
            text += key + "=" + value + "\r\n";
        text += "\r\n";
    }
    return utf8ToCp1252(text);
}

// The result points into the vector passed in, so it is valid only while that vector lives and is
// not changed. Null when no section has the name.
const Section* findSection(const std::vector<Section>& sections, std::string_view name) {
    for (const Section& section : sections)
        if (lower(section.name) == lower(name))
            return &section;
    return nullptr;
}

// Takes the raw heading bytes in code page 1252. The spelling with a capital "Í" is needed because
// lower leaves accented letters alone: "FICTÍCIA" comes out as "fictÍcia".
bool isFictitious(std::string_view headingLine) {
    const std::string text = lower(cp1252ToUtf8(headingLine));
    return text.find("fictícia") != std::string::npos ||
           text.find("fictÍcia") != std::string::npos || text.find("ficticia") != std::string::npos;
}

// The count goes up even when the text is dropped, so that scanMonths can say how many more there
// were.
void addProblem(TableStatus& status, std::string problem, int& count) {
    if (++count <= kMaxProblemsListed)
        status.problems.push_back(std::move(problem));
}

// Column 0 of every row after the heading, as the grid-file loader would read it (the month keys
// are plain ASCII, so the code page does not matter here).
void scanMonths(const std::vector<std::string>& lines, TableStatus& status) {
    // Tables with a layout of their own still get their months counted, but their rows need not be
    // consecutive months, so nothing is reported about them.
    const bool indexLayout =
        status.table.layout == TableLayout::A || status.table.layout == TableLayout::B;
    int previous = -1;
    int count = 0;
    // Starts after the heading. Index 1 is the second line of the file, hence the row + 1 in the
    // message.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const int row = static_cast<int>(index);
        const std::string_view line = lines[index];
        // Without a TAB, find gives npos and the whole line becomes the key.
        const std::string key(line.substr(0, line.find('\t')));
        if (line.empty())
            continue;
        const int month = parseMonthKey(key);
        if (month < 0) {
            if (indexLayout && !key.empty())
                addProblem(status,
                           "linha " + std::to_string(row + 1) + " sem mês (\"" + cp1252ToUtf8(key) +
                               "\")",
                           count);
            // previous stays as it was, so the next month is compared with the last one that could
            // be read.
            continue;
        }
        // First and last follow the file order, not the calendar, and a repeated month is counted
        // again in months.
        if (status.firstMonth.empty())
            status.firstMonth = key;
        status.lastMonth = key;
        ++status.months;
        // 04 after 01 is reported as missing 02 to 03, and 03 after 01 as missing 02 alone. Unlike
        // the builder, which stops at the first such fault, the scan goes on and collects them.
        if (indexLayout && previous >= 0) {
            if (month == previous)
                addProblem(status, "mês repetido " + key, count);
            else if (month < previous)
                addProblem(status, "mês fora de ordem " + key, count);
            else if (month == previous + 2)
                addProblem(status, "lacuna: falta " + monthKeyOf(previous + 1), count);
            else if (month > previous + 2)
                addProblem(status,
                           "lacuna: faltam " + monthKeyOf(previous + 1) + " a " +
                               monthKeyOf(month - 1),
                           count);
        }
        previous = month;
    }
    // With 8 problems the list holds the first 5 and then "e mais 3".
    if (count > kMaxProblemsListed)
        status.problems.push_back("e mais " + std::to_string(count - kMaxProblemsListed));
}

// The provenance entry's origin when it records this very file as imported (same checksum):
// fills `status` and says so; a table replaced since then is not the imported one.
bool takeImportedOrigin(const Section* entry, const std::string& bytes, TableStatus& status) {
    // Both the checksum and the origin must match before anything is filled in, so on false the
    // caller can go on with an untouched status.
    if (!entry || entry->value("Soma") != tableChecksum(bytes) ||
        lower(entry->value("Origem")) != "importada")
        return false;
    status.origin = TableOrigin::Imported;
    status.source = entry->value("Arquivo");
    status.kind = entry->value("Tipo");
    status.imported = entry->value("Data");
    return true;
}

} // namespace

std::span<const CatalogueTable> tableCatalogue() {
    return kCatalogue;
}

// Ignores ASCII letter case. The pointer refers to the constant list and stays valid for the whole
// run; null means the name is not in the catalogue.
const CatalogueTable* findCatalogueTable(std::string_view file) {
    for (const CatalogueTable& table : kCatalogue)
        if (lower(table.file) == lower(file))
            return &table;
    return nullptr;
}

// These names appear in messages and in the "Layout" key of the provenance file.
std::string_view layoutName(TableLayout layout) {
    switch (layout) {
    case TableLayout::A:
        return "A";
    case TableLayout::B:
        return "B";
    case TableLayout::Own:
        return "própria";
    case TableLayout::Marker:
        return "-";
    }
    return "";
}

// Mixes the bytes in one by one, so their order matters, and relies on unsigned multiplication
// wrapping at 64 bits. The result is stored under "Soma": if the calculation or its text form
// changed, existing entries would stop matching and their tables would no longer show as imported.
std::string tableChecksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hexadecimal digits, padded with zeros, and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Gives one status per catalogue entry, including tables that are absent. A FileError on one table
// becomes a problem in its own status, so the others are still reported.
std::vector<TableStatus> readCatalogue(const std::string& dataDirectory,
                                       const std::string& shippedFolder, int today) {
    std::vector<Section> provenance;
    std::string provenanceProblem;
    try {
        provenance = readProvenance(dataDirectory);
    } catch (const FileError& e) {
        // Kept for the end: without provenance the tables can still be listed, only none of them
        // is recognised as imported.
        provenanceProblem = e.what();
    }
    std::vector<TableStatus> statuses;
    for (const CatalogueTable& table : tableCatalogue()) {
        TableStatus status;
        status.table = table;
        const std::string path = joinPath(dataDirectory, std::string(table.file));
        status.present = fileExists(path);
        if (!status.present) {
            statuses.push_back(std::move(status));
            continue;
        }
        std::string bytes;
        try {
            // The size is checked before reading, so an oversized file is never loaded; the number
            // of lines can only be checked afterwards.
            requireFileSizeAtMost(path, kMaxTableFileBytes);
            bytes = readFileBytes(path);
            requireTableLinesAtMost(bytes, path);
        } catch (const FileError& e) {
            status.origin = TableOrigin::Package;
            status.problems.push_back(e.what());
            statuses.push_back(std::move(status));
            continue;
        }
        const std::vector<std::string> lines = splitLines(bytes);
        if (table.layout != TableLayout::Marker)
            scanMonths(lines, status);
        const Section* entry = findSection(provenance, table.file);
        const std::string shipped = shippedFolder.empty()
                                        ? std::string()
                                        : joinPath(shippedFolder, std::string(table.file));
        // The order decides the origin: a matching import entry first, then the word in the
        // heading, then equality with the shipped copy, and the package for the rest. An imported
        // table whose heading says "fictícia" is therefore still shown as imported.
        if (!takeImportedOrigin(entry, bytes, status)) {
            if (!lines.empty() && isFictitious(lines.front()))
                status.origin = TableOrigin::Fictitious;
            else if (!shipped.empty() && fileExists(shipped) &&
                     std::filesystem::file_size(toPath(shipped)) == bytes.size() &&
                     readFileBytes(shipped) == bytes)
                status.origin = TableOrigin::Published;
            else
                status.origin = TableOrigin::Package;
        }
        // today is a month number like those of parseMonthKey. A table ending in 01/2026 is still
        // current in 04/2026, a difference of 3, and out of date from 05/2026. lastMonth holds
        // only keys that were parsed, so the subtraction never uses -1.
        if ((table.layout == TableLayout::A || table.layout == TableLayout::B) &&
            !status.lastMonth.empty())
            status.outOfDate = today - parseMonthKey(status.lastMonth) > 3;
        statuses.push_back(std::move(status));
    }
    // The provenance file has no row of its own, so its problem is shown on the marker file of the
    // package.
    if (!provenanceProblem.empty())
        for (TableStatus& status : statuses)
            if (status.table.file == "lista.tab")
                status.problems.push_back(provenanceProblem);
    return statuses;
}

// For an imported table the kind and the day go in parentheses, joined by a comma when both are
// there; with neither, the parentheses are left out.
std::string originText(const TableStatus& status) {
    switch (status.origin) {
    case TableOrigin::Missing:
        return "";
    case TableOrigin::Published:
        return "publicada (enviada com o programa)";
    case TableOrigin::Package:
        return "pacote";
    case TableOrigin::Fictitious:
        return "fictícia (exemplo)";
    case TableOrigin::Imported: {
        std::string text = "importada de " + status.source;
        // The file keeps the kind unaccented ("Tipo=variacao"); the window says it in words.
        std::string details = status.kind == "variacao" ? "variação" : status.kind;
        if (!status.imported.empty())
            details += (details.empty() ? "" : ", ") + status.imported;
        return details.empty() ? text : text + " (" + details + ")";
    }
    }
    return "";
}

// A shorter check than readCatalogue for a single table: it does not compare with the shipped
// copy, so whatever is neither imported nor fictitious is called "publicada". Here a FileError
// reaches the caller.
std::string statementTableOrigin(const std::string& dataDirectory, std::string_view tableFile) {
    const std::string path = joinPath(dataDirectory, std::string(tableFile));
    if (!fileExists(path))
        return "tabela ausente";
    requireFileSizeAtMost(path, kMaxTableFileBytes);
    const std::string bytes = readFileBytes(path);
    TableStatus status;
    const std::vector<Section> provenance = readProvenance(dataDirectory);
    if (takeImportedOrigin(findSection(provenance, tableFile), bytes, status))
        return originText(status);
    // Only the first line counts; without a line break the whole content is taken as the heading.
    const std::string heading = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (isFictitious(heading)) {
        status.origin = TableOrigin::Fictitious;
        return originText(status);
    }
    return "publicada";
}

// An empty firstMonth means the scan found no month, and the text is then empty instead of a range
// without ends.
std::string monthsText(const TableStatus& status) {
    if (status.firstMonth.empty())
        return "";
    return status.firstMonth + " a " + status.lastMonth + " (" + std::to_string(status.months) +
           " meses)";
}

// Throws SeriesError at the first rule broken, from the form of the name to the catalogue and then
// the layout. Letter case does not matter.
void checkImportTarget(std::string_view tableName, TableLayout layout) {
    const std::string name(tableName);
    // ".tab" alone has 4 characters, so a minimum of 5 asks for at least one before the extension.
    if (!isPlainFileName(tableName) || lower(name).size() < 5 || !lower(name).ends_with(".tab"))
        throw SeriesError("O nome da tabela deve ser um nome de arquivo terminado em .tab, sem "
                          "pasta: \"" +
                          name + "\".");
    const CatalogueTable* table = findCatalogueTable(tableName);
    if (!table)
        throw SeriesError("A tabela " + name +
                          " não está no catálogo: nenhuma calculadora a leria (veja tabela "
                          "listar).");
    {
        // Tested before the layouts are compared: a caller passing Own for an Own table would
        // match there and get through.
        if (table->layout == TableLayout::Own || table->layout == TableLayout::Marker)
            throw SeriesError("A tabela " + std::string(table->file) +
                              " não é uma tabela de índices de layout A ou B e não pode ser "
                              "importada.");
        if (table->layout != layout)
            throw SeriesError("A tabela " + std::string(table->file) + " tem o layout " +
                              std::string(layoutName(table->layout)) + ", não " +
                              std::string(layoutName(layout)) + ".");
    }
}

ImportWritten writeImportedTable(const std::string& dataDirectory, std::string_view tableName,
                                 TableLayout layout, const Grid& table,
                                 const ImportRecord& record) {
    // Refuses a wrong target before the folder is looked at or locked.
    checkImportTarget(tableName, layout);
    if (!directoryExists(dataDirectory))
        throw FileError("A pasta de dados não existe: " + dataDirectory);
    // A catalogue name keeps its catalogue spelling, whatever letter case was typed.
    const CatalogueTable* known = findCatalogueTable(tableName);
    const std::string name = known ? std::string(known->file) : std::string(tableName);
    ImportWritten written;
    written.tablePath = joinPath(dataDirectory, name);
    // The same bytes are written as the table and used for the checksum, so the entry matches the
    // file exactly.
    const std::string bytes = gridToFileBytes(table);

    // The lock covers reading tabelas.ini to renaming the new one over it: an import running
    // beside would otherwise write its entry over this one's.
    StagedFiles files(dataDirectory);
    // A link in the table's place is not followed: its target would be copied as the previous
    // table.
    requireReplaceableTarget(written.tablePath);
    std::vector<Section> provenance = readProvenance(dataDirectory);
    Section entry{name,
                  {{"Origem", "importada"},
                   {"Arquivo", record.source},
                   {"Tipo", std::string(seriesKindName(record.kind))},
                   {"Layout", std::string(layoutName(layout))},
                   {"Data", record.day},
                   {"Soma", tableChecksum(bytes)}}};
    bool replaced = false;
    // An existing entry is replaced where it stands and keeps its place among the others; a new
    // one goes to the end. Should the name occur more than once, each occurrence gets the new
    // entry, so findSection finds the new values.
    for (Section& section : provenance)
        if (lower(section.name) == lower(name)) {
            section = entry;
            replaced = true;
        }
    if (!replaced)
        provenance.push_back(entry);

    // previousPath is set only when there was a table to keep. Its bytes are read while the lock
    // is held, before the new table takes its place.
    if (fileExists(written.tablePath)) {
        written.previousPath = written.tablePath + kPreviousTableSuffix;
        files.stage(name + kPreviousTableSuffix, readFileBytes(written.tablePath));
    }
    // The table and its entry go into the same commit because they depend on each other: a new
    // table beside an old entry would fail the checksum and lose its imported origin.
    files.stage(name, bytes);
    files.stage(kProvenanceFile, provenanceBytes(provenance));
    files.commit();
    return written;
}

} // namespace quorvel
