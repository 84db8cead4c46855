// "Cálculo em lote...": the preview shows the first rows with the refused ones and why, before
// anything is written; "Calcular" writes every saver and the summary; "Cancelar" stops taking
// rows, keeps what is finished and says so; with "Gravar também os PDF" each saver and the
// summary get their PDF, with "Gravar também as planilhas" their workbooks; a kind several
// wizards open offers the choice of the wizard.
#include "ui/shell/batch_dialog.h"
#include "ui/widgets/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace quorvel::ui;

// Each test builds its own folder and dialog through setUp(). calcular() returns before the batch
// is over and the outcome arrives by signal, so the tests create a QSignalSpy first and then wait
// on it, which keeps the event loop running.
class BatchDialogTest : public QObject {
    Q_OBJECT

    const QString examples = QStringLiteral(QUORVEL_SOURCE_DIR "/examples");

    // A data folder copied from the examples, a spreadsheet of `rows` savers (the second one
    // refused) and the dialog on them.
    struct Setup {
        // Declared before the dialog on purpose: members are destroyed in reverse order, so the
        // dialog is gone before its folder is deleted.
        QTemporaryDir dir;
        std::unique_ptr<BatchDialog> dialog;
    };
    // With rows at 0 the sheet holds just its heading line, for a test that writes its own sheet
    // afterwards.
    std::unique_ptr<Setup> setUp(int rows) {
        auto setup = std::make_unique<Setup>();
        std::filesystem::copy((examples + "/data").toStdString(),
                              setup->dir.filePath("data").toStdString(),
                              std::filesystem::copy_options::recursive);
        QFile sheet(setup->dir.filePath("poupadores.csv"));
        sheet.open(QIODevice::WriteOnly);
        sheet.write("nome;dia;Plano Bresser;Plano Verão\n");
        // Days run from 1 to 28 and start over, so row 0 gets day 1 and row 28 gets day 1 again.
        // Row 1 gets day 40, which no month has. The last column stays empty, so these savers have
        // an amount for Plano Bresser alone.
        for (int i = 0; i < rows; ++i)
            sheet.write(QStringLiteral("Poupador %1;%2;1.000,00;\n")
                            .arg(i)
                            .arg(i == 1 ? 40 : 1 + i % 28)
                            .toUtf8());
        // Closing flushes the text, so the dialog reads the whole sheet.
        sheet.close();
        setup->dialog = std::make_unique<BatchDialog>(setup->dir.filePath("data").toStdString());
        setup->dialog->EModelo->setText(examples + "/calculos/poupanca_diaria_bresser_verao.exp30");
        setup->dialog->EPlanilha->setText(setup->dir.filePath("poupadores.csv"));
        // The output folder is named but not created; the batch has to create it.
        setup->dialog->EPasta->setText(setup->dir.filePath("saida"));
        return setup;
    }

    // Counts the savers' reports by leaving out the summary, so it holds only once resumo.html has
    // been written; a folder without any HTML file would give -1.
    static int reports(const QString& folder) {
        return static_cast<int>(
                   QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files).size()) -
               1; // resumo.html
    }

private slots:
    void initTestCase() { MessageBox::setTestMode(true); }

    void previewThenCalculate() {
        const auto setup = setUp(3);
        BatchDialog& dialog = *setup->dialog;
        dialog.refreshPreview();
        QCOMPARE(dialog.Previa->rowCount(), 3);
        QCOMPARE(dialog.Previa->item(0, 1)->text(), QStringLiteral("Poupador 0"));
        // Column 5 carries the verdict and quotes the refused value, so the user can find it in
        // the sheet.
        QCOMPARE(dialog.Previa->item(1, 5)->text(),
                 QStringLiteral("recusada: dia de aniversário \"40\" inválido (de 1 a 31)"));
        QCOMPARE(dialog.Previa->item(2, 5)->text(), QStringLiteral("ok"));
        QVERIFY(!QDir(setup->dir.filePath("saida")).exists());

        // The spy must exist before the batch starts, or an early signal would be missed.
        QSignalSpy done(&dialog, &BatchDialog::batchFinished);
        QVERIFY(dialog.calcular());
        QVERIFY(done.wait(60000));
        QCOMPARE(dialog.LProgresso->text(),
                 QStringLiteral("2 poupadores calculados, 1 linhas recusadas (motivos em "
                                "resumo.csv e resumo.html)."));
        QVERIFY(dialog.BAbrirPasta->isEnabled());
        QVERIFY(QFile::exists(setup->dir.filePath("saida/00002_Poupador_0.html")));
        QVERIFY(!QFile::exists(setup->dir.filePath("saida/00003_Poupador_1.html")));
        QVERIFY(QFile::exists(setup->dir.filePath("saida/resumo.csv")));
    }

    void cancelKeepsWhatIsFinished() {
        const auto setup = setUp(400);
        BatchDialog& dialog = *setup->dialog;
        QSignalSpy done(&dialog, &BatchDialog::batchFinished);
        QVERIFY(dialog.calcular());
        // The click follows the start at once, while most of the 400 rows are still to be done.
        QTest::mouseClick(dialog.BCancelar, Qt::LeftButton);
        QVERIFY(done.wait(60000));
        QVERIFY2(dialog.LProgresso->text().startsWith(QStringLiteral("Cancelado: ")),
                 qPrintable(dialog.LProgresso->text()));
        // A complete run would give 399 reports, 400 rows less the refused one, so any smaller
        // number shows that rows were left out. The summary has to be written after a cancel too.
        const int written = reports(setup->dir.filePath("saida"));
        QVERIFY2(written < 399, qPrintable(QString::number(written)));
        QFile summary(setup->dir.filePath("saida/resumo.csv"));
        QVERIFY(summary.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(summary.readAll());
        QVERIFY(text.contains(QStringLiteral("cálculo em lote cancelado")));
        // Every report written is whole: each one is listed in the summary.
        QCOMPARE(text.count(QStringLiteral(";calculada;")), written);
    }

    void pdfsOfEverySaverAndTheSummary() {
        const auto setup = setUp(3);
        BatchDialog& dialog = *setup->dialog;
        dialog.CPdf->setChecked(true);
        dialog.CPlanilha->setChecked(true);
        QSignalSpy shown(&dialog, &BatchDialog::outcomeShown);
        QVERIFY(dialog.calcular());
        // Waits for outcomeShown rather than batchFinished, because the text checked next also
        // counts the PDF files. The three are two savers and the summary.
        QVERIFY(shown.wait(120000));
        QVERIFY2(dialog.LProgresso->text().endsWith(QStringLiteral(" PDF gravados: 3.")),
                 qPrintable(dialog.LProgresso->text()));
        const QDir folder(setup->dir.filePath("saida"));
        // QDir sorts by name unless told otherwise, so the list can be compared in a fixed order.
        QCOMPARE(
            folder.entryList({QStringLiteral("*.pdf")}, QDir::Files),
            (QStringList{QStringLiteral("00002_Poupador_0.pdf"),
                         QStringLiteral("00004_Poupador_2.pdf"), QStringLiteral("resumo.pdf")}));
        QFile pdf(folder.filePath(QStringLiteral("00002_Poupador_0.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QFile report(folder.filePath(QStringLiteral("00002_Poupador_0.html")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        // CDemonstrativo was left unchecked here, so the debt statement must not appear; the next
        // test checks it and expects the opposite.
        QVERIFY(!report.readAll().contains("Demonstrativo do d"));
        // The workbooks: the summary's and each saver's (a zip file).
        for (const char* name : {"resumo.xlsx", "00002_Poupador_0.xlsx", "00004_Poupador_2.xlsx"}) {
            QFile workbook(folder.filePath(QString::fromLatin1(name)));
            QVERIFY2(workbook.open(QIODevice::ReadOnly), name);
            QVERIFY(workbook.read(2) == "PK");
        }
        // A refused saver gets no workbook, just as it gets no report.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("00003_Poupador_1.xlsx"))));
        // The list handed to the print engine is gone.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("lista")),
                 QStringList());
    }

    void anEarlierFileOpensWithTheWizardChosen() {
        const auto setup = setUp(0);
        BatchDialog& dialog = *setup->dialog;
        dialog.EModelo->setText(examples + "/calculos/debitos_mg_mes_a_mes_bresser_verao.e12");
        // setText() does not emit editingFinished, so it is emitted by hand to make the dialog
        // read the new model and offer its wizards.
        emit dialog.EModelo->editingFinished();
        QVERIFY(dialog.CCalculo->count() > 2);
        dialog.CCalculo->setCurrentText(QStringLiteral("mg"));
        dialog.CDemonstrativo->setChecked(true);
        // Opening with WriteOnly empties the sheet that setUp() wrote. The new rows must be in
        // place before the preview is refreshed.
        QFile sheet(setup->dir.filePath("poupadores.csv"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("nome;dia;Plano Bresser;Plano Verão\nAna;10;5.000,00;12.000,00\n");
        sheet.close();
        dialog.refreshPreview();
        QCOMPARE(dialog.Previa->rowCount(), 1);
        QSignalSpy shown(&dialog, &BatchDialog::outcomeShown);
        QVERIFY(dialog.calcular());
        QVERIFY(shown.wait(60000));
        QFile report(setup->dir.filePath("saida/00002_Ana.html"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The MG table's report, not São Paulo's.
        const QString html = QString::fromLatin1(report.readAll());
        // The report was read as Latin-1, where any byte becomes a character, and the texts looked
        // for are pure ASCII, so its encoding cannot upset the comparison.
        QVERIFY(html.contains(QStringLiteral("OTN/IPC/BTN/IPC/INPC/IPC-r/INPC")));
        QVERIFY(!html.contains(QStringLiteral("Tribunal de Justi")));
        // The debt statement asked for in the window.
        QVERIFY(html.contains(QStringLiteral("Demonstrativo do d")));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it; otherwise its meta-object would be undefined at link time.
QTEST_MAIN(BatchDialogTest)
#include "batch_dialog_test.moc"
