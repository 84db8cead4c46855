#pragma once
// Whether a calculation's report ends with the debt statement, and the parties it names: kept per
// calculation in the snapshot (".exp30") as a section of its own, "[Demonstrativo]", after the
// windows' sections. Readers that know only the windows skip a section they do not know, and a
// snapshot's completeness check asks only for the windows' sections, so files carrying it stay
// readable by them. A calculation that does not ask for the statement and names no party writes
// no section, so its snapshot is the one it always was; a file without the section re-runs with
// the statement off.
#include "common/ini.h"
#include "report/debt_statement.h"

#include <string>

namespace quorvel {

class Workspace;

struct StatementChoice {
    // "Incluir demonstrativo".
    bool include = false;
    StatementParties parties;

    bool operator==(const StatementChoice&) const = default;
    // The choice of a calculation the user starts afresh: the statement ticked, no party named.
    static StatementChoice forNewCalculation() { return {true, {}}; }
};

inline constexpr const char* kStatementSection = "Demonstrativo";

// The section's text ("[Demonstrativo]" and its keys, CR LF after each line); empty for the
// choice that writes nothing (statement off, no party). Line breaks in a field become blanks, so
// no typed text can open a section or a key of its own.
std::string statementSectionText(const StatementChoice& choice);
// The choice a snapshot carries; off with no party when it has no such section.
StatementChoice readStatementSection(const IniFile& file);

// What the calculators ask at "Finalizar".
bool debtStatementWanted(const Workspace& ws);
StatementParties debtStatementParties(const Workspace& ws);

} // namespace quorvel
