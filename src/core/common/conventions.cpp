#include "common/conventions.h"

#include "common/dates.h"
#include "common/errors.h"
#include "common/per_thread.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool hasDigit(std::string_view texto) {
    for (char c : texto)
        if (isDigit(c))
            return true;
    return false;
}

bool isAmountChar(char c) {
    return c == ',' || c == '-' || isDigit(c);
}

[[noreturn]] void throwNotFloat(std::string_view texto) {
    throw ConversionError("'" + std::string(texto) + "' não é um valor numérico válido");
}

[[noreturn]] void throwNotInteger(std::string_view texto) {
    throw ConversionError("'" + std::string(texto) + "' não é um valor inteiro válido");
}

// Every power of ten up to 10^27 is exact in a 64-bit mantissa (5^27 < 2^64).
constexpr int kExactPowers = 27;

long double exactPowerOfTen(int k) {
    static const auto table = [] {
        struct Table {
            long double p[kExactPowers + 1];
        } t{};
        t.p[0] = 1.0L;
        for (int i = 1; i <= kExactPowers; ++i)
            t.p[i] = t.p[i - 1] * 10.0L;
        return t;
    }();
    return table.p[k];
}

// An unevaluated sum hi + lo of two long doubles: twice the mantissa, for the powers of ten
// that no long double holds exactly.
struct DoubleExtended {
    long double hi, lo;
};

// a * b exactly, as hi + lo (Dekker's product; 2^32 + 1 splits a 64-bit mantissa in halves).
DoubleExtended exactProduct(long double a, long double b) {
    constexpr long double kSplit = 4294967297.0L;
    const long double p = a * b;
    const long double ta = kSplit * a, tb = kSplit * b;
    const long double ah = ta - (ta - a), al = a - ah;
    const long double bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleExtended multiply(DoubleExtended a, DoubleExtended b) {
    DoubleExtended p = exactProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    const long double sum = p.hi + p.lo;
    return {sum, p.lo - (sum - p.hi)};
}

// 10^n (n >= 0, up to about 2500) to twice the precision, by repeated squaring; its hi part is
// 10^n correctly rounded (or within a hair of it). The same on every platform, unlike the
// library's pow, which on MinGW loses some of the last digits for large exponents.
DoubleExtended powerOfTen(int n) {
    DoubleExtended result{1.0L, 0.0L}, base{10.0L, 0.0L};
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result = multiply(result, base);
        if (n > 1)
            base = multiply(base, base);
    }
    return result;
}

// 10^k, k of either sign, correctly rounded but for a hair.
long double tenTo(int k) {
    const DoubleExtended p = powerOfTen(k < 0 ? -k : k);
    if (k >= 0)
        return p.hi;
    // 1 / (hi + lo): the quotient of hi, then one correction step with the exact remainder.
    const long double q = 1.0L / p.hi;
    const DoubleExtended qh = exactProduct(q, p.hi);
    const long double remainder = ((1.0L - qh.hi) - qh.lo) - q * p.lo;
    return q + remainder / p.hi;
}

// value * 10^k with one rounding while the power is exact, as the extended-precision
// multiplication does. Further out (values beyond 1e-10..1e45) the power is within a hair of
// an ulp, and it is applied in two halves so that neither overflows for the extreme exponents.
long double scaleByPowerOfTen(long double value, int k) {
    if (k >= 0 && k <= kExactPowers)
        return value * exactPowerOfTen(k);
    if (k < 0 && k >= -kExactPowers)
        return value / exactPowerOfTen(-k);
    const int half = k / 2;
    return value * tenTo(half) * tenTo(k - half);
}

// ---- pattern formatting -------------------------------------------------------------------

struct Pattern {
    std::string prefix;
    std::string suffix;
    int mandatoryIntegerDigits = 0; // placeholders from the first '0' up to the point
    int decimals = 0;               // placeholders after the point: the rounding place
    int mandatoryDecimals = 0;      // up to the last '0' after the point
    bool grouping = false;
};

Pattern parsePattern(std::string_view s) {
    Pattern p;
    bool seenPlaceholder = false;
    bool seenPoint = false;
    bool seenZeroBeforePoint = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '0' || c == '#') {
            seenPlaceholder = true;
            if (seenPoint) {
                ++p.decimals;
                if (c == '0')
                    p.mandatoryDecimals = p.decimals;
            } else if (c == '0' || seenZeroBeforePoint) {
                seenZeroBeforePoint = true;
                ++p.mandatoryIntegerDigits;
            }
        } else if (c == '.') {
            seenPlaceholder = true;
            seenPoint = true;
        } else if (c == ',') {
            if (!seenPoint)
                p.grouping = true;
        } else {
            std::string literal;
            if (c == '\'' || c == '"') {
                const std::size_t close = s.find(c, i + 1);
                const std::size_t end = close == std::string_view::npos ? s.size() : close;
                literal = std::string(s.substr(i + 1, end - i - 1));
                i = end;
            } else {
                literal = std::string(1, c);
            }
            (seenPlaceholder ? p.suffix : p.prefix) += literal;
        }
    }
    return p;
}

// A report formats thousands of values with a handful of patterns: each is parsed once.
const Pattern& cachedPattern(std::string_view s) {
    struct PatternCache;
    auto& cache = perThreadObject<PatternCache, std::vector<std::pair<std::string, Pattern>>>();
    for (const auto& [text, pattern] : cache)
        if (text == s)
            return pattern;
    if (cache.size() >= 64)
        cache.clear();
    cache.emplace_back(std::string(s), parsePattern(s));
    return cache.back().second;
}

// The magnitude as an 18-digit integer `digits` (10^17 <= digits < 10^18) and the number of
// those digits that stand before the decimal point (may be negative or above 18). The scaling
// and the rounding to an integer happen in extended precision; rint rounds ties to even in the
// default rounding mode, which nothing in the program changes.
struct EighteenDigits {
    std::uint64_t digits = 0;
    int integerDigits = 0;
};

EighteenDigits toEighteenDigits(long double magnitude) {
    constexpr long double kLow = 1e17L;
    constexpr long double kHigh = 1e18L;
    // The binary exponent gives the decimal one within one: magnitude < 2^e <= 10^(e*log10(2)).
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    int k = 17 - static_cast<int>(std::floor(binaryExponent * 0.30102999566398120));
    long double scaled = std::rint(scaleByPowerOfTen(magnitude, k));
    // The estimate may be one off, and rounding may carry into a 19th digit.
    for (int attempt = 0; attempt < 3 && (scaled < kLow || scaled >= kHigh); ++attempt) {
        k += scaled < kLow ? 1 : -1;
        scaled = std::rint(scaleByPowerOfTen(magnitude, k));
    }
    return {static_cast<std::uint64_t>(scaled), 18 - k};
}

// 10^n for 0 <= n <= 19, the powers an unsigned 64-bit integer holds.
std::uint64_t integerPowerOfTen(int n) {
    std::uint64_t power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// Decimal digits of the magnitude rounded half away from zero at `decimals` places, returned
// as one string of at least decimals + 1 digits (integer part then exactly `decimals` digits).
// The rounding looks at the magnitude's 18 significant digits: the digit after the last kept
// decides, as it would on the written-out digits.
std::string roundedDigits(long double magnitude, int decimals) {
    const std::size_t minimum = static_cast<std::size_t>(decimals) + 1;
    if (magnitude == 0.0L)
        return std::string(minimum, '0');
    const EighteenDigits e = toEighteenDigits(magnitude);
    constexpr int kCount = 18;
    const long keep = static_cast<long>(e.integerDigits) + decimals;
    char all[24];
    std::string kept;
    if (keep >= kCount) {
        const char* end = std::to_chars(all, all + sizeof all, e.digits).ptr;
        kept.reserve(static_cast<std::size_t>(keep) + 1);
        kept.assign(all, static_cast<std::size_t>(end - all));
        kept.append(static_cast<std::size_t>(keep - kCount), '0');
    } else if (keep >= 0) {
        // Only the digits kept are written: the value cut after them, plus one when the next
        // digit is 5 or more (a carry lengthens it, as "999" becomes "1000").
        const std::uint64_t next =
            e.digits / integerPowerOfTen(kCount - 1 - static_cast<int>(keep));
        std::uint64_t value = next / 10;
        if (next % 10 >= 5)
            ++value;
        if (value > 0) {
            const char* end = std::to_chars(all, all + sizeof all, value).ptr;
            kept.assign(all, static_cast<std::size_t>(end - all));
        }
    }
    if (kept.size() < minimum)
        kept.insert(0, minimum - kept.size(), '0');
    return kept;
}

// A decimal text as read by parseFloat: its sign and its digit runs, as views into the text.
struct DecimalText {
    bool negative = false;
    std::string_view integer;  // digits before the comma
    bool point = false;        // a comma was written (it may have no digits after it)
    std::string_view fraction; // digits after the comma
    bool exponent = false;
    std::string_view exponentSign; // "", "+" or "-"
    std::string_view exponentDigits;

    // The same number in the C library's notation ("-", digits, "." and digits, "e" and
    // exponent), for its reader.
    std::string ascii() const {
        std::string text = negative ? "-" : "";
        text.append(integer);
        if (point)
            text.append(".").append(fraction);
        if (exponent)
            text.append("e").append(exponentSign).append(exponentDigits);
        return text;
    }
};

// The first 19 significant digits of a decimal as an integer and the power of ten of the last
// of them; `fits` is false when a digit after those is not zero.
struct SignificantDigits {
    std::uint64_t mantissa = 0;
    int count = 0;
    int exponent = 0;
    bool fits = true;

    void add(std::string_view digits, bool afterPoint) {
        for (const char c : digits) {
            const int digit = c - '0';
            if (count == 0 && digit == 0) {
                if (afterPoint)
                    --exponent;
            } else if (count < 19) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit);
                ++count;
                if (afterPoint)
                    --exponent;
            } else if (digit != 0) {
                fits = false;
            } else if (!afterPoint) {
                ++exponent; // a trailing zero of the integer part
            }
        }
    }
};

// The nearest long double to the decimal. With at most 19 significant digits and a power of ten
// that is exact, the value is one multiplication or division of two exact numbers, so rounded
// once, as a correctly rounding reader rounds it. Other texts go to the library's reader.
// (MinGW's std::from_chars reads a long double with a double's 53 bits only, so every amount
// would differ from Linux's in its last bits; its strtold is exact but follows the C locale.)
// The value of at most 19 significant digits times an exact power of ten: one rounding, as a
// correctly rounding reader gives. False when the digits or the power are beyond that.
bool exactValue(const SignificantDigits& digits, int exponent, bool negative, long double& out) {
    if (!digits.fits)
        return false;
    if (digits.mantissa == 0) {
        out = negative ? -0.0L : 0.0L;
        return true;
    }
    if (exponent < -kExactPowers || exponent > kExactPowers)
        return false;
    const long double value =
        scaleByPowerOfTen(static_cast<long double>(digits.mantissa), exponent);
    out = negative ? -value : value;
    return true;
}

bool decimalToLongDouble(const DecimalText& decimal, long double& out) {
    SignificantDigits digits;
    digits.add(decimal.integer, false);
    digits.add(decimal.fraction, true);
    int exponent = digits.exponent;
    bool exponentRead = true;
    if (decimal.exponent) {
        std::string_view written = decimal.exponentDigits;
        while (written.size() > 1 && written[0] == '0')
            written.remove_prefix(1);
        if (written.size() > 4) {
            exponentRead = false;
        } else {
            int value = 0;
            for (char c : written)
                value = value * 10 + (c - '0');
            exponent += decimal.exponentSign == "-" ? -value : value;
        }
    }
    if (exponentRead && exactValue(digits, exponent, decimal.negative, out))
        return true;
    const std::string ascii = decimal.ascii();
#ifdef _WIN32
    // The C run-time reads the locale's decimal point.
    std::string local = ascii;
    if (const std::size_t point = local.find('.'); point != std::string::npos)
        local.replace(point, 1, std::localeconv()->decimal_point);
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(local.c_str(), &end);
    if (errno == ERANGE || end != local.c_str() + local.size())
        return false;
    out = value;
    return true;
#else
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), out);
    return result.ec == std::errc() && result.ptr == ascii.data() + ascii.size();
#endif
}

// The run of digits of `texto` from `i` on; `i` is moved past it.
std::string_view digitRun(std::string_view texto, std::size_t& i) {
    const std::size_t from = i;
    while (i < texto.size() && isDigit(texto[i]))
        ++i;
    return texto.substr(from, i - from);
}

// A decimal text (optional sign, digits, optional "," and digits, optional exponent) parsed
// with the run-time's rules: blanks around it are skipped, nothing else may follow. The text is
// read where it lies: amounts are read by the thousand.
bool parseFloat(std::string_view texto, long double& out) {
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ')
        ++i;
    DecimalText decimal;
    if (i < n && (texto[i] == '-' || texto[i] == '+'))
        decimal.negative = texto[i++] == '-';
    decimal.integer = digitRun(texto, i);
    if (i < n && texto[i] == ',') {
        decimal.point = true;
        ++i;
        decimal.fraction = digitRun(texto, i);
    }
    if (decimal.integer.empty() && decimal.fraction.empty())
        return false;
    if (i < n && (texto[i] == 'E' || texto[i] == 'e')) {
        decimal.exponent = true;
        ++i;
        if (i < n && (texto[i] == '-' || texto[i] == '+'))
            decimal.exponentSign = texto.substr(i++, 1);
        decimal.exponentDigits = digitRun(texto, i);
        if (decimal.exponentDigits.empty())
            return false;
    }
    while (i < n && texto[i] == ' ')
        ++i;
    if (i != n)
        return false;
    return decimalToLongDouble(decimal, out);
}

} // namespace

bool checkinteiro(std::string_view texto) {
    return hasDigit(texto);
}

long double RemovePontoLimited(std::string_view texto) {
    constexpr int kMaxAfterComma = 8;
    std::string kept;
    bool afterComma = false;
    int counted = 0;
    for (char c : texto) {
        if (!isAmountChar(c))
            continue;
        if (!afterComma) {
            kept += c;
            afterComma = c == ',';
            continue;
        }
        ++counted;
        // A comma right after the first one is kept, so "1,,5" still fails as a number.
        if (counted <= kMaxAfterComma && (c != ',' || counted == 1))
            kept += c;
    }
    return hasDigit(kept) ? strToFloat(kept) : 0.0L;
}

long double RemovePontoPlain(std::string_view texto) {
    // The amount is read where it lies, past the characters dropped (dots and the like). The
    // characters kept are gathered only for a text the quick reading leaves to strToFloat: a
    // minus after the first of them or a second comma, which it refuses, or more digits than
    // the quick reading takes.
    SignificantDigits digits;
    bool negative = false;
    bool point = false;
    bool digitSeen = false;
    bool wellFormed = true;
    std::size_t keptCount = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (isDigit(c)) {
            std::size_t end = i + 1;
            while (end < texto.size() && isDigit(texto[end]))
                ++end;
            digits.add(texto.substr(i, end - i), point);
            digitSeen = true;
            keptCount += end - i;
            i = end - 1;
        } else if (c == '-') {
            wellFormed = wellFormed && keptCount == 0;
            negative = true;
            ++keptCount;
        } else if (c == ',') {
            wellFormed = wellFormed && !point;
            point = true;
            ++keptCount;
        }
    }
    if (!digitSeen)
        return 0.0L;
    long double value = 0.0L;
    if (wellFormed && exactValue(digits, digits.exponent, negative, value))
        return value;
    std::string kept;
    for (char c : texto)
        if (isAmountChar(c))
            kept += c;
    return strToFloat(kept);
}

std::string RemoveChar(std::string_view texto) {
    std::string kept;
    for (char c : texto)
        if (c == '/' || isDigit(c))
            kept += c;
    return kept;
}

namespace {

// Copy(s, from, count) of the run-time: 1-based, clipped at the end of the text.
std::string_view copyText(std::string_view s, std::size_t from, std::size_t count) {
    return from - 1 >= s.size() ? std::string_view() : s.substr(from - 1, count);
}

void widenTwoDigitYear(std::string& s, std::size_t yearPos) {
    const int yy = strToInt(copyText(s, yearPos, 2));
    if (yy != 30)
        s.insert(yearPos - 1, yy > 30 ? "19" : "20");
}

} // namespace

std::string validadata(std::string_view data) {
    std::string s = RemoveChar(data);
    if (s.size() < 8)
        return {};
    if (strToInt(copyText(s, 1, 2)) == 0 || strToInt(copyText(s, 4, 2)) == 0)
        return {};
    if (strToInt(copyText(s, 7, 4)) == 0 && s.size() == 10)
        return {};

    if (s.size() == 8)
        widenTwoDigitYear(s, 7);
    if (strToInt(copyText(s, 1, 2)) > 31)
        s.replace(0, 2, "31");
    if (strToInt(copyText(s, 4, 2)) > 12)
        s.replace(3, 2, "12");
    const int month = strToInt(copyText(s, 4, 2));
    if (month == 2 && strToInt(copyText(s, 1, 2)) >= 29)
        s.replace(0, 2, Bissexto(strToInt(copyText(s, 7, 4))) ? "29" : "28");
    if ((month == 4 || month == 6 || month == 9 || month == 11) && strToInt(copyText(s, 1, 2)) > 30)
        s.replace(0, 2, "30");
    return s;
}

std::string validadata2(std::string_view data) {
    return validadata(data);
}

std::string validadataMA(std::string_view data) {
    std::string s = RemoveChar(data);
    if (s.size() < 5)
        return {};
    if (strToInt(copyText(s, 1, 2)) == 0)
        return {};
    if (strToInt(copyText(s, 4, 4)) == 0 && s.size() == 7)
        return {};
    if (s.size() == 5)
        widenTwoDigitYear(s, 4);
    if (strToInt(copyText(s, 1, 2)) > 12)
        s.replace(0, 2, "12");
    return s;
}

bool Bissexto(int ano) {
    return std::chrono::year(ano).is_leap();
}

bool AnoBiSexto(int ano) {
    return Bissexto(ano);
}

int DiasPorMes(int ano, int mes) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12)
        throw std::out_of_range("DiasPorMes: month " + std::to_string(mes));
    return kDays[mes - 1] + (mes == 2 && Bissexto(ano) ? 1 : 0);
}

namespace {

// Steps `data` back by `months` until it falls before `inicial`, then one step forward again;
// returns the whole steps that fit. A day clamped on the way (31/03 -> 29/02) stays clamped.
int stepsBack(double& data, double inicial, int months) {
    int k = 0;
    do {
        data = incMonth(data, -months);
        ++k;
    } while (!(data < inicial));
    data = incMonth(data, months);
    return k - 1;
}

} // namespace

void EntreDatas(double DataFinal, double DataInicial, int& Anos, int& Meses, int& Dias) {
    Anos = Meses = Dias = 0;
    if (!(DataFinal > DataInicial))
        return;
    Anos = stepsBack(DataFinal, DataInicial, 12);
    Meses = stepsBack(DataFinal, DataInicial, 1);
    Dias = static_cast<int>(std::rint(DataFinal - DataInicial));
}

double Arredondar(double Valor, int Dec) {
    // Exact powers of ten: a value lying exactly on the cut (0,375 at two decimals) must reach
    // the tie and round to even, which a power one unit low would turn into a cut below it.
    const long double cut = std::trunc(Valor * scaleByPowerOfTen(1.0L, Dec + 1));
    const long double rounded = std::rint(cut / 10.0L);
    return static_cast<double>(rounded / scaleByPowerOfTen(1.0L, Dec));
}

double Pot(long double base, long double expoente) {
    if (!(base > 0.0L))
        throw ConversionError("Operação de ponto flutuante inválida");
    return static_cast<double>(std::exp(std::log(base) * expoente));
}

std::string formatFloat(std::string_view pattern, long double valor) {
    if (std::isnan(valor))
        return "NAN";
    if (std::isinf(valor))
        return valor < 0 ? "-INF" : "INF";

    const Pattern& p = cachedPattern(pattern);
    const std::string digits = roundedDigits(std::fabs(valor), p.decimals);
    const std::size_t split = digits.size() - static_cast<std::size_t>(p.decimals);

    // The integer digits without their leading zeros, padded back to the mandatory count.
    std::size_t integerStart = 0;
    while (integerStart < split && digits[integerStart] == '0')
        ++integerStart;
    const std::size_t integerDigits = split - integerStart;
    const auto mandatory = static_cast<std::size_t>(std::max(p.mandatoryIntegerDigits, 0));
    const std::size_t padding = integerDigits < mandatory ? mandatory - integerDigits : 0;
    const std::size_t integerLength = padding + integerDigits;

    std::size_t fractionEnd = digits.size();
    const std::size_t fractionMinimum = split + static_cast<std::size_t>(p.mandatoryDecimals);
    while (fractionEnd > fractionMinimum && digits[fractionEnd - 1] == '0')
        --fractionEnd;
    // A value that rounds to zero prints without a minus: "-0,00" would read as a debt of nothing.
    const bool negative = valor < 0 && digits.find_first_not_of('0') != std::string::npos;

    const std::size_t separators = p.grouping && integerLength > 0 ? (integerLength - 1) / 3 : 0;
    std::string out;
    out.reserve(p.prefix.size() + integerLength + separators + (fractionEnd - split) +
                p.suffix.size() + 2);
    if (negative)
        out += '-';
    out += p.prefix;
    // The integer digits are written in place, a '.' before each group of three from the right.
    std::size_t at = out.size();
    out.resize(at + integerLength + separators);
    for (std::size_t i = 0; i < integerLength; ++i) {
        if (p.grouping && i > 0 && (integerLength - i) % 3 == 0)
            out[at++] = '.';
        out[at++] = i < padding ? '0' : digits[integerStart + i - padding];
    }
    if (fractionEnd > split) {
        out += ',';
        out.append(digits, split, fractionEnd - split);
    }
    out += p.suffix;
    return out;
}

std::string formatfloatx(std::string_view s, long double valorformat) {
    return formatFloat(s, valorformat);
}

int strToInt(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    bool negative = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
        negative = texto[i++] == '-';
    if (i == texto.size())
        throwNotInteger(texto);
    long long value = 0;
    for (; i < texto.size(); ++i) {
        if (!isDigit(texto[i]))
            throwNotInteger(texto);
        value = value * 10 + (texto[i] - '0');
        if (value > 2147483648LL)
            throwNotInteger(texto);
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        throwNotInteger(texto);
    return static_cast<int>(value);
}

long double strToFloat(std::string_view texto) {
    long double value = 0.0L;
    if (!parseFloat(texto, value))
        throwNotFloat(texto);
    return value;
}

} // namespace quorvel
