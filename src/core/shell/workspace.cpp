/*
 * Creates one window per registry entry, finds windows by saved name, and applies the rules for
 * leaving or replacing a calculation. A calculation counts as unsaved when the snapshot text in
 * SnapshotHolder differs from savedSnapshot. Closing and replacing both go through
 * hasUnsavedWork() and askAboutUnsavedWork() but treat a Yes differently: closing is refused,
 * while replacing goes ahead if nothing is left unsaved.
 */
#include "shell/workspace.h"

#include "common/dates.h"
#include "common/file_io.h"
#include "shell/settings_files.h"
#include "shell/snapshot_holder.h"
#include "shell/window_registry.h"

namespace quorvel {

Workspace::Workspace(UserInterface& ui) : Window(kDesignCaption), ui(ui) {
    name_ = std::string(kMainWindowName);
    for (const WindowEntry& entry : windowRegistry()) {
        // The name is assigned after `create` returns, so a window's constructor cannot rely on
        // its saved name yet, nor look up a window that comes later in the registry.
        windows_.push_back(entry.create(context));
        windows_.back()->name_ = std::string(entry.name);
    }
}

std::vector<Window*> Workspace::windows() {
    std::vector<Window*> all{this};
    for (const std::unique_ptr<Window>& window : windows_)
        all.push_back(window.get());
    return all;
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

std::vector<CheckList*> Workspace::planLists() {
    std::vector<CheckList*> lists;
    for (const WindowEntry& entry : windowRegistry())
        if (entry.planList)
            lists.push_back(entry.planList(*findWindow(std::string(entry.name))));
    return lists;
}

void Workspace::refillPlanLists() {
    for (CheckList* list : planLists())
        list->clear();
    // Starts below the one fixed row. Blank names are added too, so that positions keep matching:
    // with 4 rows, rows 1 to 3 become items 0 to 2.
    for (int r = 1; r < plans.rowCount(); ++r)
        for (CheckList* list : planLists())
            list->add(plans.cell(0, r));
}

void Workspace::indiceSelectCell(int col, int row) {
    // Row 1 is refused because the row above it is the heading, not a month. With 6 rows only row
    // 5 is filled, from row 4, replacing whatever it held.
    if (col != 0 || row != indice.rowCount() - 1 || row <= 1)
        return;
    indice.setCell(0, row, nextMonthKey(indice.cell(0, row - 1)));
}

void Workspace::gravarFonte() {
    writeFileAtomic(dataPath("font.ini"), fontIniBytes(Cnomefont.text, Cfont.text));
}

bool Workspace::hasUnsavedCalculation() {
    // Compares the text last composed and composes nothing itself, so the answer is only as fresh
    // as that composition.
    return window<SnapshotHolder>().Rgrava != savedSnapshot;
}

bool Workspace::hasUnsavedWork() {
    return hasUnsavedCalculation() || ui.reportEdited();
}

namespace {

// Each kind of unsaved work is named: text typed into the report is not in the calculation
// file, and the question must not let the user believe it is.
std::string unsavedWorkQuestion(bool calculation, bool report) {
    const std::string save = "se deseja SALVAR escolha SIM e salve o cálculo.";
    if (calculation && report)
        return "Existe um cálculo não salvo e o texto digitado no relatório não foi salvo, " + save;
    if (report)
        return "O texto digitado no relatório não foi salvo, " + save;
    return "Existe um cálculo não salvo, " + save;
}

} // namespace

UserInterface::Answer Workspace::askAboutUnsavedWork() {
    const UserInterface::Answer answer =
        ui.ask(unsavedWorkQuestion(hasUnsavedCalculation(), ui.reportEdited()));
    // Saving runs even when the "Salvar" button is disabled.
    if (answer == UserInterface::Answer::Yes && SsalvarClick)
        SsalvarClick();
    // Yes is returned whether or not anything was saved, so a caller that depends on the save must
    // test for unsaved work again.
    return answer;
}

bool Workspace::FormCloseQuery() {
    if (!hasUnsavedWork())
        return true;
    return askAboutUnsavedWork() == UserInterface::Answer::No;
}

bool Workspace::mayReplaceCalculation() {
    if (!hasUnsavedWork())
        return true;
    switch (askAboutUnsavedWork()) {
    case UserInterface::Answer::No:
        return true;
    case UserInterface::Answer::Cancel:
        return false;
    case UserInterface::Answer::Yes:
        break;
    }
    // Checked afresh, since the save may not have gone through or SsalvarClick may be empty.
    return !hasUnsavedWork();
}

void Workspace::Close() {
    if (FormCloseQuery())
        ui.closeMainWindow();
}

} // namespace quorvel
