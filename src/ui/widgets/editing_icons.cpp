/*
 * Draws small tool bar pictures with QPainter on a square transparent pixmap. editingIcon() sets
 * up the canvas and draw() paints the picture of one enum value, sharing helpers for text lines,
 * list lines and paper sheets. Most coordinates are fixed for a canvas of 20 by 20 pixels, so
 * changing kSize alone does not rescale the shapes. Later shapes cover earlier ones, which makes
 * the order of calls part of a picture.
 */
#include "ui/widgets/editing_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorvel::ui {

namespace {

constexpr int kSize = 20;
const QColor kInk(40, 40, 40);

// Text lines of a paragraph, 3 to 16 pixels wide, aligned as asked.
void drawLines(QPainter& p, Qt::Alignment align, int left = 2) {
    // Rows start at y 4, 8, 12 and 16. An 11 pixel row begins at x 2 for left, (20 - 11) / 2 = 4
    // for centre and 20 - 2 - 11 = 7 for right, while a 16 pixel row begins at x 2 in all three.
    const int widths[] = {16, 11, 16, 11};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        int x = left;
        if (align & Qt::AlignHCenter)
            x = (kSize - w) / 2;
        else if (align & Qt::AlignRight)
            x = kSize - 2 - w;
        p.fillRect(x, 4 + i * 4, w, 2, kInk);
    }
}

// Leaves x 0 to 7 free for the marks. The rows are centred on y 5, 10 and 15, the same heights as
// the digits and bullets beside them.
void drawListLines(QPainter& p) {
    for (int i = 0; i < 3; ++i)
        p.fillRect(8, 4 + i * 5, 10, 2, kInk);
}

// The white brush is opaque, so a sheet hides what was drawn under it; the pen and brush stay set
// afterwards.
void drawSheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void draw(QPainter& p, EditingIcon icon) {
    switch (icon) {
    case EditingIcon::TextColour: {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(kInk);
        // The text box ends at y 15, just where the colour bar begins.
        p.drawText(QRect(0, -2, kSize, 17), Qt::AlignCenter, QStringLiteral("A"));
        p.fillRect(3, 15, 14, 3, QColor(200, 0, 0));
        break;
    }
    case EditingIcon::NumberedList: {
        drawListLines(p);
        QFont f = p.font();
        f.setPixelSize(6);
        p.setFont(f);
        p.setPen(kInk);
        for (int i = 0; i < 3; ++i)
            p.drawText(QRect(1, 2 + i * 5, 6, 6), Qt::AlignCenter, QString::number(i + 1));
        break;
    }
    case EditingIcon::BulletedList:
        drawListLines(p);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(4, 5 + i * 5), 1.6, 1.6);
        break;
    case EditingIcon::Outdent:
    case EditingIcon::Indent: {
        // The first and last rows run 16 pixels from x 2; the middle two start at x 9 to make room
        // for the arrow.
        for (int i = 0; i < 4; ++i)
            p.fillRect(i == 0 || i == 3 ? 2 : 9, 4 + i * 4, i == 0 || i == 3 ? 16 : 9, 2, kInk);
        QPainterPath arrow;
        if (icon == EditingIcon::Indent) {
            arrow.moveTo(2, 8);
            arrow.lineTo(6, 11);
            arrow.lineTo(2, 14);
        } else {
            arrow.moveTo(6, 8);
            arrow.lineTo(2, 11);
            arrow.lineTo(6, 14);
        }
        // fillPath closes the open side of the arrow by itself.
        p.fillPath(arrow, QColor(0, 90, 180));
        break;
    }
    case EditingIcon::AlignLeft:
        drawLines(p, Qt::AlignLeft);
        break;
    case EditingIcon::AlignCenter:
        drawLines(p, Qt::AlignHCenter);
        break;
    case EditingIcon::AlignRight:
        drawLines(p, Qt::AlignRight);
        break;
    case EditingIcon::Picture: {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(200, 230, 255));
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        QPainterPath hill;
        hill.moveTo(3, 16);
        hill.lineTo(8, 9);
        hill.lineTo(12, 14);
        hill.lineTo(14, 12);
        hill.lineTo(17, 16);
        p.fillPath(hill, QColor(40, 140, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 0));
        p.drawEllipse(QPointF(13.5, 7.5), 1.8, 1.8);
        break;
    }
    case EditingIcon::SaveForm:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(60, 100, 170));
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.fillRect(QRectF(6, 12, 8, 5.5), QColor(220, 220, 220));
        break;
    case EditingIcon::OpenForm: {
        p.setPen(QPen(QColor(150, 110, 20), 1.2));
        p.setBrush(QColor(240, 200, 90));
        QPainterPath folder;
        folder.moveTo(2.5, 5.5);
        folder.lineTo(7.5, 5.5);
        folder.lineTo(9.5, 7.5);
        folder.lineTo(17.5, 7.5);
        folder.lineTo(17.5, 16.5);
        folder.lineTo(2.5, 16.5);
        // The outline is stroked as well as filled, so the last edge must be closed to be drawn.
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case EditingIcon::EditMode: {
        p.save();
        // With the origin in the middle and a clockwise turn, the upright pencil points to the
        // lower left; save and restore confine the turn to this case.
        p.translate(10, 10);
        p.rotate(45);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 200, 60));
        p.drawRect(QRectF(-2.5, -8, 5, 12));
        QPainterPath tip;
        tip.moveTo(-2.5, 4);
        tip.lineTo(2.5, 4);
        tip.lineTo(0, 8);
        tip.closeSubpath();
        p.setBrush(QColor(230, 200, 160));
        p.drawPath(tip);
        p.restore();
        break;
    }
    case EditingIcon::Cut:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(6, 2), QPointF(13, 13));
        p.drawLine(QPointF(14, 2), QPointF(7, 13));
        p.drawEllipse(QPointF(5.5, 15.5), 2.5, 2.5);
        p.drawEllipse(QPointF(14.5, 15.5), 2.5, 2.5);
        break;
    case EditingIcon::Copy:
        drawSheet(p, QRectF(2.5, 2.5, 10, 12));
        drawSheet(p, QRectF(7.5, 5.5, 10, 12));
        break;
    case EditingIcon::Paste:
        p.setPen(QPen(QColor(120, 80, 30), 1.2));
        p.setBrush(QColor(200, 150, 80));
        p.drawRect(QRectF(3.5, 3.5, 12, 14));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(6.5, 2.5, 6, 3));
        drawSheet(p, QRectF(9.5, 8.5, 8, 10));
        break;
    }
}

} // namespace

QIcon editingIcon(EditingIcon icon) {
    QPixmap pixmap(kSize, kSize);
    // A new pixmap holds undefined pixels, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, icon);
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}

} // namespace quorvel::ui
