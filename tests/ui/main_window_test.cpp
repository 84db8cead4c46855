// The main window reaches the workspace: menu items launch calculators (index grid, window
// shown, messages), the closing rule runs on the close box.
#include "common/cp1252.h"
#include "common/file_io.h"
#include "shell/plan_table_editor.h"
#include "shell/saved_calculation.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"
#include "ui/shell/main_window.h"
#include "ui/shell/plan_table_editor_view.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/shell/table_catalogue_view.h"
#include "ui/widgets/desktop_settings.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/report_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace quorvel;
using quorvel::ui::MessageBox;

// Stands for the desktop's browser: records the pages it was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so a test can tell the first page opened from the second.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it has to stay a slot and
    // keep the name "open".
    void open(const QUrl& url) { urls.push_back(url); }
};

// Each test gets a new interface, workspace and main window, while the two temporary directories
// last for the whole run and are shared. Tests work by setting workspace state or files, acting on
// the widgets, then comparing both sides. Answers and file names for dialogs are queued before the
// action that needs them.
class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir appData_;
    QTemporaryDir programDir_;
    // Declared in order of dependence: the workspace refers to the interface, and the main window
    // to both. cleanup() releases them the other way round.
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<ui::MainWindow> form1_;

    // Asks the workspace for the path, so the tests write files exactly where the program looks
    // for them.
    QString dataFile(const QString& name) const {
        return QString::fromStdString(ws_->dataPath(name.toStdString()));
    }
    // A grid file: cells separated and ended by TAB, lines ended by CR LF.
    void writeTable(const QString& name, const QStringList& lines) {
        // The caller writes the TABs, including the one that ends a line; this adds the line end
        // and converts the text, so "Mês" reaches the file with a one-byte "ê".
        std::string bytes;
        for (const QString& line : lines)
            bytes += utf8ToCp1252(line.toStdString()) + "\r\n";
        writeFileAtomic(dataFile(name).toStdString(), bytes);
    }
    QWidget* window(const char* name) const { return ui_->window(QString::fromLatin1(name)); }

private slots:
    void init() {
        // Set before the workspace is built, so that the data directory falls inside the temporary
        // one that cleanup() empties.
        qputenv("QUORVEL_APPDATA", appData_.path().toUtf8());
        MessageBox::setTestMode(true);
        ui::FileDialogs::setTestMode(true);
        // The recent files live in these settings, which outlast the window; without this a test
        // would start with the list left by the one before.
        ui::desktopSettings()->clear();
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        form1_ = std::make_unique<ui::MainWindow>(*ws_, *ui_);
        // The startup steps are called by hand, in this order: create, show, then FormShow, whose
        // result must be true for a test to begin.
        form1_->FormCreate(programDir_.filePath("quorvel"));
        form1_->show();
        QVERIFY(form1_->FormShow());
    }

    void cleanup() {
        form1_.reset();
        ws_.reset();
        ui_.reset();
        // This removes the directory itself as well as its contents, so it is made again at once:
        // appData_ keeps the same path for the next test.
        QDir(appData_.path()).removeRecursively();
        QDir().mkpath(appData_.path());
    }

    void startsWithTheVersionInTheCaptionAndPreviewDisabled() {
        QCOMPARE(form1_->windowTitle(), QStringLiteral("Quorvel - Expurgos da Poupança ") +
                                            QStringLiteral(QUORVEL_VERSION));
        QVERIFY(!form1_->VisualizarImpresso1->isEnabled());
        QVERIFY(!form1_->Ssalvar->isEnabled());
        // No test code creates this folder, so its presence shows that starting the program did.
        QVERIFY(QDir(dataFile("meusdocs")).exists());
    }

    // "Tabelas" opens from the menu and from the "Índice" tab on the data directory's catalogue.
    void tabelasOpensTheCatalogueOfTheDataDirectory() {
        writeTable("tjdf.tab", {"Mês\tÍndice\tMoeda\t", "01/2020\t1,00\tR$\t"});
        for (const QString& opener : {QStringLiteral("menu"), QStringLiteral("button")}) {
            QString listed;
            // The catalogue is modal, so the trigger below does not return until it closes. The
            // timer is set first and fires inside the dialog's own event loop.
            QTimer::singleShot(0, this, [&listed] {
                auto* view =
                    qobject_cast<ui::TableCatalogueView*>(QApplication::activeModalWidget());
                // Leaves "listed" empty, so a window that did not open fails the comparison below
                // instead of crashing here.
                if (!view)
                    return;
                // The row is found by file name, since the catalogue may list other tables too;
                // column 3 holds the period covered.
                for (int row = 0; row < view->Tabelas->rowCount(); ++row)
                    if (view->Tabelas->item(row, 0)->text() == "tjdf.tab")
                        listed = view->Tabelas->item(row, 3)->text();
                // Closes the dialog, which lets the blocked trigger or click return.
                view->accept();
            });
            if (opener == "menu")
                form1_->menuItem("Tabelas1")->trigger();
            else
                form1_->findChild<QPushButton*>("BTabelas")->click();
            // The table has a single data row, so its first and last months are the same and the
            // count is 1.
            QCOMPARE(listed, QStringLiteral("01/2020 a 01/2020 (1 meses)"));
        }
    }

    // An import into the table the "Índice" tab shows loads it again there; an import into
    // another table leaves the tab as it was.
    void importReloadsTheTableTheIndexTabShows() {
        // One month under the heading gives the tab two rows, a size that the three months
        // imported later cannot be mistaken for.
        writeTable("viduvida13.tab", {"Mês\t1\t2\t", "01/1989\t22,3591\t22,9700\t"});
        form1_->menuItem("PoupanaDiria1")->trigger();
        const QString series = appData_.filePath("serie.csv");
        writeFileAtomic(series.toStdString(), "01/1994;1,5\n02/1994;2,5\n03/1994;3,5\n");

        QStringList shown; // rows and last month of the tab after each import
        // Two levels of modal dialog are driven from here: this timer runs inside the catalogue,
        // and the one in the loop inside the import dialog that importFile opens.
        QTimer::singleShot(0, this, [&] {
            auto* view = qobject_cast<ui::TableCatalogueView*>(QApplication::activeModalWidget());
            if (!view)
                return;
            // The unrelated table goes first, while the tab still shows the old data; in the other
            // order an unwanted reload could not be told from the wanted one.
            for (const QString& table :
                 {QStringLiteral("jf.tab"), QStringLiteral("viduvida13.tab")}) {
                // Has to be queued before importFile, which blocks until its dialog is closed.
                QTimer::singleShot(0, view, [table] {
                    auto* dialog =
                        qobject_cast<ui::TableImportDialog*>(QApplication::activeModalWidget());
                    if (!dialog)
                        return;
                    // The table is chosen by the file name stored with the entry, not by the text
                    // shown to the user.
                    dialog->CTabela->setCurrentIndex(dialog->CTabela->findData(table));
                    dialog->BGravar->click();
                });
                view->importFile(series);
                const int rows = form1_->indice->model()->rowCount();
                shown << QStringLiteral("%1 %2").arg(rows).arg(
                    form1_->indice->model()->index(rows - 1, 0).data().toString());
            }
            view->accept();
        });
        // jf.tab is new; replacing viduvida13.tab, which the daily calculator reads, is asked.
        MessageBox::setNextAnswer(true);
        form1_->menuItem("Tabelas1")->trigger();

        // After jf.tab the tab still has its heading and 01/1989, two rows; after viduvida13.tab
        // it has a heading and three months, four rows ending in 03/1994.
        QCOMPARE(shown, QStringList({"2 01/1989", "4 03/1994"}));
        // Column 1, row 3 is the third imported month: 3,5 in the source is stored with four
        // decimals.
        QCOMPARE(ws_->indice.cell(1, 3), std::string("3,5000"));
        const QStringList asked = MessageBox::takeShownTexts();
        // One question for two imports: creating jf.tab asked nothing.
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked[0].startsWith(QStringLiteral("A tabela viduvida13.tab é lida por ")));
    }

    // Without the table the grid must shrink to two rows by one column with no month; with it, the
    // heading and three months give four rows, and the month plus two values three columns.
    void poupancaDiariaLoadsTheIndexTableOrResetsIt_data() {
        QTest::addColumn<bool>("tablePresent");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QString>("lastMonth");
        QTest::newRow("missing table") << false << 2 << 1 << QString();
        QTest::newRow("table present") << true << 4 << 3 << QStringLiteral("03/1989");
    }
    void poupancaDiariaLoadsTheIndexTableOrResetsIt() {
        QFETCH(bool, tablePresent);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QString, lastMonth);
        // When there is no file, a month is planted in the grid instead, and it must be gone after
        // the launch.
        if (tablePresent)
            writeTable("viduvida13.tab",
                       {"Mês\t1\t2\t", "01/1989\t22,3591\t22,9700\t", "02/1989\t18,9521\t18,3512\t",
                        "03/1989\t0,1000\t0,2000\t"});
        else
            ws_->indice.setCell(0, 3, "12/2000"); // left by an earlier launch

        form1_->menuItem("PoupanaDiria1")->trigger();

        QCOMPARE(ws_->indice.rowCount(), rows);
        QCOMPARE(ws_->indice.colCount(), cols);
        // The view is checked apart from the core grid, because a grid that was replaced without
        // telling its view would pass the two checks above.
        QCOMPARE(form1_->indice->model()->rowCount(), rows);
        QCOMPARE(form1_->indice->model()->index(rows - 1, 0).data().toString(), lastMonth);
        QVERIFY(window("Form2")->isVisible());
        QCOMPARE(window("Form2")->windowTitle(), QStringLiteral("Expurgos da Poupança"));
        // This launcher opens its window without a word even when the table is missing, unlike the
        // month-by-month ones.
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
    }

    void savingThePlanTableRedrawsAnOpenWizardsPlanList() {
        form1_->menuItem("PoupanaDiria1")->trigger();
        auto* plans = window("Form2")->findChild<QListWidget*>(QStringLiteral("CPlanos"));
        QVERIFY(plans);
        // The wizard is already open with its list filled, so a longer list afterwards can come
        // only from the save reaching it.
        const int before = plans->count();

        auto* editor = qobject_cast<ui::PlanTableEditorView*>(window("Form3"));
        QVERIFY(editor);
        // The new row is added first; the calls below then address it as rowCount() - 1, with the
        // plan's name in column 0 and its month in column 1.
        ws_->window<PlanTableEditor>().SPlanosini.setRowCount(
            ws_->window<PlanTableEditor>().SPlanosini.rowCount() + 1);
        ws_->window<PlanTableEditor>().SPlanosini.setCell(
            0, ws_->window<PlanTableEditor>().SPlanosini.rowCount() - 1, "Plano Novo");
        ws_->window<PlanTableEditor>().SPlanosini.setCell(
            1, ws_->window<PlanTableEditor>().SPlanosini.rowCount() - 1, "02/1991");
        // The edits above touch the core grid alone; this click is what saves them and has the
        // list drawn again.
        editor->Button3->click();

        QCOMPARE(plans->count(), before + 1);
        QVERIFY(!plans->findItems(QStringLiteral("Plano Novo"), Qt::MatchExactly).isEmpty());
    }

    // The two items differ in their last digit and open the same window, each with its own table
    // and caption.
    void monthByMonthLaunchersNeedTheirTable_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::newRow("São Paulo, main menu")
            << "DbitosJudiciaisSoPaulomsams2"
            << "tjsp.tab" << QStringLiteral("Débitos Judiciais São Paulo (mês a mês)");
        QTest::newRow("MG, pop-up")
            << "DbitosJudiciaisSoPaulomsams1"
            << "tjmg.tab" << QStringLiteral("Débitos Judiciais MG - MT - MS - ES (mês a mês)");
    }
    void monthByMonthLaunchersNeedTheirTable() {
        QFETCH(QString, item);
        QFETCH(QString, table);
        QFETCH(QString, caption);

        // Launched first with no table on disk: the message must appear, and neither the window
        // nor the preview may become available.
        form1_->menuItem(item)->trigger();
        QCOMPARE(
            MessageBox::takeShownTexts(),
            QStringList{QStringLiteral("tabela inexistente - faça a atualização das tabelas")});
        QVERIFY(!window("Form_tjsp_d")->isVisible());
        QVERIFY(!form1_->VisualizarImpresso1->isEnabled());

        writeTable(table, {"Mês\tÍndice\t", "01/2000\t1,5\t"});
        // The same item again, now that the file exists, so the table is looked for at every
        // launch and an earlier failure leaves nothing behind.
        form1_->menuItem(item)->trigger();
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
        QVERIFY(window("Form_tjsp_d")->isVisible());
        // Both launchers use Form_tjsp_d, so the caption is what tells which calculation it was
        // opened for.
        QCOMPARE(window("Form_tjsp_d")->windowTitle(), caption);
        QVERIFY(form1_->VisualizarImpresso1->isEnabled());
        QCOMPARE(form1_->indice->model()->index(1, 0).data().toString(), QStringLiteral("01/2000"));
    }

    void calcularButtonDisablesSalvar() {
        // The enabled state belongs to the workspace; syncFromCore() copies it to the button.
        // Setting the button directly would not test that link.
        ws_->Ssalvar.enabled = true;
        form1_->syncFromCore();
        QVERIFY(form1_->Ssalvar->isEnabled());
        form1_->SpeedButton4->click();
        QVERIFY(!form1_->Ssalvar->isEnabled());
        // The popup may appear only after the event loop has run, so this is retried instead of
        // being checked once.
        QTRY_VERIFY(form1_->PopupMenu2->isVisible());
        // Hidden again so that an open popup does not hold the input during the next test.
        form1_->PopupMenu2->hide();
    }

    void rightClickOpensTheButtonsPopups_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("popup");
        QTest::newRow("Calcular") << "SpeedButton4"
                                  << "PopupMenu2";
        QTest::newRow("Atualizar") << "Speedx2"
                                   << "Popupatualiza";
        QTest::newRow("FGTS") << "bfgt"
                              << "Popupfgts";
        QTest::newRow("Abrir") << "SpeedButton5"
                               << "PopupMenu1";
    }
    void rightClickOpensTheButtonsPopups() {
        QFETCH(QString, button);
        QFETCH(QString, popup);
        // "Salvar" is enabled beforehand, otherwise the last check would have nothing to show.
        ws_->Ssalvar.enabled = true;
        form1_->syncFromCore();
        auto* b = form1_->findChild<QToolButton*>(button);
        auto* menu = form1_->findChild<QMenu*>(popup);
        // The event carries the same point twice, relative to the button and on the screen,
        // because a popup is placed in screen coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                b->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(b, &event);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        QVERIFY(form1_->Ssalvar->isEnabled()); // only the left click of "Calcular" disables it
    }

    // Help and the update page open outside the program: the report stays in the view.
    void ajudaAndTheUpdatePageOpenOutsideKeepingTheReport() {
        QDir().mkpath(dataFile("images"));
        // Serves here as a plain text writer: the line has no TAB and is not a table.
        writeTable("images/index.htm", {"<html><body>Ajuda</body></html>"});
        const QString report = dataFile("teste.html");
        writeFileAtomic(report.toStdString(), "<html><body><p>TOTAL</p></body></html>");
        // The spy is connected before navigating, so a page that loads quickly cannot finish
        // unnoticed.
        QSignalSpy loaded(form1_->WB, &ui::ReportView::loadFinished);
        ui_->navigate(report.toStdString());
        QVERIFY(loaded.wait(15000));
        UrlRecorder opened;
        // One handler for each kind of address: the help page is a local file, the update page is
        // on the web. Neither reaches the real browser.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &opened, "open");
        form1_->menuItem("Ajuda1")->trigger();
        form1_->menuItem("PginadeatualizaodosoftwarenaInternet1")->trigger();
        // Removed before the comparisons: a failed one returns at once and would leave the
        // handlers pointing at a recorder that no longer exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(opened.urls.size(), 2);
        QCOMPARE(opened.urls[0], QUrl::fromLocalFile(dataFile("images/index.htm")));
        QVERIFY(opened.urls[1].toString().endsWith(QStringLiteral("/viduvida_update.htm")));
        // The view still holds the report, so neither page was loaded in its place.
        QCOMPARE(form1_->WB->url(), QUrl::fromLocalFile(report));
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
    }

    void hiddenPopupItemsStayHidden() {
        QVERIFY(!form1_->menuItem("DbitosJudiciaisPRmsams1")->isVisible());
        QVERIFY(!form1_->menuItem("DbitosJudiciaisPRmsamsexpurgado1")->isVisible());
        // A visible item as a control: the two checks above would also hold if the whole popup
        // were hidden.
        QVERIFY(form1_->menuItem("JustiaFederal2")->isVisible());
    }

    void sobreShowsTheAboutWindowWithTheVersion() {
        form1_->menuItem("Sobre2")->trigger();
        QWidget* about = window("AboutBox");
        QVERIFY(about->isVisible());
        // The texts are gathered from every label and searched, so the test does not depend on
        // label names or layout.
        const QStringList texts = [&] {
            QStringList t;
            for (auto* label : about->findChildren<QLabel*>())
                t << label->text();
            return t;
        }();
        QVERIFY(texts.contains(QStringLiteral("Quorvel - Expurgos da Poupança")));
        QVERIFY(texts.contains(QStringLiteral("Versão: ") + QStringLiteral(QUORVEL_VERSION)));
    }

    void fontFieldsRewriteFontIni() {
        form1_->Cnomefont->setEditText(QStringLiteral("Verdana"));
        // Not a number: the file gets size 8 instead, as the comparison below shows.
        form1_->Cfont->setEditText(QStringLiteral("abc"));
        // Called directly, so the file is certain to be written after both fields have their new
        // text.
        form1_->CfontChange();
        QCOMPARE(QByteArray::fromStdString(readFileBytes(dataFile("font.ini").toStdString())),
                 QByteArray("Verdana\r\n8\r\n"));
    }

    void savingFromTheClosingRuleWritesTheSnapshotFile() {
        ws_->opx = "Form2";
        ws_->window<SnapshotHolder>().Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n"; // never saved
        const QString file = appData_.filePath(QStringLiteral("calculo.exp30"));
        // Both the file name and the answer are queued before close(), which asks its question and
        // saves before it returns.
        ui::FileDialogs::setNextFileName(file);
        MessageBox::setNextAnswer(true); // "Sim": save instead of closing
        form1_->close();
        // "Sim" saves and keeps the window; closing takes a second request.
        QVERIFY(form1_->isVisible());
        QVERIFY(fileExists(file.toStdString()));
        QVERIFY(ws_->opx.empty());
        // Nothing unsaved now: the next close asks nothing.
        MessageBox::takeShownTexts();
        form1_->close();
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
        QVERIFY(!form1_->isVisible());
    }

    void cancelledOpenDialogsChangeNothing() {
        ws_->opx = "Form5";
        // No file name is queued, so both open dialogs behave as if the user had cancelled them.
        form1_->menuItem("Versoatual301")->trigger();
        form1_->menuItem("PoupanaDiriacomopesdeconfigurao1")->trigger();
        // The calculation in progress must survive the cancelled dialogs, and neither a window nor
        // a message may appear.
        QCOMPARE(ws_->opx, std::string("Form5"));
        QVERIFY(!window("Form2")->isVisible());
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
        ws_->opx.clear();
    }

    // The title bar names the calculation's file, and says when it has changed since; the file
    // joins "Cálculos recentes", kept for the next start, which drops a file that is gone,
    // saying so.
    void titleAndRecentFilesFollowTheCalculationFile() {
        SnapshotHolder& holder = ws_->window<SnapshotHolder>();
        holder.Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n";
        ws_->Ssalvar.enabled = true;
        form1_->syncFromCore();
        // The caption without any addition; the checks below compare the full title against it
        // plus a suffix.
        const QString caption = QString::fromStdString(ws_->caption);
        QCOMPARE(form1_->windowTitle(), caption + QStringLiteral(" - cálculo não salvo"));
        QVERIFY(!form1_->Recentes1->isEnabled());

        const QString file = appData_.filePath(QStringLiteral("calculo.exp30"));
        ui::FileDialogs::setNextFileName(file);
        QAction* salvar = form1_->menuItem(QStringLiteral("Salvar1"));
        QVERIFY(salvar->isEnabled());
        salvar->trigger();
        QVERIFY(fileExists(file.toStdString()));
        QCOMPARE(form1_->windowTitle(), caption + QStringLiteral(" - calculo.exp30"));
        // The list holds absolute paths, while the menu shows a number and the bare file name.
        QCOMPARE(form1_->recentFiles(), QStringList{QFileInfo(file).absoluteFilePath()});
        QCOMPARE(form1_->Recentes1->actions().size(), 1);
        QCOMPARE(form1_->Recentes1->actions()[0]->text(), QStringLiteral("&1 calculo.exp30"));

        // Any difference between the snapshot and the saved one counts as a change; restoring
        // savedSnapshot below ends it.
        holder.Rgrava += "x";
        form1_->syncFromCore();
        QCOMPARE(form1_->windowTitle(), caption + QStringLiteral(" - calculo.exp30 (alterado)"));
        holder.Rgrava = ws_->savedSnapshot;

        // Kept in the desktop settings, where the next start reads it.
        QCOMPARE(ui::desktopSettings()->value(QStringLiteral("recentes")).toStringList(),
                 QStringList{QFileInfo(file).absoluteFilePath()});
        // The file disappears while its entry is still in the menu, so the entry has to be checked
        // when it is used.
        QFile::remove(file);
        form1_->Recentes1->actions()[0]->trigger();
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QString::fromUtf8(ui::kRecentFileMissing) +
                             QFileInfo(file).absoluteFilePath()});
        // Choosing the dead entry removed it, and with the list empty the submenu is disabled as
        // at the start.
        QVERIFY(form1_->recentFiles().isEmpty());
        QVERIFY(!form1_->Recentes1->isEnabled());
    }

    // Every entry of the menu bar opens with a letter of its own, and the file entries have
    // their usual keys.
    void menusHaveMnemonicsAndShortcuts() {
        const QList<QMenu*> menus = {form1_->findChild<QMenu*>(QStringLiteral("Iniciar1")),
                                     form1_->findChild<QMenu*>(QStringLiteral("ClculoporEstado1")),
                                     form1_->findChild<QMenu*>(QStringLiteral("Sobre1"))};
        QStringList bar;
        for (QMenu* menu : menus) {
            QVERIFY(menu);
            QStringList letters;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                // The letter after the ampersand is the mnemonic: "&Arquivos" gives "a" and
                // "A&juda" gives "j". Lower case makes "A" and "a" clash, as they do on the
                // keyboard.
                const qsizetype amp = text.indexOf(u'&');
                // The second condition rejects an ampersand at the very end, which would mark no
                // letter.
                QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
                letters << text.mid(amp + 1, 1).toLower();
            }
            // A set drops repeats, so equal sizes mean that no two entries of this menu share a
            // letter.
            QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
            if (menu->objectName() != QLatin1String("ClculoporEstado1"))
                bar << menu->title();
        }
        QCOMPARE(bar, (QStringList{QStringLiteral("&Arquivos"), QStringLiteral("A&juda")}));
        QCOMPARE(form1_->menuItem(QStringLiteral("AbrirCalculo1"))->shortcut(),
                 QKeySequence(QKeySequence::Open));
        QCOMPARE(form1_->menuItem(QStringLiteral("Salvar1"))->shortcut(),
                 QKeySequence(QKeySequence::Save));
        QCOMPARE(form1_->menuItem(QStringLiteral("Imprimir1"))->shortcut(),
                 QKeySequence(QKeySequence::Print));
        // Standard keys depend on the platform; these two lines pin down what the comparisons
        // above stand for.
        QCOMPARE(QKeySequence(QKeySequence::Open), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(QKeySequence(QKeySequence::Print), QKeySequence(QStringLiteral("Ctrl+P")));
        // "Salvar" in the menu follows the button.
        QVERIFY(!form1_->menuItem(QStringLiteral("Salvar1"))->isEnabled());
    }

    void fontBoxesHaveLabels() {
        QStringList labelled;
        // A label is tied to its field by its buddy, which is also where its mnemonic moves the
        // focus, so this link is tested and not just the text.
        for (QLabel* label : form1_->findChildren<QLabel*>())
            if (label->buddy() == form1_->Cnomefont || label->buddy() == form1_->Cfont)
                labelled << label->text();
        QCOMPARE(labelled, (QStringList{QStringLiteral("&Fonte do relatório:"),
                                        QStringLiteral("&Tamanho (pontos):")}));
        // Qt may list a font as "Name [Foundry]"; such a suffix must not be offered, since the
        // name chosen goes into font.ini.
        for (int i = 0; i < form1_->Cnomefont->count(); ++i)
            QVERIFY(!form1_->Cnomefont->itemText(i).endsWith(u']'));
    }

    // The answer travels as an int and is turned back into the enum in the test. Of the three
    // answers, "Cancelar" alone leaves the current calculation in place.
    void openingAnotherCalculationAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Cancelar keeps the calculation")
            << int(MessageBox::Answer::Cancelar) << false;
        QTest::newRow("Não opens the file") << int(MessageBox::Answer::Nao) << true;
        QTest::newRow("Sim saves, then opens") << int(MessageBox::Answer::Sim) << true;
    }
    void openingAnotherCalculationAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        const bool save = answer == int(MessageBox::Answer::Sim);
        const QString other = appData_.filePath(QStringLiteral("outro.exp30"));
        writeFileAtomic(other.toStdString(), "[opcaoini]\r\nOpcao=Form2\r\n");
        ws_->opx = "Form2";
        // Nothing has been saved in this workspace yet, so this snapshot counts as unsaved work;
        // its extra section also sets it apart from the file being opened.
        ws_->window<SnapshotHolder>().Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n[x]\r\n";
        const QString kept = appData_.filePath(QStringLiteral("atual.exp30"));
        // A name is queued for "Sim" alone, the one answer that should lead to a save dialog.
        if (save)
            ui::FileDialogs::setNextFileName(kept);
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        form1_->openCalculation(other);
        // Only the first text matters, as opening a file may say more afterwards. value(0) gives
        // an empty string when nothing was shown, so that case fails without a crash.
        QCOMPARE(MessageBox::takeShownTexts().value(0),
                 QStringLiteral("Existe um cálculo não salvo, se deseja SALVAR escolha SIM e "
                                "salve o cálculo."));
        QCOMPARE(ws_->calculationFile == other.toStdString(), opened);
        // "atual.exp30" must exist after "Sim" and must not after the other two answers.
        QCOMPARE(fileExists(kept.toStdString()), save);
        QCOMPARE(ws_->hasUnsavedCalculation(), !opened);

        // "Versões anteriores" asks the same question before reading the older file.
        window("Form2")->hide();
        // Makes the calculation unsaved again, whichever of the three answers came before.
        ws_->window<SnapshotHolder>().Rgrava += "[y]\r\n";
        // This file is never created: after "Cancelar" it must not be read, and the single message
        // counted below is the question.
        ui::FileDialogs::setNextFileName(appData_.filePath(QStringLiteral("antigo.e12")));
        MessageBox::setNextAnswer(MessageBox::Answer::Cancelar);
        form1_->menuItem("PoupanaDiriacomopesdeconfigurao1")->trigger();
        QCOMPARE(MessageBox::takeShownTexts().size(), 1);
        QVERIFY(!window("Form2")->isVisible());
        // Leaves nothing unsaved when the test ends.
        ws_->window<SnapshotHolder>().Rgrava = ws_->savedSnapshot;
    }

    // The report area starts with a page of the program, never printed; its recent calculations
    // are links that open them, asking first like every opening.
    void startPageListsTheCalculatorsAndRecentCalculations() {
        const QString file = appData_.filePath(QStringLiteral("calculo.exp30"));
        writeFileAtomic(file.toStdString(), "[opcaoini]\r\nOpcao=Form2\r\n");
        // Written straight into the settings, so the page has to find the file there as it would
        // after a restart.
        ui::desktopSettings()->setValue(QStringLiteral("recentes"), QStringList{file});
        QSignalSpy loaded(form1_->WB, &ui::ReportView::loadFinished);
        form1_->showStartPage();
        QVERIFY(loaded.wait(15000));
        QString text;
        // The page hands over its text later through the callback, so an empty string means "not
        // yet" and is waited on below.
        form1_->WB->page()->toPlainText([&text](const QString& t) { text = t; });
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 15000);
        QVERIFY2(text.contains(QStringLiteral("Calculadoras")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Justiça Federal")));
        QVERIFY(text.contains(QStringLiteral("Cálculos recentes")));
        QVERIFY(text.contains(QStringLiteral("calculo.exp30")));
        // The start page fills the view without counting as a report, which is what keeps it from
        // being printed.
        QVERIFY(!form1_->WB->hasDocument());

        QSignalSpy clicked(form1_->WB, &ui::ReportView::calculationLinkClicked);
        // querySelector returns the first link in the page, so the check below also requires the
        // recent calculation to come before any other link.
        form1_->WB->page()->runJavaScript(QStringLiteral("document.querySelector('a').click();"));
        QVERIFY(clicked.wait(15000));
        QCOMPARE(clicked.takeFirst().at(0).toString(), file);
        // The click is reported first and the file opened later, hence the retry.
        QTRY_COMPARE_WITH_TIMEOUT(ws_->calculationFile, file.toStdString(), 15000);
        MessageBox::takeShownTexts();
    }

    // A file that cannot be opened (empty, random bytes), named by "Abrir" or given to the
    // running program, is an error shown with the error icon: nothing is opened and it does not
    // join the recent list.
    void aFileThatIsNoCalculationIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fromAbrir");
        // The length is given because the data contains a zero byte: without it the array would
        // stop there, at 13 of its 15 bytes.
        const QByteArray random("\x8f\x01\xffPK\x03\x04 [x]\r\n\x00\x17", 15);
        for (const char* name : {"lixo.exp30", "lixo.e20", "lixo.ex20", "lixo.ejf", "lixo.e12"}) {
            for (bool fromAbrir : {true, false}) {
                const QByteArray how = fromAbrir ? " Abrir" : " aberto pelo programa";
                // "Abrir" is tried with .exp30 alone. That makes 12 rows: four for .exp30 and two
                // for each of the four older extensions.
                if (fromAbrir && QByteArray(name) != "lixo.exp30")
                    continue;
                QTest::newRow(QByteArray(name) + ", empty" + how)
                    << QString::fromLatin1(name) << QByteArray() << fromAbrir;
                QTest::newRow(QByteArray(name) + ", random bytes" + how)
                    << QString::fromLatin1(name) << random << fromAbrir;
            }
        }
    }
    void aFileThatIsNoCalculationIsRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fromAbrir);
        const QString file = appData_.filePath(name);
        writeFileAtomic(file.toStdString(), bytes.toStdString());
        if (fromAbrir)
            form1_->openCalculation(file);
        else
            form1_->openDocument(file);
        const QList<MessageBox::Shown> shown = MessageBox::takeShownBoxes();
        QStringList texts;
        for (const MessageBox::Shown& box : shown)
            texts << box.text;
        // Checked separately, since the loop below passes on an empty list.
        QVERIFY2(!shown.isEmpty(), "nothing was said");
        for (const MessageBox::Shown& box : shown)
            QVERIFY2(box.icon == MessageBox::Icon::Critical, qPrintable(texts.join(u'\n')));
        // A refused file must not become the current calculation, nor be offered again later.
        QVERIFY(ws_->calculationFile.empty());
        QVERIFY(form1_->recentFiles().isEmpty());
    }

    // "Salvar" and "Exportar PDF" start beside the calculation shown, under its name.
    void saveDialogsStartBesideTheCalculation() {
        QDir().mkpath(appData_.filePath(QStringLiteral("processos")));
        // Set directly, and the file itself is not created: the dialogs take the folder and name
        // from the path.
        ws_->calculationFile =
            appData_.filePath(QStringLiteral("processos/silva.exp30")).toStdString();
        ws_->Ssalvar.enabled = true;
        form1_->syncFromCore();
        form1_->menuItem("Salvar1")->trigger(); // cancelled: no name queued
        QCOMPARE(ui::FileDialogs::lastAskedFolder(),
                 QFileInfo(appData_.filePath(QStringLiteral("processos"))).absoluteFilePath());
        QCOMPARE(ui::FileDialogs::lastAskedName(), QStringLiteral("silva.exp30"));

        const QString report = dataFile("teste.html");
        writeFileAtomic(report.toStdString(), "<html><body><p>TOTAL</p></body></html>");
        QSignalSpy loaded(form1_->WB, &ui::ReportView::loadFinished);
        // A report is put in the view first, so that there is something for the PDF export to work
        // on.
        ui_->navigate(report.toStdString());
        QVERIFY(loaded.wait(15000));
        form1_->menuItem("ExportarPdf1")->trigger();
        // The calculation's name with its extension replaced, not the report's own name,
        // teste.html.
        QCOMPARE(ui::FileDialogs::lastAskedName(), QStringLiteral("silva.pdf"));
        ws_->calculationFile.clear();
    }

    // An earlier-format file opened is not the saved calculation: the caption stops naming it.
    void olderFormatFilesReplaceTheCalculationFile() {
        ws_->calculationFile = appData_.filePath(QStringLiteral("anterior.exp30")).toStdString();
        // Confirms that the title does name the file beforehand; otherwise its absence at the end
        // would prove nothing.
        form1_->syncFromCore();
        QVERIFY(form1_->windowTitle().endsWith(QStringLiteral("anterior.exp30")));
        const QString older = appData_.filePath(QStringLiteral("antigo.e12"));
        writeFileAtomic(older.toStdString(), "Vers 1.22\r\n");
        ui::FileDialogs::setNextFileName(older);
        form1_->menuItem("PoupanaDiriacomopesdeconfigurao1")->trigger();
        // What opening this very short file says is not under test, so the texts are dropped.
        MessageBox::takeShownTexts();
        QVERIFY(ws_->calculationFile.empty());
        QVERIFY(!form1_->windowTitle().contains(QStringLiteral("anterior.exp30")));
    }

    // A report shown comes forward, whichever tab the user was on.
    void aShownReportBringsThePrincipalTabForward() {
        // Moves away from the first tab, so that index 0 below is a change.
        form1_->PageControl1->setCurrentIndex(1);
        const QString report = appData_.filePath(QStringLiteral("teste.html"));
        writeFileAtomic(report.toStdString(), "<html><body><p>TOTAL</p></body></html>");
        ui_->navigate(report.toStdString());
        // Checked without waiting for the page: the tab changes when navigation is asked for, not
        // when loading ends.
        QCOMPARE(form1_->PageControl1->currentIndex(), 0);
    }

    // Text typed into the report is unsaved work: closing names it, and "Salvar" offers to keep
    // the edited report beside the calculation, under its name.
    void textTypedIntoTheReportIsUnsavedWork() {
        ws_->opx = "Form2";
        ws_->window<SnapshotHolder>().Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n";
        ws_->Ssalvar.enabled = true;
        form1_->syncFromCore();
        const QString calculation = appData_.filePath(QStringLiteral("calculo.exp30"));
        const QString beside = appData_.filePath(QStringLiteral("calculo.html"));
        // Saving first leaves the typed text as the only unsaved work later in the test.
        ui::FileDialogs::setNextFileName(calculation);
        form1_->menuItem("Salvar1")->trigger(); // nothing typed: nothing offered
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
        QVERIFY(!QFile::exists(beside));

        const QString report = appData_.filePath(QStringLiteral("teste.html"));
        writeFileAtomic(report.toStdString(), "<html><body><p id=\"p\">TOTAL</p></body></html>");
        QSignalSpy loaded(form1_->WB, &ui::ReportView::loadFinished);
        ui_->navigate(report.toStdString());
        QVERIFY(loaded.wait(15000));
        // Loading a report must not count as editing it.
        QVERIFY(!form1_->WB->isEdited());
        ui_->setDesignMode(true);
        // With everything selected, the insertion replaces "TOTAL". Commands run in the page, so
        // the edited state is waited for.
        form1_->WB->execCommand(QStringLiteral("selectAll"));
        form1_->WB->execCommand(QStringLiteral("insertText"), QStringLiteral("Observação"));
        QTRY_VERIFY_WITH_TIMEOUT(form1_->WB->isEdited(), 15000);
        // The workspace knows nothing of the typed text, so the question at closing has to come
        // from the view's state, and its wording differs from the usual one.
        QVERIFY(!ws_->hasUnsavedCalculation());

        ui::FileDialogs::setNextFileName(calculation);
        // Two answers are used in the order queued: the first for the question at closing, the
        // second for the offer to keep the report.
        MessageBox::setNextAnswer(true); // "Sim": save
        MessageBox::setNextAnswer(true); // keep the edited report
        form1_->close();
        // As with an unsaved calculation, "Sim" saves and leaves the window open.
        QVERIFY(form1_->isVisible());
        QCOMPARE(MessageBox::takeShownTexts(),
                 (QStringList{QStringLiteral("O texto digitado no relatório não foi salvo, se "
                                             "deseja SALVAR escolha SIM e salve o cálculo."),
                              QString::fromUtf8(ui::kKeepEditedReport).arg(beside)}));
        QFile kept(beside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(kept.readAll()).contains(QStringLiteral("Observação")));
        // Keeping the report clears the edited state, without which the close below would ask
        // again.
        QVERIFY(!form1_->WB->isEdited());
        // Nothing is left unsaved: the next close asks nothing.
        form1_->close();
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
        QVERIFY(!form1_->isVisible());
    }

    void closingWithAnUnsavedCalculationAsks_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Sim keeps the window") << true << false;
        QTest::newRow("Não closes it") << false << true;
    }
    void closingWithAnUnsavedCalculationAsks() {
        QFETCH(bool, answer);
        QFETCH(bool, closed);
        // The workspace is new, so no saved snapshot matches this one and it counts as unsaved.
        ws_->window<SnapshotHolder>().Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n"; // never saved
        MessageBox::setNextAnswer(answer);
        form1_->close();
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QStringLiteral("Existe um cálculo não salvo, se deseja SALVAR "
                                            "escolha SIM e salve o cálculo.")});
        // "Sim" keeps the window open even though no file name is queued for the save.
        QCOMPARE(form1_->isVisible(), !closed);
    }
};

int main(int argc, char** argv) {
    // Qt WebEngine, which shows the reports, needs this attribute, and it has to be set before the
    // application object exists. QTEST_MAIN leaves no place for it, hence a main() of its own.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(Workspace::kApplicationTitle));
    // Built after the application object, which the widgets created in the tests require.
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
