#pragma once
// How the core talks to the person at the screen. The GUI implements it with message boxes and
// the report view, the command line with standard error, the tests with a recorder.
#include <string>

namespace quorvel {

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // An information box with an OK button.
    virtual void message(const std::string& text) = 0;
    // The same box for what could not be done (a file that cannot be opened): a screen shows it
    // as an error.
    virtual void error(const std::string& text) { message(text); }
    // A Yes/No question; true for Yes.
    virtual bool confirm(const std::string& text) = 0;

    enum class Answer { Yes, No, Cancel };
    // A question with "Sim", "Não" and "Cancelar" (Esc is "Cancelar"). A screen without the
    // third button answers it as a Yes/No question.
    virtual Answer ask(const std::string& text) { return confirm(text) ? Answer::Yes : Answer::No; }

    // The report view.
    virtual void navigate(const std::string& pathOrUrl) = 0;
    // A page that is not a report (the help, the update page on the Internet): a screen with a
    // report view shows it apart, keeping the report where it is.
    virtual void showPage(const std::string& pathOrUrl) { navigate(pathOrUrl); }
    virtual void setDesignMode(bool on) = 0;
    // Whether text was typed into the report shown since it was loaded or last kept: work that
    // the calculation file does not hold. A screen without a report view has none.
    virtual bool reportEdited() { return false; }
    // Enables the main menu's "Visualizar Impressão".
    virtual void enablePreview() = 0;
    // The main window's own state changed outside its own events ("Salvar" enabled by a
    // calculator's "Finalizar", a snapshot saved or opened): the main window redraws at once.
    virtual void mainWindowChanged() {}

    // Windows are created once and shown or hidden by their saved window names.
    // Showing a window runs its show handler (the core window's FormShow, where it has one),
    // refreshes its view from the core state, caption included, and brings it forward when it
    // is already visible.
    virtual void showWindow(const std::string& windowName) = 0;
    virtual void hideWindow(const std::string& windowName) = 0;
    // Ends the program. The core calls it only after the closing rule (Workspace::FormCloseQuery)
    // has allowed the close, so the front end must not ask again.
    virtual void closeMainWindow() = 0;

    // Starts a program or opens a document with the default verb, detached; not checked.
    virtual void startProgram(const std::string& path, const std::string& parameters) = 0;
};

} // namespace quorvel
