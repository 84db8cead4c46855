#include "shell/workspace.h"

#include "common/dates.h"
#include "common/file_io.h"
#include "shell/settings_files.h"

namespace quorvel {

Workspace::Workspace(UserInterface& ui)
    : Window("Form1", kDesignCaption), ui(ui), form2(*this), aboutBox(*this), form3(*this),
      form4(*this), form5(*this), form6(*this), form7(*this), form8(*this), formFGTS(*this),
      form_FGTS(*this), form_conftodosII(*this), form_tjsp_d(*this), formtodos(*this),
      form_jf(*this), form_conftodos(*this), fDemoback(*this) {}

std::vector<Window*> Workspace::windows() {
    return {this,         &form2,     &aboutBox, &form3,          &form4,     &form5,
            &form6,       &form7,     &form8,    &formFGTS,       &form_FGTS, &form_conftodosII,
            &form_tjsp_d, &formtodos, &form_jf,  &form_conftodos, &fDemoback};
}

Window* Workspace::findWindow(const std::string& windowName) {
    for (Window* window : windows())
        if (window->name() == windowName)
            return window;
    return nullptr;
}

std::string Workspace::dataPath(const std::string& fileName) const {
    return joinPath(meudir, fileName);
}

std::string Workspace::programPath(const std::string& fileName) const {
    return meudirx2 + fileName;
}

std::string Workspace::GetVersion() const {
    return QUORVEL_VERSION;
}

std::array<CheckList*, 4> Workspace::planLists() {
    return {&form2.CPlanos, &form5.CPlanos, &form_tjsp_d.CPlanos, &form_jf.CPlanos};
}

void Workspace::refillPlanLists() {
    for (CheckList* list : planLists())
        list->clear();
    for (int r = 1; r < form3.SPlanosini.rowCount(); ++r)
        for (CheckList* list : planLists())
            list->add(form3.SPlanosini.cell(0, r));
}

void Workspace::indiceSelectCell(int col, int row) {
    if (col != 0 || row != indice.rowCount() - 1 || row <= 1)
        return;
    indice.setCell(0, row, nextMonthKey(indice.cell(0, row - 1)));
}

void Workspace::gravarFonte() {
    writeFileAtomic(dataPath("font.ini"), fontIniBytes(Cnomefont.text, Cfont.text));
}

bool Workspace::FormCloseQuery() {
    if (opx.empty())
        return true;
    if (!ui.confirm("Existe um cálculo não salvo, se deseja SALVAR escolha SIM e salve o cálculo."))
        return true;
    // Saving runs even when the "Salvar" button is disabled.
    if (SsalvarClick)
        SsalvarClick();
    return false;
}

void Workspace::Close() {
    if (FormCloseQuery())
        ui.closeMainWindow();
}

} // namespace quorvel
