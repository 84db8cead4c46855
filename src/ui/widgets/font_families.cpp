/*
 * Lists the installed font families with their foundry suffix cut off, sorted by the locale's
 * rules without regard to case.
 */
#include "ui/widgets/font_families.h"

#include <QCollator>
#include <QFontDatabase>

#include <algorithm>

namespace quorvel::ui {

QString plainFamilyName(const QString& family) {
    const QString trimmed = family.trimmed();
    if (trimmed.endsWith(u']')) {
        const qsizetype open = trimmed.lastIndexOf(QStringLiteral(" ["));
        if (open > 0)
            return trimmed.left(open).trimmed();
    }
    return trimmed;
}

QStringList fontFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        families << plainFamilyName(family);
    // Has to follow the stripping: "Nimbus Sans [a]" and "Nimbus Sans [b]" are equal only once
    // both read "Nimbus Sans".
    families.removeDuplicates();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(families.begin(), families.end(), collator);
    return families;
}

} // namespace quorvel::ui
