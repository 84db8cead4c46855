/*
 * Sets the window's name and caption and keeps the workspace by reference.
 */
#include "configured/tform7.h"

namespace quorvel {

TForm7::TForm7(Workspace& ws) : Window("Form7", "Cálculo - Poupança Configurada"), ws_(ws) {}

} // namespace quorvel
