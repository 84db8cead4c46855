/*
 * Passes this window's own grids to the shared plan selection, with "Data Atual" and the Cnaou
 * tick as its options.
 */
#include "purge/tform5.h"

#include "shell/plan_selection.h"
#include "shell/workspace.h"

namespace quorvel {

TForm5::TForm5(Workspace& ws)
    : Window("Form5", "Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE"), ws_(ws) {}

void TForm5::CPlanosx() {
    quorvel::CPlanosx(ws_.form3.SPlanosini, CPlanos, ws_.indice, SPlanos, SBase,
                      {"Data Atual", Cnaou.checked});
}

} // namespace quorvel
