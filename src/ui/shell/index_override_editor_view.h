#pragma once
// "Aplicar Expurgos": the index-override editor over the core IndexOverrideEditorView. Stays on
// top, modeless; five buttons above the grid SPlanosini. The "Aplicar ao índice" column is not
// typed into: a click toggles it between "Sim" and "Não", and each is drawn with its small picture.
#include "ui/widgets/control_bound_view.h"

class QPushButton;

namespace quorvel {
class IndexOverrideEditor;
}

namespace quorvel::ui {

class GridView;

class IndexOverrideEditorView : public ControlBoundView {
    Q_OBJECT
public:
    IndexOverrideEditorView(quorvel::IndexOverrideEditor& form, QWidget* parent = nullptr);

    QPushButton* SpeedButton1; // "Gravar"
    QPushButton* Button1;      // "Nova Linha"
    QPushButton* Button2;      // "Excluir Linha"
    QPushButton* Button4;      // "Fechar"
    QPushButton* Button5;      // "Restabelecer configuração original"
    GridView* SPlanosini;

public slots:
    void SpeedButton1Click();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void SPlanosiniSelectCell(int col, int row);
    void SPlanosiniClick();
    void SPlanosiniExit();

private:
    quorvel::IndexOverrideEditor& form_;
};

} // namespace quorvel::ui
