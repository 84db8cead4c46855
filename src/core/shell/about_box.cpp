/*
 * Fills the About window's labels on each showing, taking the version from the main window at that
 * moment.
 */
#include "shell/about_box.h"

#include "shell/workspace.h"

namespace quorvel {

AboutBox::AboutBox(WindowContext& context) : WindowOf("Sobre"), context_(context) {}

void AboutBox::FormShow() {
    ProductName = Workspace::kDesignCaption;
    Version = "Versão: " + context_.mainWindow.GetVersion();
}

} // namespace quorvel
