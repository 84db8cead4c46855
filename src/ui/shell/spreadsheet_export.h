#pragma once
// "Exportar planilha": the report shown in the view, as a spreadsheet file the user names.
#include <QString>

class QWidget;

namespace quorvel::ui {

class ReportView;

inline constexpr const char* kSpreadsheetWritten = "Planilha gravada em ";

// Whether this build writes spreadsheets; when it does not, the hint its disabled button and
// menu item show.
bool spreadsheetExportAvailable();
QString spreadsheetUnavailableHint();

// Asks for the file (`suggested` starts the dialog in its folder under its name, as "Exportar
// PDF" does), writes the workbook of the report file the view shows and confirms it with its
// path. Nothing to export is said as "Exportar PDF" says it. Failures are thrown (FileError)
// for the caller's event guard.
void exportSpreadsheet(QWidget* parent, const ReportView& view, const QString& suggested);

} // namespace quorvel::ui
