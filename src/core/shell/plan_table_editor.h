#pragma once
// "Incluir Expurgo": the editor of the plan table (planos.ini). The grid is the plan table the
// calculators read; the file is only written by "Gravar".
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <string>

namespace quorvel {

class PlanTableEditor : public WindowOf<PlanTableEditor> {
public:
    explicit PlanTableEditor(WindowContext& context);

    // The plan table: 10 columns, header row, one plan per data row.
    // The plan table itself, kept by the main window for every purge calculator.
    Grid& SPlanosini;

    // Writes the ten column captions into row 0.
    void FormShow();
    void shown() override { FormShow(); }
    // "Nova Linha": appends one empty row.
    void Button1Click();
    // "Excluir Linha": asks, then removes the data row of the last selected cell. The plan lists
    // are listed again, so that their items keep standing for the grid's rows.
    void Button2Click();
    // "Gravar": normalises the months, sorts by year and month, refills the plan lists of the four
    // index-table wizards and writes planos.ini. Throws FileError when the file is not written.
    void Button3Click();
    // "Fechar": hides the window, nothing saved.
    void Button4Click();
    // "Restabelecer configuração original": the factory table planos2.ini replaces the grid's
    // content and the plan lists follow it (nothing is written until "Gravar"). Throws
    // FileError, keeping the grid, when the factory file cannot be read.
    void Button5Click();

    void SPlanosiniSelectCell(int col, int row);
    // The grid loses focus: every data row's "Data" holding a digit is normalised to "mm/yyyy".
    void SPlanosiniExit();
    std::string SPlanosiniGetEditMask(int col, int row) const;

    template <class V> void visit(V&& v) { v("SPlanosini", SPlanosini); }

private:
    WindowContext& context_;
    int selectedRow_ = 0;
};

} // namespace quorvel
