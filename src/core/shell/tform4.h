#pragma once
// "Aplicar Expurgos": the editor of the index override table (indice.ini).
#include "common/grid.h"
#include "shell/window.h"

namespace quorvel {

class Workspace;

class TForm4 : public Window {
public:
    explicit TForm4(Workspace& ws);

    // Columns "Data", "Expurgo", "Aplicar ao índice" ("Sim"/"Não").
    Grid SPlanosini{3, 2, 0, 1};

    template <class V> void visit(V&& v) { v("SPlanosini", SPlanosini); }

private:
    Workspace& ws_;
};

} // namespace quorvel
