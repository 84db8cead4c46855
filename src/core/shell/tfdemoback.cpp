/*
 * Builds the progress window, which holds the workspace by reference.
 */
#include "shell/tfdemoback.h"

namespace quorvel {

TFDemoback::TFDemoback(Workspace& ws) : Window("FDemoback", "Executando ..."), ws_(ws) {}

} // namespace quorvel
