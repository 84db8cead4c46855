// One table-size limit, applied by every loader: at start, by the calculator launchers and by
// any other table load. A 100 MB one-line table used to be refused at start yet loaded by the
// launcher, taking gigabytes and minutes.
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace quorvel::test {
namespace {

// A tab ends each cell, the last one included. Once loaded, cell(0, 1) holds 06/1987.
const std::string kGoodTable = "M\tD1\t\r\n06/1987\t0,5\t\r\n";

// A case with an expected text must throw a FileError containing it, and the others must load. A
// refusal also has to leave the caller's grid as it was.
TEST(TableLimits, EveryLoadRefusesWhatNoTableIs) {
    const struct {
        const char* name;
        std::function<void(const TempDir&)> make;
        std::string expected; // empty: loads
    } cases[] = {
        {"a real table", [](const TempDir& dir) { dir.write("t.tab", kGoodTable); }, ""},
        {"a table just under the limit",
         [](const TempDir& dir) {
             // Lines of 1011 bytes are added while the next still fits, so the file ends less than
             // one line below the limit.
             std::string bytes;
             const std::string line = "01/1990\t" + std::string(1000, '1') + "\t\r\n";
             while (bytes.size() + line.size() <= kMaxTableFileBytes)
                 bytes += line;
             dir.write("t.tab", bytes);
         },
         ""},
        {"a table over the limit",
         [](const TempDir& dir) { dir.write("t.tab", std::string(kMaxTableFileBytes + 1, '\n')); },
         "é grande demais e não foi lido."},
        {"a line longer than any table's",
         [](const TempDir& dir) {
             // A valid table comes first, so the length check has to reach later lines too.
             dir.write("t.tab", kGoodTable + std::string(kMaxTableLineBytes + 1, 'x') + "\r\n");
         },
         "bytes e não é uma tabela; ele não foi lido."},
        {"a folder of that name",
         [](const TempDir& dir) { std::filesystem::create_directory(dir.path("t.tab")); },
         "Não foi possível abrir o arquivo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir);
        Grid grid(1, 2);
        grid.setCell(0, 1, "antes");
        try {
            LoadFromFile(dir.path("t.tab"), grid);
            EXPECT_TRUE(c.expected.empty());
            // The name is wrapped in std::string because comparing two const char* would compare
            // addresses.
            EXPECT_EQ(grid.cell(0, 1),
                      c.name == std::string("a real table") ? "06/1987" : "01/1990");
        } catch (const FileError& error) {
            // Searching for an empty text succeeds at once, so a table that should have loaded is
            // caught by the EXPECT_FALSE below.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
            EXPECT_FALSE(c.expected.empty()) << error.what();
            EXPECT_EQ(grid.cell(0, 1), "antes");
        }
    }
}

// meudir has to be set before FormShow, which reports the overlong line as one message and does
// not throw. The launcher then meets the same file and throws.
TEST(TableLimits, TheLauncherRefusesATableTheStartRefused) {
    TempDir dir;
    dir.write("viduvida13.tab", std::string(kMaxTableLineBytes + 1, '1') + "\r\n");
    RecordingUi ui;
    Workspace ws(ui);
    ws.meudir = dir.path();
    ws.FormShow();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("viduvida13.tab"), std::string::npos);
    EXPECT_THROW(ws.PoupanaDiria1Click(), FileError);
    // At most one column means that no table reached indice.
    EXPECT_LE(ws.indice.colCount(), 1);
}

} // namespace
} // namespace quorvel::test
