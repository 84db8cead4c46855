#pragma once
// "Versões anteriores" for a configured-savings wizard's own file (".e20", ".ex20", ".ex21"):
// the wizard's launcher, then the file read into its fields (refused whole when damaged). The
// window registry lists it under each wizard with that wizard's extension.
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace quorvel {

template <class Wizard>
std::string_view openConfiguredFile(Workspace& ws, const std::string& path) {
    windowEntryOf(typeid(Wizard)).launch(ws);
    ws.window<Wizard>().abrirarq(path);
    return savedNameOf<Wizard>();
}

} // namespace quorvel
