/*
 * Sets a fixed name and caption; holds the workspace by reference.
 */
#include "fgts/tformfgts.h"

namespace quorvel {

TFormFGTS::TFormFGTS(Workspace& ws) : Window("FormFGTS", "Expurgos FGTS"), ws_(ws) {}

} // namespace quorvel
