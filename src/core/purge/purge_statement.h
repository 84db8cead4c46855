#pragma once
// The debt statement of the index-table wizards (daily, month by month, federal court), built
// from the finished wizard and the figures its report printed.
//
// The worksheet carries one balance from month to month: the plans' missing amounts enter it,
// the amortizations leave it, each month's yield grows it, the monthly interest (Jmes) is added
// and a currency change divides it. The statement follows the same rows with the figures
// printed in them and keeps the balance in four components: the principal (the plans' amounts), the
// amortizations, the monthly interest (each row's "Juros + Valor" less its "Valor") and the
// correction, which is what each row's printed "Valor" adds to the other three. A currency
// change converts every component to the new currency, to the cent, so that all components are
// stated in the currency of the report's total.
#include "common/grid.h"
#include "report/debt_statement.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

class PurgePages;
class PurgeWizard;

// The figures after the worksheet as the report printed them.
struct PrintedTotals {
    std::string worksheetTotal;              // V: the closing row's "Valor"
    std::optional<std::string> withInterest; // V plus the procedural interest, when printed
    std::optional<std::string> fee;          // "Honorários", when printed
    std::string feeBasis;                    // how the fee was reached, as a sentence
    std::string reportTotal;                 // the last total line's figure
};

// Where the worksheet's columns are: planilha, or planilha2 with its columns from 2 on moved
// two places right.
struct WorksheetColumns {
    int period = 1;
    int value = 5;
    int valueWithInterest = 7;
    int amortizationText = 8;
    int amortization = 11;
    int base = 12;
    int creditCurrency = 3;

    static WorksheetColumns first() { return {}; }
    static WorksheetColumns second() { return {1, 7, 9, 10, 13, 14, 5}; }
};

struct PurgeStatementSources {
    const PurgeWizard& form;
    const Grid& worksheet;
    WorksheetColumns columns;
    const Grid& planTable;
    // The index table the worksheet read (for the currency changes) and its file name.
    const Grid& indice;
    std::string tableFile;
    std::string dataDirectory;
    // The correction's description: the table's name as the calculator shows it.
    std::string tableName;
    // "0,5% a.m. ..." when the yield carries the remuneratory interest; empty when not.
    bool yieldCarriesRemuneratoryInterest = true;
};

// One row per plan of SBase: the index due and credited from the plan table, the difference
// applied and the amount it left missing.
std::vector<StatementPlan> statementPlans(const PurgePages& form, const Grid& planTable);

// The note for a total line that adds the fee to the amount before it without the cents the
// report printed (the line is the sum of the unrounded figures); nothing when the printed
// figures add up.
std::optional<std::string> feeTotalNote(const std::string& before, const std::string& fee,
                                        const std::string& total);

DebtStatement purgeDebtStatement(const PurgeStatementSources& sources, const PrintedTotals& printed,
                                 const StatementParties& parties);

} // namespace quorvel
