// Opens arbitrary bytes as the daily wizard's backup, the state wizard's backup (layout S) and a
// chosen ".e12" file, and once more after the marker "estados" so that every input reaches the
// layout-S reader, and as the month-by-month wizard's (temp2.back, layout-M ".e12") and the
// federal-court wizard's (tempjf.back, ".ejf") files: reading ends normally, with a conversion
// error (a count line that is not a number) or a FileError refusal; no grid grows past the
// limit, the plan lists keep their items, and the file read is never written. A backup whose
// ticked plans are not all in the window's list is deleted by design; a chosen calculation file
// never is.
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/silent_user_interface.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/backup.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

using namespace quorvel;

using SilentUi = SilentUserInterface;

const std::string& folder() {
    static const std::string path = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("quorvel-fuzz-backup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return path;
}

template <class Wizard = DailyWizard, class Read>
void readWith(std::string_view bytes, const std::string& file, Read read) {
    writeFileAtomic(joinPath(folder(), file), bytes);
    SilentUi ui;
    Workspace ws(ui);
    ws.meudir = folder();
    for (const char* plan : {"Plano Bresser", "Plano Verão", "Plano Collor"}) {
        ws.window<Wizard>().CPlanos.add(plan);
        ws.window<StateDebtWizard>().CPlanos.add(plan);
    }
    try {
        read(ws);
    } catch (const ConversionError&) {
    } catch (const FileError&) {
    }
    const Wizard& form = ws.window<Wizard>();
    for (const Grid* grid :
         {&form.SPlanos, &form.SSaldo, &form.SBase, &form.STJuros, &form.amortizacao, &form.Jmes})
        if (grid->rowCount() > kMaxGridRows)
            std::abort();
    if (form.CPlanos.count() != 3)
        std::abort();
    const StateDebtWizard& state = ws.window<StateDebtWizard>();
    for (const Grid* grid :
         {&state.SPlanos, &state.SSaldo, &state.SBase, &state.STJuros, &state.Jmes})
        if (grid->rowCount() > kMaxGridRows)
            std::abort();
    if (state.CPlanos.count() != 3)
        std::abort();
    const std::string path = joinPath(folder(), file);
    const bool isBackup = file.ends_with(".back");
    if (fileExists(path) ? readFileBytes(path) != bytes : !isBackup)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readWith(bytes, "temp2diaria.back", [](Workspace& ws) { Abrirback(ws); });
    readWith(bytes, "tempsp.back", [](Workspace& ws) { Abrirback2(ws); });
    readWith(bytes, "calculo.e12",
             [](Workspace& ws) { Abrir1Click(ws, joinPath(folder(), "calculo.e12")); });
    const std::string states = "estados\r\n" + std::string(bytes);
    readWith(states, "tempsp.back", [](Workspace& ws) { Abrirback2(ws); });
    readWith(states, "calculo.e12",
             [](Workspace& ws) { Abrir1Click(ws, joinPath(folder(), "calculo.e12")); });
    readWith<StateMonthlyWizard>(bytes, "temp2.back", [](Workspace& ws) { Abrirbackstj(ws); });
    readWith<StateMonthlyWizard>(bytes, "mensal.e12", [](Workspace& ws) {
        Abrir1_Click(ws, joinPath(folder(), "mensal.e12"));
    });
    readWith<FederalCourtWizard>(bytes, "tempjf.back", [](Workspace& ws) { Abrirbacksjf(ws); });
    readWith<FederalCourtWizard>(bytes, "calculo.ejf", [](Workspace& ws) {
        Abrirjf_Click(ws, joinPath(folder(), "calculo.ejf"));
    });
    return 0;
}
