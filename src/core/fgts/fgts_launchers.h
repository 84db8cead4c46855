#pragma once
// How the main window's "FGTS" pop-up starts the two FGTS calculators, and what the
// progressive-interest calculator loads when the program starts. The window registry lists
// each under its calculator.
namespace quorvel {

class Window;
class Workspace;

// "Expurgos do FGTS": preview, design on; fgts.tab required, loaded over the index grid (no
// reset); the first page.
void launchFgtsPurgeWizard(Workspace& ws);
// "FGTS - Juros Progressivos": preview, design on.
void launchFgtsProgressiveInterest(Workspace& ws);
// At start: fgtsjuros.tab into the calculator's grids and its month list.
void loadFgtsProgressiveInterestAtStart(Workspace& ws, Window& calculator);

} // namespace quorvel
