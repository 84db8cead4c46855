/*
 * Draws the program's icon in code and shows the About window with the texts of the core AboutBox.
 * The constructor lays out empty labels and ends with refresh(), which copies the texts from the
 * form; a later change in the form shows only after another refresh().
 */
#include "ui/shell/about_box_view.h"

#include "shell/about_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quorvel::ui {

QIcon programIcon() {
    // A gold coin with a green "Q": savings brought up to date.
    QPixmap pixmap(64, 64);
    // A new pixmap has undefined contents, so it is cleared before painting; the corners outside
    // the coin stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 20), 3));
    p.setBrush(QColor(240, 190, 60));
    // The outline is 3 wide and centred on the edge, so the coin reaches from 2.5 to 61.5 and fits
    // the 64 pixels.
    p.drawEllipse(QRectF(4, 4, 56, 56));
    QFont font(QStringLiteral("Sans"), 30, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(20, 110, 50));
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, QStringLiteral("Q"));
    return QIcon(pixmap);
}

AboutBoxView::AboutBoxView(quorvel::AboutBox& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    setWindowTitle(QStringLiteral("Sobre"));
    auto* layout = new QGridLayout(this);
    ProgramIcon = new QLabel(this);
    ProgramIcon->setPixmap(programIcon().pixmap(64, 64));
    ProductName = new QLabel(this);
    QFont bold = ProductName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    ProductName->setFont(bold);
    Version = new QLabel(this);
    Comments = new QLabel(this);
    Copyright = new QLabel(this);
    // The picture spans rows 0 to 3, beside the four text lines.
    layout->addWidget(ProgramIcon, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(ProductName, 0, 1);
    layout->addWidget(Version, 1, 1);
    layout->addWidget(Comments, 2, 1);
    layout->addWidget(Copyright, 3, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons, 4, 0, 1, 2);
    // OK only hides the window, so the same object can be shown again.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);
    refresh();
}

void AboutBoxView::refresh() {
    ProductName->setText(QString::fromStdString(form_.ProductName));
    Version->setText(QString::fromStdString(form_.Version));
    Comments->setText(QString::fromStdString(form_.Comments));
    Copyright->setText(QString::fromStdString(form_.Copyright));
}

} // namespace quorvel::ui
