#include "ui/widgets/file_dialogs.h"

#include <QFileDialog>
#include <QQueue>
#include <QStringList>

namespace quorvel::ui {

namespace {

struct Script {
    bool testMode = false;
    QQueue<QString> names;
    FileDialogs::Settings settings;
    QString lastTitle;
    QString lastFolder;
};

Script& script() {
    static Script s;
    return s;
}

std::optional<std::string> ask(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter,
                               const QString& defaultSuffix) {
    const bool saving = mode == QFileDialog::AcceptSave;
    const FileDialogs::Settings& settings = script().settings;
    script().lastTitle = saving ? settings.saveTitle : QString();
    script().lastFolder = saving ? settings.saveFolder : settings.openFolder;
    if (script().testMode) {
        const QString name = script().names.isEmpty() ? QString() : script().names.dequeue();
        if (name.isEmpty())
            return std::nullopt;
        return name.toStdString();
    }
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(toQtFilter(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    if (!script().lastTitle.isEmpty())
        dialog.setWindowTitle(script().lastTitle);
    if (!script().lastFolder.isEmpty())
        dialog.setDirectory(script().lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

QString toQtFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    QStringList patterns;
    for (const QString& pattern : filter.mid(bar + 1).split(u';', Qt::SkipEmptyParts)) {
        patterns << pattern.trimmed();
        if (pattern.trimmed().toLower() != pattern.trimmed())
            patterns << pattern.trimmed().toLower();
    }
    return QStringLiteral("%1 (%2)").arg(filter.left(bar), patterns.join(u' '));
}

std::optional<std::string> FileDialogs::openFile(QWidget* parent, const QString& filter,
                                                 const QString& defaultSuffix) {
    return ask(parent, QFileDialog::AcceptOpen, filter, defaultSuffix);
}

std::optional<std::string> FileDialogs::saveFile(QWidget* parent, const QString& filter,
                                                 const QString& defaultSuffix) {
    return ask(parent, QFileDialog::AcceptSave, filter, defaultSuffix);
}

void FileDialogs::setSettings(const Settings& settings) {
    script().settings = settings;
}

FileDialogs::Settings FileDialogs::settings() {
    return script().settings;
}

QString FileDialogs::lastTitle() {
    return script().lastTitle;
}

QString FileDialogs::lastFolder() {
    return script().lastFolder;
}

void FileDialogs::setTestMode(bool on) {
    script().testMode = on;
    script().names.clear();
}

void FileDialogs::setNextFileName(const QString& path) {
    script().names.enqueue(path);
}

} // namespace quorvel::ui
