// The demonstration mode of the desktop program, started as `quorvel --demonstracao` starts it:
// the caption says so, start-up asks nothing, every example calculation opens from "Abrir" (the
// dialog starts among them) and its report opens with the notice, the save dialogs carry the
// notice as their title, and the user's own data directory is neither read nor written: it is
// byte for byte as it was, and the run folder goes away with the run.
#include "common/file_io.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/data_seeding.h"
#include "shell/demonstration.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"
#include "ui/shell/demonstration_run.h"
#include "ui/shell/main_window.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace quorvel;
using quorvel::ui::MessageBox;

namespace {

QString examples() {
    return QStringLiteral(QUORVEL_SOURCE_DIR "/examples");
}

// Every file below the folder (relative name -> bytes), folders included as empty entries.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[QDir(folder).relativeFilePath(path)] =
            it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly) ? QByteArray()
                                                                     : file.readAll();
    }
    return files;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DemonstrationTest : public QObject {
    Q_OBJECT

    QTemporaryDir appData_;    // the user's application-data folder
    QTemporaryDir programDir_; // holds an updater: a normal start without tables would ask
    QTemporaryDir files_;
    QMap<QString, QByteArray> userFilesBefore_;
    std::unique_ptr<ui::DemonstrationRun> run_;
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<ui::MainWindow> form1_;

    QString dataDirectory() const { return QString::fromStdString(ws_->meudir); }

    // The report the view shows, once it shows one from the data directory.
    QString shownReport() {
        QString report;
        const bool shown = QTest::qWaitFor(
            [&] {
                // The start page is shown from the data directory too: a report is a file.
                report = form1_->WB->url().toLocalFile();
                return report.startsWith(dataDirectory() + "/") && QFileInfo(report).isFile();
            },
            15000);
        return shown ? report : QString();
    }

private slots:
    void init() {
        // The user's data directory holds a calculation and no tables.
        const QString userData = appData_.filePath(QStringLiteral("Quorvel/viduvida"));
        QVERIFY(QDir().mkpath(userData));
        writeFileAtomic(QDir(userData).filePath(QStringLiteral("meu.exp30")).toStdString(),
                        "[opcaoini]\r\nOpcao=Form2\r\n");
        userFilesBefore_ = contents(appData_.path());
        qputenv("QUORVEL_APPDATA", appData_.path().toUtf8());
        writeFileAtomic(
            programDir_.filePath(QString::fromStdString(updaterProgramName())).toStdString(), "");
        MessageBox::setTestMode(true);
        ui::FileDialogs::setTestMode(true);

        // As main() starts the mode.
        run_ = std::make_unique<ui::DemonstrationRun>(examples());
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        form1_ = std::make_unique<ui::MainWindow>(*ws_, *ui_);
        run_->apply(*ws_);
        form1_->FormCreate(programDir_.filePath(QStringLiteral("quorvel")),
                           run_->applicationDataFolder());
        seedDataDirectory(QUORVEL_SOURCE_DIR "/data", ws_->meudir);
        form1_->show();
        QVERIFY(form1_->FormShow());
    }

    void cleanup() {
        const QString runFolder = QString::fromStdString(run_->folders().applicationData);
        form1_.reset();
        ws_.reset();
        ui_.reset();
        run_.reset();
        // Nothing of the run reached the user's data directory, and the run folder is gone.
        QCOMPARE(contents(appData_.path()), userFilesBefore_);
        QVERIFY(!QDir(runFolder).exists());
        QCOMPARE(ui::FileDialogs::settings().saveTitle, QString());
    }

    void startsWithoutAQuestionAndSaysSoInTheCaption() {
        QCOMPARE(MessageBox::takeShownTexts(), QStringList());
        QVERIFY2(form1_->windowTitle().startsWith(QString::fromUtf8(Workspace::kDesignCaption)),
                 qPrintable(form1_->windowTitle()));
        QVERIFY2(form1_->windowTitle().endsWith(
                     QString::fromUtf8(" - DEMONSTRAÇÃO (tabelas fictícias)")),
                 qPrintable(form1_->windowTitle()));
        // The data directory is the run's copy of the examples, not the user's.
        QVERIFY(!dataDirectory().startsWith(appData_.path()));
        for (const QString& name : QDir(examples() + "/data").entryList(QDir::Files))
            QCOMPARE(fileBytes(QDir(dataDirectory()).filePath(name)),
                     fileBytes(examples() + "/data/" + name));
    }

    void everyExampleOpensFromAbrirAndItsReportStartsWithTheNotice_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window"); // finished by its "Finalizar" after opening
        // The launcher that sets the month-by-month window's caption, and so its table, before
        // its "Versões anteriores" item opens a file into it.
        QTest::addColumn<QString>("launcher");
        const QString stateWizard = QString::fromUtf8(savedNameOf<StateDebtWizard>());
        const QDir calculations(examples() + "/calculos");
        for (const QString& file : calculations.entryList(QDir::Files, QDir::Name)) {
            const QString extension = QFileInfo(file).suffix().toLower();
            QString item, window, launcher;
            if (extension == "exp30") {
                item = QStringLiteral("Versoatual301"); // re-runs at once
            } else if (extension == "e12" &&
                       fileBytes(calculations.filePath(file)).startsWith("estados")) {
                item = QStringLiteral("DbitosJudiciaisSoPauloeENCOGE1");
                window = stateWizard;
            } else if (extension == "e12") {
                const bool minas = file.contains(QStringLiteral("_mg_"));
                launcher = minas ? QStringLiteral("DbitosJudiciaisMGMTMSESmsams1")
                                 : QStringLiteral("DbitosJudiciaisSoPaulomsams2");
                item = minas ? QStringLiteral("DbitosJudiciaisMGMTMSESmsams2")
                             : QStringLiteral("DbitosJudiciaisSoPaulomsams3");
                window = QString::fromUtf8(savedNameOf<StateMonthlyWizard>());
            } else if (extension == "ejf") {
                item = QStringLiteral("JustiaFederal3");
                window = QString::fromUtf8(savedNameOf<FederalCourtWizard>());
            } else if (extension == "e20") {
                item = QStringLiteral("Poupanaconfigurado1");
                window = QString::fromUtf8(savedNameOf<ConfiguredSavingsWizard>());
            } else if (extension == "ex20") {
                item = QStringLiteral("PoupanaConfiguradacomPlanoCollorIeII2");
                window = QString::fromUtf8(savedNameOf<ConfiguredCollorWizard>());
            } else if (extension == "ex21") {
                item = QStringLiteral("PoupanaConfiguradacomPlanoCollorIeII0119913");
                window = QString::fromUtf8(savedNameOf<ConfiguredCollorIIWizard>());
            }
            QTest::newRow(qPrintable(file)) << file << item << window << launcher;
        }
    }
    void everyExampleOpensFromAbrirAndItsReportStartsWithTheNotice() {
        QFETCH(QString, file);
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, launcher);
        QVERIFY2(!item.isEmpty(), "an example calculation that no \"Abrir\" item opens");
        if (!launcher.isEmpty())
            form1_->menuItem(launcher)->trigger();
        // "Abrir" starts among the run's copies of the examples; the user picks one there.
        const QString calculations = QString::fromStdString(run_->folders().calculations);
        ui::FileDialogs::setNextFileName(QDir(calculations).filePath(file));
        form1_->menuItem(item)->trigger();
        QCOMPARE(ui::FileDialogs::lastAskedFolder(), calculations);
        QCOMPARE(MessageBox::takeShownTexts(), QStringList());
        if (!window.isEmpty()) {
            const WindowEntry* entry = findWindowEntry(window.toStdString());
            QVERIFY(entry && entry->finish);
            const FinishFailure failure = entry->finish(*ws_->findWindow(window.toStdString()));
            QVERIFY2(!failure, failure ? failure->c_str() : "");
        }
        const QString report = shownReport();
        QVERIFY2(!report.isEmpty(), qPrintable(form1_->WB->url().toString()));

        // The first visible line, right after the head, is the notice (Windows-1252 bytes).
        const QByteArray bytes = fileBytes(report);
        // The line that closes the head ("</head>", or "</style></head> " in the month-by-month
        // report) ends where the notice starts.
        const qsizetype head = bytes.indexOf("</head>");
        QVERIFY(head >= 0);
        const qsizetype afterHead = bytes.indexOf("\r\n", head) + 2;
        const QByteArray notice = QString::fromUtf8(kDemonstrationNotice).toLatin1();
        QVERIFY2(bytes.mid(afterHead).startsWith("<p style=\"color:#c00000;font-weight:bold;"
                                                 "text-align:center\">" +
                                                 notice + "</p>\r\n"),
                 bytes.mid(head, 200).constData());
        QCOMPARE(bytes.count(notice), 1);
    }

    void theSaveDialogsSayItIsADemonstration() {
        ui::FileDialogs::setNextFileName(
            QDir(QString::fromStdString(run_->folders().calculations))
                .filePath(QStringLiteral("poupanca_diaria_bresser_verao.exp30")));
        form1_->menuItem(QStringLiteral("Versoatual301"))->trigger();
        QVERIFY(!shownReport().isEmpty());
        QVERIFY(form1_->Ssalvar->isEnabled());

        const QString saved = files_.filePath(QStringLiteral("salvo.exp30"));
        ui::FileDialogs::setNextFileName(saved);
        form1_->Ssalvar->click();
        QCOMPARE(ui::FileDialogs::lastAskedTitle(), QString::fromUtf8(kDemonstrationNotice));
        QVERIFY(QFile::exists(saved));
        // It starts outside the run folder, so that what is saved outlives the run.
        QVERIFY(!ui::FileDialogs::lastAskedFolder().isEmpty());
        QVERIFY(!ui::FileDialogs::lastAskedFolder().startsWith(
            QString::fromStdString(run_->folders().applicationData)));
        // An open dialog has no such title.
        form1_->menuItem(QStringLiteral("Versoatual301"))->trigger();
        QCOMPARE(ui::FileDialogs::lastAskedTitle(), QString());
        MessageBox::takeShownTexts();
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(Workspace::kApplicationTitle));
    DemonstrationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "demonstration_test.moc"
