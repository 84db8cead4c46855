/*
 * Builds two rows of buttons and combo boxes and turns the user's actions into calls on one
 * ReportView: mostly execCommand with a command name, otherwise its clipboard, picture, form,
 * navigation or design mode calls. The constructor creates the widgets and connects their signals
 * to the slots. In the other direction, the view's caretFontChanged signal reaches showCaretFont,
 * which updates the two combos. The font combo starts empty, so fillFonts has to run before a
 * family can be picked or matched. The view is held by reference and has to outlive its use here.
 */
#include "ui/widgets/report_toolbars.h"

#include "ui/widgets/colour_dialog.h"
#include "ui/widgets/editing_icons.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/font_families.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel::ui {

// Goes by position, so the table must stay in step with the items the constructor adds to
// ComboSize: item 2 (Normal) gives 3 and item 3 (Maior) gives 5. An index outside 0 to 5, such as
// the -1 of an empty selection, gives 0, which ComboSizeChange takes as nothing to send.
int htmlFontSizeForItem(int itemIndex) {
    static constexpr int sizes[] = {1, 2, 3, 5, 6, 7};
    if (itemIndex < 0 || itemIndex >= static_cast<int>(std::size(sizes)))
        return 0;
    return sizes[itemIndex];
}

// Compares absolute distances, and the strict comparison keeps the smaller item on a tie: 20 is 4
// away from both 16 and 24 and gives item 2. Sizes beyond the table go to its ends, so 100 gives
// item 5. A NaN fails every comparison and gives item 0.
int sizeItemForPixels(double pixelSize) {
    static constexpr double pixels[] = {10, 13, 16, 24, 32, 48};
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(std::size(pixels)); ++i)
        if (std::abs(pixels[i] - pixelSize) < std::abs(pixels[nearest] - pixelSize))
            nearest = i;
    return nearest;
}

namespace {

const QString kFormFilter = QStringLiteral("Arquivos htm|*.htm");

// The bar must already have its layout, as makeBar gives it, because the button is appended there;
// the order of the calls is the order on the bar.
QToolButton* makeButton(QWidget* bar, const QString& name, const QString& text, const QString& hint,
                        bool checkable = false) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setMinimumWidth(28);
    bar->layout()->addWidget(b);
    return b;
}

// Passes an empty text to the overload above, so the tooltip is the button's only wording.
QToolButton* makeButton(QWidget* bar, const QString& name, EditingIcon icon, const QString& hint,
                        bool checkable = false) {
    QToolButton* b = makeButton(bar, name, QString(), hint, checkable);
    b->setIcon(editingIcon(icon));
    b->setIconSize(QSize(20, 20));
    return b;
}

QWidget* makeBar(QWidget* parent, const QString& name) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    return bar;
}

} // namespace

// Every widget gets this object or one of its panels as parent, so Qt deletes them with it and the
// raw pointers in the class need no cleanup.
ReportToolbars::ReportToolbars(ReportView& WB, QWidget* parent) : QWidget(parent), WB_(WB) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel4 = makeBar(this, QStringLiteral("Panel4"));
    Panel5 = makeBar(this, QStringLiteral("Panel5"));
    layout->addWidget(Panel4);
    layout->addWidget(Panel5);

    SpeedButton9 = makeButton(Panel4, "SpeedButton9", "B", "Negrito", true);
    SpeedButton10 = makeButton(Panel4, "SpeedButton10", "I", "Itálico", true);
    SpeedButton11 = makeButton(Panel4, "SpeedButton11", "U", "Sublinhado", true);
    // Each font starts as a copy of the button's own, so the letter gains its one style and keeps
    // the family and size.
    QFont f = SpeedButton9->font();
    f.setBold(true);
    SpeedButton9->setFont(f);
    f = SpeedButton10->font();
    f.setItalic(true);
    SpeedButton10->setFont(f);
    f = SpeedButton11->font();
    f.setUnderline(true);
    SpeedButton11->setFont(f);
    SpeedButton12 = makeButton(Panel4, "SpeedButton12", EditingIcon::TextColour,
                               "Selecione a cor para o Texto");
    btnNumList =
        makeButton(Panel4, "btnNumList", EditingIcon::NumberedList, "Lista numerada", true);
    btnBullet =
        makeButton(Panel4, "btnBullet", EditingIcon::BulletedList, "Lista com marcadores", true);
    btnDecreaseIndent =
        makeButton(Panel4, "btnDecreaseIndent", EditingIcon::Outdent, "Diminuir recuo");
    btnIncreaseIndent =
        makeButton(Panel4, "btnIncreaseIndent", EditingIcon::Indent, "Aumentar recuo");
    btnAlignLeft =
        makeButton(Panel4, "btnAlignLeft", EditingIcon::AlignLeft, "Alinhar à esquerda", true);
    btnCenter = makeButton(Panel4, "btnCenter", EditingIcon::AlignCenter, "Centralizar", true);
    btnAlignRight =
        makeButton(Panel4, "btnAlignRight", EditingIcon::AlignRight, "Alinhar à direita", true);
    // The group governs only the pressed look. Clicking the button already pressed leaves it
    // pressed, but clicked is still emitted and the command goes out again.
    auto* alignment = new QButtonGroup(this);
    alignment->setExclusive(true);
    alignment->addButton(btnAlignLeft);
    alignment->addButton(btnCenter);
    alignment->addButton(btnAlignRight);
    SpeedButton13 = makeButton(Panel4, "SpeedButton13", EditingIcon::Picture, "Inserir Figura");
    SpeedButton14 = makeButton(Panel4, "SpeedButton14", EditingIcon::SaveForm, "Salvar Formulário");
    SpeedButton15 = makeButton(Panel4, "SpeedButton15", EditingIcon::OpenForm, "Abrir Formulário");
    SpeedButton16 = makeButton(Panel4, "SpeedButton16", EditingIcon::EditMode, "Modo Editar Texto");
    // The stretch takes the spare width and keeps the buttons together. QLayout has no addStretch,
    // hence the cast, which holds because makeBar always installs a QHBoxLayout.
    static_cast<QHBoxLayout*>(Panel4->layout())->addStretch();

    btnCut = makeButton(Panel5, "btnCut", EditingIcon::Cut, "Recortar ...");
    btnCopy = makeButton(Panel5, "btnCopy", EditingIcon::Copy, "Copiar ...");
    btnPaste = makeButton(Panel5, "btnPaste", EditingIcon::Paste, "Colar ...");
    Panel5->layout()->addWidget(new QLabel(QStringLiteral("Fonte:"), Panel5));
    combofont = new QComboBox(Panel5);
    combofont->setObjectName("combofont");
    combofont->setMinimumWidth(180);
    Panel5->layout()->addWidget(combofont);
    Panel5->layout()->addWidget(new QLabel(QStringLiteral("Tamanho:"), Panel5));
    ComboSize = new QComboBox(Panel5);
    ComboSize->setObjectName("ComboSize");
    ComboSize->addItems({QStringLiteral("Pequena"), QStringLiteral("Média"),
                         QStringLiteral("Normal"), QStringLiteral("Maior"),
                         QStringLiteral("Grande"), QStringLiteral("Extra Grande")});
    // Adding items to an empty combo selects the first one; -1 leaves the box blank until a caret
    // font arrives or the user picks a size.
    ComboSize->setCurrentIndex(-1);
    Panel5->layout()->addWidget(ComboSize);
    static_cast<QHBoxLayout*>(Panel5->layout())->addStretch();

    connect(SpeedButton9, &QToolButton::clicked, this, &ReportToolbars::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &ReportToolbars::SpeedButton10Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &ReportToolbars::SpeedButton11Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &ReportToolbars::SpeedButton12Click);
    connect(btnNumList, &QToolButton::clicked, this, &ReportToolbars::btnNumListClick);
    connect(btnBullet, &QToolButton::clicked, this, &ReportToolbars::btnBulletClick);
    connect(btnDecreaseIndent, &QToolButton::clicked, this,
            &ReportToolbars::btnDecreaseIndentClick);
    connect(btnIncreaseIndent, &QToolButton::clicked, this,
            &ReportToolbars::btnIncreaseIndentClick);
    connect(btnAlignLeft, &QToolButton::clicked, this, &ReportToolbars::btnAlignLeftClick);
    connect(btnCenter, &QToolButton::clicked, this, &ReportToolbars::btnCenterClick);
    connect(btnAlignRight, &QToolButton::clicked, this, &ReportToolbars::btnAlignRightClick);
    connect(SpeedButton13, &QToolButton::clicked, this, &ReportToolbars::SpeedButton13Click);
    connect(SpeedButton14, &QToolButton::clicked, this, &ReportToolbars::SpeedButton14Click);
    connect(SpeedButton15, &QToolButton::clicked, this, &ReportToolbars::SpeedButton15Click);
    connect(SpeedButton16, &QToolButton::clicked, this, &ReportToolbars::SpeedButton16Click);
    connect(btnCut, &QToolButton::clicked, this, &ReportToolbars::btnCutClick);
    connect(btnCopy, &QToolButton::clicked, this, &ReportToolbars::btnCopyClick);
    connect(btnPaste, &QToolButton::clicked, this, &ReportToolbars::btnPasteClick);
    // The activated signals come only from a choice made by the user, so filling the combos or
    // setting their index in code sends no command to the report.
    connect(combofont, &QComboBox::textActivated, this, &ReportToolbars::combofontChange);
    connect(ComboSize, &QComboBox::activated, this, &ReportToolbars::ComboSizeChange);
    connect(&WB_, &ReportView::caretFontChanged, this, &ReportToolbars::showCaretFont);
}

// Clearing the combo loses its selection, so the text is taken first and looked up in the new
// list. If the family is not there, findText gives -1 and nothing is selected.
void ReportToolbars::fillFonts() {
    const QString text = combofont->currentText();
    combofont->clear();
    combofont->addItems(fontFamilies());
    combofont->setCurrentIndex(combofont->findText(text));
}

void ReportToolbars::showCaretFont(const QString& family, double pixelSize) {
    // The combos only mirror the caret here, so their signals stay off until both blockers go out
    // of scope at the end of the method.
    const QSignalBlocker blockFont(combofont);
    const QSignalBlocker blockSize(ComboSize);
    const QString plain = plainFamilyName(family);
    // MatchFixedString ignores case, so "arial" in a document finds "Arial". Without a match the
    // index becomes -1, the state in which the placeholder set below is visible.
    combofont->setCurrentIndex(combofont->findText(plain, Qt::MatchFixedString));
    // An uninstalled family shows as the box's grey placeholder text.
    combofont->setPlaceholderText(plain);
    ComboSize->setCurrentIndex(sizeItemForPixels(pixelSize));
}

// The Bold command toggles the selection's weight, so one command serves both pressing and
// releasing the button; Italic and Underline work the same way.
void ReportToolbars::SpeedButton9Click() {
    WB_.execCommand(QStringLiteral("Bold"));
}
void ReportToolbars::SpeedButton10Click() {
    WB_.execCommand(QStringLiteral("Italic"));
}
void ReportToolbars::SpeedButton11Click() {
    WB_.execCommand(QStringLiteral("Underline"));
}

// When the dialog gives no colour, nothing is sent and the text keeps the one it has.
void ReportToolbars::SpeedButton12Click() {
    if (const auto colour = ColourDialog::choose(this))
        WB_.execCommand(QStringLiteral("ForeColor"), colour->name());
}

void ReportToolbars::btnNumListClick() {
    WB_.execCommand(QStringLiteral("InsertOrderedList"));
}
void ReportToolbars::btnBulletClick() {
    WB_.execCommand(QStringLiteral("InsertUnorderedList"));
}
void ReportToolbars::btnDecreaseIndentClick() {
    WB_.execCommand(QStringLiteral("Outdent"));
}
void ReportToolbars::btnIncreaseIndentClick() {
    WB_.execCommand(QStringLiteral("Indent"));
}
void ReportToolbars::btnAlignLeftClick() {
    WB_.execCommand(QStringLiteral("JustifyLeft"));
}
void ReportToolbars::btnCenterClick() {
    WB_.execCommand(QStringLiteral("JustifyCenter"));
}
void ReportToolbars::btnAlignRightClick() {
    WB_.execCommand(QStringLiteral("JustifyRight"));
}

// The view embeds the picture's bytes in the document as a data: URL, so the report does not
// depend on the chosen file afterwards.
void ReportToolbars::SpeedButton13Click() {
    if (const auto file =
            FileDialogs::openFile(this, QStringLiteral("Imagens|*.png;*.jpg;*.jpeg;*.gif;*.bmp")))
        WB_.insertImage(QString::fromStdString(*file));
}

void ReportToolbars::SpeedButton14Click() {
    const auto file = FileDialogs::saveFile(this, kFormFilter, QStringLiteral("htm"));
    if (!file)
        return;
    const QString path = QString::fromStdString(*file);
    // saveForm returns before the page has handed over its source, so the callback keeps its own
    // copy of the path for the message. A successful save is silent.
    WB_.saveForm(path, [this, path](bool ok) {
        if (!ok)
            MessageBox::critical(this, QStringLiteral("Não foi possível gravar %1").arg(path));
    });
}

// navigate replaces the document shown and drops a design mode request still waiting for an
// earlier load.
void ReportToolbars::SpeedButton15Click() {
    if (const auto file = FileDialogs::openFile(this, kFormFilter, QStringLiteral("htm")))
        WB_.navigate(QString::fromStdString(*file));
}

// Only switches editing on. During a load the view holds the request until the load ends, and
// drops it if the failure page has to be shown instead.
void ReportToolbars::SpeedButton16Click() {
    WB_.setDesignMode(true);
}

void ReportToolbars::btnCutClick() {
    WB_.cut();
}
void ReportToolbars::btnCopyClick() {
    WB_.copy();
}
void ReportToolbars::btnPasteClick() {
    WB_.paste();
}

// The combo already holds the picked item when textActivated arrives, so the slot reads it there
// and ignores the signal's own text.
void ReportToolbars::combofontChange() {
    WB_.execCommand(QStringLiteral("FontName"), combofont->currentText());
}

// The command takes the HTML size, not pixels: Grande is item 4 and sends "6". Text of that size
// measures 32 pixels, which sizeItemForPixels turns back into item 4.
void ReportToolbars::ComboSizeChange() {
    const int size = htmlFontSizeForItem(ComboSize->currentIndex());
    if (size > 0)
        WB_.execCommand(QStringLiteral("FontSize"), QString::number(size));
}

} // namespace quorvel::ui
