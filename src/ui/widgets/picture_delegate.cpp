/*
 * Paints a cell in the usual way and then lays one small pixmap over it, picked by a callback from
 * the cell's column and row; two helpers draw the tick and the cross that a yes/no column can use.
 */
#include "ui/widgets/picture_delegate.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvel::ui {

PictureDelegate::PictureDelegate(QList<QPixmap> imageList, ImageIndexFor imageIndexFor,
                                 QObject* parent)
    : QStyledItemDelegate(parent), imageList_(std::move(imageList)),
      imageIndexFor_(std::move(imageIndexFor)) {}

void PictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    // The chooser takes the column first, the reverse of the row, column order usual in Qt models.
    const int image = imageIndexFor_(index.column(), index.row());
    // With two pictures, 0 and 1 draw, while -1 or 2 leaves the cell as just painted.
    if (image >= 0 && image < imageList_.size())
        painter->drawPixmap(pictureOrigin(option.rect), imageList_[image]);
}

namespace {

QPixmap drawPicture(const QColor& colour, const QPainterPath& stroke) {
    QPixmap pixmap(16, 16);
    // A new QPixmap holds undefined pixels, so it is cleared before the stroke is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stroke);
    return pixmap;
}

} // namespace

QPixmap yesPicture() {
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    return drawPicture(QColor(0, 150, 0), tick);
}

QPixmap noPicture() {
    QPainterPath cross;
    cross.moveTo(4, 4);
    cross.lineTo(12, 12);
    cross.moveTo(12, 4);
    cross.lineTo(4, 12);
    return drawPicture(QColor(200, 0, 0), cross);
}

} // namespace quorvel::ui
