// Saved calculations that cannot be reproduced are refused: a snapshot cut short, one whose
// counts or rows do not parse, and one whose ticked plans the current plan table no longer lists
// at their positions would otherwise re-run into other figures than the ones saved.
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "purge/daily_wizard.h"
#include "shell/snapshot.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

const std::string kPlanTable = std::string(QUORVEL_SOURCE_DIR) + "/examples/data/planos.ini";

// A workspace started on a data directory holding the example plan table.
struct Desk {
    explicit Desk(const TempDir& dir) {
        ws.meudir = dir.path();
        ws.FormShow();
    }
    RecordingUi ui;
    Workspace ws{ui};
};

// The bytes of a finished daily calculation with Bresser and Verão ticked and a few rows.
std::string composedSnapshot(const TempDir& dir) {
    Desk desk(dir);
    DailyWizard& f = desk.ws.window<DailyWizard>();
    f.CPlanos.checked[0] = true;
    f.CPlanos.checked[1] = true;
    f.SSaldo.setRowCount(3);
    f.SSaldo.setCell(0, 1, "Plano Bresser");
    f.SSaldo.setCell(4, 1, "1.000,00");
    f.SSaldo.setCell(0, 2, "Plano Verão");
    f.SSaldo.setCell(4, 2, "2.000,00");
    f.Ehono.setText("1000");
    salvarx(desk.ws, "Form2");
    return utf8ToCp1252(desk.ws.window<SnapshotHolder>().Rgrava);
}

// Opens the bytes in a fresh workspace on dir; the refusal text, or nothing when it opened.
std::optional<std::string> openBytes(const TempDir& dir, const std::string& bytes) {
    dir.write("calculo.exp30", bytes);
    Desk desk(dir);
    try {
        novox(desk.ws, dir.path("calculo.exp30"));
    } catch (const FileError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

// The snapshot bytes with one whole line (given as UTF-8) replaced.
std::string replaceLine(std::string bytes, const std::string& from, const std::string& to) {
    const std::string line = utf8ToCp1252(from);
    const std::size_t at = bytes.find("\r\n" + line + "\r\n");
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at + 2, line.size(), utf8ToCp1252(to));
}

// The bytes without the first line that starts with `start`.
std::string withoutLine(std::string bytes, const std::string& start) {
    const std::size_t at = bytes.find("\r\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    return bytes.erase(at, bytes.find("\r\n", at + 2) - at);
}

TEST(SnapshotDamaged, EveryCutAfterTheHeaderIsRefused) {
    TempDir dir;
    std::filesystem::copy_file(kPlanTable, dir.path("planos.ini"));
    const std::string full = composedSnapshot(dir);
    ASSERT_EQ(openBytes(dir, full), std::nullopt);

    const std::size_t header =
        std::string("[opcaoini]\r\nOpcao=Form2\r\n[Inicio]\r\nVersao=Vers 3.0\r\n").size();
    ASSERT_EQ(full.rfind("[opcaoini]\r\nOpcao=Form2\r\n[Inicio]\r\nVersao=Vers 3.0\r\n", 0), 0u);
    // Every line boundary and the middle of every line after the header.
    std::vector<std::size_t> cuts;
    for (std::size_t at = header; at < full.size(); ++at) {
        if (full[at - 1] == '\n')
            cuts.push_back(at);
        const std::size_t end = full.find("\r\n", at);
        if (full[at - 1] == '\n' && end != std::string::npos && end > at + 1)
            cuts.push_back(at + (end - at) / 2);
    }
    ASSERT_GT(cuts.size(), 40u);
    for (std::size_t cut : cuts) {
        const std::optional<std::string> refusal = openBytes(dir, full.substr(0, cut));
        ASSERT_TRUE(refusal.has_value()) << "a file cut at byte " << cut << " opened";
        EXPECT_NE(refusal->find("não pode ser aberto: o cálculo salvo"), std::string::npos)
            << *refusal;
    }
}

TEST(SnapshotDamaged, WhatIsMissingOrDamagedIsNamed) {
    TempDir dir;
    std::filesystem::copy_file(kPlanTable, dir.path("planos.ini"));
    const std::string full = composedSnapshot(dir);
    const std::string withoutTail = full.substr(0, full.find("[Form_jf]\r\n"));
    const std::string lastRowCut = full.substr(0, full.rfind("sfgts@2="));
    const struct {
        const char* name;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"cut in the middle of a line", full.substr(0, full.size() - 3),
         "termina no meio de uma linha (o arquivo foi cortado)"},
        {"sections missing", withoutTail, "está incompleto: falta a seção [Form_jf]"},
        {"last grid row missing", lastRowCut,
         "está incompleto: falta a linha sfgts@2 da seção [Form_FGTS]"},
        {"a row count beyond 64 bits", replaceLine(full, "SSaldo=3", "SSaldo=18446744073709551617"),
         "a linha \"SSaldo=18446744073709551617\" da seção [Form2] não é um número"},
        {"a negative column count", replaceLine(full, "SSaldo@c=5", "SSaldo@c=-5"),
         "a linha \"SSaldo@c=-5\" da seção [Form2] não é um número"},
        {"a list count that is text", replaceLine(full, "CPlanos=5", "CPlanos=cinco"),
         "a linha \"CPlanos=cinco\" da seção [Form2] não é um número"},
        {"an unbalanced quote in a balance row",
         replaceLine(full, "SSaldo@2=\"Plano Verão\",,,,\"2.000,00\"",
                     "SSaldo@2=\"Plano Verão\",,,,\"2.000,00"),
         "a linha \"SSaldo@2=\"Plano Verão\",,,,\"2.000,00\" da seção [Form2] abre aspas sem "
         "fechá-las"},
        {"a row its count announces is missing", replaceLine(full, "SSaldo=3", "SSaldo=4"),
         "está incompleto: falta a linha SSaldo@3 da seção [Form2]"},
        {"a row in the middle missing", withoutLine(full, "SSaldo@1="),
         "está incompleto: falta a linha SSaldo@1 da seção [Form2]"},
        {"a list item's text missing", withoutLine(full, "CPlanos@1itc="),
         "está incompleto: falta a linha CPlanos@1itc da seção [Form2]"},
        {"a list item's tick missing", withoutLine(full, "CPlanos@4="),
         "está incompleto: falta a linha CPlanos@4 da seção [Form2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> refusal = openBytes(dir, c.bytes);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find(c.expected), std::string::npos) << *refusal;
    }
    // Counts and rows are found whatever the letter case the file writes their names in.
    EXPECT_EQ(openBytes(dir, replaceLine(full, "SSaldo=3", "SSALDO=3")), std::nullopt);
    EXPECT_EQ(openBytes(dir, withoutLine(full, "SSaldo@2=") + "[form2]\r\nssaldo@2=,,,,\r\n"),
              std::nullopt);
}

TEST(SnapshotDamaged, ATickedPlanTheCurrentPlanTableDoesNotListIsRefused) {
    TempDir dir;
    std::filesystem::copy_file(kPlanTable, dir.path("planos.ini"));
    const std::string full = composedSnapshot(dir);
    const std::string planTable = dir.read("planos.ini");
    const std::vector<std::string> rows = splitLines(planTable);
    ASSERT_GE(rows.size(), 4u);
    // Header, Verão, Bresser, the rest: the two ticked plans swapped places.
    std::string swapped = rows[0] + "\r\n" + rows[2] + "\r\n" + rows[1] + "\r\n";
    for (std::size_t r = 3; r < rows.size(); ++r)
        swapped += rows[r] + "\r\n";
    const std::string bresser = "o plano marcado \"Plano Bresser\" na janela Form2";
    const std::string verao = "o plano marcado \"Plano Verão\" na janela Form2";
    // The same calculation without the plan table it carries in [Form3].
    std::string withoutPlanTable;
    bool inPlanEditor = false;
    for (const std::string& line : splitLines(full)) {
        if (line.starts_with("["))
            inPlanEditor = line == "[Form3]";
        if (!(inPlanEditor && line.starts_with("SPlanosini")))
            withoutPlanTable += line + "\r\n";
    }

    const struct {
        const char* name;
        std::function<void()> prepare;
        std::string expected; // empty: the calculation opens
    } cases[] = {
        {"the same plan table", [] {}, ""},
        {"a plan added at the end",
         [&] {
             dir.write("planos.ini", planTable + "Plano Novo\t02/1992\t1,0\t\t\t\t\t\t\t\t\r\n");
         },
         ""},
        // The plan list then holds one empty item: the first ticked plan comes back, from the
        // plan table the calculation carries, the second has no place to come back to.
        {"no plan table", [&] { std::filesystem::remove(dir.path("planos.ini")); },
         verao + " não pode ser calculado, pois a tabela de planos (planos.ini) não existe ou "
                 "não pode ser lida."},
        {"a folder named like the plan table",
         [&] {
             std::filesystem::remove(dir.path("planos.ini"));
             std::filesystem::create_directory(dir.path("planos.ini"));
         },
         "a tabela de planos (planos.ini) não existe ou não pode ser lida."},
        // The calculation carries its plan table, which the re-run computes with.
        {"the ticked plans in other places", [&] { dir.write("planos.ini", swapped); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path("planos.ini"));
        dir.write("planos.ini", planTable);
        c.prepare();
        const std::optional<std::string> refusal = openBytes(dir, full);
        if (c.expected.empty()) {
            EXPECT_EQ(refusal, std::nullopt);
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find(c.expected), std::string::npos) << *refusal;
    }

    // Without a plan table of its own, the calculation is checked against planos.ini.
    dir.write("planos.ini", swapped);
    const std::optional<std::string> refusal = openBytes(dir, withoutPlanTable);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find(bresser + " não pode ser calculado, pois a tabela de planos atual "
                                      "(planos.ini) não o traz nessa posição."),
              std::string::npos)
        << *refusal;
}

} // namespace
} // namespace quorvel::test
