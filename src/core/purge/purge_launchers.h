#pragma once
// How the main window starts the purge wizards (their menu items and the reopening of a saved
// calculation) and what they load when the program starts. The window registry lists each under
// its wizard.
namespace quorvel {

class Window;
class Workspace;
struct CheckList;

// "Poupança Diária": design on, viduvida13.tab into the emptied index grid when it exists.
void launchDailyWizard(Workspace& ws);
// "Débitos Judiciais São Paulo e ENCOGE e TJMG/TJDF": the same with t0001.tab.
void launchStateDebtWizard(Workspace& ws);
// The month-by-month wizard under a court's caption: the court's table is required, then
// preview, design on and the table loaded into the emptied index grid.
void launchSaoPauloMonthlyWizard(Workspace& ws);
void launchMinasMonthlyWizard(Workspace& ws);
void launchParanaMonthlyWizard(Workspace& ws);
void launchParanaUnpurgedMonthlyWizard(Workspace& ws);
// A reopened month-by-month calculation: the launcher of the caption the window holds.
void relaunchMonthlyWizard(Workspace& ws);
// "Justiça Federal": jf.tab required, preview, design on, jf.tab loaded.
void launchFederalCourtWizard(Workspace& ws);

// At start, once the plan table is loaded: the plan grid sized to the plan table plus two rows,
// then the report header and footer (cabecalho.dat, rodape.dat) into the wizard's memos. The
// federal-court wizard's grid keeps its size and its memos are read when it opens a file.
void loadPurgeWizardAtStart(Workspace& ws, Window& wizard);
// The wizard's plan check-list, which lists the plan table's names.
CheckList* purgePlanList(Window& wizard);

} // namespace quorvel
