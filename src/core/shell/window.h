#pragma once
// What every window state has: the window name used in snapshot files and in `opx` (given by the
// window registry), the caption shown in its title bar, and a walk over its data controls.
#include "common/controls.h"
#include "common/ini.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorvel {

// One call per control kind; a window's visit() lists its controls through it.
class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void operator()(const char* name, Edit& control) = 0;
    virtual void operator()(const char* name, Memo& control) = 0;
    virtual void operator()(const char* name, MaskEdit& control) = 0;
    virtual void operator()(const char* name, ComboText& control) = 0;
    virtual void operator()(const char* name, CheckBox& control) = 0;
    virtual void operator()(const char* name, RadioButton& control) = 0;
    virtual void operator()(const char* name, CheckList& control) = 0;
    virtual void operator()(const char* name, MoneyEdit& control) = 0;
    virtual void operator()(const char* name, Grid& control) = 0;
    virtual void operator()(const char* name, Button& control) = 0;
};

// Adapts a generic callable `f(const char* name, auto& control)` to a ControlVisitor.
template <class F> class ControlVisitorOf final : public ControlVisitor {
public:
    explicit ControlVisitorOf(F& f) : f_(f) {}
    void operator()(const char* n, Edit& c) override { f_(n, c); }
    void operator()(const char* n, Memo& c) override { f_(n, c); }
    void operator()(const char* n, MaskEdit& c) override { f_(n, c); }
    void operator()(const char* n, ComboText& c) override { f_(n, c); }
    void operator()(const char* n, CheckBox& c) override { f_(n, c); }
    void operator()(const char* n, RadioButton& c) override { f_(n, c); }
    void operator()(const char* n, CheckList& c) override { f_(n, c); }
    void operator()(const char* n, MoneyEdit& c) override { f_(n, c); }
    void operator()(const char* n, Grid& c) override { f_(n, c); }
    void operator()(const char* n, Button& c) override { f_(n, c); }

private:
    F& f_;
};

class Window {
public:
    explicit Window(std::string caption) : caption(std::move(caption)) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    // The saved window name; empty until the workspace registers the window.
    const std::string& name() const { return name_; }

    // Runs each time the window is shown, before it is drawn (the window's FormShow, where it
    // has one).
    virtual void shown() {}

    // Why a snapshot that gives grid `grid` of this window `columns` columns (0: not said) is
    // damaged, as the end of "a grade <name>..."; nothing when the window takes it. A window
    // whose computation relies on the width of a grid refuses other widths here.
    virtual std::optional<std::string> damagedGrid(std::string_view /*grid*/,
                                                   long long /*columns*/) const {
        return std::nullopt;
    }

    // Values of a calculation restored from the snapshot `saved` that the calculator computes
    // from as they are, though a user who saw them on the screen would not have meant them: one
    // Portuguese line each, which a headless re-run prints so that a figure that differs from an
    // old printout has a reason.
    virtual std::vector<std::string> rerunWarnings(const IniFile& /*saved*/) const { return {}; }

    // Walks the data controls in declaration order; windows without controls walk nothing.
    virtual void acceptControls(ControlVisitor&) {}
    // The same walk with a generic callable `f(const char* name, auto& control)`.
    template <class F> void forEachControl(F&& f) {
        ControlVisitorOf<std::remove_reference_t<F>> visitor(f);
        acceptControls(visitor);
    }

    std::string caption;

private:
    friend class Workspace;
    std::string name_;
};

// Selects a radio button as a click would: the others of its group in the window are cleared.
inline void selectRadioIn(Window& window, RadioButton& radio) {
    window.forEachControl([&](const char*, auto& control) {
        if constexpr (std::is_same_v<std::decay_t<decltype(control)>, RadioButton>) {
            if (control.group == radio.group)
                control.checked = false;
        }
    });
    radio.checked = true;
}

// The base of a window that lists its controls in `template <class V> void visit(V&&)`: the
// control walk of Window runs that visit.
template <class Derived> class WindowOf : public Window {
public:
    using Window::Window;
    void acceptControls(ControlVisitor& visitor) override {
        static_cast<Derived*>(this)->visit(visitor);
    }
};

} // namespace quorvel
