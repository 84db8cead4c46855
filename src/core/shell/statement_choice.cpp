/*
 * Turns a calculation's statement choice into snapshot text and back. The writer and the reader
 * share the key names below, so a changed name makes values in existing files unreadable. A choice
 * equal to the default writes nothing, and a missing section reads back as that default, so both
 * directions agree. The two last functions take their answers from the workspace's current choice.
 */
#include "shell/statement_choice.h"

#include "shell/workspace.h"

namespace quorvel {

namespace {

constexpr const char* kInclude = "Incluir";
constexpr const char* kCreditor = "Exequente";
constexpr const char* kCreditorTaxId = "ExequenteCPFCNPJ";
constexpr const char* kDebtor = "Executado";
constexpr const char* kDebtorTaxId = "ExecutadoCPFCNPJ";
constexpr const char* kProcess = "Processo";

// Replaces character by character, so a CR LF pair becomes two blanks and the length stays the
// same.
std::string oneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

void key(std::string& text, const char* name, const std::string& value) {
    text += name;
    text += '=';
    text += oneLine(value);
    text += "\r\n";
}

} // namespace

std::string statementSectionText(const StatementChoice& choice) {
    // Statement off with a creditor named still differs from the default, so the section is
    // written with "Incluir=false" and the name survives.
    if (choice == StatementChoice{})
        return "";
    std::string text = std::string("[") + kStatementSection + "]\r\n";
    key(text, kInclude, choice.include ? "true" : "false");
    key(text, kCreditor, choice.parties.creditor);
    key(text, kCreditorTaxId, choice.parties.creditorTaxId);
    key(text, kDebtor, choice.parties.debtor);
    key(text, kDebtorTaxId, choice.parties.debtorTaxId);
    key(text, kProcess, choice.parties.processNumber);
    return text;
}

StatementChoice readStatementSection(const IniFile& file) {
    StatementChoice choice;
    if (!file.hasSection(kStatementSection))
        return choice;
    // Only the exact text "true" ticks the statement; "True" or "1" leaves it off.
    choice.include = file.readString(kStatementSection, kInclude) == "true";
    choice.parties.creditor = file.readString(kStatementSection, kCreditor);
    choice.parties.creditorTaxId = file.readString(kStatementSection, kCreditorTaxId);
    choice.parties.debtor = file.readString(kStatementSection, kDebtor);
    choice.parties.debtorTaxId = file.readString(kStatementSection, kDebtorTaxId);
    choice.parties.processNumber = file.readString(kStatementSection, kProcess);
    return choice;
}

bool debtStatementWanted(const Workspace& ws) {
    return ws.statementChoice.include;
}

StatementParties debtStatementParties(const Workspace& ws) {
    return ws.statementChoice.parties;
}

} // namespace quorvel
