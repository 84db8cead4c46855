// A reopened calculation whose saved values no one could have typed re-runs as the windows
// convert them, and the desktop says so in one message, as the command line prints them.
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_workspace.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// Swaps the first occurrence of a saved line for an altered one. A missing line is reported as a
// failure and the text is returned unchanged, so an example that no longer contains the line
// cannot go unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(RerunWarnings, OpeningShowsEveryImpossibleValue) {
    const fs::path examples = fs::path(QUORVEL_SOURCE_DIR) / "examples";
    TempWorkspace<RecordingUi> desk;
    copyTree(examples / "data", utf8Path(desk.dataDir().path()));
    desk.ws.FormShow();
    std::string bytes =
        readFileBytes(utf8Text(examples / "calculos" / "poupanca_diaria_bresser_verao.exp30"));
    // The base day becomes "abc", for which the run uses 1, and the balance becomes "1e308", read
    // as 1.308,00: its digits without the letter.
    bytes = replaced(bytes, "SSaldo@1=\"Plano Bresser\",06/1987,Cz$,10,\"5.000,00\"",
                     "SSaldo@1=\"Plano Bresser\",06/1987,Cz$,abc,1e308");
    bytes = replaced(bytes, "STJuros@1=01/03/1993,01/12/1995,\"1,00\"",
                     "STJuros@1=01/03/1993,01/12/1995,abc");
    desk.dataDir().write("calculos/valores.exp30", bytes);
    // Drops anything shown during start, so the count below covers the opening alone.
    desk.ui.messages.clear();

    // The odd values do not make the run fail; it completes and only warns.
    ASSERT_EQ(openAndRerun(desk.ws, desk.dataDir().path("calculos/valores.exp30")), std::nullopt);
    // The three warnings share one message, a line each, with the balance grid before the interest
    // grid.
    ASSERT_EQ(desk.ui.messages.size(), 1u);
    EXPECT_EQ(desk.ui.messages[0],
              "aviso: na grade de saldos SSaldo, linha 1 (Plano Bresser), o dia base \"abc\" não "
              "é um número; o cálculo usa 1.\n"
              "aviso: na grade de saldos SSaldo, linha 1 (Plano Bresser), o saldo \"1e308\" não é "
              "um número; o cálculo usa 1.308,00.\n"
              "aviso: na grade de juros STJuros, linha 1, a taxa \"abc\" não é um número; o "
              "cálculo usa 0%.");
}

} // namespace
} // namespace quorvel::test
