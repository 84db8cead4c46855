// The one re-run of saved calculations: every kind through one call, and runs on their own data
// directories in parallel threads giving the reports they give one at a time.
#include "common/file_io.h"
#include "core/support/temp_dir.h"
#include "shell/saved_calculation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

struct ExampleRun {
    const char* example;
    const char* choice;
};

const ExampleRun kRuns[] = {
    {"poupanca_diaria_bresser_verao.exp30", ""}, {"debitos_mg_mes_a_mes_bresser_verao.e12", "mg"},
    {"justica_federal_bresser_verao.ejf", ""},   {"poupanca_configurada_collor.ex20", ""},
    {"fgts_expurgos_verao_collor.exp30", ""},
};

// Re-runs the example on a fresh copy of the example tables in `folder`; the report's bytes.
std::string rerunExample(const TempDir& root, const std::string& folder, const ExampleRun& run) {
    const fs::path examples = fs::path(QUORVEL_SOURCE_DIR) / "examples";
    copyTree(examples / "data", utf8Path(root.path(folder)));
    RerunRequest request;
    request.calculation = utf8Text(examples / "calculos" / run.example);
    request.dataDirectory = root.path(folder);
    request.choice = run.choice;
    const RerunResult result = rerunCalculation(request, {});
    if (result.failure)
        return "failed: " + *result.failure;
    return readFileBytes(result.report);
}

TEST(SavedCalculation, ParallelRerunsGiveTheReportsOfSerialOnes) {
    TempDir root;
    std::vector<std::string> serial;
    for (const ExampleRun& run : kRuns)
        serial.push_back(rerunExample(root, "serial/" + std::string(run.example), run));

    std::vector<std::string> parallel(std::size(kRuns));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(kRuns); ++i)
        threads.emplace_back([&, i] {
            parallel[i] = rerunExample(root, "parallel/" + std::to_string(i), kRuns[i]);
        });
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t i = 0; i < std::size(kRuns); ++i) {
        EXPECT_FALSE(serial[i].starts_with("failed")) << kRuns[i].example << ": " << serial[i];
        EXPECT_EQ(parallel[i], serial[i]) << kRuns[i].example;
    }
}

TEST(SavedCalculation, ChoicesBelongToTheKindThatNeedsThem) {
    EXPECT_EQ(calculatorChoices("/a/b.E12"),
              (std::vector<std::string_view>{"diaria", "estados", "sp", "mg", "pr", "pr-nexp"}));
    EXPECT_TRUE(calculatorChoices("/a/b.exp30").empty());
    EXPECT_TRUE(calculatorChoices("/a/b.ejf").empty());
    EXPECT_EQ(kindsWithChoices(), ".e12");
}

} // namespace
} // namespace quorvel::test
