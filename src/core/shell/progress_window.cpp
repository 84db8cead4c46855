/*
 * Gives the progress window its caption; the context goes unused.
 */
#include "shell/progress_window.h"

namespace quorvel {

ProgressWindow::ProgressWindow(WindowContext&) : WindowOf("Executando ...") {}

} // namespace quorvel
