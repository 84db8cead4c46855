// Sheet names as spreadsheets accept them: no forbidden characters, 31 characters at most,
// unique without regard to case.
#include "spreadsheet/sheet_name.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

TEST(SheetName, MadeValid) {
    const struct {
        const char* wanted;
        const char* name;
    } cases[] = {
        {"JUROS", "JUROS"},
        {"Tabela: Poupança Diária", "Tabela Poupança Diária"},
        {"a[b]c:d*e?f/g\\h", "abcdefgh"},
        {"  dois   espaços  ", "dois espaços"},
        {"'citado'", "citado"},
        {"", "Planilha"},
        {"[]:*?/\\", "Planilha"},
        // Cut at a blank when that keeps most of the name...
        {"DEMONSTRATIVO DAS DIFERENÇAS DEVIDAS", "DEMONSTRATIVO DAS DIFERENÇAS"},
        // ...in the middle of a word otherwise, never inside a character.
        {"Demonstrativodasdiferençasdevidasaté", "Demonstrativodasdiferençasdevid"},
        {"ÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚ", "ÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚÁ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uniqueSheetName(c.wanted, {}), c.name) << c.wanted;
}

TEST(SheetName, TakenNamesGetANumber) {
    const struct {
        const char* wanted;
        std::vector<std::string> taken;
        const char* name;
    } cases[] = {
        {"JUROS", {"JUROS"}, "JUROS (2)"},
        {"Juros", {"JUROS", "juros (2)"}, "Juros (3)"},
        {"Débito", {"DÉBITO"}, "Débito (2)"},
        {"Tabela 1", {"Tabela 2"}, "Tabela 1"},
        {"", {"Planilha"}, "Planilha (2)"},
        // The number still fits in the 31 characters.
        {"Dia de Aniversário da Conta 05 extra",
         {"Dia de Aniversário da Conta 05"},
         "Dia de Aniversário da Conta (2)"},
        {"abcdefghijabcdefghijabcdefghijXYZ",
         {"abcdefghijabcdefghijabcdefghijX"},
         "abcdefghijabcdefghijabcdefg (2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uniqueSheetName(c.wanted, c.taken), c.name) << c.wanted;
}

} // namespace
} // namespace quorvel::test
