#pragma once
// The page rules the index-table purge wizards share: the captions of their grids, the
// normalisations that run when a grid is left, the edit masks chosen by a column's caption, the
// balance page's defaults and rows, the base amounts of the "Diferença" page and the header and
// footer files of "Gravar". Each wizard calls these from its own handlers.
#include "common/controls.h"
#include "common/conventions.h"
#include "common/grid.h"
#include "shell/user_interface.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace quorvel {

// Writes the captions into row 0 from column 0 on.
void setCaptions(Grid& grid, std::initializer_list<const char*> captions);

// Empties every cell of the data rows (row 0 stays).
void emptyDataRows(Grid& grid);

// --- Exit normalisations ---------------------------------------------------------------------
// SPlanos: column 1 through validadataMA when it holds a digit, else emptied.
void normalisePlanMonths(Grid& SPlanos);
// SSaldo: "Dia base" capped at 28 and written without a leading zero below 10; "Saldo"
// reformatted "#,##0.00". A day above 28 is not changed silently: `ui` is told which plan's
// day became 28 (one message for all of them).
void normaliseBalances(Grid& SSaldo, UserInterface& ui);
// The message naming a day above 28 that became 28 (the plan of column 0, the day typed).
std::string dayCappedMessage(const std::string& plan, const std::string& day);
// SBase: columns 1 and 3 through validadataMA when they hold a digit.
void normaliseBaseMonths(Grid& SBase);
// STJuros, Jmes: columns 0 and 1 through validadata when they hold a digit.
void normaliseDates(Grid& grid);
// After a cell of the row is edited: a date cell still holding the empty mask is emptied.
void emptyUntypedDates(Grid& grid, int row);

// --- Edit masks ------------------------------------------------------------------------------
inline constexpr const char* kDayMask = "!00;1";
// The mask of the first caption pair matching row 0 of the column; empty for free text.
std::string maskByCaption(const Grid& grid, int col,
                          std::initializer_list<std::pair<const char*, const char*>> masks);

// --- "Saldo" and "Diferença" pages -----------------------------------------------------------
// "Dia base" without a digit becomes "1", "Saldo" without a digit "0,00".
void fillSaldoDefaults(Grid& SSaldo);
// One SSaldo row per chosen plan (when SPlanos has more than its final-date row) with the plan's
// name and month; the "Moeda" column is left as it is.
void copyPlanRows(const Grid& SPlanos, Grid& SSaldo);
// One SSaldo row per chosen plan (when SPlanos has more than its final-date row) with the plan's
// name and month, and the "Moeda" of the first plan-table row of that name.
void fillSaldoRows(const Grid& SPlanos, const Grid& planTable, Grid& SSaldo);
// SBase "Valor" := "Saldo" x "Diferença %" / 100 / the plan's "Mudança de Moeda" (the last
// plan-table row of that name; 1 without a digit). Throws ConversionError.
void computeBaseAmounts(Grid& SSaldo, Grid& SBase, const Grid& planTable);

// --- "Gravar" --------------------------------------------------------------------------------
// Memo1 to cabecalho.dat and Memo2 to rodape.dat in the folder. Throws FileError.
void writeHeaderAndFooter(const std::string& dataDirectory, const Memo& header, const Memo& footer);

} // namespace quorvel
