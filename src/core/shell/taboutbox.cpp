/*
 * Fills the about box texts in FormShow, asking the workspace for the version each time.
 */
#include "shell/taboutbox.h"

#include "shell/workspace.h"

namespace quorvel {

TAboutBox::TAboutBox(Workspace& ws) : Window("AboutBox", "Sobre"), ws_(ws) {}

void TAboutBox::FormShow() {
    ProductName = Workspace::kDesignCaption;
    Version = "Versão: " + ws_.GetVersion();
}

} // namespace quorvel
