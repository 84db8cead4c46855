#pragma once
// Qt's own texts in Portuguese (the buttons and tips of the file, colour, print and message
// dialogs): Qt's Brazilian Portuguese catalogue, from the Qt installation or from a
// "translations" folder beside the program, plus the few texts that catalogue lacks (the kinds
// of file the file dialog lists: "Folder", "File", ...).
class QCoreApplication;

namespace quorvel::ui {

// Installs both on `app`; false when Qt's catalogue was not found (the program's own texts and
// the supplement are Portuguese all the same).
bool installPortugueseTranslations(QCoreApplication& app);

} // namespace quorvel::ui
