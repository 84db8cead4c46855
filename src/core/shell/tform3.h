#pragma once
// "Incluir Expurgo": the editor of the plan table (planos.ini).
#include "common/grid.h"
#include "shell/window.h"

namespace quorvel {

class Workspace;

class TForm3 : public Window {
public:
    explicit TForm3(Workspace& ws);

    // The plan table: 10 columns, header row, one plan per data row.
    Grid SPlanosini{10, 2, 0, 1};

    template <class V> void visit(V&& v) { v("SPlanosini", SPlanosini); }

private:
    Workspace& ws_;
};

} // namespace quorvel
