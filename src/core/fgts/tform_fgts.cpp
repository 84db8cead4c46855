/*
 * Constructs a window with a fixed name and caption, keeping the workspace.
 */
#include "fgts/tform_fgts.h"

namespace quorvel {

TForm_FGTS::TForm_FGTS(Workspace& ws)
    : Window("Form_FGTS", "Cálculo de Diferenças dos Juros Progressivos no FGTS"), ws_(ws) {}

} // namespace quorvel
