// The small readers of the savers' spreadsheet: CPF check digits, Brazilian amounts, headings
// without accents, file names safe everywhere, separator and encoding detection.
#include "batch/brazilian_amount.h"
#include "batch/cpf.h"
#include "batch/saver_outcome.h"
#include "batch/sheet_text.h"
#include "batch/text_folding.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorvel::test {
namespace {

// Checks the batch's text helpers on literal inputs, without folders or a workspace. Most tests
// walk a table of inputs and expected results and print the failing input. The last two read from
// string streams: scanSheet reports the encoding and the number of records, and CsvRecordReader
// takes an encoding and hands out one record at a time, which is then split into fields.
TEST(BatchText, CpfCheckDigits) {
    // For 529.982.247 the weights 10 to 2 sum to 295; 295 mod 11 is 9, and 11 - 9 gives 2. With
    // that digit added, the weights 11 to 2 sum to 347; 347 mod 11 is 6, and 11 - 6 gives 5.
    // 111.111.111-11 also satisfies this arithmetic, so it needs a refusal of its own.
    const struct {
        const char* text;
        const char* expected; // "" when refused
    } cases[] = {
        {"529.982.247-25", "529.982.247-25"},
        {"52998224725", "529.982.247-25"},
        {"111.444.777-35", "111.444.777-35"},
        {"529.982.247-24", ""}, // second check digit wrong
        {"529.982.247-15", ""}, // first check digit wrong
        {"111.111.111-11", ""}, // all digits equal
        {"529982247-25", ""},   // half written
        {"529.982.247/25", ""},
        {"5299822472", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkedCpf(c.text).value_or(""), c.expected) << c.text;
}

TEST(BatchText, BrazilianAmounts) {
    // Dots must mark whole thousands groups, so 1.000 passes while 1.23 and 1234.567 fail. A comma
    // needs digits on both sides, but not exactly two: 0,5 passes.
    const struct {
        const char* text;
        bool amount;
    } cases[] = {
        {"12.345,67", true},
        {"12345,67", true},
        {"1.000", true},
        {"0,5", true},
        {"1.234.567,891", true},
        {"7", true},
        {"1234.56", false},
        {"1.23", false},
        {"12,", false},
        {",5", false},
        {"1,2,3", false},
        {"-5,00", false},
        {"R$ 5,00", false},
        {"5 000,00", false},
        {".123", false},
        {"1234.567", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBrazilianAmount(c.text), c.amount) << c.text;
}

TEST(BatchText, MoneyCentsRoundTrip) {
    EXPECT_EQ(moneyCents("1.234,56"), 123456);
    // The whole part is zero, so the sign has to be kept apart from it: -7 / 100 is 0 and would
    // lose the minus.
    EXPECT_EQ(moneyCents("-0,07"), -7);
    // Stricter than isBrazilianAmount: one decimal digit is not enough here.
    EXPECT_EQ(moneyCents("12,5"), std::nullopt);
    EXPECT_EQ(moneyText(123456789), "1.234.567,89");
    EXPECT_EQ(moneyText(-7), "-0,07");
    EXPECT_EQ(moneyText(100000), "1.000,00");
}

TEST(BatchText, HeadingsMatchWithoutCaseAccentsOrBlanks) {
    EXPECT_EQ(foldedForMatching("  PLANO   VERÃO "), "plano verao");
    EXPECT_EQ(foldedForMatching("Agência"), "agencia");
    EXPECT_EQ(foldedForMatching("Plano Verão"), foldedForMatching("plano verao"));
    EXPECT_NE(foldedForMatching("Plano Bresser"), foldedForMatching("Plano Verão"));
}

TEST(BatchText, FileStemsAreSafeOnEverySystem) {
    // The number is padded to five digits but never cut. It also keeps CON from being a bare
    // Windows device name, and stands alone when nothing of the name survives.
    const struct {
        long long line;
        const char* name;
        const char* stem;
    } cases[] = {
        {2, "Maria da Silva", "00002_Maria_da_Silva"},
        {3, "João D'Ávila", "00003_Joao_DAvila"},
        {4, "CON", "00004_CON"},
        {5, "../../etc/passwd", "00005_etc_passwd"},
        {6, "a:b*c?d<e>f|g\"h\\i", "00006_a_b_c_d_e_f_g_h_i"},
        {7, "???", "00007"},
        {123456, "Zé", "123456_Ze"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saverFileStem(c.line, c.name), c.stem) << c.name;
    // The name part stops at 60 characters, giving 66 with "00008_".
    EXPECT_EQ(saverFileStem(8, std::string(200, 'x')).size(), std::string("00008_").size() + 60);
}

TEST(BatchText, SeparatorFromTheHeading) {
    EXPECT_EQ(detectSeparator("nome;dia;Plano Bresser"), ';');
    EXPECT_EQ(detectSeparator("nome,dia,Plano Bresser"), ',');
    // The semicolon inside quotes must not count as a separator.
    EXPECT_EQ(detectSeparator("\"nome;x\",dia,Plano Bresser"), ',');
    EXPECT_EQ(detectSeparator("nome"), ';');
}

TEST(BatchText, EncodingFromTheBytes) {
    // A lone E3 byte before "o" is not valid UTF-8, which marks the sheet as Windows-1252. The
    // heading, blank lines and ";;" are not counted, and a line break inside quotes does not start
    // a new record.
    const struct {
        std::string bytes;
        SheetEncoding encoding;
        long long dataRecords;
    } cases[] = {
        {"nome;dia\nJo\xC3\xA3o;1\n", SheetEncoding::Utf8, 1},
        {"\xEF\xBB\xBFnome;dia\r\nJo\xC3\xA3o;1\r\n", SheetEncoding::Utf8, 1},
        {"nome;dia\nJo\xE3o;1\n;;\n\nAna;2", SheetEncoding::Windows1252, 2},
        {"nome;dia\n\"Ana\nMaria\";1\n", SheetEncoding::Utf8, 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        const SheetScan scan = scanSheet(in);
        EXPECT_EQ(scan.encoding, c.encoding) << c.bytes;
        EXPECT_EQ(scan.dataRecords, c.dataRecords) << c.bytes;
    }
}

TEST(BatchText, QuotedFieldsAndWindows1252Fields) {
    std::istringstream in("nome;obs\r\n\"Silva; Ana\";\"diz \"\"oi\"\"\nfim\"\r\n");
    CsvRecordReader reader(in, SheetEncoding::Utf8);
    std::string record;
    ASSERT_TRUE(reader.nextRecordText(record));
    // The second read replaces the heading with the data record, whose quoted line break keeps it
    // whole.
    ASSERT_TRUE(reader.nextRecordText(record));
    EXPECT_EQ(reader.fields(record, ';'),
              (std::vector<std::string>{"Silva; Ana", "diz \"oi\"\nfim"}));
    EXPECT_FALSE(reader.nextRecordText(record));

    std::istringstream legacy("Jo\xE3o,Ver\xE3o\n");
    CsvRecordReader cp1252(legacy, SheetEncoding::Windows1252);
    ASSERT_TRUE(cp1252.nextRecordText(record));
    EXPECT_EQ(cp1252.fields(record, ','), (std::vector<std::string>{"João", "Verão"}));
}

} // namespace
} // namespace quorvel::test
