/*
 * Sets the name and caption of this window and holds the workspace by reference.
 */
#include "configured/tform_conftodosII.h"

namespace quorvel {

TForm_conftodosII::TForm_conftodosII(Workspace& ws)
    : Window("Form_conftodosII", "Poupança Configurada - com os planos Collor I e II (01/1991)"),
      ws_(ws) {}

} // namespace quorvel
