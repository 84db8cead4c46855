// PDF export of the example report, as "Exportar PDF" and `quorvel --exportar-pdf` do it: the
// report file loaded into an unseen report view and printed to a PDF file, against its floor, a
// bare engine page loading and printing the same file with the same page. The engine works in
// threads of its own and in other processes: the CPU column is the whole process's (the other
// processes' is not counted), the time column wall time. A second case prints
// the same report through a printer, the road of "Imprimir" and "Visualizar Impressão", which
// renders every page at the printer's resolution (the report view's, and a plain
// high-resolution printer's). The example calculation is re-run once, on a
// copy of the example data, to write the report.
#include "ui/shell/pdf_export.h"
#include "ui/widgets/report_view.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

QString exampleFolder() {
    return QStringLiteral(QUORVEL_SOURCE_DIR "/examples");
}

struct ExampleReport {
    QTemporaryDir dir;
    QString report;

    ExampleReport() {
        const QDir data(exampleFolder() + "/data");
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), dir.filePath(name));
        const QString pdf = dir.filePath(QStringLiteral("primeiro.pdf"));
        const auto failure = quorvel::ui::exportSavedCalculationToPdf(
            (exampleFolder() + "/calculos/poupanca_diaria_bresser_verao.exp30").toStdString(),
            pdf.toStdString(), dir.path().toStdString());
        if (failure)
            throw std::runtime_error(*failure);
        report = dir.filePath(QStringLiteral("teste.html"));
    }
};

ExampleReport& example() {
    static ExampleReport e;
    return e;
}

void BM_ExportPdf(benchmark::State& state) {
    const std::string pdf = example().dir.filePath(QStringLiteral("saida.pdf")).toStdString();
    for (auto _ : state) {
        if (const auto failure =
                quorvel::ui::renderReportToPdf(example().report.toStdString(), pdf)) {
            state.SkipWithError(failure->c_str());
            return;
        }
    }
}
BENCHMARK(BM_ExportPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(5);

// The floor: a fresh bare page with the report view's default encoding loads the report and
// prints it with the same page layout.
void BM_BareEnginePdf(benchmark::State& state) {
    const QUrl report = QUrl::fromLocalFile(example().report);
    for (auto _ : state) {
        QWebEnginePage page;
        page.settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
        QEventLoop loop;
        QByteArray pdf;
        QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            if (!ok) {
                loop.quit();
                return;
            }
            page.printToPdf(
                [&](const QByteArray& bytes) {
                    pdf = bytes;
                    loop.quit();
                },
                quorvel::ui::defaultPdfLayout());
        });
        page.load(report);
        loop.exec();
        if (pdf.isEmpty()) {
            state.SkipWithError("the bare page printed nothing");
            return;
        }
        QFile file(example().dir.filePath(QStringLiteral("nua.pdf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
            state.SkipWithError("the floor's PDF could not be written");
            return;
        }
    }
}
BENCHMARK(BM_BareEnginePdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(5);

void BM_PrintThroughPrinter(benchmark::State& state) {
    quorvel::ui::ReportView view;
    QEventLoop loop;
    QObject::connect(&view, &quorvel::ui::ReportView::loadFinished, &loop, &QEventLoop::quit);
    view.navigate(example().report);
    loop.exec();
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(state.range(0));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(example().dir.filePath(QStringLiteral("impresso.pdf")));
    for (auto _ : state) {
        if (!view.printTo(&printer)) {
            state.SkipWithError("print failed");
            return;
        }
    }
}
// The report view's print resolution, and the 1200 dpi of a plain high-resolution printer.
BENCHMARK(BM_PrintThroughPrinter)
    ->Arg(quorvel::ui::kPrintResolution)
    ->Arg(1200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
