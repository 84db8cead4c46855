/*
 * Turns two balances held as text into a percentage. Button1Click optionally divides the first by
 * a currency divisor, takes the growth between the two and optionally removes 0.5% interest; it
 * writes Edit3 last, so a division error leaves the previous result.
 */
#include "tools/month_yield_tool.h"

#include "common/conventions.h"
#include "common/file_io.h"
#include "common/grid_file.h"

namespace quorvel {

namespace {

// At least two and at most sixteen decimals.
constexpr const char* kYieldPattern = "#,##0.00##############";

long double divide(long double a, long double b) {
    if (b == 0)
        throw DivisionByZero();
    return a / b;
}

} // namespace

MonthYieldTool::MonthYieldTool(WindowContext& context)
    : WindowOf("Rendimento no mês"), context_(context) {}

void MonthYieldTool::FormShow() {
    const std::string path = context_.dataPath("exp.ini");
    if (fileExists(path))
        LoadFromFile(path, StringAlignGrid1);
}

void MonthYieldTool::Button1Click() {
    std::string b1 = Edit1.text;
    const std::string& b2 = Edit2.text;
    std::string result = Edit3.text;
    if (CheckBox2.checked && checkinteiro(Edit4.text) && checkinteiro(b1))
        b1 = formatfloatx(kMoney, divide(RemovePontoPlain(b1), RemovePontoPlain(Edit4.text)));
    if (checkinteiro(b1) && checkinteiro(b2)) {
        const long double before = RemovePontoPlain(b1);
        result = formatfloatx(kYieldPattern, divide(RemovePontoPlain(b2) - before, before) * 100);
    }
    // The 0.5% is compounded with the yield, so subtracting it is not enough: 21.605 becomes
    // 21.105 * 100 / 100.5 = 21, because 1.21 * 1.005 = 1.21605.
    if (CheckBox1.checked && checkinteiro(result))
        result = formatfloatx(kYieldPattern, (RemovePontoPlain(result) - 0.5L) * 100 / 100.5L);
    Edit3.text = result;
}

} // namespace quorvel
