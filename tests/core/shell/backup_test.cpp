// The daily wizard's backup temp2diaria.back and the earlier-version ".e12" files: the lines
// written, the versions read, the plan-count refusals and files damaged on the way.
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "core/support/temp_workspace.h"
#include "purge/daily_wizard.h"
#include "shell/backup.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// A workspace on the test's data directory, its daily wizard listing `plans` plans.
struct Desk : TempWorkspace<RecordingUi> {
    // The number of plans matters because a backup that holds more plans than the wizard lists is
    // refused. The default of 3 matches the count in dailyLines. Two desks built on the same
    // directory share its files, which is how the round trip moves a backup from one workspace to
    // another.
    explicit Desk(const TempDir& dir, int plans = 3) : TempWorkspace(dir) {
        for (int i = 0; i < plans; ++i)
            ws.window<DailyWizard>().CPlanos.add("Plano " + std::to_string(i + 1));
    }
};

// The last line gets its line end too. The conversion comes at the end because the literals here
// are UTF-8 while the files hold Windows-1252 bytes, so an accented letter takes one byte on disk.
std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return utf8ToCp1252(text);
}

// A layout D file: marker, plans, the grids and flags in their order. `tail` follows item 16.
std::vector<std::string> dailyLines(const std::string& marker, std::vector<std::string> tail) {
    // A grid's count includes its heading row, which is not written: "3" is followed by two rows.
    // Tests below change this list by position: index 5 is the SPlanos count, 6 and 7 its rows,
    // and 9 the single SSaldo row. Inserting a line before those shifts what they damage.
    std::vector<std::string> lines = {
        marker,
        "3",
        "true",
        "false",
        "true", // plans
        "3",
        "\"Plano 1\",06/1987",
        "\"Atualizar até\",09/1987", // SPlanos
        "2",
        "\"Plano 1\",06/1987,Cz$,5,\"1.000,00\"", // SSaldo
        "2",
        "\"Plano 1\",07/1987,\"8,04\",07/1987,\"80,40\"", // SBase
        "true",
        "false",
        "true", // items 7 to 9, never read
        "true", // Cprorata
        "2",
        "01/07/1987,01/09/1987,1", // STJuros
        "2",
        "07/1987,Pago,\"10,00\"", // amortizacao
        "true",                   // RComjuros
        "3",
        ",,,Não",
        ",,,Sim", // Jmes
        "true",
        "false", // Rtr, Rpoup
    };
    // The tail stands for items 17 to 21: Chono, Rpor, Rvalor, Ehono and Cnaou. Leaving some out
    // gives a file that ends early.
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

// Fixes the bytes of the file, since other tests only feed it to the reader. Empty rows are still
// written, with one comma fewer than the grid has columns, and a cell that holds a comma is
// quoted, as in "1.000,00".
TEST(DailyBackup, WritesLayoutDAndMarksTheMainWindow) {
    TempDir dir;
    Desk desk(dir, 2);
    DailyWizard& f = desk.ws.window<DailyWizard>();
    f.CPlanos.checked[1] = true;
    f.SPlanos.setRowCount(3);
    f.SPlanos.setCell(0, 1, "Plano 2");
    f.SPlanos.setCell(1, 1, "01/1989");
    f.SSaldo.setCell(4, 1, "1.000,00");
    f.selectRadio(f.Rcomposto);
    f.Cprorata.checked = true;
    f.Chono.checked = true;
    f.selectRadio(f.Rvalor);
    // The field takes bare digits as cents, so 25000 is written to the file as 250,00.
    f.Ehono.setText("25000");
    writeDailyBackup(desk.ws);

    // Writing the backup also leaves this mark, which makes the next save copy temp2diaria.back
    // instead of temp2.back.
    EXPECT_EQ(desk.ws.Edit1.text, "diaria");
    const std::vector<std::string> expected = {
        "Vers 1.22", "2",
        "false",     "true",
        "3",         "\"Plano 2\",01/1989",
        ",",                             // SPlanos rows 1 and 2
        "2",         ",,,,\"1.000,00\"", // SSaldo
        "2",         ",,,,",             // SBase
        "false",     "true",
        "false", // whatever the procedural choice
        "true",  // Cprorata
        "3",         ",,",
        ",,",              // STJuros
        "2",         ",,", // amortizacao
        "false",           // RComjuros
        "5",         ",,,",
        ",,,",       ",,,",
        ",,,",               // Jmes
        "false",     "true", // Rtr, Rpoup
        "true",      "false",
        "true",      "250,00",
        "false" // Chono, Rpor, Rvalor, Ehono, Cnaou
    };
    EXPECT_EQ(dir.read("temp2diaria.back"), joinCrLf(expected));
}

// The second desk starts fresh on the same directory, so whatever it shows beyond its starting
// state came from the file. The exceptions are the interest choice, whose items are written but
// not read, and Memo1, which the backup does not carry.
TEST(DailyBackup, RoundTripRestoresTheWizardAndSimpleInterest) {
    TempDir dir;
    Desk before(dir);
    DailyWizard& f = before.ws.window<DailyWizard>();
    f.CPlanos.checked = {true, false, true};
    f.SSaldo.setRowCount(3);
    f.SSaldo.setCell(0, 2, "Plano Verão");
    f.SSaldo.setCell(4, 2, "2.000,00");
    f.selectRadio(f.Rcomposto); // "Compostos" comes back as "Simples"
    f.selectRadio(f.RComjuros);
    f.selectRadio(f.Rtr);
    f.Chono.checked = true;
    f.Ehono.setText("1234");
    f.Cnaou.checked = true;
    f.Memo1.lines = {"não faz parte do backup"};
    writeDailyBackup(before.ws);

    Desk after(dir);
    DailyWizard& g = after.ws.window<DailyWizard>();
    // A different text from the one in the first desk, so the check can tell an untouched memo
    // from one that was restored or cleared.
    g.Memo1.lines = {"fica"};
    Abrirback(after.ws);
    EXPECT_EQ(g.CPlanos.checked, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(g.SSaldo.rowCount(), 3);
    EXPECT_EQ(g.SSaldo.cell(0, 2), "Plano Verão");
    EXPECT_EQ(g.SSaldo.cell(4, 2), "2.000,00");
    EXPECT_EQ(g.SSaldo.cell(1, 2), "");
    EXPECT_FALSE(g.Rcomposto.checked);
    EXPECT_TRUE(g.Rsimples.checked);
    EXPECT_FALSE(g.Rmes.checked);
    EXPECT_TRUE(g.RComjuros.checked);
    EXPECT_FALSE(g.Rsemjuros.checked);
    EXPECT_TRUE(g.Rtr.checked);
    EXPECT_FALSE(g.Rpoup.checked);
    EXPECT_TRUE(g.Chono.checked);
    EXPECT_EQ(g.Ehono.text(), "12,34");
    EXPECT_TRUE(g.Cnaou.checked);
    EXPECT_EQ(g.Memo1.lines, std::vector<std::string>{"fica"});
    EXPECT_TRUE(after.ui.messages.empty());
    EXPECT_TRUE(after.ui.shownWindows.empty());
}

// The marker alone decides how far the reading goes. The files marked 1.2 and 1.21 carry the fee
// lines as well, yet those must stay unread, and an unknown marker leaves the wizard as it was
// without any message.
TEST(DailyBackup, VersionsReadTheirItems) {
    const std::vector<std::string> fees = {"true", "false", "true", "999", "true"};
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool readsFirstItems;
        bool readsFees;
        bool readsCnaou;
    };
    const Case cases[] = {
        {"Vers 1.2 stops at item 16", dailyLines("Vers 1.2", fees), true, false, false},
        {"Vers 1.21 stops at item 16", dailyLines("Vers 1.21", fees), true, false, false},
        {"Vers 1.22 reads to item 21", dailyLines("Vers 1.22", fees), true, true, true},
        {"Vers 1.22 without its last line keeps Cnaou",
         dailyLines("Vers 1.22", {"true", "false", "true", "999"}), true, true, false},
        {"an unknown marker reads nothing", dailyLines("Vers 1.0", fees), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Desk desk(dir);
        DailyWizard& f = desk.ws.window<DailyWizard>();
        // Set by hand so that a true value afterwards can only come from item 21 of the file.
        f.Cnaou.checked = false;
        dir.write("temp2diaria.back", joinCrLf(c.lines));
        Abrirback(desk.ws);
        EXPECT_EQ(f.CPlanos.checked[2], c.readsFirstItems);
        EXPECT_EQ(f.SPlanos.cell(0, 2), c.readsFirstItems ? "Atualizar até" : "");
        EXPECT_EQ(f.SBase.cell(4, 1), c.readsFirstItems ? "80,40" : "");
        EXPECT_EQ(f.STJuros.cell(2, 1), c.readsFirstItems ? "1" : "");
        EXPECT_EQ(f.amortizacao.cell(1, 1), c.readsFirstItems ? "Pago" : "");
        EXPECT_EQ(f.Jmes.cell(3, 2), c.readsFirstItems ? "Sim" : "");
        EXPECT_EQ(f.Cprorata.checked, c.readsFirstItems);
        EXPECT_EQ(f.RComjuros.checked, c.readsFirstItems);
        EXPECT_EQ(f.Rtr.checked, c.readsFirstItems);
        EXPECT_EQ(f.Chono.checked, c.readsFees);
        EXPECT_EQ(f.Rvalor.checked, c.readsFees);
        // The file's 999 shows as 9,99, while 0,00 is the field's starting text when the fees are
        // not read.
        EXPECT_EQ(f.Ehono.text(), c.readsFees ? "9,99" : "0,00");
        EXPECT_EQ(f.Cnaou.checked, c.readsCnaou);
        EXPECT_TRUE(desk.ui.messages.empty());
    }
}

TEST(DailyBackup, LineEndsOfOtherSystemsReadTheSame) {
    const std::vector<std::string> lines = dailyLines("Vers 1.22", {"true", "false", "true", "5"});
    std::string lf, cr;
    for (const std::string& line : lines) {
        lf += line + "\n";
        cr += line + "\r";
    }
    for (const std::string& bytes : {lf, cr}) {
        TempDir dir;
        Desk desk(dir);
        dir.write("temp2diaria.back", bytes);
        Abrirback(desk.ws);
        EXPECT_EQ(desk.ws.window<DailyWizard>().SSaldo.cell(4, 1), "1.000,00");
        EXPECT_EQ(desk.ws.window<DailyWizard>().Ehono.text(), "0,05");
    }
}

// The message gives the surplus, not the file's count: 4 plans against 3 listed gives 1, and 4
// against 1 gives 3. All flags in the file are true, so boxes that stay unchecked show that the
// refusal comes before any flag is applied.
TEST(DailyBackup, MorePlansThanTheWizardListsRefuses) {
    const std::vector<std::string> fourPlans = {"Vers 1.22", "4", "true", "true", "true", "true"};
    {
        // The backup is deleted.
        TempDir dir;
        Desk desk(dir);
        dir.write("temp2diaria.back", joinCrLf(fourPlans));
        Abrirback(desk.ws);
        EXPECT_EQ(desk.ui.messages,
                  std::vector<std::string>{"O arquivo possui 1 Plano(s) adicionai(s), impossível "
                                           "abrir, o backup será excluido"});
        EXPECT_FALSE(dir.exists("temp2diaria.back"));
        EXPECT_EQ(desk.ws.window<DailyWizard>().CPlanos.checked,
                  (std::vector<bool>{false, false, false}));
    }
    {
        // A chosen ".e12" file stays where it is.
        TempDir dir;
        Desk desk(dir, 1);
        dir.write("antigo.e12", joinCrLf(fourPlans));
        Abrir1Click(desk.ws, dir.path("antigo.e12"));
        EXPECT_EQ(
            desk.ui.messages,
            std::vector<std::string>{"O arquivo possui 3 Plano(s) adicionai(s), impossível abrir"});
        EXPECT_TRUE(dir.exists("antigo.e12"));
        EXPECT_FALSE(desk.ws.window<DailyWizard>().CPlanos.checked[0]);
    }
}

// A count can fail in two ways. Text that is no 32-bit number, or a line that is not there, raises
// ConversionError. A number that converts but lies outside 1 to 100000 raises FileError:
// 2147483647 still fits in 32 bits and fails only on the range, while 2147483648 already fails to
// convert.
TEST(DailyBackup, DamagedCountsStopTheReading) {
    struct Case {
        const char* name;
        std::string spplanosCount;
        bool conversionError; // else refused as damaged
    };
    const Case cases[] = {
        {"beyond 32 bits", "2147483648", true},
        {"not a number", "três", true},
        {"missing at the end", "", true},
        {"too many rows", "2147483647", false},
        {"negative", "-5", false},
        {"zero", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Desk desk(dir);
        std::vector<std::string> lines = {"Vers 1.22", "3", "true", "true", "false"};
        // The empty case adds no line at all, so the file ends where the count should be rather
        // than holding a blank count.
        if (!c.spplanosCount.empty())
            lines.push_back(c.spplanosCount);
        dir.write("temp2diaria.back", joinCrLf(lines));
        try {
            Abrirback(desk.ws);
            ADD_FAILURE() << "read without complaint";
        } catch (const ConversionError&) {
            EXPECT_TRUE(c.conversionError);
        } catch (const FileError& error) {
            EXPECT_FALSE(c.conversionError);
            EXPECT_NE(std::string(error.what())
                          .find("a grade SPlanos indica " + c.spplanosCount +
                                " linhas, fora do intervalo de 1 a 100000"),
                      std::string::npos)
                << error.what();
        }
        // What was read before the count stays.
        EXPECT_EQ(desk.ws.window<DailyWizard>().CPlanos.checked,
                  (std::vector<bool>{true, true, false}));
        // Still the grid's starting size: a bad count must be rejected before the grid is resized.
        // The plan flags checked above were applied earlier and are not rolled back.
        EXPECT_EQ(desk.ws.window<DailyWizard>().SPlanos.rowCount(), 4);
        EXPECT_TRUE(dir.exists("temp2diaria.back"));
    }
}

// A file that ends inside a grid, or a row whose quote does not close, used to be read on into
// fewer rows or an empty balance.
TEST(DailyBackup, AGridCutShortOrAnOpenQuoteIsRefused) {
    std::vector<std::string> cutInSPlanos = dailyLines("Vers 1.22", {});
    cutInSPlanos.resize(7); // the count says 3 rows, only row 1 follows
    std::vector<std::string> openQuote = dailyLines("Vers 1.22", {});
    // Only the closing quote of the last cell is dropped. The row number in the error counts data
    // rows, so this first row after the count is row 1.
    openQuote[9] = "\"Plano 1\",06/1987,Cz$,5,\"1.000,00";
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string expected;
    } cases[] = {
        {"cut inside a grid", cutInSPlanos,
         "está incompleto: a grade SPlanos indica 3 linhas, mas o arquivo termina na linha 2 "
         "dela."},
        {"a balance row with an open quote", openQuote,
         "está danificado: a linha 1 da grade SSaldo (\"\"Plano 1\",06/1987,Cz$,5,\"1.000,00\") "
         "abre aspas sem fechá-las."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Desk desk(dir);
        dir.write("temp2diaria.back", joinCrLf(c.lines));
        try {
            Abrirback(desk.ws);
            ADD_FAILURE() << "read without complaint";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
    // The whole file still reads.
    TempDir dir;
    // The control for both cases: the same lines undamaged. It also shows that a 1.22 file may end
    // after item 16, because missing fee items are no error while a missing grid row is.
    Desk desk(dir);
    dir.write("temp2diaria.back", joinCrLf(dailyLines("Vers 1.22", {})));
    EXPECT_NO_THROW(Abrirback(desk.ws));
}

TEST(DailyBackup, HugeLinesAndGarbageStayInBounds) {
    {
        TempDir dir;
        Desk desk(dir);
        // The row would split into over ten million cells, but SPlanos has two columns, so only
        // "x" and the empty cell after it are kept and the final "y" is dropped. The plan count of
        // 0 is accepted although the wizard lists three.
        const std::string commas(10'000'000, ',');
        dir.write("temp2diaria.back", "Vers 1.22\r\n0\r\n2\r\nx" + commas + "y\r\n");
        EXPECT_THROW(Abrirback(desk.ws), ConversionError); // the SSaldo count line is missing
        EXPECT_EQ(desk.ws.window<DailyWizard>().SPlanos.rowCount(), 2);
        EXPECT_EQ(desk.ws.window<DailyWizard>().SPlanos.row(1),
                  (std::vector<std::string>{"x", ""}));
    }
    {
        TempDir dir;
        Desk desk(dir);
        desk.ws.window<DailyWizard>().Cnaou.checked = true;
        // The length is passed because the first byte is zero and would otherwise end the string
        // at once. The 15 bytes are four stray ones, the nine of the marker text and two line
        // feeds. The marker is not alone on the first line, so nothing is read and the file stays.
        dir.write("temp2diaria.back", std::string("\x00\xFF\r\x01Vers 1.22\n\n", 15));
        Abrirback(desk.ws);
        EXPECT_TRUE(desk.ws.window<DailyWizard>().Cnaou.checked);
        EXPECT_TRUE(desk.ui.messages.empty());
        EXPECT_TRUE(dir.exists("temp2diaria.back"));
    }
}

TEST(DailyBackup, OpeningAnE12LoadsTheDailyTableAndTheHeaderFiles) {
    TempDir dir;
    Desk desk(dir);
    dir.write("viduvida13.tab", "M\tD1\t\r\n06/1987\t0,5\t\r\n");
    // The literal is split after the escape because the "a" that follows is itself a hexadecimal
    // digit and would be taken as part of it.
    dir.write("cabecalho.dat", "Cabe\xE7"
                               "alho\r\n");
    // Text in row 3 of the old table. The new one has only its heading and one month, so a row
    // count of 2 shows that the table was replaced and not merged.
    desk.ws.indice.setCell(0, 3, "tabela anterior");
    dir.write("calculo.e12",
              joinCrLf(dailyLines("Vers 1.22", {"false", "true", "false", "0", "false"})));
    Abrir1Click(desk.ws, dir.path("calculo.e12"));
    EXPECT_EQ(desk.ws.indice.rowCount(), 2);
    EXPECT_EQ(desk.ws.indice.cell(0, 1), "06/1987");
    EXPECT_EQ(desk.ui.shownWindows, std::vector<std::string>{"Form2"});
    EXPECT_EQ(desk.ws.window<DailyWizard>().SBase.cell(4, 1), "80,40");
    EXPECT_EQ(desk.ws.window<DailyWizard>().Memo1.lines, std::vector<std::string>{"Cabeçalho"});
}

// Edit1 steers the choice of source. Writing the daily backup sets it, a successful save clears
// it, and the next save then turns to temp2.back.
TEST(DailyBackup, SavingCopiesTheBackupAndTheSecondSaveTakesTheOtherOne) {
    TempDir dir;
    Desk desk(dir);
    writeDailyBackup(desk.ws);
    dir.write("temp2.back", "Vers 1.22\r\nmes a mes\r\n");
    Salvar1Click(desk.ws, dir.path("um.e12"));
    EXPECT_EQ(dir.read("um.e12"), dir.read("temp2diaria.back"));
    EXPECT_EQ(desk.ws.Edit1.text, "");
    Salvar1Click(desk.ws, dir.path("dois.e12"));
    EXPECT_EQ(dir.read("dois.e12"), "Vers 1.22\r\nmes a mes\r\n");

    // No backup: nothing happens; a copy that fails is reported.
    std::filesystem::remove(dir.path("temp2.back"));
    // The daily backup is still on disk here, but Edit1 is empty and temp2.back is gone, so there
    // is no source. The daily file is not used as a fallback.
    EXPECT_EQ(Salvar1Source(desk.ws), "");
    Salvar1Click(desk.ws, dir.path("tres.e12"));
    EXPECT_FALSE(dir.exists("tres.e12"));
    writeDailyBackup(desk.ws);
    // The folder does not exist, so the copy fails. Edit1 must then keep its mark, or a second
    // attempt would look for the wrong backup.
    const std::string target = dir.path("sem-pasta/x.e12");
    Salvar1Click(desk.ws, target);
    EXPECT_EQ(desk.ui.messages,
              std::vector<std::string>{"Erro ao copiar " + desk.ws.dataPath("temp2diaria.back") +
                                       " para " + target});
    EXPECT_EQ(desk.ws.Edit1.text, "diaria");
}

TEST(DailyBackup, NovoStartsAFreshCalculation) {
    TempDir dir;
    Desk desk(dir);
    dir.write("viduvida13.tab", "M\tD1\t\r\n06/1987\t0,5\t\r\n");
    dir.write("rodape.dat", "Rodap\xE9\r\n");
    dir.write("temp2.back", "x");
    // Each control is first moved away from its fresh state, since a reset that did nothing would
    // otherwise pass.
    DailyWizard& f = desk.ws.window<DailyWizard>();
    f.CPlanos.checked = {true, true, false};
    f.SPlanos.setCell(1, 1, "06/1987");
    f.SSaldo.setCell(4, 1, "1,00");
    f.STJuros.setCell(0, 1, "01/01/1990");
    f.amortizacao.setCell(2, 1, "5,00");
    f.planilha.setCell(5, 1, "80,40");
    f.Jmes.setRowCount(2);
    f.Jmes.setCell(0, 1, "01/01/1990");
    f.selectRadio(f.Rmes);
    f.Cprorata.checked = true;
    f.Memo1.lines = {"velho"};
    abrirpoupx(desk.ws);

    EXPECT_FALSE(dir.exists("temp2.back"));
    EXPECT_EQ(desk.ws.indice.cell(0, 1), "06/1987");
    EXPECT_EQ(f.CPlanos.checked, (std::vector<bool>{false, false, false}));
    // Row 0 is skipped because it holds the headings, which need not be blank.
    for (const Grid* grid : {&f.SPlanos, &f.SSaldo, &f.STJuros, &f.amortizacao, &f.planilha})
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->colCount(); ++c)
                EXPECT_EQ(grid->cell(c, r), "");
    EXPECT_TRUE(f.Rsimples.checked);
    EXPECT_FALSE(f.Rmes.checked);
    EXPECT_FALSE(f.Cprorata.checked);
    // Jmes was shrunk to two rows above and must be back at five. Its last column is set to "Não"
    // in every data row, but unlike the other grids it is not blanked.
    EXPECT_EQ(f.Jmes.rowCount(), 5);
    EXPECT_EQ(f.Jmes.cell(0, 1), "01/01/1990"); // other cells keep their text
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(f.Jmes.cell(3, r), "Não");
    // No cabecalho.dat was written in this test, so the old header text must give way to an empty
    // memo, while Memo2 takes its line from rodape.dat.
    EXPECT_TRUE(f.Memo1.lines.empty());
    EXPECT_EQ(f.Memo2.lines, std::vector<std::string>{"Rodapé"});
    EXPECT_TRUE(desk.ui.designMode());
}

} // namespace
} // namespace quorvel::test
