#pragma once
// A UserInterface for tests: records everything the core says and does to the screen, and
// answers Yes/No questions from a queue (No when the queue is empty) and the three-button
// question from its own queue.
#include "shell/user_interface.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::test {

class RecordingUi : public UserInterface {
public:
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<bool> answers; // next answers to confirm(), front first
    // Next answers to the three-button question; when empty, it takes the next Yes/No answer.
    std::deque<Answer> choices;
    int mainWindowRedraws = 0;
    std::vector<std::string> navigations;
    std::vector<bool> designModes;
    int previewEnables = 0;
    std::vector<std::string> shownWindows;
    std::vector<std::string> hiddenWindows;
    int mainWindowCloses = 0;
    std::vector<std::pair<std::string, std::string>> startedPrograms; // path, parameters

    void message(const std::string& text) override { messages.push_back(text); }
    bool confirm(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    Answer ask(const std::string& text) override {
        if (choices.empty())
            return confirm(text) ? Answer::Yes : Answer::No;
        questions.push_back(text);
        const Answer answer = choices.front();
        choices.pop_front();
        return answer;
    }
    void mainWindowChanged() override { ++mainWindowRedraws; }
    void navigate(const std::string& pathOrUrl) override { navigations.push_back(pathOrUrl); }
    void setDesignMode(bool on) override { designModes.push_back(on); }
    void enablePreview() override { ++previewEnables; }
    void showWindow(const std::string& windowName) override { shownWindows.push_back(windowName); }
    void hideWindow(const std::string& windowName) override { hiddenWindows.push_back(windowName); }
    void closeMainWindow() override { ++mainWindowCloses; }
    void startProgram(const std::string& path, const std::string& parameters) override {
        startedPrograms.emplace_back(path, parameters);
    }

    // The last design mode set; false when none was set.
    bool designMode() const { return !designModes.empty() && designModes.back(); }
};

} // namespace quorvel::test
