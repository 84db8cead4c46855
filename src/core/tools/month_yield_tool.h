#pragma once
// "Rendimento no mês": the month-yield tool. From the balances of the purge month and of the
// following month it shows the percentage the bank credited.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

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

private:
};

} // namespace quorvel
