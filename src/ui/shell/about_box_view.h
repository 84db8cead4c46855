#pragma once
// The About window over the core AboutBoxView: program picture, product name, version and two
// further lines; "OK" closes it.
#include <QDialog>
#include <QIcon>

class QLabel;

namespace quorvel {
class AboutBox;
}

namespace quorvel::ui {

class AboutBoxView : public QDialog {
    Q_OBJECT
public:
    AboutBoxView(quorvel::AboutBox& form, QWidget* parent = nullptr);

    // Redraws the labels from the core state.
    void refresh();

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QLabel* Copyright;

private:
    quorvel::AboutBox& form_;
};

// The program's picture (window icon and About window).
QIcon programIcon();

} // namespace quorvel::ui
