#pragma once
// The workspace: the main window's shared fields and one state of every window, created once
// at start in a fixed order and living until the program ends.
#include "common/controls.h"
#include "common/grid.h"
#include "purge/tform2.h"
#include "shell/tform3.h"
#include "shell/tform4.h"
#include "shell/user_interface.h"

#include <string>

namespace quorvel {

class Workspace {
public:
    explicit Workspace(UserInterface& ui);

    UserInterface& ui;

    // The main window's fields.
    std::string opx;      // unsaved-calculation marker: empty means nothing to save
    std::string meusdocs; // documents folder
    std::string meudir;   // data directory, no trailing separator
    std::string meudirx2; // program directory, with trailing separator
    Grid indice{8, 5, 0, 1};
    ComboText Cnomefont{"Arial", {}};
    ComboText Cfont{"8", {"12", "11", "10", "9", "8", "7"}};
    Button Ssalvar{"Salvar", false, true};

    // meudir + separator + name.
    std::string dataPath(const std::string& fileName) const;

    // Windows, in creation order.
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
};

} // namespace quorvel
