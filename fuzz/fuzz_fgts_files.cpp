// Opens arbitrary bytes as the FGTS purge wizard's calculation file (".fg", also its backup
// fgts.back) and the progressive-interest calculator's (".jfgts"): reading ends normally, with a
// conversion error or a FileError refusal; a refused ".jfgts" leaves the window as it was, no
// grid grows past the limit, and the file read is never written.
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/silent_user_interface.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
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

const std::string& folder() {
    static const std::string path = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("quorvel-fuzz-fgts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return path;
}

void requireWithinLimit(std::initializer_list<const Grid*> grids) {
    for (const Grid* grid : grids)
        if (grid->rowCount() > kMaxGridRows)
            std::abort();
}

void openPurgeFile(std::string_view bytes) {
    const std::string path = joinPath(folder(), "calculo.fg");
    writeFileAtomic(path, bytes);
    SilentUserInterface ui;
    Workspace ws(ui);
    ws.meudir = folder();
    FgtsPurgeWizard& form = ws.window<FgtsPurgeWizard>();
    try {
        form.SabrirClick(path);
    } catch (const ConversionError&) {
    } catch (const FileError&) {
    }
    requireWithinLimit({&form.planilha, &form.mes, &form.Sfimes});
    if (readFileBytes(path) != bytes)
        std::abort();
}

void openProgressiveInterestFile(std::string_view bytes) {
    const std::string path = joinPath(folder(), "calculo.jfgts");
    writeFileAtomic(path, bytes);
    SilentUserInterface ui;
    Workspace ws(ui);
    ws.meudir = folder();
    FgtsProgressiveInterest& form = ws.window<FgtsProgressiveInterest>();
    const std::string before = form.calculationFileText();
    bool refused = false;
    try {
        form.Button2Click(path);
    } catch (const ConversionError&) {
        refused = true;
    } catch (const FileError&) {
        refused = true;
    }
    if (refused && form.calculationFileText() != before)
        std::abort(); // a refused file changed the window
    requireWithinLimit({&form.svalores, &form.sfgts});
    if (readFileBytes(path) != bytes)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    openPurgeFile(bytes);
    openProgressiveInterestFile(bytes);
    return 0;
}
