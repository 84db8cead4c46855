#pragma once
// One saver typed into the daily wizard opened on the model, as a user would: the saver's plans
// ticked and the others not, "Próximo" to the balance page, the anniversary day and balance of
// each plan typed, the saver's data added to the report header. "Finalizar" is left to the
// caller (the window registry's walk to the last page).
#include "batch/saver_sheet.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

class DailyWizard;

// The lines the saver adds to the report header (Memo1), after the model's own: "Poupador: ",
// "CPF: ", and bank, agency and account on one line, each only when given.
std::vector<std::string> saverHeaderLines(const Saver& saver);

// Types the saver in. Returns false when the wizard did not reach its balance page (it showed
// why through the user interface).
bool enterSaver(DailyWizard& wizard, const Saver& saver, const SheetLayout& layout);

} // namespace quorvel
