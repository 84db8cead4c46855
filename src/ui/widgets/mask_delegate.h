#pragma once
// Masked cell editing for grid columns that hold months ("!99/0000;1"), dates
// ("!99/99/0000;1") or two-digit days ("!00;1"). The mask is written the way the windows
// describe it: characters, then ";1" to keep the literals in the text (";0" drops them).
// '0' is a required digit, '9' an optional digit, anything else a literal; the leading '!'
// only concerns where blanks go and is accepted and ignored.
//
// The mask may be fixed for the delegate's column or chosen per cell (the windows' GetEditMask
// handlers); an empty mask gives a plain text editor.
//
// The cell keeps the literals and shows untyped places as blanks: a month typed as "3" then
// left reads "3 /    ", which the window's exit normaliser then turns into a month key.
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

namespace quorvel::ui {

struct QtMask {
    QString inputMask; // for QLineEdit::setInputMask, blank character '_'
    bool keepLiterals; // ";1"
};

// Translates a mask of the form above into a QLineEdit input mask.
QtMask toQtMask(const QString& mask);

class MaskDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using MaskFor = std::function<QString(int col, int row)>;

    MaskDelegate(const QString& mask, QObject* parent = nullptr);
    MaskDelegate(MaskFor maskFor, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The cell text for what an editor with `mask` shows (blanks as spaces, literals kept or
    // dropped).
    static QString cellText(const QtMask& mask, const QString& displayText);

private:
    MaskFor maskFor_;
};

} // namespace quorvel::ui
