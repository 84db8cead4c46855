// The road from a saved calculation to a document a court accepts, on the example data:
// opening re-runs the calculation and shows its own report (or empties the view and says why),
// "Salvar" follows "Finalizar" at once, closing asks Sim/Não/Cancelar whenever the composed
// snapshot differs from the one saved or opened, and the PDF export refuses an empty view,
// confirms the file and writes a plain table whose headings are separate runs in reading order.
#include "common/file_io.h"
#include "purge/daily_wizard.h"
#include "shell/saved_calculation.h"
#include "shell/snapshot.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pdf_export.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace quorvel;
using quorvel::ui::MessageBox;

namespace {

// Compared in full with the texts the message box recorded, so any change of wording in the
// program has to be made here too.
const QString kAskSave =
    QStringLiteral("Existe um cálculo não salvo, se deseja SALVAR escolha SIM e salve o cálculo.");

QString examples() {
    return QStringLiteral(QUORVEL_SOURCE_DIR "/examples");
}
QString exampleCalculation() {
    return examples() + "/calculos/poupanca_diaria_bresser_verao.exp30";
}
// The target must not hold these files yet: QFile::copy does not overwrite and returns false. A
// failing QVERIFY marks the test as failed but leaves only this function, so the caller still goes
// on.
void copyExampleData(const QString& to) {
    QDir().mkpath(to);
    const QDir data(examples() + "/data");
    for (const QString& name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), QDir(to).filePath(name)));
}

// The worksheet headings as the report writes them: the cells of its <thead> row.
QStringList worksheetHeadings(const QString& reportFile) {
    // An unreadable report gives an empty list, which the caller catches by asking for at least
    // six headings.
    QFile file(reportFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromLatin1(file.readAll()); // Windows-1252, accents as Latin-1
    const qsizetype head = html.indexOf(QStringLiteral("<thead><tr>"));
    const qsizetype end = html.indexOf(QStringLiteral("</thead>"), head);
    QStringList headings;
    // The lazy group stops at the first "</div>"; a greedy one would run several cells of a line
    // together into one heading.
    const QRegularExpression cell(QStringLiteral("<div align=Right>(.*?)</div>"));
    // Cells holding only "&nbsp;" are left out, since the list is later searched for as visible
    // text in the PDF.
    for (const auto& m : cell.globalMatch(html.mid(head, end - head)))
        if (m.captured(1) != QStringLiteral("&nbsp;"))
            headings << m.captured(1);
    return headings;
}

#ifdef Q_OS_UNIX
// The permissions an ordinary new file gets under the current umask: 0666 without the masked bits.
// With a umask of 022 that is 0644, so the owner reads and writes while group and others only
// read.
QFile::Permissions normalPermissions() {
    // umask() can only be read by setting it, so it is set to 0 for a moment and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QFile::Permissions p;
    const mode_t mode = 0666 & ~mask;
    // QFile reports the owner's rights twice, as Owner and as User (the current user), so both
    // flags are needed for an exact comparison.
    if (mode & S_IRUSR)
        p |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & S_IWUSR)
        p |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & S_IRGRP)
        p |= QFile::ReadGroup;
    if (mode & S_IWGRP)
        p |= QFile::WriteGroup;
    if (mode & S_IROTH)
        p |= QFile::ReadOther;
    if (mode & S_IWOTH)
        p |= QFile::WriteOther;
    return p;
}
#endif

} // namespace

// Each test drives a main window of its own, with file and message dialogs in test mode: the
// answers are queued beforehand and the shown texts collected afterwards. The usual path is
// open(), a wait until the report view has loaded, and then a check of the buttons, the messages
// or the PDF. The data directory is filled anew for each test.
class DesktopFlowTest : public QObject {
    Q_OBJECT

    QTemporaryDir appData_;
    QTemporaryDir programDir_;
    // Unlike appData_, this folder is not emptied between tests, so whatever a test copies here
    // needs a name no other test or data row uses.
    QTemporaryDir files_;
    // Built in this order and released in the reverse one, since the workspace refers to ui_ and
    // the window to both.
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<ui::MainWindow> form1_;

    QString dataFile(const QString& name) const {
        return QString::fromStdString(ws_->dataPath(name.toStdString()));
    }
    QWidget* window(const char* name) const { return ui_->window(QString::fromLatin1(name)); }

    // Puts a known page in the view, so that a later check can tell whether opening a calculation
    // replaced it or left it alone.
    void showSomeOtherReport() {
        const QString old = dataFile(QStringLiteral("outro.html"));
        writeFileAtomic(old.toStdString(), "<html><body>Outro relatório</body></html>");
        form1_->WB->navigate(old);
        // Loading is asynchronous. Going on before the address has changed could let this page
        // arrive after the one under test.
        QTRY_COMPARE_WITH_TIMEOUT(form1_->WB->url(), QUrl::fromLocalFile(old), 15000);
    }
    void open(const QString& snapshot) {
        // The name has to be queued first, because trigger() asks for the file before it returns.
        ui::FileDialogs::setNextFileName(snapshot);
        form1_->menuItem(QStringLiteral("Versoatual301"))->trigger();
    }
    // The example calculation with one text replaced.
    QString variant(const QString& name, const QByteArray& from, const QByteArray& to) {
        QFile in(exampleCalculation());
        if (!in.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = in.readAll();
        // Replaces every occurrence. A `from` that is not in the example leaves the copy identical
        // to it, and no error is reported here.
        bytes.replace(from, to);
        const QString path = files_.filePath(name);
        writeFileAtomic(path.toStdString(), bytes.toStdString());
        return path;
    }

private slots:
    void init() {
        qputenv("QUORVEL_APPDATA", appData_.path().toUtf8());
        MessageBox::setTestMode(true);
        ui::FileDialogs::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        form1_ = std::make_unique<ui::MainWindow>(*ws_, *ui_);
        // FormCreate comes before the copy, which needs ws_->meudir, and the copy before FormShow,
        // so that start-up finds the tables in place.
        form1_->FormCreate(programDir_.filePath("quorvel"));
        copyExampleData(QString::fromStdString(ws_->meudir));
        form1_->show();
        QVERIFY(form1_->FormShow());
        // Discards what start-up said, so that each test compares only the messages it caused.
        MessageBox::takeShownTexts();
    }

    void cleanup() {
        form1_.reset();
        ws_.reset();
        ui_.reset();
        // The next init() copies the same tables again, and the copy would fail on files left
        // behind. Removing takes the folder itself too, hence the mkpath after it.
        QDir(appData_.path()).removeRecursively();
        QDir().mkpath(appData_.path());
    }

    void openingShowsTheOpenedCalculationsOwnReport() {
        // With another page on the screen first, reaching teste.html can only be the result of
        // opening.
        showSomeOtherReport();
        open(exampleCalculation());
        QCOMPARE(MessageBox::takeShownTexts(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(
            form1_->WB->url(), QUrl::fromLocalFile(dataFile(QStringLiteral("teste.html"))), 15000);
        QVERIFY(form1_->Ssalvar->isEnabled());
        QVERIFY(!window("Form2")->isVisible()); // "Finalizar" closed the wizard
        // Nothing changed since it was opened: closing asks nothing.
        form1_->close();
        // In test mode a question would have left its text here, so an empty list proves that none
        // was asked.
        QCOMPARE(MessageBox::takeShownTexts(), QStringList());
        QVERIFY(!form1_->isVisible());
    }

    // A saved calculation that names no calculator is refused before anything is replaced: the
    // report on the screen stays, and the file never joins the recent list.
    void aFileThatNamesNoCalculatorIsRefusedAndReplacesNothing_data() {
        // Each row swaps one text of the working example, so the named calculator is the only
        // difference from a file that opens.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("a window that is not a calculator")
            << QByteArray("Opcao=Form2") << QByteArray("Opcao=Form3");
        QTest::newRow("unknown calculator") << QByteArray("Opcao=Form2") << QByteArray("Opcao=Zz");
    }
    void aFileThatNamesNoCalculatorIsRefusedAndReplacesNothing() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        showSomeOtherReport();
        const QString file = variant(QStringLiteral("variante.exp30"), from, to);
        open(file);
        // Exactly one message, and it is built from the path of the refused file.
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QString::fromStdString(notACalculationMessage(file.toStdString()))});
        // The view still has the address showSomeOtherReport() gave it.
        QCOMPARE(form1_->WB->url(), QUrl::fromLocalFile(dataFile(QStringLiteral("outro.html"))));
        QVERIFY(!form1_->recentFiles().contains(file));
    }

    void finalizarEnablesSalvarAtOnceAndClosingAsksWhenTheCalculationChanged() {
        open(exampleCalculation());
        QTRY_VERIFY_WITH_TIMEOUT(form1_->WB->hasDocument(), 15000);
        form1_->SpeedButton4->click(); // "Calcular" disables "Salvar"
        // The click opens this menu, which is put away so that it does not stay in front of the
        // following steps.
        form1_->PopupMenu2->hide();
        QVERIFY(!form1_->Ssalvar->isEnabled());

        form1_->menuItem(QStringLiteral("PoupanaDiria1"))->trigger();
        QWidget* wizard = window("Form2");
        QVERIFY(wizard->isVisible());
        // The buttons are looked up by object name; the check below stops the test before a null
        // pointer is used.
        auto* proximo = wizard->findChild<QPushButton*>(QStringLiteral("SpeedButton2"));
        auto* finalizar = wizard->findChild<QPushButton*>(QStringLiteral("SpeedButton3"));
        QVERIFY(proximo && finalizar);
        // Steps through the pages until "Finalizar" becomes available. The limit of 20 turns a
        // wizard that never gets there into a failed check instead of an endless loop.
        for (int i = 0; i < 20 && !finalizar->isEnabled(); ++i)
            proximo->click();
        QVERIFY(finalizar->isEnabled());
        // The same inputs compose the same snapshot: nothing to save yet.
        finalizar->click();
        QVERIFY(form1_->Ssalvar->isEnabled()); // at once, without any event of the main window
        QCOMPARE(MessageBox::takeShownTexts(), QStringList());
        // Finishing alone does not count as a change: the newly composed snapshot equals the
        // opened one.
        QVERIFY(!ws_->hasUnsavedCalculation());

        // A changed calculation finished again differs from the opened one.
        form1_->menuItem(QStringLiteral("PoupanaDiria1"))->trigger();
        // The footer line goes straight into the wizard's state, without typing. It is enough to
        // make the next snapshot differ.
        ws_->window<DailyWizard>().Memo2.lines.push_back("Linha nova do rodapé");
        for (int i = 0; i < 20 && !finalizar->isEnabled(); ++i)
            proximo->click();
        finalizar->click();
        QVERIFY(ws_->hasUnsavedCalculation());

        // The answer is queued before close(), which asks during the call. "Cancelar" comes first
        // because it keeps the window open, so the same window can then be closed again with
        // "Não".
        MessageBox::setNextAnswer(MessageBox::Answer::Cancelar);
        form1_->close();
        QCOMPARE(MessageBox::takeShownTexts(), QStringList{kAskSave});
        QVERIFY(form1_->isVisible());
        MessageBox::setNextAnswer(MessageBox::Answer::Nao);
        form1_->close();
        QCOMPARE(MessageBox::takeShownTexts(), QStringList{kAskSave});
        QVERIFY(!form1_->isVisible());
    }

    void escapeCancelsTheClosingQuestion() {
        // Stands in for a finished calculation that was never saved, which is all the closing
        // question needs.
        ws_->window<SnapshotHolder>().Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n";
        // Only the real message box can receive a key press, so test mode is off for this one
        // question.
        MessageBox::setTestMode(false);
        QStringList buttons;
        // Queued before close(), which blocks while the box is open; the timer runs inside the
        // box's own event loop.
        QTimer::singleShot(0, this, [&buttons] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The captions are read before Escape is sent, since the box may be gone afterwards.
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        form1_->close();
        // Switched back before the first check: a failing check leaves the function at once, and
        // later questions would then wait for a user.
        MessageBox::setTestMode(true);
        // The order of buttons in a message box depends on the platform, so only the set of
        // captions is compared.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Não"),
                                       QStringLiteral("Sim")}));
        // "Não" would have closed the window, so a visible one shows that Escape counted as
        // "Cancelar".
        QVERIFY(form1_->isVisible());
        ws_->window<SnapshotHolder>().Rgrava.clear();
    }
    void pdfExportRefusesAnEmptyViewAndConfirmsTheFile() {
        const QString pdf = files_.filePath(QStringLiteral("relatorio.pdf"));
        // No file name is queued for this click: the refusal has to come before any save dialog.
        form1_->SpeedButtonPdf->click();
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QString::fromUtf8(ui::kNothingToExport)});

        open(exampleCalculation());
        // Exporting before the report has loaded could meet the same empty view that was just
        // refused.
        QTRY_COMPARE_WITH_TIMEOUT(
            form1_->WB->url(), QUrl::fromLocalFile(dataFile(QStringLiteral("teste.html"))), 15000);
        MessageBox::takeShownTexts();
        ui::FileDialogs::setNextFileName(pdf);
        form1_->SpeedButtonPdf->click();
        QStringList texts;
        // The export ends some time after the click. Each poll takes the new texts and keeps them
        // in `texts`, because taking them removes them from the message box; the comma expression
        // then tests whether any came.
        QTRY_VERIFY_WITH_TIMEOUT((texts << MessageBox::takeShownTexts(), !texts.isEmpty()), 30000);
        QCOMPARE(texts, QStringList{QString::fromUtf8(ui::kPdfWritten) + pdf});
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The signature every PDF file starts with.
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
#ifdef Q_OS_UNIX
        // The exported file must be as readable as any other new file. With a umask of 022 that
        // means 0644, so one left at 0600, private to its owner, fails here.
        QCOMPARE(QFile::permissions(pdf), normalPermissions());
#endif
    }

    void exportedReportIsAPlainTableWithItsHeadingsInReadingOrder() {
        const QString data = files_.filePath(QStringLiteral("dados"));
        copyExampleData(data);
        const QString pdf = files_.filePath(QStringLiteral("lote.pdf"));
        // Runs without the main window's view. The result is an optional message: empty means
        // success, otherwise it holds the reason.
        const auto failure = ui::exportSavedCalculationToPdf(exampleCalculation().toStdString(),
                                                             pdf.toStdString(), data.toStdString());
        QVERIFY2(!failure, failure ? failure->c_str() : "");

        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));

        // On a page wide enough for every heading to stay on one line, the heading row reads
        // as one line of separate texts in column order: none covers another.
        const QString report = QDir(data).filePath("teste.html");
        // The export leaves the HTML report in its data folder, and the expected headings are read
        // from there rather than written into the test.
        const QStringList headings = worksheetHeadings(report);
        // Protects the rest of the test: headings[1] has to exist, and a loop over an empty list
        // would pass without checking anything.
        QVERIFY(headings.size() >= 6);
        const QString wide = files_.filePath(QStringLiteral("largo.pdf"));
        // The size is given as 600 mm wide by 297 mm high, and Portrait uses it as it stands,
        // while Landscape would swap the sides. Margins of 10 mm leave 580 mm for the table.
        const QPageLayout wideLayout(
            QPageSize(QSizeF(600, 297), QPageSize::Millimeter, QStringLiteral("largo")),
            QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const auto rendered =
            ui::renderReportToPdf(report.toStdString(), wide.toStdString(), wideLayout);
        QVERIFY2(!rendered, rendered ? rendered->c_str() : "");
        QProcess pdftotext;
        // "-layout" keeps texts that stand side by side on one output line, and the final "-"
        // sends the result to standard output.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), wide, "-"});
        // Also false when the program cannot be started, which is why the message names the
        // package.
        QVERIFY2(pdftotext.waitForFinished(60000), "pdftotext (poppler-utils) is needed");
        QCOMPARE(pdftotext.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The heading row is the first line holding both the second and the last heading.
        const auto headingLine = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.contains(headings[1]) && l.contains(headings.last());
        });
        QVERIFY2(headingLine != lines.end(), qPrintable(lines.join('\n')));
        qsizetype at = 0;
        // Each search starts where the previous heading ended: one of 4 characters found at 10
        // makes the next start at 14. A heading out of order or overlapping its neighbour is
        // therefore not found.
        for (const QString& heading : headings) {
            const qsizetype found = headingLine->indexOf(heading, at);
            QVERIFY2(found >= 0, qPrintable(heading + QStringLiteral(" in: ") + *headingLine));
            // A heading must begin the line or follow a space; otherwise it has run into the text
            // before it.
            QVERIFY2(found == 0 || headingLine->at(found - 1) == u' ', qPrintable(*headingLine));
            at = found + heading.size();
        }
    }

    // On paper, every page that holds rows of the worksheet starts with the worksheet's
    // headings, and the closing totals share one page (the daily example's last total once
    // stood alone on a fourth page; the FGTS worksheet's second and third pages had no
    // headings).
    void exportedPagesRepeatHeadingsAndKeepTheTotalsTogether_data() {
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("firstTotal");
        QTest::addColumn<QString>("lastTotal");
        // The pattern takes a currency sign ending in "$", a month and year, and a number with
        // four decimals, so "NCz$ 01/1989 6,1700 " counts as a worksheet row.
        QTest::newRow("diária") << exampleCalculation()
                                << QStringLiteral("^\\s*\\S+\\$\\s+\\d\\d/\\d{4}\\s+\\d+,\\d{4}\\s")
                                << QStringLiteral("Rendimento") << QStringLiteral("TOTAL em")
                                << QStringLiteral("TOTAL + Honorários");
        // Rows here start with a full date followed by a month and year, as in "01/03/1989 02/1989
        // ".
        QTest::newRow("FGTS") << examples() + "/calculos/fgts_expurgos_verao_collor.exp30"
                              << QStringLiteral("^\\s*\\d\\d/\\d\\d/\\d{4}\\s+\\d\\d/\\d{4}\\s")
                              << QStringLiteral("Rendimento") << QStringLiteral("Total Plano Verão")
                              << QStringLiteral("Total devido em");
    }
    void exportedPagesRepeatHeadingsAndKeepTheTotalsTogether() {
        QFETCH(QString, calculation);
        QFETCH(QString, row);
        QFETCH(QString, heading);
        QFETCH(QString, firstTotal);
        QFETCH(QString, lastTotal);
        // The row's tag is part of the folder name, because copying the tables a second time into
        // the same folder would fail.
        const QString data = files_.filePath(QStringLiteral("paginas-") + QTest::currentDataTag());
        copyExampleData(data);
        const QString pdf = data + QStringLiteral(".pdf");
        const auto failure = ui::exportSavedCalculationToPdf(calculation.toStdString(),
                                                             pdf.toStdString(), data.toStdString());
        QVERIFY2(!failure, failure ? failure->c_str() : "");
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
        QVERIFY2(pdftotext.waitForFinished(60000), "pdftotext (poppler-utils) is needed");
        QCOMPARE(pdftotext.exitCode(), 0);
        // pdftotext ends each page with a form feed, so a three-page file splits into four pieces,
        // the last one empty. That piece matches no pattern and does no harm.
        const QStringList pages =
            QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
        const QRegularExpression worksheetRow(row);
        int pagesWithRows = 0;
        // Empty until the text is found, so that "not found" cannot be mistaken for page 0.
        std::optional<qsizetype> firstTotalPage;
        std::optional<qsizetype> lastTotalPage;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QStringList lines = pages[p].split(QLatin1Char('\n'));
            // Pages without a worksheet row are not asked for headings; a page may hold only
            // totals.
            const auto firstRow = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                return worksheetRow.match(l).hasMatch();
            });
            if (firstRow != lines.end()) {
                ++pagesWithRows;
                // Only the lines above the first row are searched, so a heading further down the
                // page does not count.
                const bool headed = std::any_of(
                    lines.begin(), firstRow, [&](const QString& l) { return l.contains(heading); });
                QVERIFY2(headed, qPrintable(QStringLiteral("page %1:\n").arg(p + 1) + pages[p]));
            }
            // A later page overwrites an earlier one, so both variables end up with the last page
            // that shows the text.
            if (pages[p].contains(firstTotal))
                firstTotalPage = p;
            if (pages[p].contains(lastTotal))
                lastTotalPage = p;
        }
        // Fewer than three pages with rows would hardly put the repeated headings to the test, and
        // a single page would pass without any repetition.
        QVERIFY2(pagesWithRows >= 3, qPrintable(pages.join(QStringLiteral("\n=====\n"))));
        // Both must be set before they are dereferenced in the comparison.
        QVERIFY(firstTotalPage && lastTotalPage);
        QCOMPARE(*lastTotalPage, *firstTotalPage);
    }

    void exportCommandFailsWithAMessage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("missing calculation")
            << QStringList{QStringLiteral("nao-existe.exp30"), QStringLiteral("saida.pdf")};
        QTest::newRow("missing output") << QStringList{exampleCalculation()};
        QTest::newRow("missing data folder")
            << QStringList{exampleCalculation(), QStringLiteral("saida.pdf"),
                           QStringLiteral("--data"), QStringLiteral("/nao/existe")};
        // QtTest runs this function before init(), so it must not use ws_ or form1_; files_
        // already exists. The row names one file as both input and output, and a copy keeps the
        // shipped example out of reach.
        const QString copy = files_.filePath(QStringLiteral("copia.exp30"));
        QFile::copy(exampleCalculation(), copy);
        QTest::newRow("output over the calculation") << QStringList{copy, copy};
    }
    void exportCommandFailsWithAMessage() {
        QFETCH(QStringList, arguments);
        // Every row has to end with exit code 1. The option itself goes first in the list, ahead
        // of the row's arguments.
        QCOMPARE(ui::runExportPdfCommand(QStringList{QString::fromLatin1(ui::kExportPdfOption)} +
                                         arguments),
                 1);
        // A refused command must not leave a PDF in the current folder, where the relative name
        // would put it.
        QVERIFY(!QFile::exists(QStringLiteral("saida.pdf")));
    }
};

int main(int argc, char** argv) {
    // Qt requires this attribute to be set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(Workspace::kApplicationTitle));
    // Declared after `app`, so it is destroyed first: widgets must not outlive the QApplication.
    DesktopFlowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_flow_test.moc"
