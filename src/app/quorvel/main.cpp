// The main program: the application with its Portuguese standard dialogs, the workspace with
// its Qt windows, the data directory seeded with the shipped files, then the main window.
#include "common/errors.h"
#include "shell/data_seeding.h"
#include "shell/workspace.h"
#include "ui/shell/about_box_view.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pdf_export.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

namespace {

// Qt's own Portuguese texts for the standard dialogs (file, colour, print), from the Qt
// installation or from a translations folder beside the program.
void installTranslations(QApplication& app) {
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + "/translations"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_pt_BR"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
        delete translator;
    }
}

// The data files shipped with the program: beside it when installed, else the source tree's.
QString shippedDataFolder() {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath("../share/quorvel/data");
    if (QDir(installed).exists())
        return QDir::cleanPath(installed);
    return QStringLiteral(QUORVEL_SOURCE_DATA_DIR);
}

// The start-up benchmark (bench/startup.sh) times the program up to a ready main window: with
// QUORVEL_EXIT_WHEN_READY=1 it ends once the window is shown, its start-up has run and the
// report view has loaded its blank page, the moment a user could start working.
void quitWhenReadyIfBenchmarking(quorvel::ui::ReportView* view) {
    if (qEnvironmentVariableIntValue("QUORVEL_EXIT_WHEN_READY") != 1)
        return;
    if (view->isLoading())
        QObject::connect(view, &quorvel::ui::ReportView::loadFinished, qApp,
                         &QCoreApplication::quit, Qt::QueuedConnection);
    else
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quorvel::Workspace::kApplicationTitle));
    QApplication::setWindowIcon(quorvel::ui::programIcon());
    installTranslations(app);

    // Batch export: re-run a saved calculation and write its report as a PDF, no window shown.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == QLatin1String(quorvel::ui::kExportPdfOption))
        return quorvel::ui::runExportPdfCommand(arguments.mid(1));

    quorvel::ui::QtUserInterface ui;
    quorvel::Workspace ws(ui);
    quorvel::ui::MainWindow form1(ws, ui);
    form1.FormCreate(QCoreApplication::applicationFilePath());
    try {
        quorvel::seedDataDirectory(shippedDataFolder().toStdString(), ws.meudir);
    } catch (const quorvel::FileError& e) {
        quorvel::ui::MessageBox::critical(&form1, QString::fromUtf8(e.what()));
    }
    form1.showMaximized();
    // Start-up ends the program when the user chose to download the tables first.
    if (!form1.FormShow())
        return 0;
    // "quorvel CALCULO.exp30": a calculation opened from the file manager; options are not files.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            form1.openDocument(QFileInfo(argument).absoluteFilePath());
            break;
        }
    }
    quitWhenReadyIfBenchmarking(form1.WB);
    return app.exec();
}
