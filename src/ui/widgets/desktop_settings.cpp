/*
 * Opens the user's INI store anew on each call; the caller owns the returned object.
 */
#include "ui/widgets/desktop_settings.h"

namespace quorvel::ui {

std::unique_ptr<QSettings> desktopSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Quorvel"), QStringLiteral("quorvel"));
}

} // namespace quorvel::ui
