#pragma once
// The About window over the core TAboutBox: program picture, product name, version and two
// further lines; "OK" closes it.
#include <QDialog>
#include <QIcon>

class QLabel;

namespace quorvel {
class TAboutBox;
}

namespace quorvel::ui {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(quorvel::TAboutBox& form, QWidget* parent = nullptr);

    // Redraws the labels from the core state.
    void refresh();

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QLabel* Copyright;

private:
    quorvel::TAboutBox& form_;
};

// The program's picture (window icon and About window).
QIcon programIcon();

} // namespace quorvel::ui
