/*
 * Mirrors the state of a core progress object that it only reads: showing and advancing both copy
 * the caption, label and bar from form_ again, ignoring the window passed in. The constructor
 * already draws once, so the form must be ready by then and must outlive the view.
 */
#include "ui/shell/progress_window_view.h"

#include "shell/progress_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quorvel::ui {

ProgressWindowView::ProgressWindowView(const quorvel::ProgressWindow& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      form_(form) {
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setMinimumWidth(360);
    PB = new QProgressBar(this);
    layout->addWidget(Label1);
    layout->addWidget(PB);
    refresh();
}

void ProgressWindowView::refresh() {
    setWindowTitle(QString::fromStdString(form_.caption));
    Label1->setText(QString::fromStdString(form_.Label1));
    // The maximum goes first because QProgressBar ignores a value outside its range.
    PB->setMaximum(form_.PB.max);
    PB->setValue(form_.PB.position);
}

void ProgressWindowView::showProgress(const quorvel::ProgressWindow&) {
    refresh();
    show();
}

void ProgressWindowView::progressChanged(const quorvel::ProgressWindow&) {
    refresh();
    QCoreApplication::processEvents();
}

void ProgressWindowView::hideProgress() {
    hide();
}

} // namespace quorvel::ui
