#pragma once
// The itemised statement of the debt a creditor attaches when asking a court to enforce a
// judgment ("Demonstrativo do débito (art. 524 do CPC)"): who owes whom, which table corrected
// the debt and over which months, the plans' differences, the interest with its rates and
// periods, the amortizations, fees and costs, and a reconciliation of those components with the
// report's own total. Each calculator fills a DebtStatement from its finished state; nothing in
// it is typed by hand except the parties and the process number.
#include <string>
#include <vector>

namespace quorvel {

// The parties and the process, remembered per calculation. All optional.
struct StatementParties {
    std::string creditor;      // exequente
    std::string creditorTaxId; // CPF/CNPJ of the exequente
    std::string debtor;        // executado
    std::string debtorTaxId;   // CPF/CNPJ of the executado
    std::string processNumber; // número do processo

    bool operator==(const StatementParties&) const = default;
};

// The correction table as the catalogue knows it.
struct StatementTable {
    std::string name;       // as the calculator's window names it
    std::string origin;     // "publicada", "importada da série X", "fictícia", ...
    std::string firstMonth; // "mm/yyyy", the first month the calculation read
    std::string lastMonth;  // "mm/yyyy", the last
};

// One plan's purge: the index the saver was due, the index the bank credited, the difference.
// Texts as the report prints them ("26,06%").
struct StatementPlan {
    std::string plan;
    std::string indexDue;
    std::string indexCredited;
    std::string difference;
};

// A period of interest: rate as printed ("0,5% a.m."), dates "dd/mm/yyyy" (or "mm/yyyy"),
// and how it was counted ("simples", "composto", "trimestral", "mensal"...).
struct StatementInterestPeriod {
    std::string rate;
    std::string start;
    std::string end;
    std::string method;
};

struct StatementAmortization {
    std::string date;
    std::string description;
    std::string value;   // as printed
    std::string applied; // how it was applied ("deduzida do saldo corrigido em 05/1995")
};

// The components whose sum is the report's total. Amounts in cents are what the reconciliation
// adds; each calculator takes them from its own worksheet lines, never by re-computing a figure.
struct StatementReconciliation {
    long long principalCents = 0;
    long long correctionCents = 0;
    long long remuneratoryInterestCents = 0;
    long long moratoryInterestCents = 0;
    long long amortizationsCents = 0; // subtracted
    long long feesCents = 0;
    long long costsCents = 0;
    long long reportTotalCents = 0; // the total the report itself prints
    long long sum() const {
        return principalCents + correctionCents + remuneratoryInterestCents +
               moratoryInterestCents - amortizationsCents + feesCents + costsCents;
    }
    bool reconciles() const { return sum() == reportTotalCents; }
};

struct DebtStatement {
    StatementParties parties;
    StatementTable table;
    std::vector<StatementPlan> plans;
    std::vector<StatementInterestPeriod> remuneratoryInterest;
    std::vector<StatementInterestPeriod> moratoryInterest;
    std::vector<StatementAmortization> amortizations;
    std::string fees;  // rate or value and its base, as a sentence ("10,00% sobre 1.234,56")
    std::string costs; // likewise; empty when none
    StatementReconciliation reconciliation;
    // What a reader needs to follow the figures (the currency they are stated in, a line of the
    // report that does not add up), one sentence each, printed after the reconciliation.
    std::vector<std::string> notes;
};

} // namespace quorvel
