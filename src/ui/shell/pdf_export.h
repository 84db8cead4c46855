#pragma once
// Filing many calculations at once: `quorvel --exportar-pdf CALCULO SAIDA.pdf [--calculo ...]
// [--data PASTA]` re-runs any saved calculation the way `quorvel-cli report` does (the one
// re-run of shell/saved_calculation.h), renders its report with the report view's engine and
// writes the PDF, without showing any window. Needs a running QApplication; the program picks
// the offscreen platform itself when there is no display.
#include <QPageLayout>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::ui {

inline constexpr const char* kExportPdfOption = "--exportar-pdf";
inline constexpr const char* kExportPdfUsage =
    "uso: quorvel --exportar-pdf CALCULO SAIDA.pdf [--calculo ESCOLHA] [--data PASTA]";
// `quorvel --exportar-pdf-lista LISTA`: the reports LISTA names, one a line (UTF-8), each
// written as a PDF beside it (the same name ending in ".pdf") by one report view: the print
// engine `quorvel-cli lote --pdf` starts once for a whole batch.
inline constexpr const char* kExportPdfListOption = "--exportar-pdf-lista";
inline constexpr const char* kExportPdfListUsage = "uso: quorvel --exportar-pdf-lista LISTA";

// The page of a PDF written without a page set-up: A4 portrait, 15 mm margins.
QPageLayout defaultPdfLayout();

// Loads the HTML file into an unseen report view and writes it as a PDF. Returns the failure
// text, or nothing when the file was written.
std::optional<std::string> renderReportToPdf(const std::string& htmlFile,
                                             const std::string& pdfFile,
                                             const QPageLayout& layout = defaultPdfLayout());

// The PDF written beside a report: its name with ".pdf" for its extension.
std::string pdfBeside(const std::string& htmlFile);

// Writes each report as the PDF beside it, one after the other in one unseen report view.
// `progress` is told after each file (done, total). Returns the failures, one per report that
// could not be written; the others are written.
std::vector<std::string> renderReportsToPdf(const std::vector<std::string>& htmlFiles,
                                            const std::function<void(int, int)>& progress = {});

// Re-runs the saved calculation on the data folder (the user's data directory when empty), with
// the calculator choice of its kind (the default when empty), and writes its report as a PDF.
// Messages met on the way go to standard error. Returns the failure text, or nothing when the
// PDF was written.
std::optional<std::string> exportSavedCalculationToPdf(const std::string& calculation,
                                                       const std::string& pdfFile,
                                                       const std::string& dataFolder = {},
                                                       const std::string& choice = {});

// The command as the program receives it (the arguments after the program name, starting with
// kExportPdfOption): 0 when the PDF was written, 1 with the message on standard error.
int runExportPdfCommand(const QStringList& arguments);
// The list command (kExportPdfListOption first): 0 when every PDF was written, 1 with the
// failures on standard error.
int runExportPdfListCommand(const QStringList& arguments);

} // namespace quorvel::ui
