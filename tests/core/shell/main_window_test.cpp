// The main window's own rules: closing with an unsaved calculation, the report font settings,
// the index grid's next-month cell, the window list.
#include "core/shell/shell_fixture.h"

#include "common/errors.h"
#include "purge/federal_court_wizard.h"
#include "shell/about_box.h"
#include "shell/snapshot_holder.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

// Exercises the workspace behind the main window without a real interface. Closing compares the
// composed calculation in the SnapshotHolder window with savedSnapshot and asks this question when
// they differ; the reply decides between closing, saving and staying. The font tests write
// font.ini from two input fields and read it back through a second workspace. The rest covers the
// automatic next month in the index grid, the registered windows and the version in the caption.
constexpr const char* kAskSave =
    "Existe um cálculo não salvo, se deseja SALVAR escolha SIM e salve o cálculo.";

TEST(MainWindowTest, ClosingRule) {
    // The question comes whenever the composed snapshot differs from the one last saved or
    // opened, whatever the marker opx says.
    using Answer = UserInterface::Answer;
    struct Case {
        const char* name;
        // The calculation as it stands now; equal to the saved text, or both empty, means there is
        // nothing to lose.
        const char* composed;
        const char* saved;
        // Varied across the cases to show that it has no say in whether the question comes.
        const char* opx;
        std::deque<Answer> choices;
        bool asks;
        bool closes;
        int saves;
    };
    // Of the three replies only No closes the window with changes pending. Yes saves once and
    // keeps it open, and Cancel keeps it open without saving.
    const Case cases[] = {
        {"nothing composed", "", "", "", {Answer::Yes}, false, true, 0},
        {"opened and unchanged",
         "[opcaoini]A",
         "[opcaoini]A",
         "Form2",
         {Answer::Yes},
         false,
         true,
         0},
        {"finished, never saved, no", "[opcaoini]A", "", "", {Answer::No}, true, true, 0},
        // Yes cancels the close and saves at once.
        {"changed since saved, yes",
         "[opcaoini]B",
         "[opcaoini]A",
         "",
         {Answer::Yes},
         true,
         false,
         1},
        {"unsaved, cancel", "[opcaoini]A", "", "Form_FGTS", {Answer::Cancel}, true, false, 0},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.ws.window<SnapshotHolder>().Rgrava = c.composed;
        f.ws.savedSnapshot = c.saved;
        f.ws.opx = c.opx;
        // Disabled on purpose: a yes must still run the save handler, whatever the state of the
        // button.
        f.ws.Ssalvar.enabled = false;
        int saves = 0;
        f.ws.SsalvarClick = [&saves] { ++saves; };
        f.ui.choices = c.choices;

        // One entry is enough here; the next test shows that the others go through the same rule.
        f.ws.SpeedButton2Click();

        EXPECT_EQ(f.ui.mainWindowCloses, c.closes ? 1 : 0) << c.name;
        EXPECT_EQ(saves, c.saves) << c.name;
        if (c.asks)
            EXPECT_EQ(f.ui.questions, std::vector<std::string>{kAskSave}) << c.name;
        else
            EXPECT_TRUE(f.ui.questions.empty()) << c.name;
    }
}

TEST(MainWindowTest, EveryCloseEntryRunsTheRule) {
    // Both entries are called through a member pointer, each on a fresh workspace, so one close
    // cannot affect the next.
    for (void (Workspace::*close)() : {&Workspace::SpeedButton2Click, &Workspace::Fechar1Click}) {
        ShellFixture f;
        f.ws.window<SnapshotHolder>().Rgrava = "[opcaoini]";
        f.ui.answers = {true};
        (f.ws.*close)();
        EXPECT_EQ(f.ui.questions.size(), 1u);
        EXPECT_EQ(f.ui.mainWindowCloses, 0);
    }
    // The window's own close box reaches the rule through FormCloseQuery.
    ShellFixture f;
    f.ws.window<SnapshotHolder>().Rgrava = "[opcaoini]";
    f.ui.answers = {false};
    // The return value is the permission to close; a reply of false is a No, which discards the
    // calculation and lets the window go.
    EXPECT_TRUE(f.ws.FormCloseQuery());
    EXPECT_EQ(f.ui.questions.size(), 1u);
}

TEST(MainWindowTest, FontIniIsRewrittenWithTwoLines) {
    struct Case {
        std::string family;
        std::string size;
        std::string bytes;
    };
    // A size of "abc" or nothing is written as 8, while "1x" is written as typed, so a size need
    // not be a whole number to be kept. The accented family name checks the code page: ó is the
    // single byte f3 in the file.
    const Case cases[] = {
        {"Times New Roman", "12", "Times New Roman\r\n12\r\n"},
        {"Times New Roman", "abc", "Times New Roman\r\n8\r\n"},
        {"Times New Roman", "", "Times New Roman\r\n8\r\n"},
        {"Gótica", "1x", "G\xf3tica\r\n1x\r\n"},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.create();
        f.ws.Cnomefont.text = c.family;
        f.ws.Cfont.text = c.size;
        f.ws.gravarFonte();
        EXPECT_EQ(f.readData("font.ini"), c.bytes) << c.family << " " << c.size;
        // The field keeps what the user typed; only the file gets the default.
        EXPECT_EQ(f.ws.Cfont.text, c.size);
    }
}

TEST(MainWindowTest, FontIniWrittenIsReadBackAtStart) {
    ShellFixture first;
    first.create();
    first.ws.Cnomefont.text = "Gótica";
    first.ws.Cfont.text = "11";
    first.ws.gravarFonte();

    RecordingUi ui;
    // A second workspace over the same program and data folders plays the next start of the
    // program. The first fixture has to stay alive, as it owns the temporary folder.
    Workspace next(ui);
    next.FormCreate(first.programFile(), first.appData());
    // The fields are checked only after both start-up steps, in the order the program runs them.
    next.FormShow();
    EXPECT_EQ(next.Cnomefont.text, "Gótica");
    EXPECT_EQ(next.Cfont.text, "11");
}

TEST(MainWindowTest, FontIniInMissingDataDirectoryFails) {
    ShellFixture f;
    // Points the data directory at a folder that was never made; writing must fail loudly and not
    // create it.
    f.ws.meudir = f.root.path("missing/folder");
    EXPECT_THROW(f.ws.gravarFonte(), FileError);
}

TEST(MainWindowTest, IndexGridLastRowTakesTheNextMonth) {
    struct Case {
        const char* name;
        std::vector<std::string> months; // column 0 of rows 1..
        int col;
        int row;
        const char* lastCell; // column 0 of the last row afterwards
    };
    // Selecting column 0 of the last row writes the month after the one above it. From 11/1989
    // comes 12/1989, and from 12/1989 the year turns to 01/1990. Text already in the cell is
    // overwritten, so "junk" below 05/2001 becomes 06/2001. Row 1 has only the heading above it
    // and is left alone.
    const Case cases[] = {
        {"next month", {"11/1989", ""}, 0, 2, "12/1989"},
        {"year turns", {"12/1989", ""}, 0, 2, "01/1990"},
        {"typed over", {"05/2001", "junk"}, 0, 2, "06/2001"},
        {"not the last row", {"05/2001", "", ""}, 0, 2, ""},
        {"not column 0", {"05/2001", ""}, 1, 2, ""},
        {"row 1 is never filled", {""}, 0, 1, ""},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        // One row more than there are months, because row 0 is the heading. With three months the
        // last row is 3, so selecting row 2 must change nothing.
        f.ws.indice = Grid{2, static_cast<int>(c.months.size()) + 1, 0, 1};
        for (std::size_t i = 0; i < c.months.size(); ++i)
            f.ws.indice.setCell(0, static_cast<int>(i) + 1, c.months[i]);
        f.ws.indiceSelectCell(c.col, c.row);
        EXPECT_EQ(f.ws.indice.cell(0, f.ws.indice.rowCount() - 1), c.lastCell) << c.name;
    }

    ShellFixture f;
    f.ws.indice = Grid{2, 3, 0, 1};
    f.ws.indice.setCell(0, 1, "xx/yyyy");
    // The month above is parsed, not merely copied, so unreadable text there raises an error out
    // of the selection handler.
    EXPECT_THROW(f.ws.indiceSelectCell(0, 2), ConversionError);
}

TEST(MainWindowTest, WindowsInCreationOrderWithNamesAndCaptions) {
    ShellFixture f;
    // The order is part of the check, so a new window has to be added here at the place where it
    // is created.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Form1", "Quorvel - Expurgos da Poupança"},
        {"Form2", "Expurgos da Poupança"},
        {"AboutBox", f.ws.window<AboutBox>().caption},
        {"Form3", "Incluir Expurgo"},
        {"Form4", "Aplicar Expurgos"},
        {"Form5", "Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE"},
        {"Form6", "Rendimento no mês"},
        {"Form7", "Cálculo - Poupança Configurada"},
        {"Form8", "Fevereiro de 1989"},
        {"FormFGTS", "Expurgos FGTS"},
        {"Form_FGTS", "Cálculo de Diferenças dos Juros Progressivos no FGTS"},
        {"Form_conftodosII", "Poupança Configurada - com os planos Collor I e II (01/1991)"},
        {"Form_tjsp_d", "MG - MT - MS - ES"},
        {"Formtodos", "Formtodos"},
        {"Form_jf", "Justiça Federal"},
        {"Form_conftodos", "Poupança Configurada - com os planos Collor I e II"},
        {"FDemoback", "Executando ..."},
    };
    std::vector<std::pair<std::string, std::string>> actual;
    for (const Window* window : f.ws.windows())
        actual.emplace_back(window->name(), window->caption);
    EXPECT_EQ(actual, expected);
    // Looking up by name must give the very object that the typed accessor gives, not a second
    // instance; an unknown name gives a null pointer.
    EXPECT_EQ(f.ws.findWindow("Form_jf"), &f.ws.window<FederalCourtWizard>());
    EXPECT_EQ(f.ws.findWindow("Form9"), nullptr);
}

TEST(MainWindowTest, FormCreateAppendsTheVersionToTheCaption) {
    ShellFixture f;
    f.create();
    EXPECT_EQ(f.ws.caption, "Quorvel - Expurgos da Poupança " + f.ws.GetVersion());
    // Four decimal parts joined with ".".
    int dots = 0;
    for (char ch : f.ws.GetVersion()) {
        EXPECT_TRUE(ch == '.' || (ch >= '0' && ch <= '9'));
        // The comparison counts as 1 for a dot and 0 for a digit; three dots mean four parts.
        dots += ch == '.';
    }
    EXPECT_EQ(dots, 3);
}

} // namespace
} // namespace quorvel::test
