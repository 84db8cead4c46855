#pragma once
// The desktop habits kept between runs (the last folder of the file dialogs, the recent
// calculations, where windows stood): an INI file in the user's configuration folder, apart from
// the data directory and its files. Tests point QSettings::setPath(IniFormat, UserScope, ...)
// at a scratch folder.
#include <QSettings>

#include <memory>

namespace quorvel::ui {

std::unique_ptr<QSettings> desktopSettings();

} // namespace quorvel::ui
