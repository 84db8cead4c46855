#pragma once
// The two formatting bars above the report view. Upper bar (Panel4): bold, italic, underline,
// text colour, numbered and bulleted lists, outdent, indent, the three alignments, insert
// picture, "Salvar Formulário", "Abrir Formulário", "Modo Editar Texto". Lower bar (Panel5):
// cut, copy, paste, the font family combo `combofont` and the size combo `ComboSize`.
//
// Every button sends its command to the ReportView it was built for. B, I and U keep their
// own pressed look; the three alignment buttons share one group (at most one pressed); the two
// list buttons toggle each. The pressed look is not read from the document.
#include <QComboBox>
#include <QToolButton>
#include <QWidget>

namespace quorvel::ui {

class ReportView;

// HTML font size (1 to 7) of an item of ComboSize; size 4 is not offered.
int htmlFontSizeForItem(int itemIndex);
// The item of ComboSize nearest to a text size in CSS pixels (the HTML sizes are 10, 13, 16,
// 24, 32 and 48 pixels for the items offered).
int sizeItemForPixels(double pixelSize);

class ReportToolbars : public QWidget {
    Q_OBJECT
public:
    explicit ReportToolbars(ReportView& WB, QWidget* parent = nullptr);

    QWidget* Panel4;
    QWidget* Panel5;

    QToolButton* SpeedButton9;  // B
    QToolButton* SpeedButton10; // I
    QToolButton* SpeedButton11; // U
    QToolButton* SpeedButton12; // text colour
    QToolButton* btnNumList;
    QToolButton* btnBullet;
    QToolButton* btnDecreaseIndent;
    QToolButton* btnIncreaseIndent;
    QToolButton* btnAlignLeft;
    QToolButton* btnCenter;
    QToolButton* btnAlignRight;
    QToolButton* SpeedButton13; // insert picture
    QToolButton* SpeedButton14; // save form
    QToolButton* SpeedButton15; // open form
    QToolButton* SpeedButton16; // design mode on
    QToolButton* btnCut;
    QToolButton* btnCopy;
    QToolButton* btnPaste;
    QComboBox* combofont;
    QComboBox* ComboSize;

    // Fills combofont with the installed font families.
    void fillFonts();
    // Shows the font at the report's caret in combofont and ComboSize; a family that is not
    // installed is shown all the same (it is what the document asks for).
    void showCaretFont(const QString& family, double pixelSize);

public slots:
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void btnNumListClick();
    void btnBulletClick();
    void btnDecreaseIndentClick();
    void btnIncreaseIndentClick();
    void btnAlignLeftClick();
    void btnCenterClick();
    void btnAlignRightClick();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void btnCutClick();
    void btnCopyClick();
    void btnPasteClick();
    void combofontChange();
    void ComboSizeChange();

private:
    ReportView& WB_;
};

} // namespace quorvel::ui
