#pragma once
// The data controls of a window as plain values. A window class holds them as members named
// like the controls, and lists them once, in declaration order, in its visit():
//
//     template <class V> void visit(V&& v) { v("CPlanos", CPlanos); v("SPlanos", SPlanos); }
//
// The snapshot files, the backups and the Qt views all walk visit(); no other list of control
// names exists.
#include "common/grid.h"
#include "common/money_field.h"

#include <string>
#include <vector>

namespace quorvel {

struct Edit {
    std::string text;
    bool enabled = true;
    bool visible = true;
};

struct Memo {
    std::vector<std::string> lines;
};

// A masked edit keeps the mask's literals in its text ("  /  /    " when untyped).
struct MaskEdit {
    std::string text;
    std::string mask;
    bool enabled = true;
};

struct ComboText {
    std::string text;
    std::vector<std::string> items;
    bool enabled = true;
};

struct CheckBox {
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

// Radio buttons of one group share `group`; setting one checked unchecks the others (the
// window that owns them does that through selectRadio).
struct RadioButton {
    std::string caption;
    std::string group;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct CheckList {
    std::vector<std::string> items;
    std::vector<bool> checked;

    void clear() {
        items.clear();
        checked.clear();
    }
    void add(std::string item) {
        items.push_back(std::move(item));
        checked.push_back(false);
    }
    int count() const { return static_cast<int>(items.size()); }
    bool isChecked(int i) const { return i >= 0 && i < count() && checked[i]; }
};

// An amount field typed from the right (see money_field.h); named for the snapshot walk.
using MoneyEdit = MoneyField;

// Buttons carry no data but their state is part of a wizard's behaviour.
struct Button {
    std::string caption;
    bool enabled = true;
    bool visible = true;
};

} // namespace quorvel
