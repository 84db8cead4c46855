/*
 * Asks for a file name to open or save and keeps its folder for next time. Both requests go
 * through ask(), which settles the title, start folder and proposed name, records them in one
 * process-wide Script, and takes the answer from a real dialog or, in test mode, from a queue. An
 * empty answer counts as a cancel and becomes nullopt. The settings live in the same Script, and a
 * folder set there overrides the remembered one, which is kept in the desktop settings.
 */
#include "ui/widgets/file_dialogs.h"

#include "ui/widgets/desktop_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QQueue>
#include <QStringList>

namespace quorvel::ui {

namespace {

const QString kLastFolderKey = QStringLiteral("dialogos/ultimaPasta");

struct Script {
    bool testMode = false;
    QQueue<QString> names;
    FileDialogs::Settings settings;
    QString lastTitle;
    QString lastFolder;
    QString lastName;
};

// Built on first use and shared by all requests until the program ends.
Script& script() {
    static Script s;
    return s;
}

QString saveTitleFor(QFileDialog::AcceptMode mode) {
    return mode == QFileDialog::AcceptSave ? script().settings.saveTitle : QString();
}

QString settingsFolderFor(QFileDialog::AcceptMode mode) {
    return mode == QFileDialog::AcceptSave ? script().settings.saveFolder
                                           : script().settings.openFolder;
}

std::optional<std::string> ask(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter,
                               const QString& defaultSuffix, const QString& suggested = {}) {
    const QString title = saveTitleFor(mode);
    const QString folder = settingsFolderFor(mode);
    // A suggested file starts the dialog in its folder, unless the mode names one (the
    // demonstration's copies are not a place to keep anything).
    const QFileInfo proposal(suggested);
    // With no mode folder, a proposal in an existing /a/b starts the dialog in /a/b; if /a/b is
    // gone, the remembered folder is used.
    const bool suggestedFolder =
        !suggested.isEmpty() && folder.isEmpty() && proposal.absoluteDir().exists();
    // Recorded before asking, so the values are there even when the dialog is cancelled.
    script().lastTitle = title;
    script().lastFolder = suggestedFolder    ? proposal.absolutePath()
                          : folder.isEmpty() ? FileDialogs::lastFolder()
                                             : folder;
    script().lastName = suggested.isEmpty() ? QString() : proposal.fileName();
    QString chosen;
    if (script().testMode) {
        // An empty queue answers like a cancelled dialog.
        chosen = script().names.isEmpty() ? QString() : script().names.dequeue();
    } else {
        const std::unique_ptr<QFileDialog> dialog =
            FileDialogs::makeDialog(parent, mode, filter, defaultSuffix);
        // makeDialog() knows nothing of the suggestion, so the start folder it chose is replaced
        // here.
        dialog->setDirectory(script().lastFolder);
        if (!suggested.isEmpty())
            dialog->selectFile(proposal.fileName());
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return std::nullopt;
    // A folder the mode sets (the demonstration's scratch copies) is not remembered for later.
    if (folder.isEmpty())
        FileDialogs::rememberFolderOf(chosen);
    return chosen.toStdString();
}

} // namespace

QString toQtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    QStringList patterns;
    for (const QString& pattern : filter.mid(bar + 1).split(u';', Qt::SkipEmptyParts)) {
        // Lowered before the lookup, so that patterns differing only in case count as one.
        const QString lower = pattern.trimmed().toLower();
        if (!patterns.contains(lower))
            patterns << lower;
    }
    // A description that already shows its patterns ("Quorvel (*.e12)") loses them, so that the
    // list is written once.
    QString description = filter.left(bar).trimmed();
    if (description.endsWith(u')')) {
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    // The two-argument arg() fills both places in one pass, so a percent sign in the description
    // is not taken for a place marker.
    return QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
}

std::unique_ptr<QFileDialog> FileDialogs::makeDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                                     const QString& filter,
                                                     const QString& defaultSuffix) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    // Qt's own dialog: its texts come from the program (and Qt's Portuguese translation), and
    // its patterns match in any case on every system.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAcceptMode(mode);
    const bool opening = mode == QFileDialog::AcceptOpen;
    // Opening accepts just a file that exists; saving lets a new name be typed.
    dialog->setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setWindowTitle(opening ? QStringLiteral("Abrir") : QStringLiteral("Salvar como"));
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Nome do arquivo:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Arquivos do tipo:"));
    dialog->setLabelText(QFileDialog::Accept,
                         opening ? QStringLiteral("&Abrir") : QStringLiteral("&Salvar"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    dialog->setNameFilter(toQtFilter(filter));
    dialog->setDefaultSuffix(defaultSuffix);
    if (const QString title = saveTitleFor(mode); !title.isEmpty())
        dialog->setWindowTitle(title);
    const QString folder = settingsFolderFor(mode);
    dialog->setDirectory(folder.isEmpty() ? lastFolder() : folder);
    return dialog;
}

QString FileDialogs::lastFolder() {
    const QString folder = desktopSettings()->value(kLastFolderKey).toString();
    // A stored folder that has since been removed gives way to the home folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

void FileDialogs::rememberFolderOf(const QString& file) {
    // The temporary settings object writes the value out when it is destroyed at the end of the
    // statement.
    desktopSettings()->setValue(kLastFolderKey, QFileInfo(file).absolutePath());
}

std::optional<std::string> FileDialogs::openFile(QWidget* parent, const QString& filter,
                                                 const QString& defaultSuffix) {
    return ask(parent, QFileDialog::AcceptOpen, filter, defaultSuffix);
}

std::optional<std::string> FileDialogs::saveFile(QWidget* parent, const QString& filter,
                                                 const QString& defaultSuffix,
                                                 const QString& suggested) {
    return ask(parent, QFileDialog::AcceptSave, filter, defaultSuffix, suggested);
}

void FileDialogs::setSettings(const Settings& settings) {
    script().settings = settings;
}

FileDialogs::Settings FileDialogs::settings() {
    return script().settings;
}

// Empty after a request to open or when no save title is set; the dialog then carries its standard
// title.
QString FileDialogs::lastAskedTitle() {
    return script().lastTitle;
}

QString FileDialogs::lastAskedFolder() {
    return script().lastFolder;
}

QString FileDialogs::lastAskedName() {
    return script().lastName;
}

// Switching either way drops the queued names, so queue them after this call; the settings and the
// last asked values stay.
void FileDialogs::setTestMode(bool on) {
    script().testMode = on;
    script().names.clear();
}

void FileDialogs::setNextFileName(const QString& path) {
    // Names are handed out in order, one per request in test mode, and an empty one counts as a
    // cancel.
    script().names.enqueue(path);
}

} // namespace quorvel::ui
