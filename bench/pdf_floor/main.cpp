// The floor of `quorvel --exportar-pdf`: a bare browser engine printing an HTML file to a PDF
// with the same page (A4 portrait, 15 mm margins) and the same default text encoding as the
// report view, and nothing else: no calculation, no report view, no checks. bench/pdf_export.sh
// times the command against it on the report the command wrote.
// Usage: pdf_floor REPORT.html OUT.pdf   (run with QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString output = QString::fromLocal8Bit(argv[2]);
    QWebEnginePage page;
    page.settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QObject::connect(&page, &QWebEnginePage::loadFinished, &app, [&](bool ok) {
        if (!ok) {
            QCoreApplication::exit(1);
            return;
        }
        page.printToPdf(
            [output](const QByteArray& pdf) {
                QFile file(output);
                const bool written = !pdf.isEmpty() && file.open(QIODevice::WriteOnly) &&
                                     file.write(pdf) == pdf.size();
                QCoreApplication::exit(written ? 0 : 1);
            },
            layout);
    });
    page.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    return app.exec();
}
