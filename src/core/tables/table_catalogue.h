#pragma once
// The catalogue of table files in the data directory: for each one its layout, the calculators
// that read it, whether it is there, its first and last month, gaps and repeated months, and
// where it came from. Where a table came from is kept in tabelas.ini beside the tables:
//
//   [tjsp.tab]
//   Origem=importada
//   Arquivo=C:\Users\ana\Downloads\bcdata.sgs.188.csv
//   Tipo=variacao
//   Data=15/12/2026
//   Soma=5d41402abc4b2a76
//
// An entry counts only while the table still has the bytes it was written with (Soma); a table
// replaced since (by the updater, by hand) falls back to what its contents say.
#include "tables/table_builder.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr const char* kProvenanceFile = "tabelas.ini";
inline constexpr const char* kPreviousTableSuffix = ".anterior";

struct CatalogueTable {
    std::string_view file;
    TableLayout layout;
    std::string_view readers; // the calculators that read it, as the menus name them
};

// Every table file the program reads, in the order of the index-table calculators.
std::span<const CatalogueTable> tableCatalogue();
const CatalogueTable* findCatalogueTable(std::string_view file);
std::string_view layoutName(TableLayout layout);

enum class TableOrigin { Missing, Published, Package, Imported, Fictitious };

struct TableStatus {
    CatalogueTable table;
    bool present = false;
    TableOrigin origin = TableOrigin::Missing;
    std::string source;                // imported: the file (or series) it was built from
    std::string kind;                  // imported: variacao, fator, acumulado
    std::string imported;              // imported: the day, dd/mm/yyyy
    std::string firstMonth, lastMonth; // "mm/yyyy", empty when the table has no month rows
    int months = 0;                    // rows holding a month key
    std::vector<std::string> problems; // gaps, repeats, months out of order, unreadable file
    bool outOfDate = false;            // last month more than three months before today
};

// The catalogue as the data directory holds it. shippedFolder (may be empty) holds the tables
// shipped with the program: one with the same bytes counts as published. today is a month number
// (year * 12 + month - 1), for the out-of-date mark.
std::vector<TableStatus> readCatalogue(const std::string& dataDirectory,
                                       const std::string& shippedFolder, int today);

// "publicada", "pacote", "importada de X (variação, 15/12/2026)", "fictícia (exemplo)", "".
std::string originText(const TableStatus& status);

// The origin of one table file of the data directory as the debt statement names it: what the
// catalogue knows of it, without telling the program's own tables from an installed package
// (both are published): "publicada", "importada de X (variação, 15/12/2026)", "fictícia
// (exemplo)"; "tabela ausente" when the file is not there. Throws FileError when it cannot be
// read.
std::string statementTableOrigin(const std::string& dataDirectory, std::string_view tableFile);

// The series line, month and problem columns as quorvel-cli and the window show them.
std::string monthsText(const TableStatus& status);

// Checks that a table may be written under this name with this layout: a plain file name ending
// in ".tab" that names a table of layout A or B of the catalogue (in any letter case), with that
// layout. Throws SeriesError.
void checkImportTarget(std::string_view tableName, TableLayout layout);

struct ImportRecord {
    std::string source; // the file or series it came from, as the catalogue shows it
    SeriesKind kind = SeriesKind::Variation;
    std::string day; // dd/mm/yyyy
};

struct ImportWritten {
    std::string tablePath;
    std::string previousPath; // empty when there was no table before
};

// Writes the table into the data directory, the existing one first kept as NAME.tab.anterior,
// and records its origin in tabelas.ini; the three files are replaced together or not at all.
// Throws SeriesError for a refused name, FileError when a file cannot be written.
ImportWritten writeImportedTable(const std::string& dataDirectory, std::string_view tableName,
                                 TableLayout layout, const Grid& table, const ImportRecord& record);

// The check sum kept in tabelas.ini (64-bit FNV-1a, 16 hex digits).
std::string tableChecksum(std::string_view bytes);

} // namespace quorvel
