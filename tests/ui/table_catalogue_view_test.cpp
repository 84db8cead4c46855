// The "Tabelas" window: the import dialog previews before writing, refuses a series with its
// message and writes nothing, and the catalogue then lists the table with its origin.
#include "ui/shell/table_catalogue_view.h"
#include "ui/widgets/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel::ui;

// Each test makes its own temporary folder and dialog, so nothing on disk passes from one to
// another. The message box's recorded texts and queued answers are static, though, and are shared.
class TableCatalogueViewTest : public QObject {
    Q_OBJECT

    const QString fixtures = QStringLiteral(QUORVEL_FIXTURES "/tables/");

    // Finds the row by the file name in column 0, so the tests don't depend on the order of the
    // list. A table that isn't listed yields "<missing>", which then appears in the failed
    // comparison. Every row must have an item in column 0.
    static QString cell(const QTableWidget* table, const QString& file, int col) {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == file)
                return table->item(row, col)->text();
        return QStringLiteral("<missing>");
    }

private slots:
    void initTestCase() { MessageBox::setTestMode(true); }

    void previewThenWriteThenList() {
        QTemporaryDir data;
        const std::string folder = data.path().toStdString();
        TableImportDialog dialog(folder, fixtures + "ipca_bcb.csv");
        // No table is picked for the user.
        QCOMPARE(dialog.CTabela->currentIndex(), -1);
        QVERIFY(!dialog.BGravar->isEnabled());
        QVERIFY(dialog.Previa->toPlainText().endsWith(QString::fromUtf8(kChooseTable)));
        // Choosing a table is what produces the preview. findData returns -1 for an unknown name,
        // which would leave the dialog with no choice and the button disabled.
        dialog.CTabela->setCurrentIndex(dialog.CTabela->findData(QStringLiteral("jf.tab")));
        const QString preview = dialog.Previa->toPlainText();
        QVERIFY2(preview.contains("A tabela jf.tab terá 4 meses, de 04/1994 a 07/1994:"),
                 qPrintable(preview));
        QVERIFY(preview.contains("06/1994   dia 1: 47,4300   dia 31: 47,4300   CR$ ÷ 2750"));
        QVERIFY(dialog.BGravar->isEnabled());
        QVERIFY(!QFile::exists(data.filePath("jf.tab"))); // nothing before "Gravar"

        QTest::mouseClick(dialog.BGravar, Qt::LeftButton);
        QVERIFY(QFile::exists(data.filePath("jf.tab")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Built after the dialog has written, on the same folder, so what it lists about jf.tab
        // has to come from the disk.
        TableCatalogueView view(folder, "");
        QCOMPARE(cell(view.Tabelas, "jf.tab", 2), QStringLiteral("sim"));
        QCOMPARE(cell(view.Tabelas, "jf.tab", 3), QStringLiteral("04/1994 a 07/1994 (4 meses)"));
        // Only the beginning and one later piece are compared, leaving the rest of the origin text
        // free to vary.
        QVERIFY(cell(view.Tabelas, "jf.tab", 4).startsWith("importada de "));
        QVERIFY(cell(view.Tabelas, "jf.tab", 4).contains("ipca_bcb.csv (variação, "));
        QCOMPARE(cell(view.Tabelas, "jf.tab", 5), QStringLiteral("desatualizada"));
        // Nothing was written for this table, yet it has a row: the catalogue also lists tables
        // absent from the folder.
        QCOMPARE(cell(view.Tabelas, "tjsp.tab", 2), QStringLiteral("não"));
    }

    // A table a calculator reads is replaced only when the user says so.
    void replacingATableAsksFirst() {
        QTemporaryDir data;
        const std::string folder = data.path().toStdString();
        QFile old(data.filePath("jf.tab"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A table of one month, with a tab after each field and CRLF line ends. Closing the file
        // flushes it before the dialog looks at the folder.
        old.write("M\tI\tMoeda\t\r\n01/1994\t1,00\tCR$\t\r\n");
        old.close();
        TableImportDialog dialog(folder, fixtures + "ipca_bcb.csv");
        dialog.CTabela->setCurrentIndex(dialog.CTabela->findData(QStringLiteral("jf.tab")));
        // Discards earlier messages, so the single text counted below can only be the question
        // raised by the click.
        MessageBox::takeShownTexts();
        // The answer is queued before the click because in test mode nobody is there to give it
        // while the question is open.
        MessageBox::setNextAnswer(false);
        QTest::mouseClick(dialog.BGravar, Qt::LeftButton);
        const QStringList asked = MessageBox::takeShownTexts();
        // Also guards asked[0]: a failed comparison leaves the test before an empty list is
        // indexed.
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].startsWith(QStringLiteral("A tabela jf.tab é lida por ")),
                 qPrintable(asked[0]));
        // After a "no" there is no saved copy and the dialog isn't accepted, so the same dialog
        // can be used for the second attempt. A "yes" then keeps the replaced table as
        // jf.tab.anterior.
        QVERIFY(!QFile::exists(data.filePath("jf.tab.anterior")));
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        MessageBox::setNextAnswer(true);
        QTest::mouseClick(dialog.BGravar, Qt::LeftButton);
        QVERIFY(QFile::exists(data.filePath("jf.tab.anterior")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void refusedSeriesWritesNothing() {
        QTemporaryDir data;
        TableImportDialog dialog(data.path().toStdString(), fixtures + "lacuna.csv");
        dialog.CTabela->setCurrentIndex(dialog.CTabela->findData(QStringLiteral("jf.tab")));
        QCOMPARE(dialog.Previa->toPlainText(),
                 QStringLiteral("Linha 4: falta o mês 06/1994 antes de 07/1994 (lacuna)."));
        QVERIFY(!dialog.BGravar->isEnabled());
        // Layout B accumulated factors of a variation file: another kind, another preview.
        dialog.CTabela->setCurrentIndex(dialog.CTabela->findData(QStringLiteral("tjdf.tab")));
        QVERIFY(!dialog.BGravar->isEnabled());
        // Checked last, so it covers both choices: neither may leave a file behind, not even a
        // partial one.
        QVERIFY(QDir(data.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TableCatalogueViewTest)
#include "table_catalogue_view_test.moc"
