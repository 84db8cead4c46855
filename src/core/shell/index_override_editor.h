#pragma once
// "Aplicar Expurgos": the editor of the index override table (indice.ini).
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <string>

namespace quorvel {

class IndexOverrideEditor : public WindowOf<IndexOverrideEditor> {
public:
    explicit IndexOverrideEditor(WindowContext& context);

    // Columns "Data", "Expurgo", "Aplicar ao índice" ("Sim"/"Não").
    // The index override table itself, kept by the main window for the purge calculators.
    Grid& SPlanosini;

    // Whether the grid accepts typing: data cells of columns 0 and 1 do, column 2 toggles on
    // click instead. Follows the last selected cell.
    bool editable = true;

    // Writes the three column captions into row 0.
    void FormShow();
    void shown() override { FormShow(); }
    // "Gravar": ends the cell edit and writes indice.ini (no sorting). Throws FileError.
    void SpeedButton1Click();
    // "Nova Linha": appends one empty row.
    void Button1Click();
    // "Excluir Linha": removes the data row of the last selected cell at once.
    void Button2Click();
    // "Fechar": hides the window.
    void Button4Click();
    // "Restabelecer configuração original": loads indice2.ini in place of the grid's content.
    // Throws FileError, keeping the grid, when the factory file cannot be read.
    void Button5Click();

    void SPlanosiniSelectCell(int col, int row);
    // A click on a data cell of column 2 toggles it: "Não" becomes "Sim", anything else "Não".
    void SPlanosiniClick();
    void SPlanosiniExit();
    std::string SPlanosiniGetEditMask(int col, int row) const;

    // The picture drawn in a cell (25 pixels right of and 4 below its top-left corner): image 1
    // for "Sim", image 0 for "Não", none (-1) for other text and for cells outside column 2's
    // data rows.
    int cellImageIndex(int col, int row) const;

    template <class V> void visit(V&& v) { v("SPlanosini", SPlanosini); }

private:
    WindowContext& context_;
    int selectedCol_ = 0;
    int selectedRow_ = 0;
};

} // namespace quorvel
