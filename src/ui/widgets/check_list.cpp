/*
 * Mirrors a core CheckList row by row, the row number serving as the index on both sides; ticks
 * flow back through itemChanged.
 */
#include "ui/widgets/check_list.h"

namespace quorvel::ui {

CheckListWidget::CheckListWidget(CheckList& list, QWidget* parent)
    : QListWidget(parent), list_(list) {
    refresh();
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (refreshing_)
            return;
        const int i = row(item);
        if (i < 0 || i >= list_.count())
            return;
        list_.checked[i] = item->checkState() == Qt::Checked;
        emit itemClicked(i);
    });
}

void CheckListWidget::refresh() {
    // Setting an item's flags already fires itemChanged while it is still unticked; without this
    // guard the core's tick would be cleared before it is read below.
    refreshing_ = true;
    clear();
    for (int i = 0; i < list_.count(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(list_.items[i]), this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(list_.isChecked(i) ? Qt::Checked : Qt::Unchecked);
    }
    refreshing_ = false;
}

} // namespace quorvel::ui
