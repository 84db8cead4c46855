#pragma once
// The desktop's screen as far as a wizard goes: showing a window runs its show handler, as the
// desktop's view does, and everything else is recorded.
#include "core/support/recording_ui.h"
#include "shell/workspace.h"

#include <string>

namespace quorvel::test {

class DesktopUi : public RecordingUi {
public:
    Workspace* workspace = nullptr;
    void showWindow(const std::string& name) override {
        RecordingUi::showWindow(name);
        if (Window* window = workspace->findWindow(name))
            window->shown();
    }
};

} // namespace quorvel::test
