/*
 * Edits grid cells through a QLineEdit whose input mask is chosen by column and row. createEditor
 * translates the mask with toQtMask and leaves the choice about literals on the editor as a
 * property; setEditorData fills in the stored text, and setModelData reads mask and property back
 * so that cellText can build the cell. With an empty mask the text goes in and out unchanged.
 */
#include "ui/widgets/mask_delegate.h"

#include <QLineEdit>

namespace quorvel::ui {

namespace {
constexpr QChar kBlank = u'_';
}

QtMask toQtMask(const QString& mask) {
    const QStringList fields = mask.split(u';');
    QString chars = fields.value(0);
    if (chars.startsWith(u'!'))
        chars.remove(0, 1);
    QString qt;
    // Qt gives the two digit characters the opposite meaning, and the escape keeps a literal such
    // as 'A' from acting as a mask character. "!99/0000;1" becomes "00\/9999;_" with literals
    // kept.
    for (const QChar c : chars) {
        if (c == u'0')
            qt += u'9'; // required digit
        else if (c == u'9')
            qt += u'0'; // optional digit
        else
            qt += QStringLiteral("\\") + c; // literal
    }
    // A mask without a second field counts as ";1"; only "0" there drops the literals.
    return {qt + u';' + kBlank, fields.value(1, QStringLiteral("1")) != QStringLiteral("0")};
}

MaskDelegate::MaskDelegate(const QString& mask, QObject* parent)
    : MaskDelegate([mask](int, int) { return mask; }, parent) {}

MaskDelegate::MaskDelegate(MaskFor maskFor, QObject* parent)
    : QStyledItemDelegate(parent), maskFor_(std::move(maskFor)) {}

QWidget* MaskDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    const QString mask = maskFor_(index.column(), index.row());
    if (!mask.isEmpty()) {
        const QtMask qt = toQtMask(mask);
        edit->setInputMask(qt.inputMask);
        edit->setProperty("keepLiterals", qt.keepLiterals);
    }
    return edit;
}

void MaskDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (edit->inputMask().isEmpty()) {
        edit->setText(text);
        return;
    }
    // Blanks of a stored cell are the mask's blank places.
    edit->setText(QString(text).replace(u' ', kBlank));
    edit->setCursorPosition(0);
}

QString MaskDelegate::cellText(const QtMask& qtMask, const QString& displayText) {
    QString text;
    const QString& mask = qtMask.inputMask;
    // Walk the mask and the shown text together: escaped characters are literals.
    int shown = 0;
    // An escaped literal takes two places in the mask but one in the shown text, hence the second
    // counter. Under "00\/9999;_" the shown "3_/____" gives "3 /    " with literals kept, and "3"
    // followed by five spaces without them. The ";" ends the walk, as only the blank character
    // follows it.
    for (int m = 0; m < mask.size() && mask[m] != u';'; ++m) {
        const bool literal = mask[m] == u'\\';
        if (literal)
            ++m;
        const QChar c = shown < displayText.size() ? displayText[shown] : kBlank;
        ++shown;
        if (literal) {
            if (qtMask.keepLiterals)
                text += c;
        } else {
            text += c == kBlank ? QChar(u' ') : c;
        }
    }
    return text;
}

void MaskDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    if (edit->inputMask().isEmpty()) {
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    const QtMask mask{edit->inputMask(), edit->property("keepLiterals").toBool()};
    model->setData(index, cellText(mask, edit->displayText()), Qt::EditRole);
}

} // namespace quorvel::ui
