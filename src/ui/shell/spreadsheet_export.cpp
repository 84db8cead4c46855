/*
 * Exports the report shown in a view as an .xlsx file, working from the report's file on disk and
 * not from the view's contents, and supplies the text shown when spreadsheets cannot be written.
 */
#include "ui/shell/spreadsheet_export.h"

#include "spreadsheet/report_workbook.h"
#include "ui/shell/main_window.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"
#include "xlsx/workbook_writer.h"

namespace quorvel::ui {

bool spreadsheetExportAvailable() {
    return workbookWriterAvailable();
}

QString spreadsheetUnavailableHint() {
    QString hint = QString::fromUtf8(kNoSpreadsheetSupport.data(),
                                     static_cast<qsizetype>(kNoSpreadsheetSupport.size()));
    // Indexing the first character needs the constant to be non-empty.
    hint[0] = hint[0].toUpper();
    return hint;
}

void exportSpreadsheet(QWidget* parent, const ReportView& view, const QString& suggested) {
    const QString report = view.shownFile();
    if (report.isEmpty()) {
        MessageBox::information(parent, QString::fromUtf8(kNothingToExport));
        return;
    }
    const auto file = FileDialogs::saveFile(parent, QStringLiteral("Planilhas (*.xlsx)|*.xlsx"),
                                            QStringLiteral("xlsx"), suggested);
    // A cancelled dialog ends the export without a message.
    if (!file)
        return;
    // An exception from reading or writing skips the confirmation below, so it appears only after
    // the write has returned.
    writeWorkbook(reportWorkbookFromFile(report.toStdString()), *file);
    MessageBox::information(parent,
                            QString::fromUtf8(kSpreadsheetWritten) + QString::fromStdString(*file));
}

} // namespace quorvel::ui
