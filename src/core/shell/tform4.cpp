/*
 * Builds the override table editor around a workspace that must outlive it.
 */
#include "shell/tform4.h"

#include "shell/workspace.h"

namespace quorvel {

TForm4::TForm4(Workspace& ws) : Window("Form4", "Aplicar Expurgos"), ws_(ws) {}

} // namespace quorvel
