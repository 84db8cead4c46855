#pragma once
// How the main window's menu items start the three configured-savings wizards. The window
// registry lists each under its wizard.
namespace quorvel {

class Workspace;

// "Poupança - configurado": design on, the wizard shown.
void launchConfiguredSavingsWizard(Workspace& ws);
// "Poupança Configurada - com Plano Collor I e II" and "(01/1991)" of the main menu: the wizard
// shown, nothing else.
void launchConfiguredCollorWizard(Workspace& ws);
void launchConfiguredCollorIIWizard(Workspace& ws);

} // namespace quorvel
