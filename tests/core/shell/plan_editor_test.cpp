// The plan table editor ("Incluir Expurgo") and the index override editor ("Aplicar Expurgos").
#include "core/shell/shell_fixture.h"

#include "common/errors.h"
#include "common/grid_file.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/index_override_editor.h"
#include "shell/plan_table_editor.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::test {
namespace {

// Drives the two editors through their button and cell handlers, then checks the grid, the files
// in the data directory and the plan lists of the wizards. The plan grid is shared state: four
// wizards list its rows by position, so a change to its rows has to reach every list. Tests that
// touch files call create() on the fixture first; those about clicks and selections work on the
// bare windows. Questions are answered from a list filled before the click. This helper builds a
// ten-column plan grid with names in column 0, months in column 1 and an empty header row 0.
Grid planTable(const std::vector<std::pair<std::string, std::string>>& plans) {
    Grid grid{10, static_cast<int>(plans.size()) + 1, 0, 1};
    for (std::size_t i = 0; i < plans.size(); ++i) {
        grid.setCell(0, static_cast<int>(i) + 1, plans[i].first);
        grid.setCell(1, static_cast<int>(i) + 1, plans[i].second);
    }
    return grid;
}

TEST(PlanEditorTest, GravarSortsByYearAndMonthAndThePlanListsFollow) {
    ShellFixture f;
    f.create();
    f.ws.window<PlanTableEditor>().FormShow();
    // The header captions appear with FormShow and would be lost when the grid is replaced, so
    // they are kept and copied back into row 0. The expected file begins with them.
    const Grid captions = f.ws.window<PlanTableEditor>().SPlanosini;
    f.ws.window<PlanTableEditor>().SPlanosini = planTable(
        {{"Collor", "03/1990"}, {"Bresser", "6/87"}, {"Verão", "01/89"}, {"Collor II", "02/1991"}});
    for (int c = 0; c < 10; ++c)
        f.ws.window<PlanTableEditor>().SPlanosini.setCell(c, 0, captions.cell(c, 0));
    // A stale entry shows whether the lists are refilled or merely added to: "old" must be gone
    // after saving.
    f.ws.window<DailyWizard>().CPlanos.add("old");
    f.ws.window<FederalCourtWizard>().CPlanos.add("old");

    f.ws.window<PlanTableEditor>().Button3Click();

    // The file holds single-byte text, with \xe7 for ç and \xcd for Í. The literals are split
    // after \xe7 because the following "a" is a hexadecimal digit and would otherwise be read as
    // part of the escape.
    const std::string header = "Expurgo\tData\tDiferen\xe7"
                               "a sobre o saldo anterior em %\tMudan\xe7"
                               "a de Moeda\tMoeda\t\xcdndice Oficial\t\xcdndice Oficial "
                               "Valor\t\xcdndice Requerido\t\xcdndice Requerido Valor\tMoeda "
                               "Mudan\xe7"
                               "a\t\r\n";
    // "6/87" reads as month 6/ with year "87", which normalises to an unreadable month key; the
    // row without a usable month sorts first.
    const std::string expected =
        header + "Bresser\t\t\t\t\t\t\t\t\t\t\r\n" + "Ver\xe3o\t01/1989\t\t\t\t\t\t\t\t\t\r\n" +
        "Collor\t03/1990\t\t\t\t\t\t\t\t\t\r\n" + "Collor II\t02/1991\t\t\t\t\t\t\t\t\t\r\n";
    // The readable months come out as 01/1989, 03/1990 and 02/1991, so the year is compared before
    // the month, and "01/89" has gained its century. A tab follows each of the ten cells, empty
    // ones included.
    EXPECT_EQ(f.readData("planos.ini"), expected);
    // The tab at the end of each line must not turn into an eleventh column.
    EXPECT_EQ(f.ws.window<PlanTableEditor>().SPlanosini.colCount(), 10);

    // In memory the names are UTF-8, so "Verão" is compared as typed here, although the file
    // stores its ã as the single byte \xe3.
    const std::vector<std::string> names = {"Bresser", "Verão", "Collor", "Collor II"};
    for (const CheckList* list :
         {&f.ws.window<DailyWizard>().CPlanos, &f.ws.window<StateDebtWizard>().CPlanos,
          &f.ws.window<StateMonthlyWizard>().CPlanos, &f.ws.window<FederalCourtWizard>().CPlanos})
        EXPECT_EQ(list->items, names);
}

TEST(PlanEditorTest, RestoreFactoryTableThenCloseLeavesPlanosIniAlone) {
    ShellFixture f;
    f.create();
    // This differs from both the grid and the factory table, so a write from either would show up
    // in the final comparison.
    const std::string saved = "Expurgo\tData\t\r\nMeu plano\t05/1990\t\r\n";
    f.writeData("planos.ini", saved);
    f.writeData("planos2.ini", "Expurgo\tData\t\r\nPlano Bresser\t06/1987\t\r\n");
    // Four plans, against one in the factory file, so leftover rows would be noticed.
    f.ws.window<PlanTableEditor>().SPlanosini =
        planTable({{"a", "01/1990"}, {"b", "02/1990"}, {"c", "03/1990"}, {"d", "04/1990"}});

    // Button5Click loads the factory table into the grid; Button4Click then closes the window.
    // Saving is a separate step, so closing discards the restored table as far as planos.ini is
    // concerned.
    f.ws.window<PlanTableEditor>().Button5Click();
    f.ws.window<PlanTableEditor>().Button4Click();

    EXPECT_EQ(f.readData("planos.ini"), saved);
    EXPECT_EQ(f.ui.hiddenWindows, std::vector<std::string>{"Form3"});
    // The factory table replaces the grid: no row of the earlier content remains.
    EXPECT_EQ(f.ws.window<PlanTableEditor>().SPlanosini.rowCount(), 2);
    EXPECT_EQ(f.ws.window<PlanTableEditor>().SPlanosini.cell(0, 1), "Plano Bresser");

    // The override editor likewise, from indice2.ini, and nothing is written.
    f.writeData("indice2.ini",
                "Data\tExpurgo\tAplicar ao \xedndice\t\r\n02/1989\t10,14\tSim\t\r\n");
    f.ws.window<IndexOverrideEditor>().SPlanosini.setRowCount(6);
    // The last of the six rows is marked, so a restore that overwrote only the first rows would
    // leave it behind.
    f.ws.window<IndexOverrideEditor>().SPlanosini.setCell(1, 5, "earlier");
    f.ws.window<IndexOverrideEditor>().Button5Click();
    f.ws.window<IndexOverrideEditor>().Button4Click();
    EXPECT_FALSE(f.root.exists(f.dataDir() + "indice.ini"));
    EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosini.rowCount(), 2);
    EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosini.row(1),
              (std::vector<std::string>{"02/1989", "10,14", "Sim"}));
}

TEST(PlanEditorTest, MissingFactoryFileKeepsTheGrid) {
    ShellFixture f;
    f.create();
    const Grid plans = planTable({{"a", "01/1990"}, {"b", "02/1990"}});
    f.ws.window<PlanTableEditor>().SPlanosini = plans;
    // Neither factory file has been written in this test. The load must fail before it touches the
    // grid, otherwise the user's rows would be lost along with the error.
    EXPECT_THROW(f.ws.window<PlanTableEditor>().Button5Click(), FileError);
    EXPECT_EQ(f.ws.window<PlanTableEditor>().SPlanosini, plans);

    Grid overrides{3, 2, 0, 1};
    overrides.setCell(0, 1, "02/1989");
    f.ws.window<IndexOverrideEditor>().SPlanosini = overrides;
    EXPECT_THROW(f.ws.window<IndexOverrideEditor>().Button5Click(), FileError);
    EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosini, overrides);
}

TEST(PlanEditorTest, ExcluirLinha) {
    struct Case {
        const char* name;
        // A row of the grid, where 0 is the header and the first plan is 1.
        int selectedRow;
        bool answer;
        std::vector<std::string> remaining;
    };
    const Case cases[] = {
        {"yes removes the selected row", 2, true, {"a", "c"}},
        {"no keeps it", 2, false, {"a", "b", "c"}},
        {"the header row is never removed", 0, true, {"a", "b", "c"}},
        {"last row", 3, true, {"a", "b"}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.ws.window<PlanTableEditor>().SPlanosini = planTable({{"a", ""}, {"b", ""}, {"c", ""}});
        f.ws.window<PlanTableEditor>().SPlanosini.setCell(0, 0, "Expurgo");
        // Button2Click takes no row; it acts on the one remembered from this selection.
        f.ws.window<PlanTableEditor>().SPlanosiniSelectCell(1, c.selectedRow);
        f.ui.answers = {c.answer};
        f.ws.window<PlanTableEditor>().Button2Click();

        // The question is asked in every case, even for the header row, where a yes still removes
        // nothing.
        EXPECT_EQ(f.ui.questions, std::vector<std::string>{"Deseja excluir a linha?"}) << c.name;
        std::vector<std::string> names = f.ws.window<PlanTableEditor>().SPlanosini.column(0);
        EXPECT_EQ(names.front(), "Expurgo") << c.name;
        names.erase(names.begin());
        EXPECT_EQ(names, c.remaining) << c.name;
    }
}

TEST(PlanEditorTest, PlanListsKeepStandingForTheGridRows) {
    // Item k-1 of every plan list must name plan-table row k whatever the editor does to the
    // rows, or a tick would choose another plan than the one it shows.
    struct Case {
        const char* name;
        std::function<void(ShellFixture&)> edit;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"row deleted",
         [](ShellFixture& f) {
             // Row 1 is Bresser, so the lists must lose their first item, not their second.
             f.ws.window<PlanTableEditor>().SPlanosiniSelectCell(0, 1);
             f.ui.answers = {true};
             f.ws.window<PlanTableEditor>().Button2Click();
         },
         {"Verão", "Collor"}},
        {"factory table restored",
         [](ShellFixture& f) {
             f.writeData("planos2.ini", "Expurgo\tData\t\r\nPlano Collor II\t02/1991\t\r\n");
             f.ws.window<PlanTableEditor>().Button5Click();
         },
         {"Plano Collor II"}},
        // The data directory has gone: the file is not written, the lists follow the sort.
        {"saving fails",
         [](ShellFixture& f) {
             // Moving Bresser from 06/1987 to 01/1991 puts it after Collor, so the sort changes
             // the order visibly even though the save fails.
             f.ws.window<PlanTableEditor>().SPlanosini.setCell(1, 1, "01/1991");
             f.ws.meudir = f.root.path("gone");
             // The exception leaves the grid already sorted, which is why the lists must be
             // refilled on this path too.
             EXPECT_THROW(f.ws.window<PlanTableEditor>().Button3Click(), FileError);
         },
         {"Verão", "Collor", "Bresser"}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.create();
        f.ws.window<PlanTableEditor>().SPlanosini =
            planTable({{"Bresser", "06/1987"}, {"Verão", "01/1989"}, {"Collor", "03/1990"}});
        // Assigning the grid directly bypasses the editor, so the lists are brought into step by
        // hand before the edit under test.
        f.ws.refillPlanLists();
        c.edit(f);
        for (const CheckList* list :
             {&f.ws.window<DailyWizard>().CPlanos, &f.ws.window<StateDebtWizard>().CPlanos,
              &f.ws.window<StateMonthlyWizard>().CPlanos,
              &f.ws.window<FederalCourtWizard>().CPlanos})
            EXPECT_EQ(list->items, c.items) << c.name;
        const std::vector<std::string> names = f.ws.window<PlanTableEditor>().SPlanosini.column(0);
        // Column 0 starts with the header cell, which has no counterpart in the lists, so the
        // comparison begins one row lower.
        EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.end()), c.items) << c.name;
    }
}

TEST(PlanEditorTest, NovaLinhaAndMasks) {
    ShellFixture f;
    f.ws.window<PlanTableEditor>().Button1Click();
    f.ws.window<IndexOverrideEditor>().Button1Click();
    // One added row makes three, so both grids start with a header and a single data row.
    EXPECT_EQ(f.ws.window<PlanTableEditor>().SPlanosini.rowCount(), 3);
    EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosini.rowCount(), 3);
    // The month mask belongs to column 1 in the plan table but to column 0 in the override table;
    // the neighbouring column has no mask.
    EXPECT_EQ(f.ws.window<PlanTableEditor>().SPlanosiniGetEditMask(1, 1), "!99/0000;1");
    EXPECT_EQ(f.ws.window<PlanTableEditor>().SPlanosiniGetEditMask(0, 1), "");
    EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosiniGetEditMask(0, 1), "!99/0000;1");
    EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosiniGetEditMask(1, 1), "");
}

TEST(OverrideEditorTest, ApplyColumnToggles) {
    struct Case {
        const char* before;
        std::vector<std::string> afterEachClick;
    };
    // Only "Não" turns into "Sim"; an empty cell, "Sim" or unknown text turns into "Não". An empty
    // cell therefore needs two clicks to reach "Sim".
    const Case cases[] = {
        {"Não", {"Sim", "Não"}},
        {"", {"Não", "Sim"}},
        {"Sim", {"Não", "Sim"}},
        {"talvez", {"Não", "Sim"}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.ws.window<IndexOverrideEditor>().SPlanosini.setCell(2, 1, c.before);
        f.ws.window<IndexOverrideEditor>().SPlanosiniSelectCell(2, 1);
        for (const std::string& expected : c.afterEachClick) {
            f.ws.window<IndexOverrideEditor>().SPlanosiniClick();
            EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosini.cell(2, 1), expected)
                << c.before;
        }
    }
}

TEST(OverrideEditorTest, OnlyDataCellsOfTheApplyColumnToggle) {
    ShellFixture f;
    IndexOverrideEditor& form = f.ws.window<IndexOverrideEditor>();
    form.FormShow();
    form.SPlanosini.setCell(1, 1, "Não");
    // The cell holds a text that would toggle in column 2, so it is the column that stops the
    // click.
    form.SPlanosiniSelectCell(1, 1);
    form.SPlanosiniClick();
    EXPECT_EQ(form.SPlanosini.cell(1, 1), "Não");
    form.SPlanosiniSelectCell(2, 0);
    form.SPlanosiniClick();
    EXPECT_EQ(form.SPlanosini.cell(2, 0), "Aplicar ao índice");
    // Nothing selected yet in a fresh window: a click changes nothing.
    ShellFixture fresh;
    fresh.ws.window<IndexOverrideEditor>().SPlanosiniClick();
    EXPECT_EQ(fresh.ws.window<IndexOverrideEditor>().SPlanosini.cell(2, 1), "");
}

TEST(OverrideEditorTest, EditableByColumnAndPictureByText) {
    ShellFixture f;
    IndexOverrideEditor& form = f.ws.window<IndexOverrideEditor>();
    // Column 2 comes up twice, each time after an editable column, to show that the flag is
    // switched off again and not only left at its first value.
    const std::pair<int, bool> selections[] = {{0, true}, {2, false}, {1, true}, {2, false}};
    for (const auto& [col, editable] : selections) {
        form.SPlanosiniSelectCell(col, 1);
        EXPECT_EQ(form.editable, editable) << col;
    }
    // Selecting a header cell changes nothing.
    form.SPlanosiniSelectCell(0, 0);
    // Column 0 would be editable in a data row. The flag stays false from the last selection
    // because the header is ignored.
    EXPECT_FALSE(form.editable);

    form.SPlanosini.setRowCount(5);
    form.SPlanosini.setCell(2, 0, "Sim");
    form.SPlanosini.setCell(2, 1, "Sim");
    form.SPlanosini.setCell(2, 2, "Não");
    form.SPlanosini.setCell(2, 3, "sim");
    form.SPlanosini.setCell(1, 4, "Sim");
    // Index 1 stands for "Sim" and 0 for "Não", only in data rows of column 2. The text must match
    // exactly, so "sim", an empty cell, the header and other columns give -1, no picture.
    EXPECT_EQ(form.cellImageIndex(2, 0), -1);
    EXPECT_EQ(form.cellImageIndex(2, 1), 1);
    EXPECT_EQ(form.cellImageIndex(2, 2), 0);
    EXPECT_EQ(form.cellImageIndex(2, 3), -1);
    EXPECT_EQ(form.cellImageIndex(2, 4), -1);
    EXPECT_EQ(form.cellImageIndex(1, 4), -1);
}

TEST(OverrideEditorTest, ExcluirLinhaAsksNothing) {
    ShellFixture f;
    IndexOverrideEditor& form = f.ws.window<IndexOverrideEditor>();
    form.SPlanosini.setRowCount(3);
    form.SPlanosini.setCell(0, 1, "01/1989");
    form.SPlanosini.setCell(0, 2, "02/1989");
    form.SPlanosiniSelectCell(1, 1);
    // Unlike the plan table's delete button, this one removes the selected row at once, and the
    // row below moves up into its place.
    form.Button2Click();
    EXPECT_TRUE(f.ui.questions.empty());
    EXPECT_EQ(form.SPlanosini.rowCount(), 2);
    EXPECT_EQ(form.SPlanosini.cell(0, 1), "02/1989");
}

TEST(OverrideEditorTest, GravarNormalisesMonthsAndKeepsTheOrder) {
    ShellFixture f;
    f.create();
    IndexOverrideEditor& form = f.ws.window<IndexOverrideEditor>();
    form.FormShow();
    form.SPlanosini.setRowCount(3);
    form.SPlanosini.setCell(0, 1, "04/90");
    form.SPlanosini.setCell(1, 1, "44,80");
    form.SPlanosini.setCell(2, 1, "Sim");
    form.SPlanosini.setCell(0, 2, "13/1989");
    form.SPlanosini.setCell(2, 2, "Não");
    form.SpeedButton1Click();
    // "04/90" gains its century and month 13 is brought down to 12. The rows stay as entered,
    // 04/1990 before 12/1989, where the plan table would have sorted them. The empty cell in the
    // second row still writes its tab.
    EXPECT_EQ(f.readData("indice.ini"), "Data\tExpurgo\tAplicar ao \xedndice\t\r\n"
                                        "04/1990\t44,80\tSim\t\r\n"
                                        "12/1989\t\tN\xe3o\t\r\n");
}

} // namespace
} // namespace quorvel::test
