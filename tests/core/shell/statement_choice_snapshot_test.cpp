// The statement choice travels with the calculation: "Salvar" writes it after every window's
// section, "Versão atual" reads it back, a re-run of the saved file honours it, and a
// calculation that does not ask for the statement saves the snapshot it always did.
#include "common/cp1252.h"
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "core/support/temp_workspace.h"
#include "shell/saved_calculation.h"
#include "shell/snapshot.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvel::test {
namespace {

using Desk = TempWorkspace<RecordingUi>;
namespace fs = std::filesystem;

const StatementChoice kChoice{
    true, {"Ana Souza", "123.456.789-09", "Banco S.A.", "00.000.000/0001-91", "0001234-56"}};

// The daily example opened on a copy of the example tables.
void openDailyExample(Desk& desk) {
    const fs::path examples = fs::path(QUORVEL_SOURCE_DIR) / "examples";
    copyTree(examples / "data", utf8Path(desk.dataDir().path()));
    desk.ws.FormShow();
    abrir30(desk.ws, utf8Text(examples / "calculos" / "poupanca_diaria_bresser_verao.exp30"));
}

TEST(StatementChoiceSnapshot, OnlyAChoiceThatSaysSomethingAddsItsSectionAfterTheWindows) {
    Desk desk;
    openDailyExample(desk);
    const std::string plain = composeSnapshot(desk.ws, "Form2");
    EXPECT_EQ(plain.find("[Demonstrativo]"), std::string::npos);

    desk.ws.statementChoice = kChoice;
    const std::string withChoice = composeSnapshot(desk.ws, "Form2");
    EXPECT_EQ(withChoice, plain + statementSectionText(kChoice));
}

TEST(StatementChoiceSnapshot, SavedAndOpenedAgainTheChoiceComesBackAndTheReRunHonoursIt) {
    Desk desk;
    openDailyExample(desk);
    desk.ws.statementChoice = kChoice;
    desk.ws.window<SnapshotHolder>().Rgrava = composeSnapshot(desk.ws, "Form2");
    const std::string saved = desk.dataDir().path("salvo.exp30");
    SsalvarClick(desk.ws, saved);
    ASSERT_TRUE(fileExists(saved));

    Desk other(desk.dataDir());
    other.ws.FormShow();
    abrir30(other.ws, saved); // the completeness check accepts the extra section
    EXPECT_EQ(other.ws.statementChoice, kChoice);
    EXPECT_EQ(other.ws.opx, "Form2");

    RerunRequest request;
    request.calculation = saved;
    request.dataDirectory = desk.dataDir().path();
    const RerunResult result = rerunCalculation(request, {});
    ASSERT_FALSE(result.failure) << *result.failure;
    const std::string report = cp1252ToUtf8(readFileBytes(result.report));
    EXPECT_NE(report.find("Demonstrativo do débito (art. 524 do CPC)"), std::string::npos);
    EXPECT_NE(report.find("Ana Souza"), std::string::npos);
    EXPECT_NE(report.find("0001234-56"), std::string::npos);
}

TEST(StatementChoiceSnapshot, AFileWithoutTheChoiceOpensWithTheStatementOff) {
    Desk desk;
    desk.ws.statementChoice = kChoice;
    openDailyExample(desk);
    EXPECT_EQ(desk.ws.statementChoice, StatementChoice{});
}

TEST(StatementChoiceSnapshot, TheChoiceTickedButTheCommandLineNotAskingStillGivesTheStatement) {
    // --demonstrativo only adds; a file that asks for the statement keeps it.
    TempDir root;
    const fs::path examples = fs::path(QUORVEL_SOURCE_DIR) / "examples";
    copyTree(examples / "data", utf8Path(root.path("data")));
    const std::string text =
        readFileBytes(utf8Text(examples / "calculos" / "poupanca_diaria_bresser_verao.exp30")) +
        utf8ToCp1252(statementSectionText({true, {}}));
    root.write("c.exp30", text);
    for (const bool option : {false, true}) {
        RerunRequest request;
        request.calculation = root.path("c.exp30");
        request.dataDirectory = root.path("data");
        request.debtStatement = option;
        const RerunResult result = rerunCalculation(request, {});
        ASSERT_FALSE(result.failure) << *result.failure;
        EXPECT_NE(cp1252ToUtf8(readFileBytes(result.report)).find("Demonstrativo do débito"),
                  std::string::npos)
            << option;
    }
}

} // namespace
} // namespace quorvel::test
