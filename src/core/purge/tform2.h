#pragma once
// "Expurgos da Poupança" ("Poupança Diária"): the savings-purge wizard driven by the daily
// savings-yield table viduvida13.tab.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"

namespace quorvel {

class Workspace;

class TForm2 : public Window {
public:
    explicit TForm2(Workspace& ws);

    CheckList CPlanos;
    Grid SPlanos{2, 4, 0, 1};
    Grid SBase{4, 2, 0, 1};
    CheckBox Cnaou{"Não usar juros remuneratórios nos expurgos", false, true, true};
    Memo Memo1; // report header
    Memo Memo2; // report footer

    // Turns the ticked plans into the rows of SPlanos and SBase.
    void CPlanosx();

    template <class V> void visit(V&& v) {
        v("CPlanos", CPlanos);
        v("SPlanos", SPlanos);
        v("SBase", SBase);
        v("Cnaou", Cnaou);
        v("Memo1", Memo1);
        v("Memo2", Memo2);
    }

private:
    Workspace& ws_;
};

} // namespace quorvel
