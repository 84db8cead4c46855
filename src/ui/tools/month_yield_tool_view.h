#pragma once
// "Rendimento no mês": the month-yield tool, two visible tabs ("Cálculo" and the comparison
// table of the official indexes), fixed size, on top of the main window.
#include "ui/widgets/control_bound_view.h"

namespace quorvel {
class MonthYieldTool;
class February1989Notice;
} // namespace quorvel

namespace quorvel::ui {

class MonthYieldToolView : public ControlBoundView {
    Q_OBJECT
public:
    MonthYieldToolView(quorvel::MonthYieldTool& form, QWidget* parent = nullptr);

private:
    quorvel::MonthYieldTool& form_;
};

// "Fevereiro de 1989": the notice on the January 1989 currency change, sizeable, with "Fechar".
class February1989NoticeView : public ControlBoundView {
    Q_OBJECT
public:
    February1989NoticeView(quorvel::February1989Notice& form, QWidget* parent = nullptr);
};

} // namespace quorvel::ui
