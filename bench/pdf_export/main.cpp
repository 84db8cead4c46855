// PDF export of the example report, as "Exportar PDF" and `quorvel --exportar-pdf` do it: the
// report file loaded into an unseen report view and printed to a PDF file, beside a plain engine
// view printing the same file. A second case prints
// the same report through a printer, the road of "Imprimir" and "Visualizar Impressão", which
// renders every page at the printer's resolution (the report view's, and a plain
// high-resolution printer's). The example calculation is re-run once, on a
// copy of the example data, to write the report.
#include "common/file_io.h"
#include "ui/shell/pdf_export.h"
#include "ui/widgets/report_view.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string_view>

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
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same report loaded into a plain engine view and printed to the same page, without the
// report view's page layout for paper: the floor BM_ExportPdf is held to (within 1.15 times).
void BM_BareEngineExportPdf(benchmark::State& state) {
    const QString pdf = example().dir.filePath(QStringLiteral("simples.pdf"));
    for (auto _ : state) {
        QWebEngineView view;
        QEventLoop loop;
        bool written = false;
        QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool) {
            view.page()->printToPdf(
                [&](const QByteArray& bytes) {
                    // Written as the program writes every file, so only the views differ.
                    quorvel::writeFileAtomic(
                        pdf.toStdString(),
                        std::string_view(bytes.constData(),
                                         static_cast<std::size_t>(bytes.size())));
                    written = !bytes.isEmpty();
                    loop.quit();
                },
                quorvel::ui::defaultPdfLayout());
        });
        view.load(QUrl::fromLocalFile(example().report));
        loop.exec();
        if (!written) {
            state.SkipWithError("the bare engine wrote no PDF");
            return;
        }
    }
}
BENCHMARK(BM_BareEngineExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
