#pragma once
// The text, number and date routines every window uses. Amounts, rates and dates live as
// text ("1.234,56", "31/12/1999", "12/1999"); these routines convert between text and numbers
// with the fixed Brazilian settings: decimal ",", thousands ".", dates "dd/mm/yyyy".
#include <string>
#include <string_view>

namespace quorvel {

// True when the text holds at least one digit anywhere ("1,5" and "x9" are true).
bool checkinteiro(std::string_view texto);

// Amount text to number, the shared utility window's variant: keeps ",", "-" and digits, keeps
// at most 8 characters after the first comma and drops further commas among them unless one
// follows the first comma directly; "" or no digit gives 0. Throws ConversionError for what is
// still not a number ("1-2", "1,,5").
long double RemovePontoLimited(std::string_view texto);

// Amount text to number, the computation windows' variant: keeps ",", "-" and digits with no
// limit on decimals and no comma removal; no digit gives 0; "1,,5" throws ConversionError.
long double RemovePontoPlain(std::string_view texto);

// Keeps only "/" and the digits.
std::string RemoveChar(std::string_view texto);

// Normalises a typed date to "dd/mm/yyyy"; empty when unusable. Throws ConversionError when
// the day, month or year places hold something that is not an integer.
std::string validadata(std::string_view data);
std::string validadata2(std::string_view data);
// Normalises a typed month to "mm/yyyy"; empty when unusable.
std::string validadataMA(std::string_view data);

bool Bissexto(int ano);
bool AnoBiSexto(int ano);
// Days of month 1..12 of the year; throws std::out_of_range for another month.
int DiasPorMes(int ano, int mes);

// Whole years, remaining whole months and remaining days from DataInicial to DataFinal
// (day serials); all 0 when DataFinal is not later. Years and months are counted by stepping
// DataFinal back with incMonth, so a day clamped on the way stays clamped (29/02/2004 from
// 01/03/2003 gives 0, 11, 27). The days are rounded to the nearest whole day.
void EntreDatas(double DataFinal, double DataInicial, int& Anos, int& Meses, int& Dias);

// Cuts after Dec+1 decimals (towards zero), then rounds to Dec decimals with ties to even:
// 2,3451 -> 2,34; 2,3551 -> 2,36; 0,375 -> 0,38.
double Arredondar(double Valor, int Dec);

// base ** expoente via exp(ln(base) * expoente) in extended precision, returned as a double.
// Throws ConversionError (invalid floating-point operation) when base <= 0.
double Pot(long double base, long double expoente);

// Formats with a pattern ("#,##0.00", "0.0000", "00", "#,##0.00##############", ...): "0" a
// mandatory digit, "#" an optional one, "," before the point groups thousands with ".", "."
// places the decimal ","; other characters are copied before or after the number. The value is
// taken to 18 significant digits (ties to even), then rounded half away from zero at the
// pattern's last decimal. A value that rounds to zero has no minus; NaN and infinities print
// as "NAN", "INF" and "-INF".
std::string formatFloat(std::string_view pattern, long double valor);
std::string formatfloatx(std::string_view s, long double valorformat);

// The amount pattern of every money cell and field.
inline constexpr const char* kMoney = "#,##0.00";

// Edit masks of month and date cells, and the text of a date cell nobody typed.
inline constexpr const char* kMonthMask = "!99/0000;1";
inline constexpr const char* kDateMask = "!99/99/0000;1";
inline constexpr const char* kEmptyDateMask = "  /  /    ";

// Run-time conversions with the fixed settings, throwing ConversionError with the standard
// texts ("'x' não é um valor inteiro válido", "'x' não é um valor numérico válido").
// Integers: leading blanks, an optional sign, then only digits, within 32 bits. Floats: blanks
// around an optional sign, digits with "," as the decimal separator and an optional exponent;
// no thousands separators.
int strToInt(std::string_view texto);
long double strToFloat(std::string_view texto);

} // namespace quorvel
