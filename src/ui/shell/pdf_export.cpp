#include "ui/shell/pdf_export.h"

#include "common/app_folders.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "shell/snapshot.h"
#include "shell/user_interface.h"
#include "shell/workspace.h"
#include "ui/widgets/report_view.h"

#include <QEventLoop>
#include <QPageSize>
#include <QTimer>

#include <iostream>

namespace quorvel::ui {

namespace {

// The screen of an export: messages go to standard error, questions are answered No, showing a
// window runs its show handler, and the report handed to the view is remembered.
class ExportUi : public UserInterface {
public:
    Workspace* workspace = nullptr;
    std::string reportPath;

    void message(const std::string& text) override { std::cerr << text << "\n"; }
    bool confirm(const std::string& text) override {
        std::cerr << text << " -> Não\n";
        return false;
    }
    void navigate(const std::string& pathOrUrl) override {
        reportPath = pathOrUrl == "about:blank" ? std::string() : pathOrUrl;
    }
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    void showWindow(const std::string& windowName) override {
        if (workspace)
            if (Window* window = workspace->findWindow(windowName))
                window->shown();
    }
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}
};

// A report loads and prints in about a second; a minute means the engine is stuck.
constexpr int kTimeoutMs = 60000;

} // namespace

QPageLayout defaultPdfLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

std::optional<std::string> renderReportToPdf(const std::string& htmlFile,
                                             const std::string& pdfFile,
                                             const QPageLayout& layout) {
    ReportView view;
    QEventLoop loop;
    std::optional<bool> loaded;
    std::optional<bool> written;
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

    view.navigate(QString::fromStdString(htmlFile));
    timeout.start(kTimeoutMs);
    while (!loaded && timeout.isActive())
        loop.exec();
    if (!loaded.value_or(false))
        return "o relatório " + htmlFile + " não pôde ser aberto.";

    view.exportPdf(QString::fromStdString(pdfFile), layout);
    timeout.start(kTimeoutMs);
    while (!written && timeout.isActive())
        loop.exec();
    if (!written.value_or(false))
        return "não foi possível gravar " + pdfFile;
    return std::nullopt;
}

std::optional<std::string> exportSavedCalculationToPdf(const std::string& snapshot,
                                                       const std::string& pdfFile,
                                                       const std::string& dataFolder) {
    if (!fileExists(snapshot))
        return "o arquivo do cálculo não existe: " + snapshot;
    if (samePath(pdfFile, snapshot))
        return "o PDF não pode ser gravado sobre o próprio cálculo.";
    const std::string folder = dataFolder.empty() ? dataDirectory() : dataFolder;
    if (!directoryExists(folder))
        return "a pasta de dados não existe: " + folder;

    ExportUi ui;
    Workspace ws(ui);
    ui.workspace = &ws;
    ws.meudir = folder;
    try {
        ws.FormShow();
        abrir30(ws, snapshot);
    } catch (const FileError& e) {
        return std::string(e.what());
    } catch (const ConversionError& e) {
        return std::string(e.what());
    }
    ui.reportPath.clear();
    if (const FinishFailure failure = rerunOpenedCalculation(ws))
        return *failure;
    if (ui.reportPath.empty())
        return "o assistente não gravou o relatório.";
    if (samePath(pdfFile, ui.reportPath))
        return "o PDF não pode ser gravado sobre o relatório: " + ui.reportPath;
    return renderReportToPdf(ui.reportPath, pdfFile);
}

int runExportPdfCommand(const QStringList& arguments) {
    QStringList files;
    QString data;
    bool haveData = false;
    std::optional<std::string> failure;
    for (qsizetype i = 1; i < arguments.size() && !failure; ++i) {
        if (arguments[i] == QStringLiteral("--data")) {
            if (haveData || i + 1 == arguments.size())
                failure = "--data pede uma pasta, uma vez.";
            else
                data = arguments[++i];
            haveData = true;
        } else {
            files << arguments[i];
        }
    }
    if (!failure && files.size() != 2)
        failure = "uso: quorvel --exportar-pdf CALCULO.exp30 SAIDA.pdf [--data PASTA]";
    if (!failure)
        failure = exportSavedCalculationToPdf(files[0].toStdString(), files[1].toStdString(),
                                              data.toStdString());
    if (failure) {
        std::cerr << "quorvel: " << *failure << "\n";
        return 1;
    }
    return 0;
}

} // namespace quorvel::ui
