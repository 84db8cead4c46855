// "Exportar planilha" beside "Exportar PDF": refused while the view is empty, started in the
// calculation's folder under its name, the workbook of the shown report written and confirmed
// with its path. A build without spreadsheets shows both entries disabled with the reason.
#include "common/file_io.h"
#include "shell/workspace.h"
#include "ui/shell/main_window.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/shell/spreadsheet_export.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace quorvel;
using quorvel::ui::MessageBox;

namespace {

// Joined to the path at compile time, so the macro has to be a string literal. The result doesn't
// depend on the directory the test is run from.
QString examples() {
    return QStringLiteral(QUORVEL_SOURCE_DIR "/examples");
}

} // namespace

// The window holds references to the workspace and the interface, and the workspace one to the
// interface. They are therefore built as ui_, ws_, form1_ and released in the opposite order. Each
// test gets fresh objects, while the three temporary folders live as long as the test class.
class SpreadsheetExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir appData_;
    QTemporaryDir programDir_;
    QTemporaryDir files_;
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<ui::MainWindow> form1_;

private slots:
    // Runs before each test. The environment variable is set before the three objects are built,
    // so none of them can see an older value. The data files go in after FormCreate and before
    // FormShow, which must find them in ws_->meudir.
    void init() {
        qputenv("QUORVEL_APPDATA", appData_.path().toUtf8());
        MessageBox::setTestMode(true);
        ui::FileDialogs::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        form1_ = std::make_unique<ui::MainWindow>(*ws_, *ui_);
        form1_->FormCreate(programDir_.filePath("quorvel"));
        const QDir data(examples() + "/data");
        // QFile::copy refuses to overwrite and returns false, so a file left there by an earlier
        // test would fail the setup.
        for (const QString& name : data.entryList(QDir::Files))
            QVERIFY(QFile::copy(data.filePath(name),
                                QDir(QString::fromStdString(ws_->meudir)).filePath(name)));
        form1_->show();
        QVERIFY(form1_->FormShow());
        // Drops whatever startup reported, so that a test compares only the messages it caused
        // itself.
        MessageBox::takeShownTexts();
    }

    void cleanup() {
        form1_.reset();
        ws_.reset();
        ui_.reset();
        // This removes the folder itself as well as its contents, hence the mkpath that puts it
        // back for the next test under the same path.
        QDir(appData_.path()).removeRecursively();
        QDir().mkpath(appData_.path());
    }

    void entriesSayWhetherThisBuildWritesSpreadsheets() {
        QAction* item = form1_->menuItem(QStringLiteral("ExportarPlanilha1"));
        QVERIFY(item);
        // Compared with the availability instead of with true, so the same check holds in both
        // kinds of build.
        QCOMPARE(item->isEnabled(), ui::spreadsheetExportAvailable());
        QCOMPARE(form1_->SpeedButtonPlanilha->isEnabled(), ui::spreadsheetExportAvailable());
        if (!ui::spreadsheetExportAvailable()) {
            QCOMPARE(form1_->SpeedButtonPlanilha->toolTip(), ui::spreadsheetUnavailableHint());
            QCOMPARE(item->statusTip(), ui::spreadsheetUnavailableHint());
            QVERIFY(ui::spreadsheetUnavailableHint().startsWith(QStringLiteral("Esta versão")));
        }
    }

    void refusesAnEmptyViewAndWritesTheShownReport() {
        if (!ui::spreadsheetExportAvailable())
            QSKIP("this build writes no spreadsheets");
        // No calculation has been opened yet, so the view is empty. The whole list is compared: a
        // second message would fail the test too.
        form1_->SpeedButtonPlanilha->click();
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QString::fromUtf8(ui::kNothingToExport)});

        const QString calculation = files_.filePath(QStringLiteral("calculo.exp30"));
        // Copied under another name and folder, so the suggestions checked below can only come
        // from the opened calculation.
        QVERIFY(
            QFile::copy(examples() + "/calculos/poupanca_diaria_bresser_verao.exp30", calculation));
        // The answer must be waiting before the menu entry is triggered, because it's the file
        // dialog opened by that entry that takes it.
        ui::FileDialogs::setNextFileName(calculation);
        form1_->menuItem(QStringLiteral("Versoatual301"))->trigger();
        const QString report = QString::fromStdString(ws_->dataPath("teste.html"));
        // The page loads asynchronously; this keeps the event loop running until the address
        // matches or 15 seconds pass.
        QTRY_COMPARE_WITH_TIMEOUT(form1_->WB->url(), QUrl::fromLocalFile(report), 15000);
        QCOMPARE(form1_->WB->shownFile(), report);
        MessageBox::takeShownTexts();

        // Deliberately not the suggested name: calculo.exp30 must be proposed as calculo.xlsx,
        // while the file written and named in the message must be the chosen planilha.xlsx.
        const QString xlsx = files_.filePath(QStringLiteral("planilha.xlsx"));
        ui::FileDialogs::setNextFileName(xlsx);
        form1_->menuItem(QStringLiteral("ExportarPlanilha1"))->trigger();
        QCOMPARE(ui::FileDialogs::lastAskedFolder(), files_.path());
        QCOMPARE(ui::FileDialogs::lastAskedName(), QStringLiteral("calculo.xlsx"));
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QString::fromUtf8(ui::kSpreadsheetWritten) + xlsx});
        // An .xlsx workbook is a ZIP package, whose first two bytes are "PK". With an empty file
        // substr gives an empty string, so the comparison fails without throwing.
        const std::string bytes = readFileBytes(xlsx.toStdString());
        QCOMPARE(QByteArray::fromStdString(bytes.substr(0, 2)), QByteArray("PK"));

        // A cancelled dialog writes nothing and says nothing.
        QVERIFY(QFile::remove(xlsx));
        // The name queued earlier was used up by the first export and no new one is set, which
        // stands for a cancelled dialog.
        form1_->SpeedButtonPlanilha->click();
        QCOMPARE(MessageBox::takeShownTexts(), QStringList());
        QVERIFY(!QFile::exists(xlsx));
    }
};

int main(int argc, char** argv) {
    // Qt requires this attribute to be set before the application object exists, so the order of
    // these two lines matters.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(Workspace::kApplicationTitle));
    SpreadsheetExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "spreadsheet_export_test.moc"
