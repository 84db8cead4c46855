// The debt statement of the index-table wizards (daily, state debt, month by month, federal
// court), run end to end as `quorvel-cli report --demonstrativo` runs them: for every example
// and case of these calculators, and for variants with monthly interest, amortizations and fees,
// the statement's components add up to the total the report itself prints, and the report before
// the statement is the report without it, byte for byte.
#include "common/cp1252.h"
#include "common/file_io.h"
#include "core/support/temp_dir.h"
#include "report/statement_amounts.h"
#include "shell/saved_calculation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// A literal substitution: from is looked for as plain text anywhere in the calculation, so it may
// be just part of a line, and it has to be spelled exactly as the file has it, quotes and accents
// included.
struct Edit {
    std::string from;
    std::string to;
};

// The rows of cases() fill these fields by position, so a new field belongs at the end with a
// default, or every row shifts.
struct StatementCase {
    std::string name;
    std::string calculation; // under the source tree
    std::string data;        // likewise
    // Handed to the run as it is. The .e12 calculations name their calculator here (estados, mg or
    // pr); the other formats leave it empty.
    std::string choice;
    std::vector<Edit> edits; // made to the calculation's text before the run
    // The cents by which the statement's components exceed the report's total: the report's own
    // total line adds the fee to the unrounded amount (see feeTotalNote); 0 everywhere else.
    long long reportOwnGap = 0;
    // Texts the statement must show (the amortizations and interest periods the edits made).
    std::vector<std::string> shows{};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StatementCase; failures then print the name instead of the object's raw bytes.
void PrintTo(const StatementCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kExamples = "examples/calculos/";
const std::string kExampleData = "examples/data";

// The two switches change together, and both empty rows get a period: 0,50 through 1990 with Sim
// in the last field, 1,00 through 1991 with Não. The rates are quoted because the comma also
// separates the fields.
const Edit kMonthlyInterest[] = {
    {"Rsemjuros=true", "Rsemjuros=false"},
    {"RComjuros=false", "RComjuros=true"},
    {"Jmes@1=,,,Não", "Jmes@1=01/01/1990,31/12/1990,\"0,50\",Sim"},
    {"Jmes@2=,,,Não", "Jmes@2=01/01/1991,31/12/1991,\"1,00\",Não"},
};
// Turns the fee of 10,00 per cent into a fixed 1.500,00; the cases using it expect "valor fixo de
// 1.500,00" in the statement.
const Edit kFeeAsValue[] = {
    {"Rpor=true", "Rpor=false"},
    {"Rvalor=false", "Rvalor=true"},
    {"Ehono=10,00", "Ehono=\"1.500,00\""},
};

// The amounts carry their td tags so that only a whole cell matches: a bare 1,50 would also be
// found inside 11,50.
const std::vector<std::string> kShownByMonthlyAndAmortizations = {
    "<td>1,50</td>", "Pagamento parcial",          "<td>20,00</td>", "Acordo",
    "0,50% a.m.",    "creditados trimestralmente", "1,00% a.m."};

// Keeps the order given, which matters because rerun() applies the edits one after another, each
// to the text the previous one left.
std::vector<Edit> join(std::initializer_list<std::vector<Edit>> components) {
    std::vector<Edit> all;
    for (const std::vector<Edit>& component : components)
        all.insert(all.end(), component.begin(), component.end());
    return all;
}

std::vector<StatementCase> cases() {
    const std::vector<Edit> monthly(std::begin(kMonthlyInterest), std::end(kMonthlyInterest));
    const std::vector<Edit> feeAsValue(std::begin(kFeeAsValue), std::end(kFeeAsValue));
    // Amortizations in three currencies: cruzados novos, cruzeiros and reais.
    const std::vector<Edit> amortizations = {
        {"amortizacao@22=04/1989,,", "amortizacao@22=04/1989,\"Pagamento parcial\",\"1,50\""},
        {"amortizacao@50=08/1991,,", "amortizacao@50=08/1991,Acordo,\"20,00\""},
    };
    // December 1994 comes after the real replaced the cruzeiro real in July 1994, so this 5,00 is
    // in reais. The grid has a row per month, so row number and month must agree: row 50 is
    // 08/1991, and 40 months later row 90 is 12/1994.
    const std::vector<Edit> lateAmortization = {
        {"amortizacao@90=12/1994,,", "amortizacao@90=12/1994,\"Depósito judicial\",\"5,00\""},
    };
    // Empties the dates along with the rate, leaving no interest period in the row.
    const std::vector<Edit> noInterest = {
        {"STJuros@1=01/03/1993,01/12/1995,\"1,00\",\"33,0000\"", "STJuros@1=,,,"}};
    // Both options are edited so that the choice moves from one to the other instead of leaving
    // two set to true.
    const std::vector<Edit> secondWorksheet = {{"Rtr=false", "Rtr=true"},
                                               {"Rpoup=true", "Rpoup=false"}};
    const std::string d = kExamples + "poupanca_diaria_bresser_verao.exp30";
    const std::string s = kExamples + "debitos_judiciais_tjsp_bresser_verao.exp30";
    const std::string f = kExamples + "justica_federal_bresser_verao.exp30";
    // The gap of 1 belongs to the exact figures of a case, not to its calculator: the same daily
    // example has 1 as it stands and 0 once its interest row is emptied. Changing an example's
    // data or edits can therefore change the expected gap.
    return {
        // Every example of these calculators.
        {"diaria", d, kExampleData, "", {}, 1},
        {"estados_e12",
         kExamples + "debitos_judiciais_tjsp_bresser_verao.e12",
         kExampleData,
         "estados",
         {},
         1},
        {"estados", s, kExampleData, "", {}, 1},
        {"mg_e12", kExamples + "debitos_mg_mes_a_mes_bresser_verao.e12", kExampleData, "mg", {}},
        {"jf_ejf", kExamples + "justica_federal_bresser_verao.ejf", kExampleData, "", {}},
        {"jf", f, kExampleData, "", {}},
        // Every case of them.
        {"caso_bresser", "tests/cases/bresser/calculo.exp30", "tests/cases/bresser/data", "", {}},
        {"caso_mg",
         "tests/cases/debitos_mg_mes_a_mes/calculo.e12",
         "tests/cases/debitos_mg_mes_a_mes/data",
         "mg",
         {}},
        {"caso_pr",
         "tests/cases/debitos_pr_mes_a_mes/calculo.e12",
         "tests/cases/debitos_pr_mes_a_mes/data",
         "pr",
         {}},
        {"caso_jf",
         "tests/cases/justica_federal/calculo.exp30",
         "tests/cases/justica_federal/data",
         "",
         {}},
        {"caso_jf_ejf",
         "tests/cases/justica_federal_ejf/calculo.ejf",
         "tests/cases/justica_federal_ejf/data",
         "",
         {}},
        // Interest, amortizations and fees in other shapes.
        {"diaria_juros_mensais_amortizacoes", d, kExampleData, "", join({monthly, amortizations}),
         1, kShownByMonthlyAndAmortizations},
        {"diaria_amortizacao_em_reais_honorario_valor",
         d,
         kExampleData,
         "",
         join({lateAmortization, feeAsValue}),
         0,
         {"Depósito judicial", "valor fixo de 1.500,00"}},
        {"diaria_sem_juros_processuais", d, kExampleData, "", noInterest},
        {"diaria_segunda_planilha_amortizacoes",
         d,
         kExampleData,
         "",
         join({secondWorksheet, amortizations}),
         0,
         {"Pagamento parcial", "<td>1,50</td>", "Acordo", "<td>20,00</td>"}},
        {"estados_honorario_valor", s, kExampleData, "", feeAsValue, 0, {"valor fixo de 1.500,00"}},
        {"estados_sem_remuneratorios", s, kExampleData, "", {{"Cjc=true", "Cjc=false"}}},
        {"estados_sem_juros",
         s,
         kExampleData,
         "",
         {{"Cjc=true", "Cjc=false"}, {"STJuros@1=01/03/1993,01/12/2000,1", "STJuros@1=,,"}}},
        {"jf_juros_mensais_amortizacoes", f, kExampleData, "", join({monthly, amortizations}), 0,
         kShownByMonthlyAndAmortizations},
    };
}

// Every occurrence (each window's section may hold the line); one at least.
std::string replaceAll(std::string text, const Edit& edit) {
    std::size_t at = text.find(edit.from);
    // Without this failure a mistyped edit would leave the example as it was, and the variant
    // would pass while testing nothing new. It does not stop the run; the text goes on unchanged.
    if (at == std::string::npos)
        ADD_FAILURE() << "the calculation has no line " << edit.from;
    // The search resumes behind the inserted text, so a replacement is never scanned again:
    // Rtr=false found at 100 becomes the 8 characters Rtr=true, and the next search starts at 108.
    for (; at != std::string::npos; at = text.find(edit.from, at + edit.to.size()))
        text.replace(at, edit.from.size(), edit.to);
    return text;
}

// A run that succeeds leaves failure empty; a run that fails leaves report empty and puts the
// message in failure.
struct ReportRun {
    std::string report; // UTF-8
    std::string failure;
};

// Works on copies inside the given folder of root, so the edits never reach the source tree and
// two runs with different folders share no files.
ReportRun rerun(const TempDir& root, const StatementCase& c, const std::string& folder,
                bool debtStatement) {
    const fs::path source = fs::path(QUORVEL_SOURCE_DIR);
    copyTree(source / c.data, utf8Path(root.path(folder + "/data")));
    // The edits are UTF-8 literals, while the file is in code page 1252, where the ã of Não is one
    // byte instead of two. Undecoded, an edit with an accent would find nothing.
    std::string text = cp1252ToUtf8(readFileBytes(utf8Text(source / c.calculation)));
    for (const Edit& edit : c.edits)
        text = replaceAll(std::move(text), edit);
    // The extension is kept because the examples come in several formats (.exp30, .e12, .ejf).
    const std::string file = folder + "/calculo" + fs::path(c.calculation).extension().string();
    root.write(file, utf8ToCp1252(text));
    const std::string calculation = root.path(file);
    RerunRequest request;
    request.calculation = calculation;
    request.dataDirectory = root.path(folder + "/data");
    request.choice = c.choice;
    request.debtStatement = debtStatement;
    const RerunResult result = rerunCalculation(request, {});
    if (result.failure)
        return {"", *result.failure};
    // Decoded so that the accented texts and patterns of the test match; positions taken in the
    // report later count UTF-8 bytes.
    return {cp1252ToUtf8(readFileBytes(result.report)), ""};
}

// An unreadable amount fails the test but counts as 0, so the remaining checks still run and
// report.
long long centsOf(const std::string& text) {
    const std::optional<long long> cents = printedCents(text);
    EXPECT_TRUE(cents) << text;
    return cents.value_or(0);
}

// The last total line of the report as printed: "... = 54,77</b>".
long long printedTotal(const std::string& report) {
    // Between the equals sign and the amount there may be a currency such as R$; the amount needs
    // exactly two decimals and the closing bold tag right behind it.
    static const std::regex total(R"(=\s*(?:[A-Za-z$]+\s*)?(-?[0-9.]+,[0-9]{2})</b>)");
    std::optional<std::string> last;
    // Each match overwrites the one before, so the total that remains is the last one in the
    // report.
    for (auto it = std::sregex_iterator(report.begin(), report.end(), total);
         it != std::sregex_iterator(); ++it)
        last = (*it)[1].str();
    EXPECT_TRUE(last) << "no total line";
    return last ? centsOf(*last) : 0;
}

// In cents, in the order of the statement's sentence: principal, monetary correction, remuneratory
// interest, default interest, amortizations, fees, costs. Index 4, the amortizations, is the one
// that is subtracted.
struct Reconciliation {
    long long components[7] = {};
    long long total = 0;
};

std::optional<Reconciliation> reconciliationOf(const std::string& report) {
    // Tied to the statement's exact wording and order, since the groups are read by number: 1 to 7
    // are the components and 8 is the total. Rewording the sentence means changing this pattern
    // too.
    static const std::regex sentence(
        R"(Principal (-?[0-9.,]+) \+ correção monetária (-?[0-9.,]+) \+ juros remuneratórios )"
        R"((-?[0-9.,]+) \+ juros moratórios (-?[0-9.,]+) - amortizações (-?[0-9.,]+) \+ )"
        R"(honorários (-?[0-9.,]+) \+ custas (-?[0-9.,]+) = total (-?[0-9.,]+))");
    std::smatch m;
    if (!std::regex_search(report, m, sentence))
        return std::nullopt;
    Reconciliation r;
    // Group 0 is the whole match, hence the shift by one.
    for (int i = 0; i < 7; ++i)
        r.components[i] = centsOf(m[i + 1].str());
    r.total = centsOf(m[8].str());
    return r;
}

class PurgeStatement : public ::testing::TestWithParam<StatementCase> {};

TEST_P(PurgeStatement, ThePartsAddUpToTheReportsTotalAfterTheUnchangedReport) {
    const StatementCase& c = GetParam();
    TempDir root;
    const ReportRun without = rerun(root, c, "sem", false);
    const ReportRun with = rerun(root, c, "com", true);
    // Comparing with an empty text makes GoogleTest print the run's own message, and stops before
    // an empty report is examined.
    ASSERT_EQ(without.failure, "");
    ASSERT_EQ(with.failure, "");

    // The report without the statement is the old one; with it, the same bytes around the
    // section inserted before the closing line.
    EXPECT_EQ(without.report.find("Demonstrativo do débito (art. 524"), std::string::npos);
    // The last closing line is where the statement goes in, so this position also marks the start
    // of the section in the other report.
    const std::size_t closing = without.report.rfind("</body></html>");
    ASSERT_NE(closing, std::string::npos);
    EXPECT_EQ(with.report.substr(0, closing), without.report.substr(0, closing));
    const std::string tail = without.report.substr(closing);
    // Sizes are unsigned: with a shorter report the subtraction below would wrap around and substr
    // would throw.
    ASSERT_GE(with.report.size(), tail.size());
    EXPECT_EQ(with.report.substr(with.report.size() - tail.size()), tail);
    EXPECT_NE(with.report.find("Demonstrativo do débito (art. 524 do CPC)"), std::string::npos);

    const std::optional<Reconciliation> r = reconciliationOf(with.report);
    ASSERT_TRUE(r);
    const long long* p = r->components;
    // For example, 100,00 + 20,00 + 5,00 + 10,00 - 3,00 + 13,20 + 0,00 = 145,20, compared as whole
    // cents with no tolerance.
    EXPECT_EQ(p[0] + p[1] + p[2] + p[3] - p[4] + p[5] + p[6], r->total);
    // The printed total comes from the run without the statement, so no line of the section can be
    // taken for the last total. Rounding apart can gain a cent: 10,056 with a 10% fee gives 10,06
    // + 1,01 = 11,07, while the unrounded sum 11,0616 prints as 11,06.
    EXPECT_EQ(r->total - printedTotal(without.report), c.reportOwnGap);
    const bool gapExplained =
        with.report.find("O relatório imprime o total com honorários") != std::string::npos;
    // Checked both ways: a gap has to be explained, and the explanation must not appear when the
    // totals agree.
    EXPECT_EQ(gapExplained, c.reportOwnGap != 0);
    EXPECT_EQ(with.report.find("Atenção") != std::string::npos, c.reportOwnGap != 0);
    // The expected texts are sought from the insertion point on, because finding them in the
    // report's own tables would prove nothing about the statement.
    const std::string statement = with.report.substr(closing);
    for (const std::string& text : c.shows)
        EXPECT_NE(statement.find(text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Calculations, PurgeStatement, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<StatementCase>& info) {
                             // GoogleTest builds the test name from this, so case names must be
                             // unique and hold only letters, digits and underscores.
                             return info.param.name;
                         });

} // namespace
} // namespace quorvel::test
