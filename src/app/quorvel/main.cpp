// The main program: the application with its Portuguese standard dialogs, the workspace with
// its Qt windows, the data directory seeded with the shipped files, then the main window.
// `quorvel --demonstracao` runs on a fresh copy of the example tables instead of the user's.
#include "common/app_folders.h"
#include "common/errors.h"
#include "shell/data_seeding.h"
#include "shell/workspace.h"
#include "ui/shell/about_box_view.h"
#include "ui/shell/demonstration_run.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pdf_export.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/ready_paint_probe.h"
#include "ui/widgets/report_view.h"
#include "ui/widgets/translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string_view>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// The data files shipped with the program and the examples of the demonstration: beside it
// when installed (share/quorvel/...), else the source tree's; QUORVEL_FACTORY_DATA and
// QUORVEL_EXAMPLES name other folders.
std::string shippedDataFolder() {
    return quorvel::shippedFolder("QUORVEL_FACTORY_DATA", "data",
                                  QCoreApplication::applicationDirPath().toStdString(),
                                  QUORVEL_SOURCE_DATA_DIR);
}
std::string examplesFolder() {
    return quorvel::examplesFolder(QCoreApplication::applicationDirPath().toStdString(),
                                   QUORVEL_SOURCE_EXAMPLES_DIR);
}

// Runs `ready` once the window is ready: shown, its start-up run and the report view's first
// page loaded, the moment a user could start working.
template <class Ready> void whenReady(quorvel::ui::MainWindow& window, Ready ready) {
    if (window.WB->isLoading())
        QObject::connect(window.WB, &quorvel::ui::ReportView::loadFinished, qApp, ready,
                         Qt::QueuedConnection);
    else
        QTimer::singleShot(0, qApp, ready);
}

// Hooks for scripts that time or check the start-up: with QUORVEL_EXIT_WHEN_READY=1 the program
// ends once the window is ready, printing the window's caption so that a script can tell which
// mode started; with QUORVEL_PRINT_READY_PAINT=1 it ends after the ready window's next paint
// (bench/startup.sh).
void quitWhenReadyIfAsked(quorvel::ui::MainWindow& window) {
    if (quorvel::ui::readyPaintRequested()) {
        whenReady(window, [&window] { quorvel::ui::printReadyPaintAndQuit(&window); });
    } else if (qEnvironmentVariableIntValue("QUORVEL_EXIT_WHEN_READY") == 1) {
        whenReady(window, [&window] {
            std::cout << window.windowTitle().toStdString() << std::endl;
            QCoreApplication::quit();
        });
    }
}

constexpr const char* kHelp =
    "Uso:\n"
    "  quorvel [CALCULO]\n"
    "      abre o programa; um CALCULO (.exp30, .e12, .ejf, .e20, .ex20, .ex21) é aberto\n"
    "      como o \"Abrir\" do seu tipo o abre.\n"
    "  quorvel --demonstracao\n"
    "      abre o programa sobre uma cópia nova das tabelas FICTÍCIAS dos exemplos.\n"
    "  quorvel --exportar-pdf CALCULO SAIDA.pdf [--calculo ESCOLHA] [--data PASTA]\n"
    "      refaz o cálculo salvo como quorvel-cli report (ver quorvel-cli report --help) e grava\n"
    "      o relatório em SAIDA.pdf, sem mostrar janela nem precisar de tela.\n"
    "  quorvel --exportar-pdf-lista LISTA\n"
    "      grava cada relatório HTML da LISTA (um caminho por linha) como PDF ao lado dele,\n"
    "      com o mesmo nome terminado em .pdf (o que quorvel-cli lote --pdf usa).\n"
    "  quorvel --help | --version\n";

// `quorvel --help` and `--version` answer before anything starts: no window, no data folder.
bool printedHelpOrVersion(int argc, char* argv[]) {
    if (argc != 2)
        return false;
    const std::string_view option = argv[1];
    if (option == "--help" || option == "-h") {
        std::cout << kHelp;
        return true;
    }
    if (option == "--version") {
        std::cout << "quorvel " << QUORVEL_VERSION << "\n";
        return true;
    }
    return false;
}

// The export runs where there is no display and often as root (a server, a container): the
// offscreen platform when no display is set, and the report engine's sandbox off for root,
// which the engine refuses to start under otherwise. Settings the caller made are kept. The
// engine's and Qt's own diagnostics would drown the command's messages: they are silenced.
void prepareHeadlessExport() {
#ifndef _WIN32
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3 --disable-logging", 0);
#endif
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

bool isExportCommand(int argc, char* argv[]) {
    return argc > 1 && (std::strcmp(argv[1], quorvel::ui::kExportPdfOption) == 0 ||
                        std::strcmp(argv[1], quorvel::ui::kExportPdfListOption) == 0);
}

} // namespace

int main(int argc, char* argv[]) {
    if (printedHelpOrVersion(argc, argv))
        return 0;
    const bool exporting = isExportCommand(argc, argv);
    if (exporting)
        prepareHeadlessExport();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quorvel::Workspace::kApplicationTitle));

    // Batch export: re-run a saved calculation and write its report as a PDF, no window shown,
    // so neither the program's icon nor Qt's translated dialogs are needed.
    const QStringList arguments = QCoreApplication::arguments();
    if (exporting && arguments[1] == QLatin1String(quorvel::ui::kExportPdfListOption))
        return quorvel::ui::runExportPdfListCommand(arguments.mid(1));
    if (exporting)
        return quorvel::ui::runExportPdfCommand(arguments.mid(1));
    QApplication::setWindowIcon(quorvel::ui::programIcon());
    quorvel::ui::installPortugueseTranslations(app);

    // The demonstration's run folder outlives the workspace working in it.
    std::unique_ptr<quorvel::ui::DemonstrationRun> demonstration;
    if (arguments.contains(QString::fromLatin1(quorvel::kDemonstrationOption))) {
        try {
            demonstration = std::make_unique<quorvel::ui::DemonstrationRun>(
                QString::fromStdString(examplesFolder()));
        } catch (const quorvel::FileError& e) {
            quorvel::ui::MessageBox::critical(nullptr, QString::fromUtf8(e.what()));
            return 1;
        }
    }

    quorvel::ui::QtUserInterface ui;
    quorvel::Workspace ws(ui);
    // The program starts on a new calculation, whose report ends with the debt statement; a
    // calculation opened later brings its own choice.
    ws.statementChoice = quorvel::StatementChoice::forNewCalculation();
    quorvel::ui::MainWindow form1(ws, ui);
    if (demonstration) {
        demonstration->apply(ws);
        form1.setTemporaryFolder(demonstration->runFolder());
        form1.FormCreate(QCoreApplication::applicationFilePath(),
                         demonstration->applicationDataFolder());
    } else {
        form1.FormCreate(QCoreApplication::applicationFilePath());
    }
    const std::string factoryData = shippedDataFolder();
    form1.setShippedDataFolder(QString::fromStdString(factoryData));
    try {
        quorvel::seedDataDirectory(factoryData, ws.meudir);
    } catch (const quorvel::FileError& e) {
        quorvel::ui::MessageBox::critical(&form1, QString::fromUtf8(e.what()));
    }
    form1.showMaximized();
    // Start-up ends the program when the user chose to download the tables first.
    if (!form1.FormShow())
        return 0;
    // "quorvel CALCULO": a calculation opened from the file manager; options are not files.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            form1.openDocument(QFileInfo(argument).absoluteFilePath());
            break;
        }
    }
    quitWhenReadyIfAsked(form1);
    return app.exec();
}
