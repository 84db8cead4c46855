#include "purge/tform2.h"

#include "shell/plan_selection.h"
#include "shell/workspace.h"

namespace quorvel {

TForm2::TForm2(Workspace& ws) : Window("Form2", "Expurgos da Poupança"), ws_(ws) {}

void TForm2::CPlanosx() {
    quorvel::CPlanosx(ws_.form3.SPlanosini, CPlanos, ws_.indice, SPlanos, SBase,
             {"Atualizar até", Cnaou.checked});
}

} // namespace quorvel
