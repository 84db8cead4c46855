/*
 * Builds the plan table editor around a workspace that must outlive it.
 */
#include "shell/tform3.h"

#include "shell/workspace.h"

namespace quorvel {

TForm3::TForm3(Workspace& ws) : Window("Form3", "Incluir Expurgo"), ws_(ws) {}

} // namespace quorvel
