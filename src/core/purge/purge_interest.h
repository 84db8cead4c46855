#pragma once
// Interest, amortization and fees of the "Poupança Diária" wizard: the amortization months,
// the procedural interest over STJuros, the monthly interest credited by the worksheet from
// Jmes, compound interest, and the grand total and fees printed by the reports.
#include "common/grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class PurgeWizard;

// Fills column 0 of `amortizacao` with every credit month of the calculation: from the month
// after the first plan (SPlanos row 1) to the final month (SPlanos last row). What the user
// typed in the other columns stays on its row number. Run when "Próximo" arrives on "Saldo".
void amortizarx(PurgeWizard& form);

// The amortization typed for a credit month: the first row of `amortizacao` whose month equals
// `monthKey` and whose value holds a digit. The worksheet subtracts it in the row after the one
// credited in that month; `amount` is already formatted "#,##0.00".
struct Amortization {
    std::string description;
    std::string amount;
};
std::optional<Amortization> amortizationForMonth(const Grid& amortizacao,
                                                 std::string_view monthKey);
// The amortization of one row of the grid (its amount formatted).
Amortization amortizationAt(const Grid& amortizacao, int row);

// The worksheet column of the amortization subtracted in a row.
constexpr int kWorksheetAmortizationColumn = 11;

// "Finalizar" shows the amortizations as deductions: every data row whose column 11 is neither
// "0" nor blank gets a minus sign in front of it.
void showAmortizationsAsDeductions(Grid& planilha);
// The month-by-month and federal-court wizards put it before every data row's text that is not
// exactly "0", a blank one included.
void showEveryAmortizationAsDeduction(Grid& planilha);

// Simple interest of a period: `valor` percent per whole month between the two dates, plus,
// with "Pró-rata", valor / 30 per remaining day. Text "#,##0.0000". Throws ConversionError for
// dates or a rate that do not convert.
std::string juros(const PurgeWizard& form, std::string_view valor, std::string_view datamenor,
                  std::string_view datamaior);

// Computes the procedural interest of STJuros (run when "Próximo" arrives on "Amortização"):
// a fourth column with each period's interest, empty rows dropped, and a closing "Total" row.
// Does nothing when the first row has no start date.
void aplicarJurosProcessuais(PurgeWizard& form);

// The same interest shown while the periods are typed, after each cell edit: each complete
// period's interest in the fourth column (with a trailing "%" when `percent`), the sum in a
// closing "Total" row, kept up to date. Rows stay where the user typed them, and a period that
// does not convert yet (a date being typed) counts for nothing instead of stopping the edit.
// Without a start date in the first row nothing is computed and a Total row shown earlier goes.
void followJurosProcessuais(PurgeWizard& form, bool percent);

// The quarterly crediting state of the monthly interest. The worksheet owns one and resets it
// at the start of every build; devolvejuro accumulates the rate of the months marked
// "Juros Trimestrais" and credits the sum every third month.
struct QuarterlyInterest {
    long double accumulated = 0;
    int monthCounter = 1;

    void reset() { *this = QuarterlyInterest{}; }
};

// The monthly interest in percent to credit in the month of `data` ("dd/mm/yyyy"), from the Jmes
// periods that contain it; a later matching period overrides an earlier one.
long double devolvejuro(const PurgeWizard& form, QuarterlyInterest& quarterly,
                        std::string_view data);

// Compound interest of `indicex` percent over `datax` periods on the amount `Totalz`.
struct CompoundInterest {
    std::string percent; // "#,##0.00"
    std::string amount;  // the interest amount, "#,##0.00"
};
CompoundInterest JuroCompostox(std::string_view Totalz, std::string_view indicex,
                               long double datax);

// The totals a report prints after the worksheet.
struct GrandTotal {
    // STJuros has a rate in its first row: the total is V + V x J / 100.
    bool withProceduralInterest = false;
    std::string V; // the worksheet total as the closing row shows it ("0" when it has no digit
                   // and procedural interest applies)
    std::string J; // STJuros "Total" (likewise)
    long double T = 0;
};
// `worksheetTotal` is the "Valor corrigido" of the worksheet's closing row as it stands.
GrandTotal grandTotal(const PurgeWizard& form, const std::string& worksheetTotal);

// Attorney's fees on the grand total, when "Aplicar honorários" is ticked.
struct Fees {
    bool asPercentage = false;
    long double fee = 0;
    long double finalAmount = 0; // total + fee
};
std::optional<Fees> fees(const PurgeWizard& form, long double T);

} // namespace quorvel
