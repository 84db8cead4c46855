#pragma once
// What every window state has: the window name used in snapshot files and in `opx`, and the
// caption shown in its title bar.
#include <string>

namespace quorvel {

class Window {
public:
    Window(std::string name, std::string caption)
        : name_(std::move(name)), caption(std::move(caption)) {}
    virtual ~Window() = default;
    const std::string& name() const { return name_; }

private:
    std::string name_;

public:
    std::string caption;
};

} // namespace quorvel
