/*
 * Works the month-yield tool as a user would: the options are copied into the fields of its
 * window, the button's handler is called and the result field is printed. The whole command line
 * is checked before the window is made, and wrong usage leaves as a UsageError. The window lives
 * in a workspace that needs a user interface, so it gets one that shows nothing and refuses
 * questions.
 */
#include "rendimento_command.h"

#include "command.h"
#include "shell/user_interface.h"
#include "shell/workspace.h"
#include "tools/month_yield_tool.h"

#include <iostream>
#include <optional>

namespace quorvel::cli {

namespace {

// The tool reads nothing from the screen or the data directory when it calculates.
class NoScreen : public UserInterface {
public:
    // Messages go to standard error, so that standard output carries the result alone.
    void message(const std::string& text) override { std::cerr << text << "\n"; }
    bool confirm(const std::string&) override { return false; }
    void navigate(const std::string&) override {}
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    void showWindow(const std::string&) override {}
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}
};

} // namespace

int runRendimentoCommand(const std::vector<std::string>& arguments) {
    std::optional<std::string> saldo, seguinte, divisor;
    bool excluirMeio = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help ends the command at once: arguments after it are not checked, and the required
        // options may be missing.
        if (argument == "--help" || argument == "-h") {
            std::cout << "Uso:\n" << kRendimentoHelp;
            return kSuccess;
        }
        if (argument == "--excluir-meio") {
            excluirMeio = true;
            continue;
        }
        // Points at the variable the option fills, so the checks for a missing or repeated value
        // are written once for the three options.
        std::optional<std::string>* option = nullptr;
        if (argument == "--saldo")
            option = &saldo;
        else if (argument == "--seguinte")
            option = &seguinte;
        else if (argument == "--divisor")
            option = &divisor;
        else
            throw UsageError("argumento desconhecido: " + argument);
        if (i + 1 == arguments.size())
            throw UsageError("falta o valor de " + argument + ".");
        if (*option)
            throw UsageError(argument + " foi informado mais de uma vez.");
        *option = arguments[++i];
    }
    // Tests whether the options were given, not what they hold: an empty text counts as given and
    // goes on to the tool.
    if (!saldo || !seguinte)
        throw UsageError("informe --saldo e --seguinte.");

    // Declared before the workspace built on it, so it is destroyed after it.
    NoScreen ui;
    Workspace ws(ui);
    MonthYieldTool& tool = ws.window<MonthYieldTool>();
    tool.Edit1.text = *saldo;
    tool.Edit2.text = *seguinte;
    tool.CheckBox1.checked = excluirMeio;
    // Giving a divisor also ticks the box that goes with it; without one, both are left as the
    // window starts.
    if (divisor) {
        tool.CheckBox2.checked = true;
        tool.Edit4.text = *divisor;
    }
    tool.Button1Click();
    // An empty result field after the click is the sign that the tool calculated nothing; the
    // command then prints no result and fails.
    if (tool.Edit3.text.empty())
        return kFailure;
    std::cout << tool.Edit3.text << "\n";
    return kSuccess;
}

} // namespace quorvel::cli
