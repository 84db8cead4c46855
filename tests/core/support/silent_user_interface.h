#pragma once
// A user interface for runs with nobody at the screen (benchmarks, fuzzing): it shows nothing
// and answers No to every question.
#include "shell/user_interface.h"

namespace quorvel {

class SilentUserInterface : public UserInterface {
public:
    void message(const std::string&) override {}
    bool confirm(const std::string&) override { return false; }
    void navigate(const std::string&) override {}
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    void showWindow(const std::string&) override {}
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}
};

} // namespace quorvel
