#pragma once
// The columns of the plan table (planos.ini) and of the index override table (indice.ini), named
// once for every reader: the editors, plan selection, the worksheets and the reports.

namespace quorvel {

namespace plan_table {
constexpr int kName = 0;           // "Expurgo": the plan name, matched by exact text
constexpr int kMonth = 1;          // "Data": month key of the purged month
constexpr int kMissingPercent = 2; // "Diferença sobre o saldo anterior em %"
constexpr int kCurrencyChange = 3; // "Mudança de Moeda": divisor; no digit means 1
constexpr int kCurrency = 4;       // "Moeda": currency of the typed balance
constexpr int kOfficialIndex = 5;  // "Índice Oficial"
constexpr int kOfficialValue = 6;  // "Índice Oficial Valor"
constexpr int kClaimedIndex = 7;   // "Índice Requerido"
constexpr int kClaimedValue = 8;   // "Índice Requerido Valor"
constexpr int kNewCurrency = 9;    // "Moeda Mudança"
constexpr int kColumns = 10;
} // namespace plan_table

namespace override_table {
constexpr int kMonth = 0; // "Data": month key of a yield period
constexpr int kYield = 1; // "Expurgo": the yield to use instead
constexpr int kApply = 2; // "Aplicar ao índice": "Sim" or "Não"
constexpr int kColumns = 3;
} // namespace override_table

} // namespace quorvel
