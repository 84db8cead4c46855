#pragma once
// Draws a picture from an image list over a cell, after the normal cell painting, as a grid's
// OnDrawCell handler does: the picture's top-left corner sits 25 pixels right of and 4 pixels
// below the cell's top-left corner. A chooser gives the image index of each cell (-1: none), so
// the window's own rule decides, e.g. the core's cellImageIndex(col, row):
//
//     view->setItemDelegateForColumn(2, new PictureDelegate({noPicture(), yesPicture()},
//         [&form](int col, int row) { return form.cellImageIndex(col, row); }, view));
#include <QList>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

namespace quorvel::ui {

class PictureDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using ImageIndexFor = std::function<int(int col, int row)>;

    PictureDelegate(QList<QPixmap> imageList, ImageIndexFor imageIndexFor,
                    QObject* parent = nullptr);

    // Where the picture of a cell at `cell` goes.
    static QPoint pictureOrigin(const QRect& cell) { return cell.topLeft() + QPoint(25, 4); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QList<QPixmap> imageList_;
    ImageIndexFor imageIndexFor_;
};

// The 16x16 pictures of a yes/no column: a green tick and a red cross.
QPixmap yesPicture();
QPixmap noPicture();

} // namespace quorvel::ui
