/*
 * Sets this window's name and caption, keeping a reference to the workspace.
 */
#include "configured/tform_conftodos.h"

namespace quorvel {

TForm_conftodos::TForm_conftodos(Workspace& ws)
    : Window("Form_conftodos", "Poupança Configurada - com os planos Collor I e II"), ws_(ws) {}

} // namespace quorvel
