// The plan and override editors: typing through the month mask, "Gravar" sorting and writing
// planos.ini, the plan lists following it, the "Aplicar ao índice" toggle and its pictures.
#include "common/file_io.h"
#include "purge/daily_wizard.h"
#include "shell/index_override_editor.h"
#include "shell/plan_table_editor.h"
#include "shell/workspace.h"
#include "ui/shell/index_override_editor_view.h"
#include "ui/shell/plan_table_editor_view.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/message_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using quorvel::ui::MessageBox;

// The tests type into the grids of the two editor windows, press their buttons and compare three
// things: the grid held by the workspace's editor object, the bytes of the file written, and the
// messages recorded by the message box in test mode. Row 0 of the grid and of its model is the
// heading, so data starts at row 1 in both. Each test gets a new workspace over an empty
// directory, so a file found there was written by that test.
class PlanEditorsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dataDir_;
    // Declared before ws_ because members are destroyed in reverse order: the workspace keeps its
    // user interface until it is gone itself.
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;

    // Gives the raw bytes, with no decoding or line-end conversion, so tests can check the
    // Windows-1252 letters and the CR LF pairs.
    QByteArray dataFile(const char* name) const {
        return QByteArray::fromStdString(readFileBytes(ws_->dataPath(name)));
    }
    // Opens the cell's own editor, replaces its whole text and commits it with endEdit(). In a
    // masked field only the digits need typing: "061987" fills "06/1987", since the mask skips
    // over its slash. A failed check returns from this helper only, so the calling test goes on.
    static void type(ui::GridView* grid, int col, int row, const QString& keys) {
        const QModelIndex index = grid->model()->index(row, col);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        QVERIFY(editor);
        editor->selectAll();
        if (editor->inputMask().isEmpty())
            editor->insert(keys); // key events carry ASCII only
        else
            QTest::keyClicks(editor, keys);
        grid->endEdit();
    }
    // The colour at the centre of the picture drawn in a cell.
    static QColor pictureCentre(ui::GridView* grid, int col, int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        const QImage shot = grid->viewport()->grab().toImage();
        // The picture is expected to start 25 pixels right and 4 down from the cell's corner; 3
        // more each way lands inside it.
        return shot.pixelColor(cell.topLeft() + QPoint(25 + 3, 4 + 3));
    }

private slots:
    void init() {
        MessageBox::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        dataDir_ = std::make_unique<QTemporaryDir>();
        ws_->meudir = dataDir_->path().toStdString();
    }

    void masksTranslate_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("qtMask");
        QTest::addColumn<bool>("keepLiterals");
        // The two notations use the digits the other way round. In the source mask 9 is an
        // optional digit and 0 a required one, while in a Qt mask 0 is optional and 9 required, so
        // "99/0000" becomes "00\/9999". The "!" is dropped, the slash is escaped as a literal, and
        // "_" after the semicolon is Qt's blank character.
        QTest::newRow("month") << "!99/0000;1"
                               << "00\\/9999;_" << true;
        QTest::newRow("date") << "!99/99/0000;1"
                              << "00\\/00\\/9999;_" << true;
        // The last field of the source mask decides keepLiterals: 1 here gives true, 0 in the row
        // below gives false.
        QTest::newRow("day") << "!00;1"
                             << "99;_" << true;
        QTest::newRow("literals dropped") << "00/00;0"
                                          << "99\\/99;_" << false;
    }
    void masksTranslate() {
        QFETCH(QString, mask);
        QFETCH(QString, qtMask);
        QFETCH(bool, keepLiterals);
        const ui::QtMask translated = ui::toQtMask(mask);
        QCOMPARE(translated.inputMask, qtMask);
        QCOMPARE(translated.keepLiterals, keepLiterals);
    }

    void monthMaskKeepsTheSlashAndBlanks_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::newRow("whole month") << "031990"
                                     << "03/1990";
        // The cell keeps the full width of the mask: the 1, a blank for the second digit, the
        // slash and four blanks for the year, seven characters in all.
        QTest::newRow("day part only") << "1"
                                       << "1 /    ";
    }
    void monthMaskKeepsTheSlashAndBlanks() {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        ui::PlanTableEditorView editor(ws_->window<PlanTableEditor>());
        editor.show();
        type(editor.SPlanosini, 1, 1, keys);
        QCOMPARE(QString::fromStdString(ws_->window<PlanTableEditor>().SPlanosini.cell(1, 1)),
                 cell);
    }

    void gravarSortsByMonthWritesPlanosIniAndRefillsThePlanLists() {
        ui::PlanTableEditorView editor(ws_->window<PlanTableEditor>());
        editor.show();
        QCOMPARE(editor.SPlanosini->model()->index(0, 2).data().toString(),
                 QStringLiteral("Diferença sobre o saldo anterior em %"));
        editor.Button1->click(); // three data rows
        type(editor.SPlanosini, 0, 1, QStringLiteral("Plano Verão"));
        type(editor.SPlanosini, 1, 1, QStringLiteral("011989"));
        type(editor.SPlanosini, 0, 2, QStringLiteral("Plano Bresser"));
        type(editor.SPlanosini, 1, 2, QStringLiteral("061987"));
        // The grid starts with the heading and one data row, and each click adds one more, so row
        // 3 exists only after this second click.
        editor.Button1->click();
        type(editor.SPlanosini, 0, 3, QStringLiteral("Plano Collor"));
        type(editor.SPlanosini, 1, 3, QStringLiteral("132005")); // "13/2005", normalised
        editor.Button3->click();
        QCOMPARE(MessageBox::takeShownTexts(), QStringList());

        // The plans were typed as 01/1989, 06/1987 and 13/2005. Sorting the text would put 01/1989
        // first; the expected order has 06/1987 first, because the year counts before the month.
        // Month 13 is brought down to 12, which keeps that plan last.
        const QList<QByteArray> lines = dataFile("planos.ini").split('\n');
        QCOMPARE(lines.size(), 5); // header, three plans, the empty rest after the last CR LF
        QVERIFY(lines[1].startsWith("Plano Bresser\t06/1987\t"));
        QVERIFY(lines[2].startsWith("Plano Ver\xe3o\t01/1989\t")); // Windows-1252
        QVERIFY(lines[3].startsWith("Plano Collor\t12/2005\t"));
        // The daily wizard's list is read from its own object, without opening its window:
        // "Gravar" alone must have refilled it, in the sorted order and with the accents intact.
        QCOMPARE(ws_->window<DailyWizard>().CPlanos.items,
                 (std::vector<std::string>{"Plano Bresser", "Plano Verão", "Plano Collor"}));
        // The grid on screen is sorted too, not just the file.
        QCOMPARE(editor.SPlanosini->model()->index(1, 0).data().toString(),
                 QStringLiteral("Plano Bresser"));
    }

    void gravarWithAnUnreadableMonthShowsTheErrorAndWritesNothing() {
        ui::PlanTableEditorView editor(ws_->window<PlanTableEditor>());
        editor.show();
        // Typing the slash after a single digit jumps over the empty second place, which leaves a
        // blank in the month. The expected message quotes "7/", the first two characters of
        // "7/2005" once that blank is gone, and this is no integer.
        type(editor.SPlanosini, 1, 1, QStringLiteral("7/2005")); // "7 /2005"
        editor.Button3->click();
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QStringLiteral("'7/' não é um valor inteiro válido")});
        QVERIFY(!fileExists(ws_->dataPath("planos.ini")));
    }

    void excluirLinhaAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("rows");
        QTest::newRow("Sim removes") << true << 2;
        QTest::newRow("Não keeps") << false << 3;
    }
    void excluirLinhaAsksFirst() {
        QFETCH(bool, answer);
        QFETCH(int, rows);
        ui::PlanTableEditorView editor(ws_->window<PlanTableEditor>());
        editor.show();
        editor.Button1->click();
        editor.SPlanosini->setCurrentIndex(editor.SPlanosini->model()->index(1, 0));
        // The answer has to be set before the click, because the question is asked and answered
        // while the click is being handled.
        MessageBox::setNextAnswer(answer);
        editor.Button2->click();
        QCOMPARE(MessageBox::takeShownTexts(),
                 QStringList{QStringLiteral("Deseja excluir a linha?")});
        // rowCount() includes the heading: one click on Button1 makes 3 rows, and a confirmed
        // removal brings them back to 2.
        QCOMPARE(editor.SPlanosini->model()->rowCount(), rows);
    }

    void applyColumnTogglesOnClickWithItsPictures() {
        ui::IndexOverrideEditorView editor(ws_->window<IndexOverrideEditor>());
        editor.show();
        // The cell rectangle and the picture are read from the window as laid out and painted, so
        // it must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        ui::GridView* grid = editor.SPlanosini;
        const QRect cell = grid->visualRect(grid->model()->index(1, 2));

        // The first click on the untouched cell gives "Não"; each further click switches to the
        // other value.
        const QStringList expected{QStringLiteral("Não"), QStringLiteral("Sim"),
                                   QStringLiteral("Não")};
        for (const QString& text : expected) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(
                QString::fromStdString(ws_->window<IndexOverrideEditor>().SPlanosini.cell(2, 1)),
                text);
            const QColor centre = pictureCentre(grid, 2, 1);
            // The limits are loose on purpose: they tell a green picture from a red one without
            // fixing the exact shade.
            if (text == QStringLiteral("Sim"))
                QVERIFY2(centre.green() > 100 && centre.red() < 100, qPrintable(centre.name()));
            else
                QVERIFY2(centre.red() > 150 && centre.green() < 100, qPrintable(centre.name()));
        }
        // The toggled column is never typed into.
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QTest::keyClicks(grid, QStringLiteral("x"));
        QCOMPARE(QString::fromStdString(ws_->window<IndexOverrideEditor>().SPlanosini.cell(2, 1)),
                 QStringLiteral("Não"));
    }

    void gravarWritesIndiceIniUnsorted() {
        ui::IndexOverrideEditorView editor(ws_->window<IndexOverrideEditor>());
        editor.show();
        editor.Button1->click();
        type(editor.SPlanosini, 0, 1, QStringLiteral("041990"));
        type(editor.SPlanosini, 1, 1, QStringLiteral("44,80"));
        // Set in the grid object directly, because this column takes clicks and no typing.
        ws_->window<IndexOverrideEditor>().SPlanosini.setCell(2, 1, "Sim");
        type(editor.SPlanosini, 0, 2, QStringLiteral("031990"));
        editor.SpeedButton1->click();
        // The rows stay in the order they were typed, April before March. Every cell ends with a
        // tab, the last one and the empty ones included, so a row with only a month still carries
        // three tabs.
        QCOMPARE(dataFile("indice.ini"), QByteArray("Data\tExpurgo\tAplicar ao \xedndice\t\r\n"
                                                    "04/1990\t44,80\tSim\t\r\n"
                                                    "03/1990\t\t\t\r\n"));
    }
};

int main(int argc, char** argv) {
    // Qt reads this attribute when the application object is built, so it must be set first.
    // QTEST_MAIN builds that object itself and leaves no place for it, hence the main() written
    // out here.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    PlanEditorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "plan_editors_test.moc"
