#pragma once
// "Incluir Expurgo": the plan-table editor over the core PlanTableEditorView. Stays on top,
// modeless; five buttons above the plan grid SPlanosini. Every handler passes to the core
// through run() and redraws.
#include "ui/widgets/control_bound_view.h"

class QPushButton;

namespace quorvel {
class PlanTableEditor;
}

namespace quorvel::ui {

class GridView;

class PlanTableEditorView : public ControlBoundView {
    Q_OBJECT
public:
    PlanTableEditorView(quorvel::PlanTableEditor& form, QWidget* parent = nullptr);

    QPushButton* Button1; // "Nova Linha"
    QPushButton* Button2; // "Excluir Linha"
    QPushButton* Button3; // "Gravar"
    QPushButton* Button4; // "Fechar"
    QPushButton* Button5; // "Restabelecer configuração original"
    GridView* SPlanosini;

signals:
    // The core refilled the wizards' plan lists (after "Excluir Linha", "Gravar" and
    // "Restabelecer"): an open wizard redraws them at once.
    void planListsChanged();

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void SPlanosiniExit();

private:
    quorvel::PlanTableEditor& form_;
};

} // namespace quorvel::ui
