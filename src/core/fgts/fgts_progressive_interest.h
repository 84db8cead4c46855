#pragma once
// "Cálculo de Diferenças dos Juros Progressivos no FGTS": the FGTS progressive-interest
// calculator. Its month table comes from fgtsjuros.tab, loaded at start into both grids.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class FgtsProgressiveInterest : public WindowOf<FgtsProgressiveInterest> {
public:
    explicit FgtsProgressiveInterest(WindowContext& context);

    Memo Memo1; // report header ("Cabeçalho")
    // "Cálcular até:": the month up to which the report runs.
    ComboText ComboBox1;
    CheckBox Cipc89_90{"Calcular com reflexos dos expurgos do IPC de 01/89 e 04/90", false, true,
                       true};
    // Rows 0 and 1 are headers; every later row is one credit month. The user types column 1.
    Grid svalores{2, 3, 0, 2};
    Grid sfgts{12, 3, 0, 2};

    template <class V> void visit(V&& v) {
        v("Memo1", Memo1);
        v("ComboBox1", ComboBox1);
        v("Cipc89_90", Cipc89_90);
        v("svalores", svalores);
        v("sfgts", sfgts);
    }

private:
};

} // namespace quorvel
