#include "shell/workspace.h"

#include "common/file_io.h"

namespace quorvel {

Workspace::Workspace(UserInterface& ui) : ui(ui), form2(*this), form3(*this), form4(*this) {}

std::string Workspace::dataPath(const std::string& fileName) const {
    return joinPath(meudir, fileName);
}

} // namespace quorvel
