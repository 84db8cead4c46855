#pragma once
// "Rendimento no mês": the month-yield tool. From the balances of the purge month and of the
// following month it shows the percentage the bank credited.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <stdexcept>

namespace quorvel {

// A balance of zero or a divisor of zero: the platform's division error.
class DivisionByZero : public std::runtime_error {
public:
    DivisionByZero() : std::runtime_error("Divisão de ponto flutuante por zero") {}
};

class MonthYieldTool : public WindowOf<MonthYieldTool> {
public:
    explicit MonthYieldTool(WindowContext& context);

    Edit Edit1; // balance in the purge month
    Edit Edit2; // balance in the following month
    CheckBox CheckBox1{"Excluir 0,5% - somente no caso de uso do índice da poupança", false, true,
                       true};
    CheckBox CheckBox2{"Mudança de moeda ", false, true, true};
    Edit Edit4{"1.000", true, true}; // currency divisor
    Edit Edit3;                      // the result: the yield the bank used
    // "Quadro comparativo dos indexadores oficiais", loaded from exp.ini when shown.
    Grid StringAlignGrid1{3, 5, 0, 1};

    template <class V> void visit(V&& v) {
        v("Edit1", Edit1);
        v("Edit2", Edit2);
        v("CheckBox1", CheckBox1);
        v("CheckBox2", CheckBox2);
        v("Edit4", Edit4);
        v("Edit3", Edit3);
        v("StringAlignGrid1", StringAlignGrid1);
    }

    // Shown: the comparison grid loaded from exp.ini, when the data directory has it.
    void FormShow();
    void shown() override { FormShow(); }
    // "Calcular": the percentage the bank credited, in Edit3. The input fields never change.
    // Throws DivisionByZero for a zero purge-month balance or divisor (Edit3 unchanged).
    void Button1Click();

private:
    WindowContext& context_;
};

} // namespace quorvel
