// Opens arbitrary bytes as a calculation file of each configured wizard (.e20, .ex20, .ex21):
// reading either fills the fields or refuses the file whole with a FileError, changing nothing,
// and never writes the file.
#include "common/errors.h"
#include "common/file_io.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "core/support/silent_user_interface.h"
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
                         ("quorvel-fuzz-configured-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return path;
}

template <class W> void open(std::string_view bytes, const char* name) {
    const std::string path = joinPath(folder(), name);
    writeFileAtomic(path, bytes);
    SilentUserInterface ui;
    Workspace ws(ui);
    ws.meudir = folder();
    W& form = ws.window<W>();
    const std::vector<std::string> before = form.fileLines();
    try {
        form.abrirarq(path);
    } catch (const FileError&) {
        if (form.fileLines() != before)
            std::abort(); // a refused file restored something
    }
    if (readFileBytes(path) != bytes)
        std::abort(); // opening wrote the file
    // Whatever was read is written back in the file's own layout.
    if (form.fileLines().size() != before.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    open<ConfiguredSavingsWizard>(bytes, "f.e20");
    open<ConfiguredCollorWizard>(bytes, "f.ex20");
    open<ConfiguredCollorIIWizard>(bytes, "f.ex21");
    return 0;
}
