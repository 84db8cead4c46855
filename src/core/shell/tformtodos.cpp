/*
 * Builds the window with "Formtodos" passed twice, and stores the workspace.
 */
#include "shell/tformtodos.h"

namespace quorvel {

TFormtodos::TFormtodos(Workspace& ws) : Window("Formtodos", "Formtodos"), ws_(ws) {}

} // namespace quorvel
