// Every example calculation cut short, at each line end and in the middle of each line, is
// either refused with nothing replaced or opens to exactly what the whole file opens to, so
// that a re-run never gives other figures than the saved calculation.
#include "common/errors.h"
#include "common/file_io.h"
#include "configured/configured_wizard.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_workspace.h"
#include "shell/backup.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

using Opener = std::function<void(Workspace&, const std::string&)>;

// A snapshot as the re-run opens it: one without its "Versao" line (cut inside its header)
// cannot be told from a foreign INI text and is refused.
void openSnapshot(Workspace& ws, const std::string& path) {
    const SnapshotText text = readSnapshotText(path);
    if (!text.file.hasKey("Inicio", "Versao"))
        throw FileError("sem a linha Versao");
    abrir30(ws, path, text);
}

void openConfigured(Workspace& ws, const std::string& path) {
    Window* window = ws.findWindow(*configuredWindowOfFile(path));
    static_cast<ConfiguredWizard&>(*window).readFile(path);
}

// What every window holds, as a snapshot records it.
std::string windowsState(Workspace& ws) {
    std::string state;
    for (std::string_view window : snapshotSectionOrder())
        state += gravar_edit(ws, std::string(window));
    return state;
}

// The byte counts at which the file is cut: after each line end but the last, and in the middle
// of each line.
std::vector<std::size_t> cutPoints(const std::string& bytes) {
    std::vector<std::size_t> cuts;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n')
            continue;
        const std::size_t textEnd = i > lineStart && bytes[i - 1] == '\r' ? i - 1 : i;
        if (textEnd - lineStart >= 2)
            cuts.push_back(lineStart + (textEnd - lineStart) / 2);
        if (i + 1 < bytes.size())
            cuts.push_back(i + 1);
        lineStart = i + 1;
    }
    return cuts;
}

TEST(CutExamples, EveryCutIsRefusedOrOpensTheWholeCalculation) {
    const struct {
        const char* file;
        Opener open;
    } examples[] = {
        {"poupanca_diaria_bresser_verao.exp30", openSnapshot},
        {"debitos_judiciais_tjsp_bresser_verao.exp30", openSnapshot},
        {"justica_federal_bresser_verao.exp30", openSnapshot},
        {"fgts_expurgos_verao_collor.exp30", openSnapshot},
        {"fgts_juros_progressivos.exp30", openSnapshot},
        {"debitos_judiciais_tjsp_bresser_verao.e12", Abrir1Click},
        {"debitos_mg_mes_a_mes_bresser_verao.e12", Abrir1_Click},
        {"justica_federal_bresser_verao.ejf", Abrirjf_Click},
        {"poupanca_configurada_bresser_verao.e20", openConfigured},
        {"poupanca_configurada_collor.ex20", openConfigured},
        {"poupanca_configurada_collor_0191.ex21", openConfigured},
    };
    const fs::path source = fs::path(QUORVEL_SOURCE_DIR) / "examples";
    for (const auto& example : examples) {
        SCOPED_TRACE(example.file);
        TempWorkspace<RecordingUi> desk;
        copyTree(source / "data", utf8Path(desk.dataDir().path()));
        Workspace& ws = desk.ws;
        ws.FormShow();
        const std::string bytes = readFileBytes(utf8Text(source / "calculos" / example.file));
        const std::string whole = desk.dataDir().path("inteiro") + "/" + example.file;
        const std::string cut = desk.dataDir().path("cortado") + "/" + example.file;
        desk.dataDir().write(std::string("inteiro/") + example.file, bytes);

        desk.ui.messages.clear();
        example.open(ws, whole);
        ASSERT_TRUE(desk.ui.messages.empty()) << desk.ui.messages.front();
        const std::string opened = windowsState(ws);

        int refused = 0;
        for (const std::size_t at : cutPoints(bytes)) {
            desk.dataDir().write(std::string("cortado/") + example.file, bytes.substr(0, at));
            desk.ui.messages.clear();
            try {
                example.open(ws, cut);
            } catch (const FileError&) {
                ++refused;
                EXPECT_EQ(windowsState(ws), opened) << "refused at byte " << at << ", but changed";
                continue;
            }
            if (!desk.ui.messages.empty()) {
                ++refused;
                example.open(ws, whole);
                continue;
            }
            if (windowsState(ws) != opened) {
                ADD_FAILURE() << "cut at byte " << at << " opened with other contents";
                example.open(ws, whole);
            }
        }
        EXPECT_GT(refused, 0);
    }
}

} // namespace
} // namespace quorvel::test
