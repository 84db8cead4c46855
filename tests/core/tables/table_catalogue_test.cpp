// The catalogue of tables in a data directory, and tables written by an import.
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "core/support/temp_dir.h"
#include "tables/currency_reforms.h"
#include "tables/shipped_series.h"
#include "tables/table_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorvel {
namespace {

// The trailing slash lets the tests append a bare file name. The root comes from a macro, not from
// the directory the tests are started in.
const std::string kData = std::string(QUORVEL_SOURCE_DIR) + "/data/";

// A grid file of layout B with the given month keys.
std::string layoutB(std::initializer_list<const char*> months, const char* heading = "Mês") {
    // The heading goes into the first cell of the first line. That is where the tests put the
    // FICTÍCIA mark, so a table becomes fictitious without any change to its rows.
    std::string bytes = std::string(heading) + "\tÍndice\tMoeda\t\r\n";
    for (const char* month : months)
        bytes += std::string(month) + "\t1,00\tR$\t\r\n";
    // Converted once, at the end: the source literals are UTF-8, while the table bytes are
    // Windows-1252, where "Mês" takes three bytes instead of four.
    return utf8ToCp1252(bytes);
}

// Searches by the exact file name and returns a reference into the vector passed in, so that
// vector must outlive the result and must not be reassigned while it is in use. An unknown name
// throws, which fails the test at once instead of comparing some default status.
const TableStatus& statusOf(const std::vector<TableStatus>& catalogue, std::string_view file) {
    for (const TableStatus& status : catalogue)
        if (status.table.file == file)
            return status;
    throw std::logic_error("not in the catalogue");
}

// The origin follows from where the same bytes are found. tjmgc.tab is identical in both folders
// and counts as published; tjmgc2.tab differs from the shipped copy and tjdf.tab has none, so both
// fall back to Package. tjmgn.tab is recognised by its heading alone.
TEST(TableCatalogue, ListsEveryTableOfTheDataDirectory) {
    test::TempDir data, shipped;
    // One table with three faults. After 02 comes 04, so 03 is missing; the second 04 is a repeat;
    // the closing 03 goes backwards. The expected text "01/2026 a 03/2026 (5 meses)" takes the
    // first and last rows as they stand, not the smallest and largest month, and counts all five
    // rows, the repeat included.
    data.write("tjdf.tab", layoutB({"01/2026", "02/2026", "04/2026", "04/2026", "03/2026"}));
    data.write("tjmgn.tab", layoutB({"01/2020", "02/2020"}, "FICTÍCIA - apenas para demonstração"));
    data.write("tjmgc.tab", layoutB({"09/2026", "10/2026", "11/2026"}));
    shipped.write("tjmgc.tab", data.read("tjmgc.tab"));
    data.write("tjmgc2.tab", layoutB({"08/2026"}));
    shipped.write("tjmgc2.tab", layoutB({"07/2026"}));

    // Twelve months into 2026, tjmgc.tab ending in 11/2026 is one month behind and still current,
    // while tjmgc2.tab ending in 08/2026 is four behind and out of date.
    const int today = monthNumber(2026, 12);
    const std::vector<TableStatus> catalogue = readCatalogue(data.path(), shipped.path(), today);
    // The result has one status for each table the program knows, with or without a file in the
    // folder. The literal 21 makes adding or removing a catalogue entry a deliberate change here
    // as well.
    ASSERT_EQ(catalogue.size(), tableCatalogue().size());
    EXPECT_EQ(catalogue.size(), 21u);

    const struct {
        const char* file;
        bool present;
        TableOrigin origin;
        const char* months;
        std::vector<std::string> problems;
        bool outOfDate;
    } cases[] = {
        {"jf.tab", false, TableOrigin::Missing, "", {}, false},
        {"tjdf.tab",
         true,
         TableOrigin::Package,
         "01/2026 a 03/2026 (5 meses)",
         {"lacuna: falta 03/2026", "mês repetido 04/2026", "mês fora de ordem 03/2026"},
         true},
        {"tjmgn.tab", true, TableOrigin::Fictitious, "01/2020 a 02/2020 (2 meses)", {}, true},
        {"tjmgc.tab", true, TableOrigin::Published, "09/2026 a 11/2026 (3 meses)", {}, false},
        {"tjmgc2.tab", true, TableOrigin::Package, "08/2026 a 08/2026 (1 meses)", {}, true},
    };
    // The problems are compared as a list, so their order counts too: it is the order in which the
    // rows reveal them. For a missing table the months text is empty and the table is not reported
    // as out of date.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TableStatus& status = statusOf(catalogue, c.file);
        EXPECT_EQ(status.present, c.present);
        EXPECT_EQ(status.origin, c.origin);
        EXPECT_EQ(monthsText(status), c.months);
        EXPECT_EQ(status.problems, c.problems);
        EXPECT_EQ(status.outOfDate, c.outOfDate);
    }
    // Layout and readers belong to the catalogue entry, not to the file: viduvida13.tab was
    // written to neither folder, yet its readers are known.
    EXPECT_EQ(statusOf(catalogue, "tjdf.tab").table.layout, TableLayout::B);
    EXPECT_EQ(statusOf(catalogue, "viduvida13.tab").table.readers, "Poupança Diária");
}

// Runs against the real data directory, so replacing a shipped table means updating the months
// here. The counts equal the full spans: 10/1964 to 03/2026 is 61 years and 6 months, 738 rows,
// and 10/1964 to 02/2023 is 701, which agrees with the empty problem lists.
TEST(TableCatalogue, TheShippedTablesArePublished) {
    test::TempDir data;
    // The copies must be byte for byte, since the comparison with the shipped folder decides the
    // origin. The accented name also takes a non-ASCII file name through writing, reading and
    // lookup.
    for (const char* name :
         {"tjsp.tab", "t0001.tab", "Tribunal de Justiça São Paulo.tab", "jf.tab"})
        data.write(name, readFileBytes(kData + name));
    // Three months after the last row of tjsp.tab, which still counts as current; the test above
    // has four months as out of date. jf.tab runs past this date, and that is no problem either.
    const auto catalogue = readCatalogue(data.path(), kData, monthNumber(2023, 5));
    const TableStatus& federal = statusOf(catalogue, "jf.tab");
    EXPECT_EQ(federal.origin, TableOrigin::Published);
    EXPECT_EQ(monthsText(federal), "10/1964 a 03/2026 (738 meses)");
    EXPECT_TRUE(federal.problems.empty());
    const TableStatus& tjsp = statusOf(catalogue, "tjsp.tab");
    EXPECT_EQ(tjsp.origin, TableOrigin::Published);
    EXPECT_EQ(monthsText(tjsp), "10/1964 a 02/2023 (701 meses)");
    EXPECT_TRUE(tjsp.problems.empty());
    EXPECT_FALSE(tjsp.outOfDate);
    EXPECT_TRUE(statusOf(catalogue, "t0001.tab").outOfDate == false);
    EXPECT_EQ(originText(statusOf(catalogue, "Tribunal de Justiça São Paulo.tab")),
              "publicada (enviada com o programa)");
}

// Follows one import through all it leaves behind: the new table, the previous one under
// ".anterior", and an entry in the provenance file that the catalogue then reads back.
TEST(TableCatalogue, AnImportKeepsThePreviousTableAndRecordsItsOrigin) {
    test::TempDir data;
    data.write("tjdf.tab", layoutB({"01/2020"}));
    // An entry for another table comes first, so the test shows that an import appends its own
    // section and leaves the existing ones as they were.
    data.write(kProvenanceFile, "[jf.tab]\r\nOrigem=importada\r\nArquivo=a.csv\r\n\r\n");
    // Two monthly variations give three rows, because each rate leads to the index of the month
    // after it: 01 and 02/2026 produce 01/2026 to 03/2026.
    const BuiltTable built = buildIndexTable(readSeries("01/2026;0,5\n02/2026;0,25\n"),
                                             TableLayout::B, SeriesKind::Variation);
    // The name is given as "TJDF.tab" but the catalogue's spelling "tjdf.tab" is used for the
    // paths, the backup and the provenance section, so case cannot create a second table.
    const ImportWritten written =
        writeImportedTable(data.path(), "TJDF.tab", TableLayout::B, built.grid,
                           {"C:\\Downloads\\série.csv", SeriesKind::Variation, "15/12/2026"});
    EXPECT_EQ(written.tablePath, data.path("tjdf.tab"));
    EXPECT_EQ(written.previousPath, data.path("tjdf.tab.anterior"));
    EXPECT_EQ(data.read("tjdf.tab.anterior"), layoutB({"01/2020"}));
    EXPECT_EQ(data.read("tjdf.tab"), gridToFileBytes(built.grid));
    // The file is Windows-1252, hence \xe9 for the é of the source path. Soma is computed from the
    // table as it lies on disk; it ties the entry to exactly those bytes.
    EXPECT_EQ(data.read(kProvenanceFile),
              "[jf.tab]\r\nOrigem=importada\r\nArquivo=a.csv\r\n\r\n"
              "[tjdf.tab]\r\nOrigem=importada\r\nArquivo=C:\\Downloads\\s\xe9rie.csv\r\n"
              "Tipo=variacao\r\nLayout=B\r\nData=15/12/2026\r\nSoma=" +
                  tableChecksum(data.read("tjdf.tab")) + "\r\n\r\n");

    // An empty shipped folder leaves nothing to compare with, so the origin must come from the
    // provenance entry.
    auto catalogue = readCatalogue(data.path(), "", monthNumber(2026, 3));
    const TableStatus& imported = statusOf(catalogue, "tjdf.tab");
    EXPECT_EQ(imported.origin, TableOrigin::Imported);
    EXPECT_EQ(originText(imported), "importada de C:\\Downloads\\série.csv (variação, 15/12/2026)");
    EXPECT_EQ(monthsText(imported), "01/2026 a 03/2026 (3 meses)");
    // An entry without the table's check sum is not believed.
    EXPECT_EQ(statusOf(catalogue, "jf.tab").origin, TableOrigin::Missing);

    // Replaced since (by the updater, by hand): the entry no longer counts.
    data.write("tjdf.tab", layoutB({"01/2020", "02/2020"}));
    // The entry is still in the file, but its sum no longer matches the table. Statuses are a
    // snapshot, so the folder has to be read again; the assignment ends the life of the element
    // behind `imported`, which must not be used from here on.
    catalogue = readCatalogue(data.path(), "", monthNumber(2026, 3));
    EXPECT_EQ(statusOf(catalogue, "tjdf.tab").origin, TableOrigin::Package);
}

// statementTableOrigin gets no shipped folder, so it cannot tell a shipped table from another
// plain one: both read "publicada", where readCatalogue would answer Package for a differing file.
// Fictitious, imported and missing tables keep their own wording.
TEST(TableCatalogue, TheStatementNamesATablesOriginAsTheCatalogueKnowsIt) {
    test::TempDir data;
    data.write("tjsp.tab", layoutB({"01/2020"}));
    data.write("tjmgn.tab", layoutB({"01/2020"}, "FICTÍCIA - apenas para demonstração"));
    const BuiltTable built =
        buildIndexTable(readSeries("01/2026;0,5\n"), TableLayout::B, SeriesKind::Variation);
    // The import creates the table and its provenance entry together; writing tjdf.tab by hand
    // further down breaks the match between the two.
    writeImportedTable(data.path(), "tjdf.tab", TableLayout::B, built.grid,
                       {"bcdata.sgs.188.csv", SeriesKind::Variation, "15/12/2026"});

    EXPECT_EQ(statementTableOrigin(data.path(), "tjsp.tab"), "publicada");
    EXPECT_EQ(statementTableOrigin(data.path(), "tjmgn.tab"), "fictícia (exemplo)");
    EXPECT_EQ(statementTableOrigin(data.path(), "tjdf.tab"),
              "importada de bcdata.sgs.188.csv (variação, 15/12/2026)");
    EXPECT_EQ(statementTableOrigin(data.path(), "jf.tab"), "tabela ausente");
    // Replaced since the import: what its contents say.
    data.write("tjdf.tab", layoutB({"01/2020"}));
    EXPECT_EQ(statementTableOrigin(data.path(), "tjdf.tab"), "publicada");
}

// The refusals come in groups: a name that is not a bare .tab file name, a table outside the
// catalogue, a layout other than the catalogue's in either direction, and tables that are not
// index tables at all.
TEST(TableCatalogue, RefusedTargetsWriteNothing) {
    const struct {
        const char* name;
        TableLayout layout;
        const char* message;
    } cases[] = {
        {"../tjsp.tab", TableLayout::A,
         "O nome da tabela deve ser um nome de arquivo terminado em .tab, sem pasta: "
         "\"../tjsp.tab\"."},
        {"tjsp.txt", TableLayout::A,
         "O nome da tabela deve ser um nome de arquivo terminado em .tab, sem pasta: "
         "\"tjsp.txt\"."},
        {".tab", TableLayout::A,
         "O nome da tabela deve ser um nome de arquivo terminado em .tab, sem pasta: \".tab\"."},
        {"ipca.tab", TableLayout::B,
         "A tabela ipca.tab não está no catálogo: nenhuma calculadora a leria (veja tabela "
         "listar)."},
        {"tjsp.tab", TableLayout::B, "A tabela tjsp.tab tem o layout A, não B."},
        {"t0001.tab", TableLayout::A, "A tabela t0001.tab tem o layout B, não A."},
        {"fgts.tab", TableLayout::A,
         "A tabela fgts.tab não é uma tabela de índices de layout A ou B e não pode ser "
         "importada."},
        {"lista.tab", TableLayout::B,
         "A tabela lista.tab não é uma tabela de índices de layout A ou B e não pode ser "
         "importada."},
    };
    // One well-formed grid serves all cases, so the name or the layout is what gets refused.
    const BuiltTable built =
        buildIndexTable(readSeries("01/2026;0,5\n"), TableLayout::A, SeriesKind::Variation);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that its emptiness afterwards covers the table, the
        // backup, the provenance file and temporaries alike.
        test::TempDir data;
        try {
            writeImportedTable(data.path(), c.name, c.layout, built.grid,
                               {"x.csv", SeriesKind::Variation, "15/12/2026"});
            ADD_FAILURE() << "accepted";
        } catch (const SeriesError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_TRUE(test::folderContents(data.path()).empty());
    }
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// "ipca" lies in both folders and the shipped copy wins; "inpc" lies only in the data folder and
// is found there as the second choice. The argument is a bare series name, so a path or an
// extension gives no result.
TEST(ShippedSeries, FoundBesideTheProgramFirstThenInTheDataDirectory) {
    test::TempDir data, shipped;
    data.write("series/ipca.tsv", "01/2020;1\n");
    data.write("series/inpc.tsv", "01/2020;1\n");
    shipped.write("series/ipca.tsv", "01/2020;2\n");
    const struct {
        const char* name;
        std::string found;
    } cases[] = {
        {"ipca", shipped.path("series/ipca.tsv")},
        {"inpc", data.path("series/inpc.tsv")},
        {"igpm", ""},    // listed, but in neither folder
        {"../ipca", ""}, // not a series name
        {"ipca.tsv", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // value_or turns "not found" into an empty string, which lets the table of cases hold
        // plain strings.
        EXPECT_EQ(findShippedSeries(c.name, data.path(), shipped.path()).value_or(""), c.found);
    }
    // Every listed series is shipped, and each one builds a table over its published months.
    const std::map<std::string_view, std::pair<int, int>> span = {
        {"poupanca-1991", {monthNumber(1991, 2), monthNumber(1991, 12)}},
        {"tr-mensal", {monthNumber(1991, 2), monthNumber(2026, 3)}},
        {"tr-diaria", {monthNumber(2015, 1), monthNumber(2026, 8)}},
        {"poupanca-2015", {monthNumber(2015, 1), monthNumber(2026, 8)}},
    };
    for (const ShippedSeries& series : shippedSeries()) {
        SCOPED_TRACE(std::string(series.name));
        // With an empty data folder there is no second choice, so a listed series missing from the
        // shipped files fails here.
        const auto path = findShippedSeries(series.name, "", kData);
        // Fatal on purpose: the path is dereferenced next.
        ASSERT_TRUE(path);
        const BuiltTable built = buildIndexTable(readSeries(readFileBytes(*path)), TableLayout::A,
                                                 SeriesKind::Variation);
        EXPECT_GT(built.grid.rowCount(), 10);
        // Series named in `span` are checked at both ends. The others are checked at the last
        // month, 12/2025, so a series extended beyond it needs an entry in the map.
        const auto known = span.find(series.name);
        if (known != span.end())
            EXPECT_EQ(std::pair(built.firstMonth, built.lastMonth), known->second);
        else
            EXPECT_EQ(built.lastMonth, monthNumber(2025, 12));
    }
}

} // namespace
} // namespace quorvel
