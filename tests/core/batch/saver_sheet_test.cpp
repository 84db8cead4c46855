// The savers' spreadsheet as the batch reads it: columns found by their headings, each row
// either a saver or refused with its reasons, blank rows skipped with the row numbers kept.
#include "batch/saver_sheet.h"
#include "common/errors.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

// The order of the plan names is the order of Saver::balances: index 0 is Plano Bresser, index 1
// Plano Verão. The flag makes the "dia" column required; the last test of this file passes false.
const SheetLayout kLayout{{"Plano Bresser", "Plano Verão"}, true};

// Writes the bytes to a file and reads them back through SaverSheet, so encoding, separators and
// line ends take part in the test. A FileError from the sheet passes through to the caller, which
// the heading test relies on.
std::vector<SheetRow> readAll(const TempDir& dir, const std::string& bytes,
                              const SheetLayout& layout = kLayout) {
    dir.write("poupadores.csv", bytes);
    SaverSheet sheet(dir.path("poupadores.csv"), layout);
    std::vector<SheetRow> rows;
    // A refused row still arrives as a value; only an empty optional ends the loop.
    while (std::optional<SheetRow> row = sheet.next())
        rows.push_back(std::move(*row));
    return rows;
}

TEST(SaverSheet, ReadsSaversInAnyColumnOrderCaseAndAccents) {
    TempDir dir;
    // "PLANO VERAO" has to match the layout's "Plano Verão" without case or accent. The amounts
    // are quoted because their decimal comma is also this sheet's separator.
    const std::vector<SheetRow> rows =
        readAll(dir, "PLANO VERAO,Nome,Agência,DIA,cpf,Banco,Conta,plano bresser\r\n"
                     "\"12.000,00\",Maria,0001,10,52998224725,Banco X,123-4,\"5.000,00\"\r\n"
                     ",,,,,,,\r\n"
                     "\"1,5\",José,,7,,,,\r\n");
    ASSERT_EQ(rows.size(), 2u);
    const Saver& maria = rows[0].saver;
    EXPECT_FALSE(rows[0].refused()) << rows[0].reason();
    EXPECT_EQ(maria.line, 2);
    EXPECT_EQ(maria.name, "Maria");
    // The sheet holds bare digits; the CPF comes back punctuated.
    EXPECT_EQ(maria.cpf, "529.982.247-25");
    EXPECT_EQ(maria.bank, "Banco X");
    EXPECT_EQ(maria.agency, "0001");
    EXPECT_EQ(maria.account, "123-4");
    EXPECT_EQ(maria.day, "10");
    // Balances follow the layout, not the sheet: Plano Verão is the first column here, yet its
    // 12.000,00 comes second.
    EXPECT_EQ(maria.balances, (std::vector<std::string>{"5.000,00", "12.000,00"}));
    // The blank row keeps its number; an empty balance leaves the plan out.
    EXPECT_FALSE(rows[1].refused()) << rows[1].reason();
    EXPECT_EQ(rows[1].saver.line, 4);
    EXPECT_EQ(rows[1].saver.balances, (std::vector<std::string>{"", "1,5"}));
}

TEST(SaverSheet, Windows1252SheetWithSemicolons) {
    TempDir dir;
    // \xE3 is "ã" in Windows-1252. With semicolons as separators the amount needs no quotes.
    const std::vector<SheetRow> rows =
        readAll(dir, "nome;dia;Plano Ver\xE3o\nJo\xE3o;5;1.234,56\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].saver.name, "João");
    // Plano Bresser has no column here but keeps its place, so Plano Verão stays at index 1.
    EXPECT_EQ(rows[0].saver.balances[1], "1.234,56");
    EXPECT_FALSE(rows[0].refused()) << rows[0].reason();
}

TEST(SaverSheet, RefusedRowsSayWhy) {
    const struct {
        const char* row;
        const char* reason;
    } cases[] = {
        {"Ana;;0;100,00;;", "dia de aniversário \"0\" inválido (de 1 a 31)"},
        {"Ana;;32;100,00;;", "dia de aniversário \"32\" inválido (de 1 a 31)"},
        {"Ana;;5a;100,00;;", "dia de aniversário \"5a\" inválido (de 1 a 31)"},
        {"Ana;;;100,00;;", "falta o dia de aniversário"},
        {"Ana;;5;100.00;;", "saldo do Plano Bresser ilegível: \"100.00\" (escreva como 12.345,67)"},
        {"Ana;;5;;;", "nenhum saldo informado"},
        {"Ana;529.982.247-24;5;100,00;;", "CPF 529.982.247-24 inválido (dígitos verificadores)"},
        {";;5;100,00;;", "falta o nome"},
        {"Ana;;5;100,00;;x",
         "coluna desconhecida \"Observação\" (não é nome, cpf, banco, agencia, conta, dia nem "
         "um plano marcado no modelo)"},
        {"Ana;;5;100,00;;;sobra", "valor além da última coluna: \"sobra\""},
        {"Ana;;40;abc;;", "dia de aniversário \"40\" inválido (de 1 a 31); saldo do Plano "
                          "Bresser ilegível: \"abc\" (escreva como 12.345,67)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::vector<SheetRow> rows = readAll(
            dir, std::string("nome;cpf;dia;Plano Bresser;Plano Verão;Observação\n") + c.row + "\n");
        ASSERT_EQ(rows.size(), 1u) << c.row;
        // The whole text is compared, so an extra reason fails too. Several reasons are joined by
        // "; " as in the last case, where day 40 comes before the balance "abc".
        EXPECT_EQ(rows[0].reason(), c.reason) << c.row;
    }
    // An unknown column with nothing in it refuses no row.
    TempDir dir;
    EXPECT_FALSE(readAll(dir, "nome;dia;Plano Bresser;Observação\nAna;5;100,00;\n")[0].refused());
}

TEST(SaverSheet, HeadingsThatCannotBeUsedRefuseTheSheet) {
    const struct {
        const char* heading;
        const char* part;
    } cases[] = {
        {"cpf;dia;Plano Bresser", "falta a coluna \"nome\""},
        {"nome;Plano Bresser", "falta a coluna \"dia\""},
        {"nome;dia;Plano Collor II", "nenhuma coluna traz o saldo de um plano marcado"},
        {"nome;dia;Plano Bresser;NOME", "a coluna \"NOME\" aparece mais de uma vez"},
        {"nome;dia;Plano Bresser;plano bresser", "aparece mais de uma vez"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        try {
            readAll(dir, std::string(c.heading) + "\nAna;5;1,00\n");
            ADD_FAILURE() << c.heading << " was accepted";
        } catch (const FileError& e) {
            // The table holds only a fragment of each message, hence a search and not an equality.
            EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
        }
    }
    // Without a day in the model's calculator the column is not needed.
    TempDir dir;
    EXPECT_EQ(readAll(dir, "nome;Plano Bresser\nAna;1,00\n", {{"Plano Bresser"}, false}).size(),
              1u);
}

} // namespace
} // namespace quorvel::test
