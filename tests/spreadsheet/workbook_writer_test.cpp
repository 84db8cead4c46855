// The .xlsx writer: a complete file replacing the target in one step, failures that name the
// file, and in a build without libxlsxwriter a refusal that writes nothing. The sample workbook
// written here is read back by check_sample_workbook.py; its first sheet, streamed row by row,
// by check_streamed_workbook.py against the same sheet written whole.
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "xlsx/streamed_sheet_writer.h"
#include "xlsx/workbook_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// Keeps the number and its shown text apart: value is what a spreadsheet calculates with, format
// how it displays it, text the same figure in Brazilian notation. Dates are day serials, so 32874
// is 01/01/1990.
WorkbookCell figure(CellKind kind, double value, const char* format, const char* text) {
    WorkbookCell cell;
    cell.kind = kind;
    cell.value = value;
    cell.format = format;
    cell.text = text;
    return cell;
}

// Edge cases a reader must see as written: names that need mending, a frozen heading, figures
// of every kind, an empty cell, a ragged row and a sheet with no rows.
Workbook sampleWorkbook() {
    // Spreadsheet programs forbid ":" and "/" in sheet names and compare names without regard to
    // case. Dropping the two characters here would leave "Juros 12", which clashes with both names
    // below.
    Worksheet first;
    first.name = "Juros: 1/2";
    first.frozenRows = 1;
    // The rows hold four, four and two cells; the last row starts with an empty cell, so the
    // figure after it must stay in the second column.
    first.rows = {
        {WorkbookCell::textCell("Data"), WorkbookCell::textCell("Valor"),
         WorkbookCell::textCell("Taxa"), WorkbookCell::textCell("Mês")},
        {figure(CellKind::Date, 32874, "dd/mm/yyyy", "01/01/1990"),
         figure(CellKind::Number, -1234.56, "#,##0.00", "-1.234,56"),
         figure(CellKind::Percentage, 0.1802, "0.00%", "18,02%"),
         figure(CellKind::Date, 31929, "mm/yyyy", "06/1987")},
        {WorkbookCell{}, figure(CellKind::Number, 5000, "\"Cz$\"#,##0.00", "Cz$5.000,00")},
    };
    Worksheet second;
    second.name = "juros 12";
    second.rows = {{WorkbookCell::textCell("sem cabeçalho")}};
    Worksheet third;
    third.name = "JUROS 12";
    return Workbook{{first, second, third}};
}

// Gives each test a folder of its own under the temporary folder. The test's name keeps the
// folders of this fixture apart, and it is already known when the members are initialised.
class WorkbookWriterTest : public ::testing::Test {
protected:
    fs::path folder =
        fs::temp_directory_path() /
        ("quorvel-xlsx-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed can be the same in another run, so what an interrupted run left under this name is
    // removed first.
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Sorted because directory iteration has no fixed order. Sub-folders and temporary files would
    // be listed too, which is how the tests notice leftovers.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(WorkbookWriterTest, WritesACompletePackageAndNoTemporary) {
    // The target already exists, so success has to replace it and a refusal has to leave its bytes
    // as they were.
    const std::string path = pathText(folder / "planilha.xlsx");
    writeFileAtomic(path, "an older file");
    if (!workbookWriterAvailable()) {
        try {
            writeWorkbook(sampleWorkbook(), path);
            FAIL() << "a build without libxlsxwriter wrote a spreadsheet";
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), std::string(kNoSpreadsheetSupport));
        }
        EXPECT_EQ(readFileBytes(path), "an older file");
        EXPECT_EQ(entries(), std::vector<std::string>{"planilha.xlsx"});
        return;
    }
    writeWorkbook(sampleWorkbook(), path);
    const std::string bytes = readFileBytes(path);
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4)); // a zip package
    // A zip keeps its entry names uncompressed, so a plain search in the bytes finds them. The
    // third sheet has no rows and must be there all the same.
    EXPECT_NE(bytes.find("xl/worksheets/sheet3.xml"), std::string::npos);
    EXPECT_EQ(entries(), std::vector<std::string>{"planilha.xlsx"});
    // The reader-side check (check_sample_workbook.py) takes a copy.
    if (const char* sample = std::getenv("QUORVEL_SAMPLE_WORKBOOK")) {
        // The path comes from the environment and its folder may not exist yet.
        fs::create_directories(fs::path(sample).parent_path());
        writeWorkbook(sampleWorkbook(), sample);
    }
}

TEST_F(WorkbookWriterTest, AnEmptyWorkbookStillHasASheet) {
    if (!workbookWriterAvailable())
        GTEST_SKIP() << "no spreadsheets in this build";
    // An .xlsx file needs at least one sheet, so a workbook without any is written with one added.
    const std::string path = pathText(folder / "vazia.xlsx");
    writeWorkbook(Workbook{}, path);
    EXPECT_NE(readFileBytes(path).find("xl/worksheets/sheet1.xml"), std::string::npos);
}

TEST_F(WorkbookWriterTest, AMissingFolderIsAFileErrorNamingTheFile) {
    const std::string path = pathText(folder / "falta" / "planilha.xlsx");
    try {
        writeWorkbook(sampleWorkbook(), path);
        FAIL() << "wrote into a missing folder";
    } catch (const FileError& e) {
        // Without the library the refusal comes whatever the path is, so its text need not name
        // the file.
        if (workbookWriterAvailable()) {
            EXPECT_NE(std::string(e.what()).find("planilha.xlsx"), std::string::npos) << e.what();
        }
    }
    // A failed write must not create the folder on the way.
    EXPECT_FALSE(fs::exists(folder / "falta"));
}

// The first sample sheet written row by row, as a workbook of its own.
void streamSheet(const Worksheet& sheet, const std::string& path) {
    // The constructor can already throw, as it does for a folder that does not exist. Rows are
    // then added in order, and the target is replaced only through finish().
    StreamedSheetWriter writer(path, sheet.name, sheet.frozenRows);
    for (const WorkbookRow& row : sheet.rows)
        writer.addRow(row);
    writer.finish();
}

TEST_F(WorkbookWriterTest, AStreamedSheetIsACompletePackageAndNoTemporary) {
    // A copy, because the workbook it is taken from is a temporary that ends with this statement.
    const Worksheet sheet = sampleWorkbook().sheets.front();
    const std::string path = pathText(folder / "resumo.xlsx");
    writeFileAtomic(path, "an older file");
    if (!workbookWriterAvailable()) {
        try {
            streamSheet(sheet, path);
            FAIL() << "a build without libxlsxwriter streamed a spreadsheet";
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), std::string(kNoSpreadsheetSupport));
        }
        EXPECT_EQ(readFileBytes(path), "an older file");
        EXPECT_EQ(entries(), std::vector<std::string>{"resumo.xlsx"});
        return;
    }
    streamSheet(sheet, path);
    const std::string bytes = readFileBytes(path);
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_NE(bytes.find("xl/worksheets/sheet1.xml"), std::string::npos);
    // The streamed workbook holds this one sheet, so no second one may appear.
    EXPECT_EQ(bytes.find("xl/worksheets/sheet2.xml"), std::string::npos);
    EXPECT_EQ(entries(), std::vector<std::string>{"resumo.xlsx"});
    // The reader-side check (check_streamed_workbook.py) compares it with the sheet written whole.
    if (const char* streamed = std::getenv("QUORVEL_STREAMED_WORKBOOK")) {
        fs::create_directories(fs::path(streamed).parent_path());
        streamSheet(sheet, streamed);
        // The extension is replaced, so "resumo.xlsx" gets its counterpart "resumo.whole.xlsx"
        // beside it, made from the same rows.
        writeWorkbook(Workbook{{sheet}},
                      pathText(fs::path(streamed).replace_extension(".whole.xlsx")));
    }
}

TEST_F(WorkbookWriterTest, AStreamedSheetNotFinishedLeavesTheTargetAsItWas) {
    if (!workbookWriterAvailable())
        GTEST_SKIP() << "no spreadsheets in this build";
    const std::string path = pathText(folder / "resumo.xlsx");
    writeFileAtomic(path, "an older file");
    {
        // The inner block destroys the writer without finish() before the checks run. Abandoning
        // it must drop the rows already added, together with any temporary file.
        StreamedSheetWriter writer(path, "Resumo", 1);
        writer.addRow({WorkbookCell::textCell("linha")});
        writer.addRow({WorkbookCell::textCell("1")});
    }
    EXPECT_EQ(readFileBytes(path), "an older file");
    EXPECT_EQ(entries(), std::vector<std::string>{"resumo.xlsx"});
}

TEST_F(WorkbookWriterTest, AStreamedSheetInAMissingFolderIsAFileErrorNamingTheFile) {
    const std::string path = pathText(folder / "falta" / "resumo.xlsx");
    try {
        // Nothing is added or finished here: the constructor itself has to fail, so that a caller
        // learns of a bad path before producing rows.
        StreamedSheetWriter writer(path, "Resumo", 1);
        FAIL() << "started a workbook in a missing folder";
    } catch (const FileError& e) {
        if (workbookWriterAvailable()) {
            EXPECT_NE(std::string(e.what()).find("resumo.xlsx"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(fs::exists(folder / "falta"));
}

} // namespace
} // namespace quorvel::test
