#pragma once
// What the purge reports share: the columns of SSaldo and SBase they read, and how they write
// amounts and rates and read the numbers typed in the grids.
#include "common/conventions.h"

#include <string>

namespace quorvel::purge_report {

// SSaldo: "Expurgo", "Data", "Moeda", "Dia base", "Saldo".
inline constexpr int kSaldoExpurgo = 0;
inline constexpr int kSaldoMes = 1;
inline constexpr int kSaldoMoeda = 2;
inline constexpr int kSaldoDiaBase = 3;
inline constexpr int kSaldo = 4;
// SBase: the balance's month, the difference in percent, the month and the amount missing.
inline constexpr int kBaseMesSaldo = 1;
inline constexpr int kBaseDiferenca = 2;
inline constexpr int kBaseMes = 3;
inline constexpr int kBaseValor = 4;

inline constexpr const char* kRate = "#,##0.0000";

inline std::string money(long double value) {
    return formatfloatx(kMoney, value);
}
inline std::string rate(long double value) {
    return formatfloatx(kRate, value);
}
inline long double number(const std::string& text) {
    return RemovePontoPlain(text);
}

} // namespace quorvel::purge_report
