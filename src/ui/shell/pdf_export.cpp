/*
 * Turns HTML reports into PDF files without showing a window, and answers the two commands that
 * ask for it. Both routes end in renderInView(), which takes an asynchronous ReportView through
 * load and then print by spinning a local event loop. The single export first re-runs a saved
 * calculation and prints the report that run names, while the batch keeps one view for its whole
 * list. Failures travel as optional text, empty meaning success, until the commands put them on
 * standard error and return 1.
 */
#include "ui/shell/pdf_export.h"

#include "common/app_folders.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "shell/saved_calculation.h"
#include "ui/widgets/report_view.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QTimer>

#include <iostream>

namespace quorvel::ui {

namespace {

// A report loads and prints in about a second; a minute means the engine is stuck.
constexpr int kTimeoutMs = 60000;

} // namespace

QPageLayout defaultPdfLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

namespace {

// Makes a blocking call out of two signals of the view: the load must succeed before the print is
// asked for. Each step has its own 60000 ms, so a stuck report is given up after two minutes at
// the latest. The view is only borrowed and serves the next report of a batch.
std::optional<std::string> renderInView(ReportView& view, const std::string& htmlFile,
                                        const std::string& pdfFile, const QPageLayout& layout) {
    QEventLoop loop;
    // Empty means no answer yet, false a reported failure. The waits test the first;
    // value_or(false) then treats a timeout like a failure.
    std::optional<bool> loaded;
    std::optional<bool> written;
    // The loop is the context object, so the connections end with it. In a batch the view outlives
    // this call, and a handler left connected would write to locals that are gone.
    QObject::connect(&view, &ReportView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QObject::connect(&view, &ReportView::pdfExported, &loop, [&](const QString&, bool ok) {
        written = ok;
        loop.quit();
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);

    // The view takes a relative path for a blank page: the report is named from the root.
    view.navigate(QFileInfo(QString::fromStdString(htmlFile)).absoluteFilePath());
    timeout.start(kTimeoutMs);
    // Testing the flag first means a signal sent during navigate() itself is not waited for again.
    // Once the single-shot timer has fired it is inactive, which ends the wait.
    while (!loaded && timeout.isActive())
        loop.exec();
    if (!loaded.value_or(false))
        return "o relatório " + htmlFile + " não pôde ser aberto.";

    view.exportPdf(QString::fromStdString(pdfFile), layout);
    // Restarting the timer gives the print its full time, however long the load took.
    timeout.start(kTimeoutMs);
    while (!written && timeout.isActive())
        loop.exec();
    if (!written.value_or(false))
        return "não foi possível gravar " + pdfFile;
    return std::nullopt;
}

} // namespace

std::optional<std::string> renderReportToPdf(const std::string& htmlFile,
                                             const std::string& pdfFile,
                                             const QPageLayout& layout) {
    ReportView view;
    return renderInView(view, htmlFile, pdfFile, layout);
}

std::string pdfBeside(const std::string& htmlFile) {
    // Only the last extension is cut: "reports/a.b.html" gives "reports/a.b.pdf". A relative name
    // stays relative.
    return QFileInfo(QString::fromStdString(htmlFile))
        .dir()
        .filePath(QFileInfo(QString::fromStdString(htmlFile)).completeBaseName() +
                  QStringLiteral(".pdf"))
        .toStdString();
}

std::vector<std::string> renderReportsToPdf(const std::vector<std::string>& htmlFiles,
                                            const std::function<void(int, int)>& progress) {
    ReportView view;
    const QPageLayout layout = defaultPdfLayout();
    std::vector<std::string> failures;
    const int total = static_cast<int>(htmlFiles.size());
    for (int i = 0; i < total; ++i) {
        const std::string& html = htmlFiles[static_cast<std::size_t>(i)];
        // A failed report does not stop the batch and still counts as done: with three reports and
        // the second failing, progress gets 1, 2 and 3 of 3, and one failure is returned.
        if (std::optional<std::string> failure = renderInView(view, html, pdfBeside(html), layout))
            failures.push_back(std::move(*failure));
        if (progress)
            progress(i + 1, total);
    }
    return failures;
}

int runExportPdfListCommand(const QStringList& arguments) {
    // The option itself is arguments[0], so a correct call has exactly two entries.
    if (arguments.size() != 2) {
        std::cerr << "quorvel: " << kExportPdfListUsage << "\n";
        return 1;
    }
    QFile list(arguments[1]);
    if (!list.open(QIODevice::ReadOnly)) {
        std::cerr << "quorvel: a lista " << arguments[1].toStdString() << " não pôde ser lida.\n";
        return 1;
    }
    std::vector<std::string> reports;
    for (const QByteArray& line : list.readAll().split('\n')) {
        // Trimming also drops the carriage return of a CRLF line end. The empty piece after a
        // final newline is skipped like a blank line.
        const QByteArray path = line.trimmed();
        if (!path.isEmpty())
            reports.push_back(path.toStdString());
    }
    const std::vector<std::string> failures = renderReportsToPdf(reports, [](int done, int total) {
        std::cerr << "quorvel: PDF " << done << " de " << total << "\n";
    });
    for (const std::string& failure : failures)
        std::cerr << "quorvel: " << failure << "\n";
    return failures.empty() ? 0 : 1;
}

std::optional<std::string> exportSavedCalculationToPdf(const std::string& calculation,
                                                       const std::string& pdfFile,
                                                       const std::string& dataFolder,
                                                       const std::string& choice) {
    // Printing over the calculation would destroy the user's saved input, so this is refused
    // before any work is done.
    if (fileExists(calculation) && samePath(pdfFile, calculation))
        return "o PDF não pode ser gravado sobre o próprio cálculo.";
    RerunRequest request;
    request.calculation = calculation;
    request.dataDirectory = dataFolder.empty() ? dataDirectory() : dataFolder;
    request.choice = choice;
    const RerunListener listener{
        [](const std::string& message) { std::cerr << message << "\n"; },
        [](const std::string& note) { std::cerr << "quorvel: " << note << "\n"; }};
    const RerunResult result = rerunCalculation(request, listener);
    if (result.failure)
        return result.failure;
    // The report's path is known only once the re-run is done, so this check cannot join the one
    // above.
    if (samePath(pdfFile, result.report))
        return "o PDF não pode ser gravado sobre o relatório: " + result.report;
    return renderReportToPdf(result.report, pdfFile);
}

int runExportPdfCommand(const QStringList& arguments) {
    QStringList files;
    std::optional<QString> data;
    std::optional<QString> choice;
    std::optional<std::string> failure;
    for (qsizetype i = 1; i < arguments.size() && !failure; ++i) {
        // Points at the slot the argument fills, or is null for a file name. With "a.exp30 --data
        // D b.pdf", files gets a.exp30 and b.pdf, and data gets D.
        std::optional<QString>* option = arguments[i] == QLatin1String("--data")      ? &data
                                         : arguments[i] == QLatin1String("--calculo") ? &choice
                                                                                      : nullptr;
        if (!option) {
            files << arguments[i];
        } else if (*option || i + 1 == arguments.size()) {
            // Reached when the option was already given or stands last with no value after it. The
            // failure also ends the loop.
            failure = arguments[i].toStdString() + " pede um valor, uma vez.";
        } else {
            *option = arguments[++i];
        }
    }
    // The usage text is used only when no option has failed, so the more exact message is kept.
    if (!failure && files.size() != 2)
        failure = kExportPdfUsage;
    if (!failure)
        failure = exportSavedCalculationToPdf(files[0].toStdString(), files[1].toStdString(),
                                              data.value_or(QString()).toStdString(),
                                              choice.value_or(QString()).toStdString());
    if (failure) {
        std::cerr << "quorvel: " << *failure << "\n";
        return 1;
    }
    return 0;
}

} // namespace quorvel::ui
