#pragma once
// A check-list box over a core CheckList: one check-box item per list item. Ticking writes
// straight into the CheckList and then emits itemClicked (the window's CPlanosClick runs
// plan selection on it). Call refresh() after the core changed the items or ticks.
#include "common/controls.h"

#include <QListWidget>

namespace quorvel::ui {

class CheckListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListWidget(CheckList& list, QWidget* parent = nullptr);

    CheckList& list() { return list_; }
    void refresh();

signals:
    // The tick of item `index` changed by the user; the CheckList already holds it.
    void itemClicked(int index);

private:
    CheckList& list_;
    bool refreshing_ = false;
};

} // namespace quorvel::ui
