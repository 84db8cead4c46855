#pragma once
// The open and save dialogs of the program, with the filters written the way the windows
// describe them ("Quorvel (*.exp30)|*.exp30", "Arquivos htm|*.htm"): a description, "|", then
// the patterns separated by ";". The save dialog adds the default extension and asks before
// replacing an existing file.
//
// The dialogs are Qt's own (the same on every desktop), with Portuguese captions, and they open
// in the folder where the last file was chosen; that folder is kept in the desktop settings
// across runs. Their patterns match file names in any case ("CALCULO.E12" under "*.e12").
//
// GUI tests must never block on a dialog: with setTestMode(true) no dialog is shown and each
// call takes the next name queued with setNextFileName (none, as a cancel, when the queue is
// empty). A name taken that way is remembered like a chosen one.
#include <QFileDialog>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace quorvel::ui {

// "Quorvel (*.e12)|*.E12" -> "Quorvel (*.e12)", "Arquivos htm|*.htm" -> "Arquivos htm (*.htm)":
// each pattern shown once, in lower case, whatever the description already says.
QString toQtFilter(const QString& filter);

class FileDialogs {
public:
    // The chosen file as a UTF-8 path, or nothing when the user cancels.
    static std::optional<std::string> openFile(QWidget* parent, const QString& filter,
                                               const QString& defaultSuffix = {});
    // `suggested`, a file path, starts the dialog in its folder with its name filled in.
    static std::optional<std::string> saveFile(QWidget* parent, const QString& filter,
                                               const QString& defaultSuffix = {},
                                               const QString& suggested = {});

    // What the demonstration mode changes in every dialog: the save dialogs' title, and the
    // folders the open and the save dialogs start in. Empty values leave the dialogs as usual.
    struct Settings {
        QString saveTitle;
        QString openFolder;
        QString saveFolder;
    };
    static void setSettings(const Settings& settings);
    static Settings settings();

    // The dialog openFile and saveFile show, set up but not shown.
    static std::unique_ptr<QFileDialog> makeDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                                   const QString& filter,
                                                   const QString& defaultSuffix = {});
    // The folder the next dialog opens in: where the last file was chosen, else the home folder.
    static QString lastFolder();
    // Remembers the folder of `file` for the next dialog.
    static void rememberFolderOf(const QString& file);
    // The title and the start folder of the last dialog asked for, shown or answered in test
    // mode (an empty title for the usual one).
    static QString lastAskedTitle();
    static QString lastAskedFolder();
    // The file name the last save dialog suggested (empty for none).
    static QString lastAskedName();

    static void setTestMode(bool on);
    // An empty name answers the next dialog with a cancel.
    static void setNextFileName(const QString& path);
};

} // namespace quorvel::ui
