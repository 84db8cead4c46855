// The reusable widgets write straight into the core values they show: amounts typed from the
// right, ticks of a check list, grid cells, with fixed and read-only cells closed to typing.
#include "common/controls.h"
#include "common/grid.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/money_edit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace quorvel;

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void moneyEditTypesFromTheRight_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("four digits") << "1234"
                                     << "12,34";
        QTest::newRow("letters are discarded") << "1a2b3"
                                               << "1,23";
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
        QCOMPARE(QString::fromStdString(field.text()), edit.text());
        QVERIFY(edited.count() > 0);
    }

    void moneyEditBackspaceRemovesTheLastDigit() {
        MoneyField field;
        ui::MoneyEdit edit(field);
        QTest::keyClicks(&edit, QStringLiteral("1234"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("1,23"));
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QStringLiteral("0,12"));
        field.setText("98765"); // restored from a file
        edit.refresh();
        QCOMPARE(edit.text(), QStringLiteral("987,65"));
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
        QVERIFY(list.isChecked(1) && !list.isChecked(0));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.takeFirst().at(0).toInt(), 1);

        list.clear(); // the core refilled the list
        list.add("Plano Collor");
        widget.refresh();
        QCOMPARE(widget.count(), 1);
        QCOMPARE(widget.item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(clicked.count(), 0);
    }

    void gridCellsAreEditableUnlessFixedOrReadOnly() {
        Grid grid(3, 3, 1, 1);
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

        model->setColumnReadOnly(2, true);
        QVERIFY(!(model->flags(model->index(1, 2)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);
        model->setReadOnly(true);
        QVERIFY(!(model->flags(model->index(1, 1)) & Qt::ItemIsEditable));
    }

    void gridViewFollowsTheCoreAfterReload() {
        Grid grid(2, 2, 0, 1);
        ui::GridView view(grid);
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
        QCOMPARE(exited.count(), 0);

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(view->hasFocus());
        other->setFocus();
        QTRY_COMPARE(exited.count(), 1);
    }

    void dialogFiltersMatchInAnyCase_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("upper-case pattern") << "Quorvel (*.e12)|*.E12"
                                            << "Quorvel (*.e12) (*.E12 *.e12)";
        QTest::newRow("lower-case pattern") << "Arquivos htm|*.htm"
                                            << "Arquivos htm (*.htm)";
        QTest::newRow("several patterns") << "Imagens|*.png;*.jpg"
                                          << "Imagens (*.png *.jpg)";
    }
    void dialogFiltersMatchInAnyCase() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(ui::toQtFilter(filter), qt);
    }
};

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
