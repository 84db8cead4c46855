/*
 * Sets the window's name and title and keeps the workspace reference.
 */
#include "tools/tform6.h"

namespace quorvel {

TForm6::TForm6(Workspace& ws) : Window("Form6", "Rendimento no mês"), ws_(ws) {}

} // namespace quorvel
