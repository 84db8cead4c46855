// Calculation snapshots: composing every calculator window, writing the file, and reading it back
// into a fresh workspace as a user reopening a saved calculation would.
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "core/support/temp_workspace.h"
#include "fgts/fgts_progressive_interest.h"
#include "purge/daily_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/progress_window.h"
#include "shell/snapshot.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// A workspace on the test's data directory.
using Desk = TempWorkspace<RecordingUi>;

std::vector<std::string> lines(const std::string& text) {
    return splitLines(text);
}

// Compares whole lines, so CPlanos=2 does not match CPlanos=25. The section is not looked at: a
// line counts whichever window wrote it.
bool hasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : lines(text))
        if (l == line)
            return true;
    return false;
}

// Opens snapshot text (Windows-1252 bytes) in the workspace.
void open(Desk& desk, const TempDir& dir, const std::string& bytes) {
    // novox is called directly, without the showing of a window that abrir30 adds, and a FileError
    // passes through to the caller, which the size checks below rely on.
    const std::string path = dir.path("calculo.exp30");
    dir.write("calculo.exp30", bytes);
    novox(desk.ws, path);
}

// The order is fixed and does not depend on Opcao: FormFGTS is named here, yet its section stays
// tenth.
TEST(SnapshotComposition, HeaderThenElevenSectionsInOrder) {
    TempDir dir;
    Desk desk(dir);
    desk.ws.Ssalvar.enabled = false;
    salvarx(desk.ws, "FormFGTS");

    const std::string& text = desk.ws.window<SnapshotHolder>().Rgrava;
    // rfind with position 0 tests for a prefix: it looks at the start only and gives 0 or npos.
    EXPECT_EQ(
        text.rfind("[opcaoini]\r\nOpcao=FormFGTS\r\n[Inicio]\r\nVersao=Vers 3.0\r\n[Form2]\r\n", 0),
        0u);
    std::vector<std::string> sections;
    for (const std::string& line : lines(text))
        if (line.starts_with("[") && line != "[opcaoini]" && line != "[Inicio]")
            sections.push_back(line);
    EXPECT_EQ(sections, (std::vector<std::string>{"[Form2]", "[Form7]", "[Form_conftodos]",
                                                  "[Form_conftodosII]", "[Form5]", "[Form_tjsp_d]",
                                                  "[Form_jf]", "[Form3]", "[Form4]", "[FormFGTS]",
                                                  "[Form_FGTS]"}));
    EXPECT_TRUE(desk.ws.Ssalvar.enabled);
    // The closing line break lets a reader tell a complete file from one cut in its last line.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(SnapshotComposition, EachControlKindWritesItsLines) {
    TempDir dir;
    Desk desk(dir);
    DailyWizard& f = desk.ws.window<DailyWizard>();
    f.SPlanos.setCell(0, 0, "Expurgo");
    f.SPlanos.setCell(1, 0, "Data");
    f.SPlanos.setCell(0, 1, "Plano Bresser");
    f.SPlanos.setCell(1, 1, "06/1987");
    f.CPlanos.add("Plano Bresser");
    f.CPlanos.add("Plano Verão");
    f.CPlanos.checked[1] = true;
    // Selecting Rvalor clears Rpor, so the group writes both a true and a false line.
    f.selectRadio(f.Rvalor);
    // Digits are taken as centavos: 150000 shows and is saved as 1.500,00.
    f.Ehono.setText("150000");
    f.Memo1.lines = {"Autor: João", "", "Processo 1, vara 2"};
    f.Cnotas.checked = false;
    desk.ws.window<FgtsProgressiveInterest>().ComboBox1.text = "12/2000";
    salvarx(desk.ws, "Form2");

    const std::string& text = desk.ws.window<SnapshotHolder>().Rgrava;
    // SPlanos@c is the column count, SPlanos the row count and SPlanos@1 a row. Row items with a
    // blank or a comma are quoted, others stay bare, and an empty row of two columns is a single
    // comma. List item texts (itc) are written unquoted even with blanks.
    for (const char* expected : {"SPlanos@c=2", "SPlanos=4", "SPlanos@0=Expurgo,Data",
                                 "SPlanos@1=\"Plano Bresser\",06/1987", "SPlanos@2=,", "CPlanos=2",
                                 "CPlanos@0itc=Plano Bresser", "CPlanos@1itc=Plano Verão",
                                 "CPlanos@0=false", "CPlanos@1=true", "Rpor=false", "Rvalor=true",
                                 "Ehono=1.500,00", "Memo1=\"Autor: João\",,\"Processo 1, vara 2\"",
                                 "Cnotas=false", "ComboBox1=12/2000", "Cipc89_90=false"})
        EXPECT_TRUE(hasLine(text, expected)) << expected;
    // Buttons hold no data.
    EXPECT_EQ(text.find("Button1="), std::string::npos);
    EXPECT_EQ(text.find("SpeedButton3="), std::string::npos);
    // Items come before their states.
    EXPECT_LT(text.find("CPlanos@1itc="), text.find("CPlanos@0=false"));
}

// A sink that records the progress window and can fail while a chosen window is written.
struct RecordingProgress : ProgressSink {
    // Label at which progressChanged throws; empty means it does not.
    std::string failOn;
    int shows = 0;
    int hides = 0;
    std::vector<std::string> labels;
    // maxima[i] is the bar's maximum at the first notification under labels[i].
    std::vector<int> maxima;
    void showProgress(const ProgressWindow&) override { ++shows; }
    void progressChanged(const ProgressWindow& window) override {
        // Repeated notifications under one caption add one entry. The maximum is read at the first
        // of them, so it has to be set before the new caption is announced, or the old one would
        // be recorded.
        if (labels.empty() || labels.back() != window.Label1) {
            labels.push_back(window.Label1);
            maxima.push_back(window.PB.max);
        }
        if (!failOn.empty() && window.Label1 == failOn)
            throw std::runtime_error("falha");
    }
    void hideProgress() override { ++hides; }
};

TEST(SnapshotComposition, ProgressNamesEachWindowAndTheFailureStep) {
    {
        TempDir dir;
        Desk desk(dir);
        RecordingProgress progress;
        desk.ws.progress = &progress;
        salvarx(desk.ws, "Form2");
        EXPECT_EQ(progress.shows, 1);
        EXPECT_EQ(progress.hides, 1);
        ASSERT_GE(progress.labels.size(), 2u);
        // Entry 0 is what was announced before the first window, so Form2, the first section, is
        // entry 1.
        EXPECT_EQ(progress.labels[1], "Salvando: Expurgos da Poupança");
        // visit calls the lambda once per control, and the bar counts from zero: with n controls
        // its maximum is n - 1.
        int form2Controls = 0;
        desk.ws.window<DailyWizard>().visit([&](const char*, auto&) { ++form2Controls; });
        EXPECT_EQ(progress.maxima[1], form2Controls - 1);
        EXPECT_EQ(progress.labels.back(),
                  "Salvando: Cálculo de Diferenças dos Juros Progressivos no FGTS");
    }
    // Writing the k-th window starts with step 2 + k.
    const struct {
        const char* caption;
        // k is the window's place in the section order: Form2 is first and gives 3, Form_conftodos
        // third and gives 5, Form_FGTS eleventh and gives 13.
        int step;
    } cases[] = {{"Expurgos da Poupança", 3},
                 {"Poupança Configurada - com os planos Collor I e II", 5},
                 {"Cálculo de Diferenças dos Juros Progressivos no FGTS", 13}};
    for (const auto& c : cases) {
        TempDir dir;
        Desk desk(dir);
        desk.ws.window<SnapshotHolder>().Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n";
        desk.ws.Ssalvar.enabled = false;
        RecordingProgress progress;
        progress.failOn = std::string("Salvando: ") + c.caption;
        desk.ws.progress = &progress;
        salvarx(desk.ws, "Form2");
        // salvarx catches the exception itself and reports the step; otherwise the exception would
        // end the test here.
        EXPECT_EQ(desk.ui.messages, std::vector<std::string>{"linha: " + std::to_string(c.step) +
                                                             " - Formtodos.salvarx"})
            << c.caption;
        EXPECT_FALSE(desk.ws.Ssalvar.enabled);
        // The progress window is hidden on failure too, or it would stay on the screen.
        EXPECT_EQ(progress.hides, 1);
        // "Salvar" can never write half a snapshot: the last complete one stays.
        EXPECT_EQ(desk.ws.window<SnapshotHolder>().Rgrava, "[opcaoini]\r\nOpcao=Form2\r\n");
    }
}

// One workspace composes and saves, another reads the file back. The values strain the format:
// quotes, commas, leading blanks, empty lines and empty cells.
TEST(SnapshotRoundTrip, EveryControlKindComesBackFromTheFile) {
    TempDir dir;
    Desk before(dir);
    DailyWizard& f = before.ws.window<DailyWizard>();
    // The plan list shows the plan table, which the snapshot carries along.
    const std::vector<std::string> plans = {"Plano Bresser", "Plano Verão", "Plano Collor"};
    // Row 0 is the header, so the plan at list position p stands in row p + 1.
    before.ws.plans.setRowCount(static_cast<int>(plans.size()) + 1);
    for (std::size_t p = 0; p < plans.size(); ++p) {
        before.ws.plans.setCell(0, static_cast<int>(p) + 1, plans[p]);
        f.CPlanos.add(plans[p]);
    }
    f.CPlanos.checked[0] = true;
    f.CPlanos.checked[2] = true;
    f.SSaldo.setRowCount(3);
    f.SSaldo.setCell(0, 1, "Plano Bresser");
    f.SSaldo.setCell(3, 1, "5");
    f.SSaldo.setCell(4, 1, "1.000,50");
    // Contains the separator and the quote sign: the item is written in quotes with the inner
    // quotes doubled, and reading has to undo both.
    f.SSaldo.setCell(0, 2, "Aspas \"duplas\", vírgula");
    // Both choices belong to a group: the checks below want Rpoup and Rsemjuros cleared as well as
    // these two ticked.
    f.selectRadio(f.Rtr);
    f.selectRadio(f.RComjuros);
    f.Cnaou.checked = true;
    f.Ehono.setText("1.234,56");
    // Leading blanks survive only inside quotes, because an unquoted value is trimmed when read;
    // the empty middle line must not be dropped.
    f.Memo2.lines = {"  recuo", "", "fim"};
    f.planilha.setRowCount(7);
    // Row 6 is the last of the 7 rows, so a row count or loop short by one would lose this cell.
    f.planilha.setCell(15, 6, "última");
    before.ws.window<PlanTableEditor>().SPlanosini.setCell(9, 1, "Sim");
    before.ws.window<FgtsProgressiveInterest>().ComboBox1.text = "01/2001";
    before.ws.window<FgtsProgressiveInterest>().Cipc89_90.checked = true;
    salvarx(before.ws, "Form2");
    const std::string path = dir.path("calculo.exp30");
    SsalvarClick(before.ws, path);
    ASSERT_TRUE(before.ui.messages.empty());

    Desk after(dir);
    DailyWizard& g = after.ws.window<DailyWizard>();
    // The file's item texts do not fill the list, and ticks go by position, so the same plans must
    // be there before the file is opened.
    for (const std::string& plan : plans)
        g.CPlanos.add(plan);
    novox(after.ws, path);

    EXPECT_EQ(after.ws.opx, "Form2");
    EXPECT_EQ(g.CPlanos.checked, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(g.SSaldo.rowCount(), 3);
    EXPECT_EQ(g.SSaldo.cell(4, 1), "1.000,50");
    EXPECT_EQ(g.SSaldo.cell(0, 2), "Aspas \"duplas\", vírgula");
    // Cells that were empty come back empty, not as a blank.
    EXPECT_EQ(g.SSaldo.cell(2, 1), "");
    EXPECT_TRUE(g.Rtr.checked);
    EXPECT_FALSE(g.Rpoup.checked);
    EXPECT_TRUE(g.RComjuros.checked);
    EXPECT_FALSE(g.Rsemjuros.checked);
    EXPECT_TRUE(g.Cnaou.checked);
    EXPECT_EQ(g.Ehono.text(), "1.234,56");
    EXPECT_EQ(g.Memo2.lines, (std::vector<std::string>{"  recuo", "", "fim"}));
    EXPECT_EQ(g.planilha.rowCount(), 7);
    EXPECT_EQ(g.planilha.cell(15, 6), "última");
    EXPECT_EQ(after.ws.window<PlanTableEditor>().SPlanosini.cell(9, 1), "Sim");
    EXPECT_EQ(after.ws.window<FgtsProgressiveInterest>().ComboBox1.text, "01/2001");
    EXPECT_TRUE(after.ws.window<FgtsProgressiveInterest>().Cipc89_90.checked);
    // Composed again, the reopened calculation gives the very same snapshot.
    const std::string first = before.ws.window<SnapshotHolder>().Rgrava;
    // Composing again covers the controls not checked one by one above: a value changed in reading
    // would make the two texts differ.
    salvarx(after.ws, "Form2");
    EXPECT_EQ(after.ws.window<SnapshotHolder>().Rgrava, first);
}

TEST(SnapshotSaving, WritesWindows1252WithCrLfAndClearsTheMarker) {
    TempDir dir;
    Desk desk(dir);
    desk.ws.window<DailyWizard>().Memo1.lines = {"Ação"};
    salvarx(desk.ws, "Form2");
    desk.ws.opx = "Form2";
    // An existing file is replaced as a whole: no byte of the old content may remain.
    dir.write("antigo.exp30", "conteúdo antigo");
    SsalvarClick(desk.ws, dir.path("antigo.exp30"));

    const std::string bytes = dir.read("antigo.exp30");
    // Rgrava holds UTF-8, the file Windows-1252; ç and ã become the single bytes E7 and E3.
    EXPECT_EQ(bytes, utf8ToCp1252(desk.ws.window<SnapshotHolder>().Rgrava));
    EXPECT_NE(bytes.find("Memo1=A\xE7\xE3o\r\n"), std::string::npos);
    // Two LFs in a row would mean a line end written without its CR; with CR LF even an empty line
    // has a CR between them.
    EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
    EXPECT_TRUE(desk.ws.opx.empty());
    EXPECT_TRUE(desk.ui.messages.empty());
}

TEST(SnapshotSaving, AFileThatIsNotWrittenIsReportedAndTheMarkerStays) {
    TempDir dir;
    Desk desk(dir);
    salvarx(desk.ws, "Form2");
    desk.ws.opx = "Form2";
    // Two ways to fail: the parent folder is missing, or the target name is itself a folder.
    const std::string cases[] = {dir.path("sem-pasta/calculo.exp30"), dir.path("pasta")};
    std::filesystem::create_directories(dir.path("pasta"));
    for (const std::string& path : cases) {
        desk.ui.messages.clear();
        SsalvarClick(desk.ws, path);
        EXPECT_EQ(desk.ui.messages, std::vector<std::string>{"Erro ao copiar para " + path});
        // With the marker kept, the calculation still counts as unsaved and closing asks again.
        EXPECT_EQ(desk.ws.opx, "Form2");
    }
}

TEST(SnapshotSaving, TheClosingQuestionAsksForTheFileName) {
    TempDir dir;
    Desk desk(dir);
    salvarx(desk.ws, "Form2");
    desk.ws.opx = "Form2";
    // What the file dialog gives on its first and second use; nullopt is a cancelled dialog.
    std::vector<std::optional<std::string>> names = {std::nullopt, dir.path("fim.exp30")};
    int asked = 0;
    connectSaving(desk.ws, [&]() { return names[asked++]; });

    desk.ui.answers = {true, true};
    EXPECT_FALSE(desk.ws.FormCloseQuery()); // cancelled dialog: nothing written
    EXPECT_FALSE(dir.exists("fim.exp30"));
    EXPECT_EQ(desk.ws.opx, "Form2");
    // The save succeeds here, yet this attempt is still refused; the cleared marker lets the next
    // one through.
    EXPECT_FALSE(desk.ws.FormCloseQuery());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dir.read("fim.exp30"), utf8ToCp1252(desk.ws.window<SnapshotHolder>().Rgrava));
    EXPECT_TRUE(desk.ws.FormCloseQuery()); // saved: the next close goes ahead
}

TEST(SnapshotReading, IniRulesAsTheyApplyToSnapshots) {
    struct Case {
        const char* name;
        std::string file;
        // Puts the workspace in a state that the file is expected to change or leave alone.
        std::function<void(Workspace&)> before;
        std::function<void(Workspace&)> check;
    };
    // These files lack the [Inicio] section and most keys of a composed snapshot, and novox still
    // opens them. The head ends inside [Form2], so a case's lines belong to that window until it
    // opens another section.
    const std::string head = "[opcaoini]\r\nOpcao=Form2\r\n[Form2]\r\n";
    const std::vector<Case> cases = {
        {"values are trimmed and names ignore case",
         head + "  sSaLdO@3 =   \"  a\",b  \r\n[FORM_FGTS]\r\ncombobox1=  03/1999  \r\n",
         [](Workspace& ws) { ws.window<DailyWizard>().SSaldo.setRowCount(5); },
         [](Workspace& ws) {
             // Blanks around the value go, those inside the quotes stay; the key's blanks and
             // mixed case do not matter.
             EXPECT_EQ(ws.window<DailyWizard>().SSaldo.cell(0, 3), "  a");
             EXPECT_EQ(ws.window<DailyWizard>().SSaldo.cell(1, 3), "b");
             EXPECT_EQ(ws.window<FgtsProgressiveInterest>().ComboBox1.text, "03/1999");
         }},
        {"the first of two equal keys counts", head + "Cnaou=true\r\nCnaou=false\r\n",
         [](Workspace&) {},
         [](Workspace& ws) { EXPECT_TRUE(ws.window<DailyWizard>().Cnaou.checked); }},
        {"a missing key empties or unchecks; an amount field shows zero",
         head + "; comentário\r\n\r\nlixo sem igual\r\n",
         [](Workspace& ws) {
             // Filled beforehand, because a fresh control could be empty whether or not the reader
             // cleared it.
             ws.window<DailyWizard>().Cnotas.checked = true;
             ws.window<DailyWizard>().Ehono.setText("500");
             ws.window<DailyWizard>().Memo1.lines = {"x"};
             ws.window<FgtsProgressiveInterest>().ComboBox1.text = "x";
         },
         [](Workspace& ws) {
             EXPECT_FALSE(ws.window<DailyWizard>().Cnotas.checked);
             EXPECT_FALSE(ws.window<DailyWizard>().Rpoup.checked);
             EXPECT_EQ(ws.window<DailyWizard>().Ehono.text(), "0,00");
             EXPECT_TRUE(ws.window<DailyWizard>().Memo1.lines.empty());
             EXPECT_EQ(ws.window<FgtsProgressiveInterest>().ComboBox1.text, "");
         }},
        {"an amount restores as if typed", head + "Ehono=12345\r\n", [](Workspace&) {},
         [](Workspace& ws) { EXPECT_EQ(ws.window<DailyWizard>().Ehono.text(), "123,45"); }},
        {"in a radio group the last one set true wins",
         head + "Rtr=true\r\nRpoup=true\r\nRpor=false\r\nRvalor=false\r\n", [](Workspace&) {},
         [](Workspace& ws) {
             EXPECT_FALSE(ws.window<DailyWizard>().Rtr.checked);
             EXPECT_TRUE(ws.window<DailyWizard>().Rpoup.checked);
             // Both are false in the file, so this group ends with no button chosen.
             EXPECT_FALSE(ws.window<DailyWizard>().Rpor.checked);
             EXPECT_FALSE(ws.window<DailyWizard>().Rvalor.checked);
         }},
        {"check lists take the saved states by position, not their items",
         head + "CPlanos=2\r\nCPlanos@0itc=Antigo\r\nCPlanos@1itc=Outro\r\nCPlanos@0=false\r\n"
                "CPlanos@1=true\r\nCPlanos@2=true\r\n",
         [](Workspace& ws) {
             for (const char* plan : {"Novo A", "Novo B", "Novo C", "Novo D"})
                 ws.window<DailyWizard>().CPlanos.add(plan);
             // Positions 0 and 3 start ticked to show both ways of losing a tick: 0 has a false
             // line, 3 has no line at all.
             ws.window<DailyWizard>().CPlanos.checked[0] = true;
             ws.window<DailyWizard>().CPlanos.checked[3] = true;
         },
         [](Workspace& ws) {
             EXPECT_EQ(ws.window<DailyWizard>().CPlanos.items,
                       (std::vector<std::string>{"Novo A", "Novo B", "Novo C", "Novo D"}));
             // Position 2 is ticked though the file's count is 2, so the state lines, not the
             // count, decide.
             EXPECT_EQ(ws.window<DailyWizard>().CPlanos.checked,
                       (std::vector<bool>{false, true, true, false}));
         }},
        {"grid counts of zero or below are ignored and rows without a value stay",
         head + "SPlanos@c=0\r\nSPlanos=-5\r\nSPlanos@1=novo\r\n",
         [](Workspace& ws) {
             ws.window<DailyWizard>().SPlanos.setCell(0, 2, "fica");
             // Row 1 has a saved value with one item, so this second cell is emptied; row 2 has
             // none and keeps its text.
             ws.window<DailyWizard>().SPlanos.setCell(1, 1, "some");
         },
         [](Workspace& ws) {
             // The counts 0 and -5 leave the grid at its initial 2 columns and 4 rows.
             EXPECT_EQ(ws.window<DailyWizard>().SPlanos.colCount(), 2);
             EXPECT_EQ(ws.window<DailyWizard>().SPlanos.rowCount(), 4);
             EXPECT_EQ(ws.window<DailyWizard>().SPlanos.cell(0, 1), "novo");
             EXPECT_EQ(ws.window<DailyWizard>().SPlanos.cell(1, 1), "");
             EXPECT_EQ(ws.window<DailyWizard>().SPlanos.cell(0, 2), "fica");
         }},
        {"a grid grows to the saved size and surplus items are dropped",
         head + "SBase@c=3\r\nSBase=3\r\nSBase@2=a,,c,d\r\n", [](Workspace&) {},
         [](Workspace& ws) {
             EXPECT_EQ(ws.window<DailyWizard>().SBase.colCount(), 3);
             EXPECT_EQ(ws.window<DailyWizard>().SBase.rowCount(), 3);
             // Four saved items meet three columns: the empty one takes its place and d is
             // dropped.
             EXPECT_EQ(ws.window<DailyWizard>().SBase.row(2),
                       (std::vector<std::string>{"a", "", "c"}));
         }},
        {"the month-by-month section is written but never read",
         head + "[Form_tjsp_d]\r\nCnaou=true\r\nMemo1=lido\r\n",
         [](Workspace& ws) { ws.window<StateMonthlyWizard>().Memo1.lines = {"antes"}; },
         [](Workspace& ws) {
             // The section says true and lido, and neither arrives.
             EXPECT_FALSE(ws.window<StateMonthlyWizard>().Cnaou.checked);
             EXPECT_EQ(ws.window<StateMonthlyWizard>().Memo1.lines,
                       std::vector<std::string>{"antes"});
         }},
        {"CR-only line ends", "[opcaoini]\rOpcao=Form2\r[Form2]\rCnaou=true\r", [](Workspace&) {},
         [](Workspace& ws) {
             EXPECT_EQ(ws.opx, "Form2");
             EXPECT_TRUE(ws.window<DailyWizard>().Cnaou.checked);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Desk desk(dir);
        c.before(desk.ws);
        open(desk, dir, c.file);
        c.check(desk.ws);
    }
}

TEST(SnapshotReading, SizesNoCompositionWritesAreRefusedBeforeAnythingChanges) {
    const struct {
        // 2147483648 is one more than a 32-bit signed int holds; 100000 commas separate 100001
        // memo lines, one over the limit.
        std::string lines;
        // Part of the refusal text; empty means the file opens.
        std::string expected;
    } cases[] = {
        {"[Form2]\r\nSPlanos=2147483648\r\n",
         "na janela Form2, a grade SPlanos indica 2147483648 linhas (o máximo é 100000)."},
        {"[Form_FGTS]\r\nsfgts@c=1000001\r\n",
         "na janela Form_FGTS, a grade sfgts indica 1000001 colunas (o máximo é 1000)."},
        {"[Form_FGTS]\r\nsfgts@c=3\r\n",
         "na janela Form_FGTS, a grade sfgts tem 3 colunas (deve ter 12)."},
        {"[Form_FGTS]\r\nsvalores@c=12\r\n",
         "na janela Form_FGTS, a grade svalores tem 12 colunas (deve ter 2)."},
        {"[FormFGTS]\r\nplanilha@c=6\r\n",
         "na janela FormFGTS, a grade planilha tem 6 colunas (deve ter 7)."},
        {"[FormFGTS]\r\nmes@c=5\r\n",
         "na janela FormFGTS, a grade mes tem 5 colunas (deve ter ao menos 8)."},
        {"[FormFGTS]\r\nSfimes@c=1\r\n",
         "na janela FormFGTS, a grade Sfimes tem 1 coluna (deve ter 2)."},
        {"[Form5]\r\nMemo2=" + std::string(100000, ',') + "\r\n",
         "na janela Form5, o texto Memo2 tem mais de 100000 linhas."},
        {"[Form3]\r\nSPlanosini=99999999999999999999\r\n", ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        Desk desk(dir);
        // Two traces of the earlier state: reading this file would set opx to Form2 and, for want
        // of a key, clear Cnaou.
        desk.ws.opx = "antes";
        desk.ws.window<DailyWizard>().Cnaou.checked = true;
        const std::string file = "[opcaoini]\r\nOpcao=Form2\r\n" + c.lines + "[Form2]\r\n";
        if (c.expected.empty()) {
            // Beyond 64 bits the value is not a number: it reads as 0 and is ignored.
            open(desk, dir, file);
            EXPECT_EQ(desk.ws.window<PlanTableEditor>().SPlanosini.rowCount(), 2);
            continue;
        }
        try {
            open(desk, dir, file);
            ADD_FAILURE() << "not refused: " << c.lines;
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
        // A refusal must come before the first assignment, whichever section holds the bad size.
        EXPECT_EQ(desk.ws.opx, "antes");
        EXPECT_TRUE(desk.ws.window<DailyWizard>().Cnaou.checked);
    }
}

TEST(SnapshotReading, TenMegabyteLinesKeepToTheGridAndTheText) {
    TempDir dir;
    Desk desk(dir);
    // With a and b around them these make 10,000,001 items for a grid of 5 columns; the ones past
    // the fifth, b included, must be dropped without widening the grid.
    const std::string commas(10'000'000, ',');
    const std::string longText(10'000'000, 'x');
    open(desk, dir,
         "[opcaoini]\r\nOpcao=Form2\r\n[Form2]\r\nSSaldo@1=a" + commas + "b\r\nMemo1=" + longText +
             "\r\nSPlanos@1=\"" + longText + "\r\n");
    EXPECT_EQ(desk.ws.window<DailyWizard>().SSaldo.colCount(), 5);
    EXPECT_EQ(desk.ws.window<DailyWizard>().SSaldo.row(1),
              (std::vector<std::string>{"a", "", "", "", ""}));
    EXPECT_EQ(desk.ws.window<DailyWizard>().Memo1.lines, std::vector<std::string>{longText});
    // An unclosed quote runs to the end of the line.
    EXPECT_EQ(desk.ws.window<DailyWizard>().SPlanos.cell(0, 1), longText);
    // The quoted item took the rest of the line, so nothing is left for the second column.
    EXPECT_EQ(desk.ws.window<DailyWizard>().SPlanos.cell(1, 1), "");
}

TEST(SnapshotReading, AMissingFileReadsNothing) {
    TempDir dir;
    Desk desk(dir);
    desk.ws.opx = "Form7";
    desk.ws.window<DailyWizard>().Cnaou.checked = true;
    abrir30(desk.ws, dir.path("nao-existe.exp30"));
    EXPECT_EQ(desk.ws.opx, "Form7");
    EXPECT_TRUE(desk.ws.window<DailyWizard>().Cnaou.checked);
    // The window named by the unchanged marker is shown.
    EXPECT_EQ(desk.ui.shownWindows, std::vector<std::string>{"Form7"});
}

// Opening a snapshot used to show its calculator with whatever table the index grid held last.
TEST(SnapshotOpening, TheCalculatorIsShownWithItsOwnIndexTable) {
    TempDir dir;
    Desk desk(dir);
    dir.write("viduvida13.tab", "M\tD1\t\r\n06/1987\t0,5\t\r\n07/1987\t1,0\t\r\n");
    dir.write("t0001.tab", "M\tI\t\r\n01/1990\t100\t\r\n");
    // Leaves the table of t0001.tab in ws.indice, which opening the snapshot has to replace.
    desk.ws.DbitosJudiciaisSoPaulo1Click();
    ASSERT_EQ(desk.ws.indice.cell(0, 1), "01/1990");
    desk.ui.shownWindows.clear();

    dir.write("c.exp30", "[opcaoini]\r\nOpcao=Form2\r\n");
    abrir30(desk.ws, dir.path("c.exp30"));
    EXPECT_EQ(desk.ws.indice.rowCount(), 3);
    EXPECT_EQ(desk.ws.indice.cell(0, 1), "06/1987");
    EXPECT_EQ(desk.ws.indice.cell(0, 2), "07/1987");
    EXPECT_EQ(desk.ui.shownWindows, std::vector<std::string>{"Form2"});
    EXPECT_EQ(desk.ws.opx, "Form2");
}

// Three files without a usable calculator: an unknown name, no [opcaoini] section, and bytes that
// are not an INI text.
TEST(SnapshotOpening, UnknownOrMissingOpcaoShowsNoWindow) {
    using namespace std::string_literals;
    // The s suffix keeps the full length: as a plain C string the last text would end at its
    // leading NUL byte and be empty.
    for (const std::string& file : {"[opcaoini]\r\nOpcao=Form9\r\n"s, "[Form2]\r\nCnaou=true\r\n"s,
                                    "\x00\xFF\x01garbage\r\n[\r\n]=\r\n=\r\n"s}) {
        TempDir dir;
        Desk desk(dir);
        dir.write("c.exp30", file);
        abrir30(desk.ws, dir.path("c.exp30"));
        EXPECT_TRUE(desk.ui.shownWindows.empty()) << file;
    }
}

} // namespace
} // namespace quorvel::test
