#pragma once
// "Cálculo de Diferenças dos Juros Progressivos no FGTS": the view of the progressive-interest
// calculator. A sizeable window that stays on top: the header, the buttons, the month choice and
// the reflex option above; below, side by side with a splitter, the grid of typed values and the
// computed table. A typed value recomputes the table at once.
#include "ui/widgets/control_bound_view.h"

namespace quorvel {
class FgtsProgressiveInterest;
} // namespace quorvel

namespace quorvel::ui {

class GridView;

class FgtsProgressiveInterestView : public ControlBoundView {
    Q_OBJECT
public:
    FgtsProgressiveInterestView(quorvel::FgtsProgressiveInterest& form, QWidget* parent = nullptr);

    GridView* svalores;
    GridView* sfgts;

protected:
    // The row of the month last typed or repeated, current in the table.
    void refreshView() override;

private:
    QWidget* buildTopPanel();

    quorvel::FgtsProgressiveInterest& form_;
};

} // namespace quorvel::ui
