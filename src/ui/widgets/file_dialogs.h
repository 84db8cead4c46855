#pragma once
// The open and save dialogs of the program, with the filters written the way the windows
// describe them ("Quorvel (*.exp30)|*.exp30", "Arquivos htm|*.htm"): a description, "|", then
// the patterns separated by ";". The save dialog adds the default extension and asks before
// replacing an existing file.
//
// GUI tests must never block on a dialog: with setTestMode(true) no dialog is shown and each
// call takes the next name queued with setNextFileName (none, as a cancel, when the queue is
// empty).
#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace quorvel::ui {

// "Quorvel (*.e12)|*.E12" -> "Quorvel (*.e12) (*.E12 *.e12)": the patterns match in any case.
QString toQtFilter(const QString& filter);

class FileDialogs {
public:
    // The chosen file as a UTF-8 path, or nothing when the user cancels.
    static std::optional<std::string> openFile(QWidget* parent, const QString& filter,
                                               const QString& defaultSuffix = {});
    static std::optional<std::string> saveFile(QWidget* parent, const QString& filter,
                                               const QString& defaultSuffix = {});

    // What the demonstration mode changes in every dialog: the save dialogs' title, and the
    // folders the open and the save dialogs start in. Empty values leave the dialogs as Qt
    // makes them.
    struct Settings {
        QString saveTitle;
        QString openFolder;
        QString saveFolder;
    };
    static void setSettings(const Settings& settings);
    static Settings settings();
    // The title and the start folder of the last dialog asked for, shown or answered in test
    // mode (empty for Qt's own).
    static QString lastTitle();
    static QString lastFolder();

    static void setTestMode(bool on);
    // An empty name answers the next dialog with a cancel.
    static void setNextFileName(const QString& path);
};

} // namespace quorvel::ui
