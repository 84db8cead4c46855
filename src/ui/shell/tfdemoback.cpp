/*
 * Shows the core progress form as a modeless window: every notification copies caption, label text
 * and bar position afresh from the form held by reference, which must outlive the window.
 */
#include "ui/shell/tfdemoback.h"

#include "shell/tfdemoback.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quorvel::ui {

TFDemoback::TFDemoback(const quorvel::TFDemoback& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      form_(form) {
    setObjectName(QStringLiteral("FDemoback"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setMinimumWidth(360);
    PB = new QProgressBar(this);
    layout->addWidget(Label1);
    layout->addWidget(PB);
    refresh();
}

void TFDemoback::refresh() {
    setWindowTitle(QString::fromStdString(form_.caption));
    Label1->setText(QString::fromStdString(form_.Label1));
    PB->setMaximum(form_.PB.max);
    PB->setValue(form_.PB.position);
}

void TFDemoback::showProgress(const quorvel::TFDemoback&) {
    refresh();
    show();
}

void TFDemoback::progressChanged(const quorvel::TFDemoback&) {
    refresh();
    // The caller is still in the middle of its work here, so other windows' handlers can run
    // before this returns.
    QCoreApplication::processEvents();
}

void TFDemoback::hideProgress() {
    hide();
}

} // namespace quorvel::ui
