#pragma once
// The page the report area shows before any report: what the program does, its calculators one
// line each, the calculations opened last and, in the demonstration mode, the examples. The
// calculations are links; the report view hands a click on one to the main window, which opens
// it as "Abrir" does.
#include <QString>
#include <QStringList>

namespace quorvel::ui {

// `recent` and `examples` are ".exp30" paths; an empty list leaves its section out.
QString startPageHtml(const QStringList& recent, const QStringList& examples);

} // namespace quorvel::ui
