/*
 * Passes this window's own grids to the shared plan selection, with "Atualizar até" and the Cnaou
 * tick as options.
 */
#include "purge/tform_tjsp_d.h"

#include "shell/plan_selection.h"
#include "shell/workspace.h"

namespace quorvel {

TForm_tjsp_d::TForm_tjsp_d(Workspace& ws) : Window("Form_tjsp_d", kCaptionDesign), ws_(ws) {}

void TForm_tjsp_d::CPlanosx() {
    quorvel::CPlanosx(ws_.form3.SPlanosini, CPlanos, ws_.indice, SPlanos, SBase,
                      {"Atualizar até", Cnaou.checked});
}

} // namespace quorvel
