/*
 * Passes this window's own grids to the shared plan selection, with a constant false as the second
 * option.
 */
#include "purge/tform_jf.h"

#include "shell/plan_selection.h"
#include "shell/workspace.h"

namespace quorvel {

TForm_jf::TForm_jf(Workspace& ws) : Window("Form_jf", "Justiça Federal"), ws_(ws) {}

void TForm_jf::CPlanosx() {
    quorvel::CPlanosx(ws_.form3.SPlanosini, CPlanos, ws_.indice, SPlanos, SBase,
                      {"Atualizar até", false});
}

} // namespace quorvel
