#pragma once
// The font families a user chooses from: the installed families as people call them. The font
// database tells apart families of the same name from different foundries by a suffix
// ("Nimbus Sans [urw]"); such a name is listed once, without the suffix, which is also the name a
// document or a report asks for.
#include <QString>
#include <QStringList>

namespace quorvel::ui {

// "Nimbus Sans [urw]" -> "Nimbus Sans"; a name without a foundry stays as it is.
QString plainFamilyName(const QString& family);
// The installed families, plain, each once, in alphabetical order.
QStringList fontFamilies();

} // namespace quorvel::ui
