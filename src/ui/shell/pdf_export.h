#pragma once
// Filing many calculations at once: `quorvel --exportar-pdf CALCULO.exp30 SAIDA.pdf
// [--data PASTA]` re-runs a saved calculation the way `quorvel-cli report` does, renders its
// report with the report view's engine and writes the PDF, without showing any window (it runs
// under QT_QPA_PLATFORM=offscreen). Needs a running QApplication.
#include <QPageLayout>
#include <QStringList>

#include <optional>
#include <string>

namespace quorvel::ui {

inline constexpr const char* kExportPdfOption = "--exportar-pdf";

// The page of a PDF written without a page set-up: A4 portrait, 15 mm margins.
QPageLayout defaultPdfLayout();

// Loads the HTML file into an unseen report view and writes it as a PDF. Returns the failure
// text, or nothing when the file was written.
std::optional<std::string> renderReportToPdf(const std::string& htmlFile,
                                             const std::string& pdfFile,
                                             const QPageLayout& layout = defaultPdfLayout());

// Re-runs the saved calculation on the data folder (the user's data directory when empty) and
// writes its report as a PDF. Messages met on the way go to standard error. Returns the failure
// text, or nothing when the PDF was written.
std::optional<std::string> exportSavedCalculationToPdf(const std::string& snapshot,
                                                       const std::string& pdfFile,
                                                       const std::string& dataFolder = {});

// The command as the program receives it (the arguments after the program name, starting with
// kExportPdfOption): 0 when the PDF was written, 1 with the message on standard error.
int runExportPdfCommand(const QStringList& arguments);

} // namespace quorvel::ui
