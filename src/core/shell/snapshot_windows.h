#pragma once
// The calculator windows that snapshots record, reached by their window names. Each window lists
// its own controls in visit(); this only finds the window.
#include "shell/workspace.h"

#include <string_view>

namespace quorvel {

// Sections in the order a composition writes them.
inline constexpr std::string_view kSnapshotSectionOrder[] = {
    "Form2",   "Form7", "Form_conftodos", "Form_conftodosII", "Form5",    "Form_tjsp_d",
    "Form_jf", "Form3", "Form4",          "FormFGTS",         "Form_FGTS"};

// Windows in the order a reading restores them: Form3 twice, Form_tjsp_d not at all.
inline constexpr std::string_view kSnapshotReadOrder[] = {
    "Form2",          "Form3",    "Form4",     "Form5",
    "Form3",          "FormFGTS", "Form_FGTS", "Form_conftodosII",
    "Form_conftodos", "Form7",    "Form_jf"};

// Calls f(window) with the calculator window of that name; false when there is none.
template <class F> bool withSnapshotWindow(Workspace& ws, std::string_view name, F&& f) {
    if (name == "Form2")
        f(ws.form2);
    else if (name == "Form3")
        f(ws.form3);
    else if (name == "Form4")
        f(ws.form4);
    else if (name == "Form5")
        f(ws.form5);
    else if (name == "Form7")
        f(ws.form7);
    else if (name == "FormFGTS")
        f(ws.formFGTS);
    else if (name == "Form_FGTS")
        f(ws.form_FGTS);
    else if (name == "Form_conftodos")
        f(ws.form_conftodos);
    else if (name == "Form_conftodosII")
        f(ws.form_conftodosII);
    else if (name == "Form_tjsp_d")
        f(ws.form_tjsp_d);
    else if (name == "Form_jf")
        f(ws.form_jf);
    else
        return false;
    return true;
}

} // namespace quorvel
