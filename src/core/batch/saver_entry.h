#pragma once
// How a calculator takes one saver of the spreadsheet, as a user would type the saver into the
// wizard opened on the model: the saver's plans ticked and the others not, "Próximo" to the
// balance page, the anniversary day and balance of each plan typed, the saver's data added to
// the report header. "Finalizar" is left to the caller (the window registry's walk to the last
// page). The window registry lists an entry beside each calculator that takes savers.
#include "batch/saver_outcome.h"
#include "batch/saver_sheet.h"

#include <string>
#include <vector>

namespace quorvel {

class Window;

struct SaverEntry {
    // What the spreadsheet must hold for the model opened in the window.
    SheetLayout (*layout)(const Window& model);
    // Types the saver in. Returns false when the wizard did not reach its balance page (it
    // showed why through the user interface).
    bool (*enter)(Window& wizard, const Saver& saver, const SheetLayout& layout);
    // The figures of the finished wizard, as its report prints them.
    SaverFigures (*figures)(const Window& wizard, const SheetLayout& layout);
};

// The lines the saver adds to the report header (Memo1), after the model's own: "Poupador: ",
// "CPF: ", and bank, agency and account on one line, each only when given.
std::vector<std::string> saverHeaderLines(const Saver& saver);

} // namespace quorvel
