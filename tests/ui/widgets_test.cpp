// The reusable widgets write straight into the core values they show: amounts typed from the
// right, ticks of a check list, grid cells, with fixed and read-only cells closed to typing.
#include "common/controls.h"
#include "common/grid.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/font_families.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/translations.h"

#include "paste_routes.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace quorvel;

// Each test builds its own core object and a widget over it, changes one side and reads the other.
// The core object is declared before the widget, so it is destroyed after it. Qt Test runs the
// private slots, and a slot ending in _data supplies the rows for the slot of the same name.
class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void moneyEditTypesFromTheRight_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Each digit enters as the last cent and moves the others left: 0,01, then 0,12, 1,23 and
        // 12,34.
        QTest::newRow("four digits") << "1234"
                                     << "12,34";
        // Only 1, 2 and 3 count, so the letters neither shift the digits nor stop the typing.
        QTest::newRow("letters are discarded") << "1a2b3"
                                               << "1,23";
        // The last two digits are the cents; the remaining 123456 are grouped in threes with dots.
        QTest::newRow("thousands") << "12345678"
                                   << "123.456,78";
    }
    void moneyEditTypesFromTheRight() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        MoneyField field;
        ui::MoneyEdit edit(field);
        QSignalSpy edited(&edit, &ui::MoneyEdit::amountEdited);
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), text);
        // The field is compared with the widget as well as with the row, so text that changes on
        // screen without reaching the core fails here.
        QCOMPARE(QString::fromStdString(field.text()), edit.text());
        // The test asks for at least one signal and leaves open how many a run of keys gives.
        QVERIFY(edited.count() > 0);
    }

    void moneyEditBackspaceRemovesTheLastDigit() {
        MoneyField field;
        ui::MoneyEdit edit(field);
        QTest::keyClicks(&edit, QStringLiteral("1234"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("1,23"));
        // Delete works like Backspace here, whatever the cursor position: it drops the 3 of 1,23
        // and the remaining digits move right to 0,12.
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QStringLiteral("0,12"));
        // The field is changed behind the widget's back, so the widget shows the new amount only
        // after refresh(). Plain digits are read with two decimals, 98765 as 987,65.
        field.setText("98765"); // restored from a file
        edit.refresh();
        QCOMPARE(edit.text(), QStringLiteral("987,65"));
    }

    void moneyEditTypingOverASelectionReplacesIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("text");
        // The 2 replaces the selected 10,00 and gives 0,02. The three zeros then give 0,20, 2,00
        // and 20,00, while the typed comma adds nothing. Were the selection ignored, the digits
        // would pile up behind 1000 and give 100.020,00.
        QTest::newRow("select all, type 20,00") << int(Qt::Key_2) << "0,00"
                                                << "20,00";
        // With everything selected the whole amount goes, not just its last digit, which would
        // leave 1,00. An emptied field shows 0,00, not a blank.
        QTest::newRow("select all, Backspace") << int(Qt::Key_Backspace) << ""
                                               << "0,00";
        QTest::newRow("select all, Delete") << int(Qt::Key_Delete) << ""
                                            << "0,00";
    }
    void moneyEditTypingOverASelectionReplacesIt() {
        QFETCH(int, key);
        QFETCH(QString, then);
        QFETCH(QString, text);
        MoneyField field;
        field.setText("10,00");
        ui::MoneyEdit edit(field);
        edit.selectAll();
        // The first key is sent alone because it is the one that meets the selection; the keys
        // after it are typed with nothing selected.
        QTest::keyClick(&edit, Qt::Key(key), Qt::NoModifier);
        QTest::keyClicks(&edit, then);
        QCOMPARE(edit.text(), text);
        QCOMPARE(QString::fromStdString(field.text()), text);
    }

    // A text pasted or dropped into an amount field is taken as digits typed from the right or
    // as an amount the way the field shows it; any other is refused whole, however it comes
    // ("10.5" once became 1,05).
    void moneyEditTakesOnlyPastedAmounts_data() {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        for (int route : {paste_routes::kKeys, paste_routes::kContextMenu}) {
            const QByteArray name = paste_routes::routeName(route);
            // The field starts at 20,00, and none of it remains in the expected 10,50: these two
            // routes replace the amount, unlike the drop below.
            QTest::newRow(name + ", digits") << route << "1050"
                                             << "10,50";
            QTest::newRow(name + ", an amount") << route << "1.050,00"
                                                << "1.050,00";
            // A refused paste leaves the starting 20,00 as it was, so that value in a row means
            // that nothing was taken.
            QTest::newRow(name + ", a dot") << route << "10.5"
                                            << "20,00";
            // The comma is right, but the field shows two decimals and this text has only one.
            QTest::newRow(name + ", a comma") << route << "10,5"
                                              << "20,00";
            // The second character is the letter O, not a zero. Typed letters are skipped one by
            // one, but a pasted text with a letter is refused as a whole rather than reduced to
            // its digits.
            QTest::newRow(name + ", letters") << route << "1O"
                                              << "20,00";
        }
        // Dropped at the end of "20,00".
        QTest::newRow("drop, digits") << int(paste_routes::kDrop) << "5"
                                      << "200,05";
        QTest::newRow("drop, a dot") << int(paste_routes::kDrop) << "1.5"
                                     << "20,00";
        QTest::newRow("drop, letters") << int(paste_routes::kDrop) << "x"
                                       << "20,00";
    }
    void moneyEditTakesOnlyPastedAmounts() {
        QFETCH(int, route);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        MoneyField field;
        field.setText("20,00");
        ui::MoneyEdit edit(field);
        edit.show();
        // show() only asks for the window; the test waits until it is really on screen before
        // using a paste route.
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        paste_routes::paste(&edit, pasted, route);
        QCOMPARE(edit.text(), text);
        QCOMPARE(QString::fromStdString(field.text()), text);
    }

    void checkListTicksReachTheCoreList() {
        CheckList list;
        list.add("Plano Bresser");
        list.add("Plano Verão");
        ui::CheckListWidget widget(list);
        QSignalSpy clicked(&widget, &ui::CheckListWidget::itemClicked);
        QCOMPARE(widget.count(), 2);
        QCOMPARE(widget.item(1)->text(), QStringLiteral("Plano Verão"));
        widget.item(1)->setCheckState(Qt::Checked);
        // Only the ticked row may change in the core list, which also shows that widget rows and
        // core indexes match.
        QVERIFY(list.isChecked(1) && !list.isChecked(0));
        QCOMPARE(clicked.count(), 1);
        // takeFirst() also empties the spy, so the count of 0 at the end covers just what happens
        // from here on.
        QCOMPARE(clicked.takeFirst().at(0).toInt(), 1);

        list.clear(); // the core refilled the list
        list.add("Plano Collor");
        widget.refresh();
        QCOMPARE(widget.count(), 1);
        QCOMPARE(widget.item(0)->checkState(), Qt::Unchecked);
        // Rebuilding the items in refresh() must not be reported as a click of the user.
        QCOMPARE(clicked.count(), 0);
    }

    void gridCellsAreEditableUnlessFixedOrReadOnly() {
        Grid grid(3, 3, 1, 1);
        // The core grid takes the column first and Qt's model takes the row first, so cell (1, 0)
        // here is index(0, 1) below. Swapping them goes unnoticed on the diagonal, which is why
        // the written cell further down is (1, 2) against index(2, 1).
        grid.setCell(1, 0, "Data");
        ui::GridView view(grid);
        ui::GridModel* model = view.gridModel();
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Data"));
        QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable)); // fixed row
        QVERIFY(!(model->flags(model->index(1, 0)) & Qt::ItemIsEditable)); // fixed column
        QVERIFY(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);

        QSignalSpy edited(model, &ui::GridModel::cellEdited);
        QVERIFY(model->setData(model->index(2, 1), QStringLiteral("01/1989"), Qt::EditRole));
        QCOMPARE(grid.cell(1, 2), std::string("01/1989"));
        QCOMPARE(edited.count(), 1);

        // Closing column 2 leaves column 1 open; setReadOnly() then closes that one too.
        model->setColumnReadOnly(2, true);
        QVERIFY(!(model->flags(model->index(1, 2)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
        model->setReadOnly(true);
        QVERIFY(!(model->flags(model->index(1, 1)) & Qt::ItemIsEditable));
    }

    void gridViewFollowsTheCoreAfterReload() {
        Grid grid(2, 2, 0, 1);
        ui::GridView view(grid);
        // The widths are set before the reload on purpose: the view must take up the three new
        // rows without losing them.
        view.setColumnWidths({90, 40});
        grid.setRowCount(5);
        grid.setCell(0, 4, "12/2000");
        view.reload();
        QCOMPARE(view.model()->rowCount(), 5);
        QCOMPARE(view.model()->index(4, 0).data().toString(), QStringLiteral("12/2000"));
        QCOMPARE(view.columnWidth(0), 90);
        QCOMPARE(view.columnWidth(1), 40);
    }

    void gridIsLeftOnlyForAnotherControlOfItsWindow() {
        // The grid is declared before the window, so the view, a child of the window, is destroyed
        // while its grid still exists.
        Grid grid(2, 3, 0, 1);
        QWidget window;
        auto* view = new ui::GridView(grid, &window);
        auto* other = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(other);
        QLineEdit elsewhere; // a control of another window
        elsewhere.show();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy exited(view, &ui::GridView::exited);

        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Activating another window takes the keyboard focus from the view, but that does not
        // count as leaving the grid.
        QCOMPARE(exited.count(), 0);

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The view must have the focus back before it moves on, or the next step would not be a
        // move out of the grid. The final count of 1 covers both moves.
        QTRY_VERIFY(view->hasFocus());
        other->setFocus();
        QTRY_COMPARE(exited.count(), 1);
    }

    void dialogFiltersShowEachPatternOnce_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        // A filter is a description, a bar and patterns separated by semicolons. A pattern already
        // in the description is not added a second time.
        QTest::newRow("description with its pattern") << "Quorvel (*.exp30)|*.exp30"
                                                      << "Quorvel (*.exp30)";
        // Patterns that differ only in case count as the same, and the description's spelling
        // stays.
        QTest::newRow("upper-case pattern") << "Quorvel (*.e12)|*.E12"
                                            << "Quorvel (*.e12)";
        QTest::newRow("description without patterns") << "Arquivos htm|*.htm"
                                                      << "Arquivos htm (*.htm)";
        // *.PNG repeats *.png and is dropped; the others are joined with spaces, as Qt expects.
        QTest::newRow("several patterns") << "Imagens|*.png;*.jpg;*.PNG"
                                          << "Imagens (*.png *.jpg)";
    }
    void dialogFiltersShowEachPatternOnce() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(ui::toQtFilter(filter), qt);
    }

    // The dialog is Qt's own, in Portuguese, opens where the last file was chosen and lists the
    // files of its type whatever the case of their names.
    void fileDialogsArePortugueseRememberTheFolderAndIgnoreCase() {
        // Two folders are used so that the remembered one can be seen to move: saving sets it to
        // the first, opening then sets it to the second, where the dialog must start.
        QTemporaryDir first, second;
        for (const char* name : {"A.E12", "b.e12", "c.txt"}) {
            QFile file(second.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ui::FileDialogs::setTestMode(true);
        ui::FileDialogs::setNextFileName(first.filePath(QStringLiteral("x.exp30")));
        QVERIFY(ui::FileDialogs::saveFile(nullptr, QStringLiteral("Quorvel (*.exp30)|*.exp30")));
        QCOMPARE(ui::FileDialogs::lastFolder(), QFileInfo(first.path()).absoluteFilePath());
        ui::FileDialogs::setNextFileName(second.filePath(QStringLiteral("b.e12")));
        QVERIFY(ui::FileDialogs::openFile(nullptr, QStringLiteral("Quorvel (*.e12)|*.E12")));
        ui::FileDialogs::setTestMode(false);

        const auto dialog = ui::FileDialogs::makeDialog(nullptr, QFileDialog::AcceptOpen,
                                                        QStringLiteral("Quorvel (*.e12)|*.E12"));
        // The label texts and the inner list view read below belong to Qt's own dialog, so the
        // native one must be off.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->directory().absolutePath(), QFileInfo(second.path()).absoluteFilePath());
        QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Quorvel (*.e12)")});
        QCOMPARE(dialog->labelText(QFileDialog::LookIn), QStringLiteral("Examinar:"));
        QCOMPARE(dialog->labelText(QFileDialog::FileName), QStringLiteral("Nome do arquivo:"));
        QCOMPARE(dialog->labelText(QFileDialog::FileType), QStringLiteral("Arquivos do tipo:"));
        QCOMPARE(dialog->labelText(QFileDialog::Reject), QStringLiteral("Cancelar"));
        const auto save = ui::FileDialogs::makeDialog(nullptr, QFileDialog::AcceptSave,
                                                      QStringLiteral("Arquivos PDF|*.pdf"));
        QCOMPARE(save->labelText(QFileDialog::Accept), QStringLiteral("&Salvar"));
        QCOMPARE(save->windowTitle(), QStringLiteral("Salvar como"));

        dialog->show();
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(list);
        auto listed = [&] {
            QStringList names;
            // The rows are counted under the view's root index, which is the folder shown, not the
            // top of the file model.
            for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
                names << list->model()->index(r, 0, list->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // The file model reads the folder in the background, so the check is repeated until the
        // names appear. A.E12 matches *.e12 despite its case, and c.txt stays out.
        QTRY_COMPARE(listed(), (QStringList{QStringLiteral("A.E12"), QStringLiteral("b.e12")}));
        dialog->hide();
    }

    // With Qt's Portuguese translation installed, the texts the program does not set are
    // Portuguese too (the buttons and the tool tips of the dialog).
    void fileDialogsUseQtsPortugueseTexts() {
        const bool catalogue = ui::installPortugueseTranslations(*QCoreApplication::instance());
        // The kinds of file listed, which Qt's catalogue lacks, are Portuguese either way.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"),
                 QStringLiteral("Pasta"));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "File"),
                 QStringLiteral("Arquivo"));
        if (!catalogue)
            QSKIP("Qt's Portuguese catalogue (qt6-translations-l10n) is not installed");
        const auto dialog = ui::FileDialogs::makeDialog(nullptr, QFileDialog::AcceptOpen,
                                                        QStringLiteral("Arquivos htm|*.htm"));
        auto* back = dialog->findChild<QToolButton*>(QStringLiteral("backButton"));
        QVERIFY(back);
        // An empty tool tip would pass the next check, which only asks that the text is not the
        // English one and does not fix Qt's wording.
        QVERIFY(!back->toolTip().isEmpty());
        QVERIFY(back->toolTip() != QStringLiteral("Back"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "New Folder"),
                 QStringLiteral("Nova pasta"));
    }

    void fontFamiliesCarryNoFoundry_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("plain");
        QTest::newRow("foundry") << "Nimbus Sans [urw]"
                                 << "Nimbus Sans";
        QTest::newRow("no foundry") << "DejaVu Sans"
                                    << "DejaVu Sans";
        // Only brackets at the end of the name are taken off, together with the space before them.
        QTest::newRow("brackets inside") << "Font [x] Bold"
                                         << "Font [x] Bold";
    }
    void fontFamiliesCarryNoFoundry() {
        QFETCH(QString, family);
        QFETCH(QString, plain);
        QCOMPARE(ui::plainFamilyName(family), plain);
        const QStringList families = ui::fontFamilies();
        // With an empty list the loop below would pass without checking anything.
        QVERIFY(!families.isEmpty());
        for (const QString& listed : families)
            QVERIFY2(!listed.endsWith(u']'), qPrintable(listed));
        // Families that differ only by foundry become the same name once it is removed; equal
        // sizes show that such a name is listed once.
        QCOMPARE(QSet<QString>(families.begin(), families.end()).size(), families.size());
    }
};

// QTEST_MAIN creates the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
