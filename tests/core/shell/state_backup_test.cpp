// The state wizard's earlier-version files: tempsp.back and ".e12" files of layout S (first line
// "estados"), read by "Abrir", "Abrir Backup" and the daily wizard's readers, and the copy of
// tempsp.back to an ".e12" file.
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "purge/daily_wizard.h"
#include "purge/state_debt_wizard.h"
#include "shell/backup.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// A workspace on a temporary folder, without running the start-up. Both wizards get the same plan
// list because the readers compare a file's plan count with the plans listed; the default of 3
// matches the count that stateLines writes.
struct Desk {
    explicit Desk(const TempDir& dir, int plans = 3) {
        ws.meudir = dir.path();
        for (int i = 0; i < plans; ++i) {
            ws.window<DailyWizard>().CPlanos.add("Plano " + std::to_string(i + 1));
            ws.window<StateDebtWizard>().CPlanos.add("Plano " + std::to_string(i + 1));
        }
    }
    // The order of these members matters, since they are initialised as declared: the workspace
    // takes the recording UI, and the form reference is fetched from the workspace. The
    // constructor body runs after all three.
    RecordingUi ui;
    Workspace ws{ui};
    StateDebtWizard& form = ws.window<StateDebtWizard>();
};

// Ends each line, the last one included, with CR LF and converts the whole text once. The literals
// in this file are UTF-8 while the data files are Windows-1252.
std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return utf8ToCp1252(text);
}

// Items 1 to 13 of layout S; `tail` holds items 14 onwards.
std::vector<std::string> stateLines(std::vector<std::string> tail) {
    // Lists are preceded by a count, but the counts differ in meaning. The plan count 3 is
    // followed by 3 lines. A grid's count includes its heading row, which is not written: SPlanos
    // has the count 3 and two lines, SSaldo the count 2 and one line. Changing the rows of a grid
    // means changing its count too, or the items after it are read from the wrong lines.
    std::vector<std::string> lines = {
        "estados",
        "3",
        "true",
        "false",
        "true", // plans
        "3",
        "\"Plano 1\",06/1987",
        "\"Data Atual\",12/1995", // SPlanos
        "2",
        "\"Plano 1\",06/1987,Cz$,5,\"1.000,00\"", // SSaldo
        "2",
        "\"Plano 1\",07/1987,\"8,04\",07/1987,\"80,40\"", // SBase
        "true",
        "false",
        "true", // items 7 to 9, never read
        "true", // Cprorata
        "3",
        "01/01/2000,01/03/2000,1",
        "01/06/2000,,", // STJuros
        "true",         // RComjuros
        "2",
        ",,,Sim", // Jmes
    };
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

// One line per item, so entry 0 is item 14 and entry 12 is item 26. Tests replace entries by
// position, and the order must stay fixed: the flags of the table buttons are split over entries
// 0, 1, 10 and 12.
const std::vector<std::string> kFullTail = {
    "false",      "true", // Rencogenexp, Rencogeexp
    "true",               // Cjc
    "01/01/2000", "01/01/2002", "0,50",
    "true",               // Chono
    "false",      "true", // Rpor, Rvalor
    "500,00",
    "false", // Rtjmg
    "true",  // Cnaou
    "false", // Rtjdf
};

// The window is given other values first, so that the checks show what opening replaces and not
// what was there by default.
TEST(StateFiles, AnE12OfLayoutSOpensInTheStateWizard) {
    TempDir dir;
    Desk desk(dir);
    // Two index tables with different months are present. The grid must end up with 12/1995 from
    // this one, not with 06/1987 from viduvida13.tab.
    dir.write("t0001.tab", "M\tI\tMoeda\t\r\n12/1995\t16\tR$\t\r\n");
    dir.write("viduvida13.tab", "M\tD1\t\r\n06/1987\t0,5\t\r\n");
    // The literal is split because a hex escape takes as many hex digits as follow it, and the "a"
    // after E7 would be read as one.
    dir.write("cabecalho.dat", "Cabe\xE7"
                               "alho\r\n");
    // Row 3 lies beyond the two rows of the new table, so this text has to vanish when the grid
    // shrinks to the file's size.
    desk.ws.indice.setCell(0, 3, "tabela anterior");
    desk.form.selectRadio(desk.form.Rcomposto);
    const std::string bytes = joinCrLf(stateLines(kFullTail));
    dir.write("estado.e12", bytes);
    Abrir1Click(desk.ws, dir.path("estado.e12"));

    StateDebtWizard& f = desk.form;
    EXPECT_EQ(desk.ui.shownWindows, std::vector<std::string>{"Form5"});
    EXPECT_TRUE(desk.ui.messages.empty());
    EXPECT_EQ(desk.ws.indice.rowCount(), 2);
    EXPECT_EQ(desk.ws.indice.cell(0, 1), "12/1995");
    // The three flags after the plan count, in list order.
    EXPECT_EQ(f.CPlanos.checked, (std::vector<bool>{true, false, true}));
    // Row 0 is the heading, so the second line written for the grid lands in row 2.
    EXPECT_EQ(f.SPlanos.row(2), (std::vector<std::string>{"Data Atual", "12/1995"}));
    EXPECT_EQ(f.SSaldo.cell(4, 1), "1.000,00");
    EXPECT_EQ(f.SBase.cell(4, 1), "80,40");
    // The file's three flags at this place are skipped. Rcomposto was selected before opening, so
    // Rsimples has to be restored by the opening itself and cannot simply have been left on.
    EXPECT_TRUE(f.Rsimples.checked);
    EXPECT_FALSE(f.Rcomposto.checked);
    EXPECT_FALSE(f.Rmes.checked);
    EXPECT_TRUE(f.Cprorata.checked);
    // The count of 3 covers the heading and two data rows, the second with its last two fields
    // empty.
    EXPECT_EQ(f.STJuros.rowCount(), 3);
    EXPECT_EQ(f.STJuros.row(1), (std::vector<std::string>{"01/01/2000", "01/03/2000", "1"}));
    EXPECT_TRUE(f.RComjuros.checked);
    EXPECT_FALSE(f.Rsemjuros.checked);
    EXPECT_EQ(f.Jmes.rowCount(), 2);
    EXPECT_EQ(f.Jmes.cell(3, 1), "Sim");
    EXPECT_TRUE(f.Rencogeexp.checked);
    // Rtjsp has no flag in the file; it has to go off because another button of its group is
    // selected.
    EXPECT_FALSE(f.Rtjsp.checked);
    EXPECT_TRUE(f.Cjc.checked);
    EXPECT_EQ(f.Datejurcompinicial.text, "01/01/2000");
    EXPECT_EQ(f.Datejurcompfinal.text, "01/01/2002");
    EXPECT_EQ(f.Ejurcomp.text(), "0,50");
    EXPECT_TRUE(f.Chono.checked);
    EXPECT_TRUE(f.Rvalor.checked);
    EXPECT_FALSE(f.Rpor.checked);
    EXPECT_EQ(f.Ehono.text(), "500,00");
    EXPECT_TRUE(f.Cnaou.checked);
    // The header file goes to the daily wizard, as "Abrir" always did.
    EXPECT_EQ(desk.ws.window<DailyWizard>().Memo1.lines, std::vector<std::string>{"Cabeçalho"});
    // Opening only reads.
    EXPECT_EQ(dir.read("estado.e12"), bytes);
}

// Four flags describe five buttons: when all four are false, Rtjsp is the one selected. Each case
// must end with exactly one button on, whatever was chosen before.
TEST(StateFiles, TheTableRadioButtonsComeBackFromTheirLines) {
    struct Case {
        std::string name;
        std::vector<std::string> flags; // Rencogenexp, Rencogeexp, Rtjmg, Rtjdf
        RadioButton StateDebtWizard::*checked;
    };
    const std::vector<Case> cases = {
        {"TJSP (no line of its own)",
         {"false", "false", "false", "false"},
         &StateDebtWizard::Rtjsp},
        {"ENCOGE não expurgada",
         {"true", "false", "false", "false"},
         &StateDebtWizard::Rencogenexp},
        {"ENCOGE expurgada", {"false", "true", "false", "false"}, &StateDebtWizard::Rencogeexp},
        {"TJMG", {"false", "false", "true", "false"}, &StateDebtWizard::Rtjmg},
        {"TJDF", {"false", "false", "false", "true"}, &StateDebtWizard::Rtjdf},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Desk desk(dir);
        // The window had another table chosen before.
        desk.form.selectRadio(c.checked == &StateDebtWizard::Rtjdf ? desk.form.Rtjmg
                                                                   : desk.form.Rtjdf);
        std::vector<std::string> tail = kFullTail;
        // The four flags go to their separate places in the tail; the other entries keep the
        // values of the full file.
        tail[0] = c.flags[0];
        tail[1] = c.flags[1];
        tail[10] = c.flags[2];
        tail[12] = c.flags[3];
        dir.write("tempsp.back", joinCrLf(stateLines(tail)));
        Abrirback2(desk.ws);
        // Each checked button adds 1, so a sum of 1 rules out both an empty group and two buttons
        // left on. The next check then tells which one it is, through the member pointer of the
        // case.
        int checked = 0;
        for (RadioButton* radio : {&desk.form.Rtjsp, &desk.form.Rtjmg, &desk.form.Rtjdf,
                                   &desk.form.Rencogenexp, &desk.form.Rencogeexp})
            checked += radio->checked;
        EXPECT_EQ(checked, 1) << c.name;
        EXPECT_TRUE((desk.form.*c.checked).checked) << c.name;
    }
}

// The file stops after item 16. Items that are present overwrite the window, so Cjc goes off;
// items that are absent leave their controls alone, so the fee and Cnaou keep what was set before.
// Such a short file is valid and brings no message.
TEST(StateFiles, ItemsFourteenOnAreReadOnlyWhenPresent) {
    TempDir dir;
    Desk desk(dir);
    desk.form.Cjc.checked = true;
    desk.form.Ehono.setText("1234");
    desk.form.Cnaou.checked = true;
    dir.write("tempsp.back", joinCrLf(stateLines({"true", "false", "false"})));
    Abrirback2(desk.ws);
    EXPECT_TRUE(desk.form.Rencogenexp.checked);
    EXPECT_FALSE(desk.form.Cjc.checked);
    // The edit field formats its digits as an amount with two decimals, so "1234" reads back as
    // "12,34". It is the earlier value, not one from the file.
    EXPECT_EQ(desk.form.Ehono.text(), "12,34");
    EXPECT_TRUE(desk.form.Cnaou.checked);
    EXPECT_TRUE(desk.ui.messages.empty());
    // Unlike "Abrir", this reader fills the window without showing it.
    EXPECT_TRUE(desk.ui.shownWindows.empty());
}

TEST(StateFiles, RefusedAndDamagedFiles) {
    // A case can end in two ways: with a message and a normal return, or with an exception. The
    // two readers have separate exception texts because "Abrir" checks the file beforehand and
    // describes the faulty item, while the backup reader fails at the conversion itself. An empty
    // text means that no exception is expected.
    struct Case {
        std::string name;
        std::string bytes;
        std::string message;         // shown to the user
        std::string backupException; // thrown by "Abrir Backup", abandoning the event
        std::string fileException;   // thrown by "Abrir" before anything is changed
    };
    // In the first case the file has 5 plans and the window lists 3, hence the 2 additional plans
    // in the message.
    const std::vector<Case> cases = {
        {"more plans than listed", "estados\r\n5\r\ntrue\r\n",
         "O arquivo possui 2 Plano(s) adicionai(s), impossível abrir", "", ""},
        {"count that is not a number", "estados\r\nx\r\ntrue\r\n", "",
         "'x' não é um valor inteiro válido", "deveria trazer uma contagem e traz \"x\""},
        {"cut after the marker", "estados\r\n", "", "'' não é um valor inteiro válido",
         "está incompleto (cortado): termina antes do item 2"},
        {"grid with too many rows", "estados\r\n0\r\n999999999\r\n", "", "está danificado",
         "está danificado"},
    };
    for (const Case& c : cases) {
        for (bool backup : {false, true}) {
            TempDir dir;
            Desk desk(dir);
            dir.write("t0001.tab", "M\tI\tMoeda\t\r\n12/1995\t16\tR$\t\r\n");
            const std::string file = backup ? "tempsp.back" : "estado.e12";
            const std::string& exception = backup ? c.backupException : c.fileException;
            dir.write(file, c.bytes);
            try {
                if (backup)
                    Abrirback2(desk.ws);
                else
                    Abrir1Click(desk.ws, dir.path(file));
                // Reached only when nothing was thrown, so the expected text must be empty. The
                // catch block holds the opposite check; together they report both a missing and an
                // unexpected exception.
                EXPECT_EQ(exception, "") << c.name;
            } catch (const std::exception& e) {
                EXPECT_NE(exception, "") << c.name << ": " << e.what();
                // The table holds only a fragment of the text, so it is searched for and not
                // compared as a whole.
                EXPECT_NE(std::string(e.what()).find(exception), std::string::npos)
                    << c.name << ": " << e.what();
            }
            EXPECT_EQ(desk.ui.messages, c.message.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.message})
                << c.name;
            // Nothing of the file reached the window and the file is untouched. The backup's
            // table is loaded before reading, as the launcher does; a calculation file that is
            // refused whole leaves the index grid as it was too.
            EXPECT_EQ(desk.form.CPlanos.checked, (std::vector<bool>{false, false, false}))
                << c.name;
            // 4 is the design size of the grid; the huge row count in the last case must not have
            // changed it.
            EXPECT_EQ(desk.form.SPlanos.rowCount(), 4) << c.name;
            EXPECT_EQ(dir.read(file), c.bytes) << c.name;
            // Only "Abrir" ending in an exception leaves the index grid empty. Too many plans is
            // different: that case ends in a message after the table has been loaded, so 12/1995
            // is expected from both readers.
            const bool refusedWhole = !backup && !exception.empty();
            EXPECT_EQ(desk.ws.indice.cell(0, 1), refusedWhole ? "" : "12/1995") << c.name;
        }
    }
}

// The steps build on each other in one workspace: first no file, then a file with a foreign
// marker, then the right one. The plan flags have to stay off until the last step.
TEST(StateFiles, BackupReadersChooseByMarker) {
    TempDir dir;
    Desk desk(dir);
    // No tempsp.back: nothing, not even the table.
    desk.ws.indice.setCell(0, 1, "intacto");
    Abrirback2(desk.ws);
    EXPECT_EQ(desk.ws.indice.cell(0, 1), "intacto");

    // Another marker: the table is loaded, nothing is read.
    dir.write("t0001.tab", "M\tI\tMoeda\t\r\n12/1995\t16\tR$\t\r\n");
    // The lines after the marker look like a valid plan list, so only the marker can be the reason
    // for leaving the flags off.
    dir.write("tempsp.back", joinCrLf({"Vers 1.22", "3", "true", "true", "true"}));
    Abrirback2(desk.ws);
    EXPECT_EQ(desk.ws.indice.cell(0, 1), "12/1995");
    EXPECT_FALSE(desk.form.CPlanos.checked[0]);

    // The daily backup marked "estados" hands over to the state backup.
    dir.write("tempsp.back", joinCrLf(stateLines(kFullTail)));
    dir.write("temp2diaria.back", "estados\r\n");
    Abrirback(desk.ws);
    EXPECT_TRUE(desk.form.CPlanos.checked[0]);
    // The daily wizard has the same plan names, so this shows that the flags went to the state
    // wizard alone.
    EXPECT_FALSE(desk.ws.window<DailyWizard>().CPlanos.checked[0]);
    EXPECT_TRUE(desk.ui.messages.empty());
}

TEST(StateFiles, SavingCopiesTempspBack) {
    TempDir dir;
    Desk desk(dir);
    // Without tempsp.back the source is an empty string, and saving does nothing: no target file
    // appears and, as the later check on messages confirms, nothing is reported.
    EXPECT_EQ(SalvarspSource(desk.ws), "");
    SalvarspClick(desk.ws, dir.path("nada.e12"));
    EXPECT_FALSE(dir.exists("nada.e12"));

    const std::string bytes = joinCrLf(stateLines(kFullTail));
    dir.write("tempsp.back", bytes);
    EXPECT_EQ(SalvarspSource(desk.ws), dir.path("tempsp.back"));
    // An existing target is replaced, and the copy must match byte for byte.
    dir.write("copia.e12", "antigo");
    SalvarspClick(desk.ws, dir.path("copia.e12"));
    EXPECT_EQ(dir.read("copia.e12"), bytes);
    EXPECT_TRUE(desk.ui.messages.empty());

    // The folder of this target does not exist. The failure reaches the user as a message naming
    // both paths and does not leave the call as an exception.
    const std::string target = dir.path("sem-pasta/x.e12");
    SalvarspClick(desk.ws, target);
    EXPECT_EQ(
        desk.ui.messages,
        std::vector<std::string>{"Erro ao copiar " + dir.path("tempsp.back") + " para " + target});
    // The button asks for a file name only when there is something to copy.
    int asked = 0;
    // The caller supplies the file dialog as a callback that may return no name. The counter shows
    // that it is called once for one click, and the name it returns is where the copy goes.
    desk.form.SpeedButton8Click([&]() -> std::optional<std::string> {
        ++asked;
        return dir.path("botao.e12");
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dir.read("botao.e12"), bytes);
}

// The window is first filled with leftovers in lists, grids, buttons, notes and the page number,
// so that each check after the click shows a reset. What must come back from disk is the index
// table and the footer.
TEST(StateFiles, NovoStartsAFreshCalculation) {
    TempDir dir;
    Desk desk(dir);
    dir.write("t0001.tab", "M\tI\tMoeda\t\r\n12/1995\t16\tR$\t\r\n");
    dir.write("temp2.back", "Vers 1.22\r\n");
    dir.write("rodape.dat", "Rodap\xE9\r\n");
    StateDebtWizard& f = desk.form;
    f.CPlanos.checked[1] = true;
    f.SSaldo.setCell(4, 1, "1.000,00");
    f.STJuros.setCell(0, 1, "01/01/2000");
    f.planilha.setCell(4, 1, "R$ 1,00");
    f.Memo1.lines = {"velho"};
    // Two rows differ from the design size, so the 5 rows expected later show that the grid is
    // rebuilt and not merely cleared.
    f.Jmes.setRowCount(2);
    f.selectRadio(f.Rmes);
    f.Cprorata.checked = true;
    f.pagina = 3;
    f.ToolbarButton971Click();
    // The old working file is deleted, so the new calculation does not begin with the earlier
    // one's data.
    EXPECT_FALSE(dir.exists("temp2.back"));
    EXPECT_TRUE(desk.ui.designMode());
    EXPECT_EQ(desk.ws.indice.cell(0, 1), "12/1995");
    EXPECT_EQ(f.CPlanos.checked, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.SSaldo.cell(4, 1), "");
    EXPECT_EQ(f.STJuros.cell(0, 1), "");
    EXPECT_EQ(f.planilha.cell(4, 1), "");
    EXPECT_TRUE(f.Rsimples.checked);
    EXPECT_FALSE(f.Cprorata.checked);
    EXPECT_EQ(f.Jmes.rowCount(), 5);
    // Row 4 is the last of the 5 rows and lies beyond the two set before the click, so its "Não"
    // must have been written by the reset.
    EXPECT_EQ(f.Jmes.cell(3, 4), "Não");
    // There is no cabecalho.dat in this folder, so the old header text has to be cleared and not
    // kept; the footer is filled because rodape.dat exists.
    EXPECT_TRUE(f.Memo1.lines.empty());
    EXPECT_EQ(f.Memo2.lines, std::vector<std::string>{"Rodapé"});
    EXPECT_EQ(f.pagina, 0);
    EXPECT_EQ(desk.ui.shownWindows, std::vector<std::string>{"Form5"});
}

} // namespace
} // namespace quorvel::test
