// Saved calculations tick their plans by position in the plan list: a re-run whose plan table no
// longer holds the ticked plan there is refused, naming the plan, and one that carries its own
// plan table is checked against that table.
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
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

const fs::path kExamples = fs::path(QUORVEL_SOURCE_DIR) / "examples";

// A workspace started on a copy of the example tables, planos.ini changed by `plans` first.
struct ExampleDesk {
    TempWorkspace<RecordingUi> desk;
    Workspace& ws = desk.ws;

    explicit ExampleDesk(const std::function<std::string(std::string)>& plans) {
        copyTree(kExamples / "data", utf8Path(desk.dataDir().path()));
        const std::string planos = ws.dataPath("planos.ini");
        writeFileAtomic(planos, plans(readFileBytes(planos)));
        ws.FormShow();
    }
    std::string example(const std::string& name,
                        const std::function<std::string(std::string)>& change = {}) const {
        std::string bytes = readFileBytes(utf8Text(kExamples / "calculos" / name));
        if (change)
            bytes = change(bytes);
        desk.dataDir().write("calculos/" + name, bytes);
        return desk.dataDir().path("calculos/" + name);
    }
};

std::string unchanged(std::string bytes) {
    return bytes;
}

// planos.ini with its first two plans in each other's place.
std::string swapFirstTwoPlans(std::string bytes) {
    const std::size_t first = bytes.find('\n') + 1;
    const std::size_t second = bytes.find('\n', first) + 1;
    const std::size_t third = bytes.find('\n', second) + 1;
    return bytes.substr(0, first) + bytes.substr(second, third - second) +
           bytes.substr(first, second - first) + bytes.substr(third);
}

// Any text file with more lines than the calculation has plans.
std::string anyText(std::string) {
    std::string text;
    for (const char* line : {"um", "dois", "três", "quatro", "cinco", "seis", "sete"})
        text += std::string(line) + "\r\n";
    return text;
}

// planos.ini with "Plano Verão" renamed, as the plan editor would.
std::string renameVerao(std::string bytes) {
    const std::string verao = utf8ToCp1252("Plano Verão\t");
    return bytes.replace(bytes.find(verao), verao.size(), utf8ToCp1252("Plano Verão 1989\t"));
}

TEST(TickedPlans, EarlierVersionFilesAreCheckedAgainstThePlanTable) {
    const struct {
        const char* file;
        void (*open)(Workspace&, const std::string&);
    } files[] = {
        {"debitos_judiciais_tjsp_bresser_verao.e12", Abrir1Click},
        {"debitos_mg_mes_a_mes_bresser_verao.e12", Abrir1_Click},
        {"justica_federal_bresser_verao.ejf", Abrirjf_Click},
    };
    const struct {
        const char* what;
        std::string (*plans)(std::string);
        const char* named; // the plan the refusal names, or nothing when the file opens
    } tables[] = {
        {"the table the file was made with", unchanged, nullptr},
        {"two plans swapped", swapFirstTwoPlans, "Plano Bresser (06/1987)"},
        {"any text", anyText, "Plano Bresser"},
        {"a ticked plan renamed", renameVerao, "Plano Verão (01/1989)"},
    };
    for (const auto& file : files)
        for (const auto& table : tables) {
            SCOPED_TRACE(std::string(file.file) + ", " + table.what);
            ExampleDesk f(table.plans);
            const std::string path = f.example(file.file);
            if (!table.named) {
                EXPECT_NO_THROW(file.open(f.ws, path));
                continue;
            }
            try {
                file.open(f.ws, path);
                ADD_FAILURE() << "opened";
            } catch (const FileError& error) {
                const std::string text = error.what();
                EXPECT_NE(text.find(std::string("o plano marcado \"") + table.named),
                          std::string::npos)
                    << text;
                EXPECT_NE(text.find("planos.ini"), std::string::npos) << text;
            }
        }
}

// The lines of a snapshot without the plan table of its [Form3] section.
std::string withoutSavedPlanTable(std::string bytes) {
    std::string kept;
    std::size_t start = 0;
    bool inForm3 = false;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start) + 1;
        const std::string line = bytes.substr(start, end - start);
        if (line.starts_with("["))
            inForm3 = line.starts_with("[Form3]");
        if (!(inForm3 && line.starts_with("SPlanosini")))
            kept += line;
        start = end;
    }
    return kept;
}

TEST(TickedPlans, SnapshotIsCheckedAgainstThePlanTableItRestores) {
    const char* example = "debitos_judiciais_tjsp_bresser_verao.exp30";
    const std::string calculator = "Form5";
    const auto report = [&](ExampleDesk& f) {
        const WindowEntry* entry = findWindowEntry(calculator);
        EXPECT_EQ(entry->finish(*f.ws.findWindow(calculator)), std::nullopt);
        return readFileBytes(f.ws.dataPath(std::string(entry->reports.front())));
    };
    ExampleDesk original(unchanged);
    abrir30(original.ws, original.example(example));
    const std::string expected = report(original);

    // The file carries its plan table: a plan renamed or moved in planos.ini since changes
    // nothing.
    for (auto* plans : {renameVerao, swapFirstTwoPlans}) {
        ExampleDesk f(plans);
        ASSERT_NO_THROW(abrir30(f.ws, f.example(example)));
        EXPECT_EQ(report(f), expected);
    }
    // Without its plan table, planos.ini must match.
    ExampleDesk g(renameVerao);
    try {
        abrir30(g.ws, g.example(example, withoutSavedPlanTable));
        ADD_FAILURE() << "opened";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("\"Plano Verão\" na janela Form5 não pode ser "
                            "calculado, pois a tabela de planos atual "
                            "(planos.ini) não o traz nessa posição"),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace quorvel::test
