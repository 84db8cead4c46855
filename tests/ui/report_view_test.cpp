// The report view's commands reach the shown document: design mode, the formatting commands of
// the tool bars, saving a form with its edits and opening it again, Windows-1252 reports.
#include "ui/widgets/colour_dialog.h"
#include "ui/widgets/report_toolbars.h"
#include "ui/widgets/report_view.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QtTest>

using quorvel::ui::ReportToolbars;
using quorvel::ui::ReportView;

namespace {
// A live web view and its tool bars are built for each test, and the page is questioned through
// JavaScript to see what a button or command did. Commands, loads, saves and exports finish later
// than the call that starts them, so the tests wait on a signal or poll until the expected markup
// appears, for at most this many milliseconds. Formatting tests keep one order: design mode on,
// paragraph selected, then the command, which acts on the selection. The temporary directory is
// shared by all tests, while view and bars are replaced.
constexpr int kTimeout = 15000;
}

class ReportViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The bars are built on a reference to this view, so it is declared before them and outlives
    // them.
    std::unique_ptr<ReportView> view_;
    std::unique_ptr<ReportToolbars> bars_;

    // Makes the asynchronous runJavaScript() look like a plain call: the callback stores the value
    // and the polling below runs the event loop until it has arrived. If the time runs out, the
    // test is marked failed and an empty QVariant is returned.
    QVariant eval(const QString& script) {
        QVariant result;
        bool done = false;
        view_->page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        // The QTRY macros contain a bare return, which does not compile in a function returning a
        // QVariant; the lambda returns void and makes room for it.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, kTimeout); }();
        return result;
    }
    QString body() { return eval(QStringLiteral("document.body.innerHTML")).toString(); }
    // Waits until the page is there and checks that the load succeeded. The spy is set up before
    // navigate() so that the signal cannot be missed.
    void load(const QString& path) {
        QSignalSpy loaded(view_.get(), &ReportView::loadFinished);
        view_->navigate(path);
        QVERIFY(loaded.wait(kTimeout));
        QVERIFY(loaded.takeFirst().at(0).toBool());
    }
    // Writes the bytes unchanged, so the caller decides the encoding, and replaces a file of the
    // same name left by an earlier test. The file is closed when the function returns, before the
    // view opens it.
    QString writeFile(const char* name, const QByteArray& bytes) {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // Selects the contents of the element with id "p", so the document shown must have one.
    // Earlier selections are removed first, which leaves this range as the only one.
    void selectParagraph() {
        eval(QStringLiteral("(function(){var r=document.createRange();"
                            "r.selectNodeContents(document.getElementById('p'));"
                            "var s=window.getSelection();s.removeAllRanges();s.addRange(r);})()"));
    }

private slots:
    void init() {
        view_ = std::make_unique<ReportView>();
        bars_ = std::make_unique<ReportToolbars>(*view_);
        view_->resize(600, 400);
        view_->show();
        // A report as the calculators write it: Windows-1252, no charset declared.
        load(writeFile("teste.html", "<html><body><p id=\"p\">C\xe1lculo de corre\xe7\xe3o</p>"
                                     "</body></html>"));
    }
    void cleanup() {
        // The bars refer to the view and therefore go first.
        bars_.reset();
        view_.reset();
    }

    void windows1252ReportsShowTheirAccents() {
        // The file holds the single bytes E1, E7 and E3 for its accented letters. Read as UTF-8
        // they would be invalid, so this passes only if the view takes an undeclared page as
        // Windows-1252.
        QCOMPARE(eval(QStringLiteral("document.getElementById('p').textContent")).toString(),
                 QStringLiteral("Cálculo de correção"));
    }

    void designModeTogglesAndSurvivesALoadInProgress() {
        view_->setDesignMode(true);
        QCOMPARE(eval(QStringLiteral("document.designMode")).toString(), QStringLiteral("on"));
        view_->setDesignMode(false);
        QCOMPARE(eval(QStringLiteral("document.designMode")).toString(), QStringLiteral("off"));

        // Asked for while the next page is loading: applies to that page once it is there.
        QSignalSpy loaded(view_.get(), &ReportView::loadFinished);
        view_->navigate(writeFile("b.html", "<html><body><p>b</p></body></html>"));
        view_->setDesignMode(true);
        QVERIFY(loaded.wait(kTimeout));
        // Polled, not compared once, because the mode may reach the new page a little after
        // loadFinished.
        QTRY_COMPARE_WITH_TIMEOUT(eval(QStringLiteral("document.designMode")).toString(),
                                  QStringLiteral("on"), kTimeout);
    }

    void formattingButtonsChangeTheDocument_data() {
        // The first column is the object name by which the test finds the button, the second a
        // piece of markup that must appear in the body. Lists and letter styles show as tags;
        // indent and alignment show as style properties.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("markup");
        QTest::newRow("B") << "SpeedButton9"
                           << "<b>";
        QTest::newRow("I") << "SpeedButton10"
                           << "<i>";
        QTest::newRow("U") << "SpeedButton11"
                           << "<u>";
        QTest::newRow("numbered list") << "btnNumList"
                                       << "<ol>";
        QTest::newRow("bulleted list") << "btnBullet"
                                       << "<ul>";
        QTest::newRow("indent") << "btnIncreaseIndent"
                                << "margin";
        QTest::newRow("centre") << "btnCenter"
                                << "text-align: center";
        QTest::newRow("right") << "btnAlignRight"
                               << "text-align: right";
    }
    void formattingButtonsChangeTheDocument() {
        QFETCH(QString, button);
        QFETCH(QString, markup);
        view_->setDesignMode(true);
        selectParagraph();
        bars_->findChild<QToolButton*>(button)->click();
        QTRY_VERIFY2_WITH_TIMEOUT(body().contains(markup), qPrintable(body()), kTimeout);
    }

    void colourIsAppliedUnlessTheDialogIsCancelled() {
        quorvel::ui::ColourDialog::setTestMode(true);
        view_->setDesignMode(true);
        selectParagraph();
        const QString before = body();
        // An invalid colour stands for a cancelled dialog. It is set before the click because the
        // dialog is answered during it.
        quorvel::ui::ColourDialog::setNextColour(QColor()); // cancel
        bars_->SpeedButton12->click();
        bars_->SpeedButton11->click(); // a later command proves the cancel was handled first
        // Once the underline has arrived, the colour command before it would have arrived too, so
        // a single look for "color" is enough.
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QStringLiteral("<u>")), kTimeout);
        QVERIFY2(!body().contains(QStringLiteral("color")), qPrintable(body()));
        QVERIFY(before != body());

        quorvel::ui::ColourDialog::setNextColour(QColor(0xcc, 0, 0));
        bars_->SpeedButton12->click();
        // The engine may write the colour as a font attribute or as a style; hexadecimal cc is
        // 204, so both forms name the same red.
        QTRY_VERIFY2_WITH_TIMEOUT(body().contains(QStringLiteral("color=\"#cc0000\"")) ||
                                      body().contains(QStringLiteral("rgb(204, 0, 0)")),
                                  qPrintable(body()), kTimeout);
    }

    void insertedPictureTravelsInsideTheDocument() {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString file = dir_.filePath(QStringLiteral("figura.png"));
        QVERIFY(picture.save(file));
        view_->setDesignMode(true);
        selectParagraph();
        QVERIFY(view_->insertImage(file));
        // The picture's bytes are embedded as base64 in the src itself, so a saved or moved report
        // does not depend on figura.png.
        QTRY_VERIFY2_WITH_TIMEOUT(
            body().contains(QStringLiteral("<img src=\"data:image/png;base64,")),
            qPrintable(body()), kTimeout);
        // A file that cannot be read is reported by the return value.
        QVERIFY(!view_->insertImage(dir_.filePath(QStringLiteral("falta.png"))));
    }

    void pressedLooksFollowTheirGroups() {
        bars_->SpeedButton9->click();
        bars_->SpeedButton10->click();
        // Bold and italic can be down together, while the alignment buttons below release one
        // another.
        QVERIFY(bars_->SpeedButton9->isChecked() && bars_->SpeedButton10->isChecked());
        bars_->btnAlignLeft->click();
        bars_->btnCenter->click();
        QVERIFY(!bars_->btnAlignLeft->isChecked() && bars_->btnCenter->isChecked());
    }

    void sizeComboSkipsSizeFour_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("size");
        // Items count from 0 and HTML font sizes from 1. Item 0 gives size 1, but item 3 gives 5
        // and item 5 gives 7: from item 3 on the difference is two, because 4 is left out.
        QTest::newRow("Pequena") << 0 << "1";
        QTest::newRow("Maior") << 3 << "5";
        QTest::newRow("Extra Grande") << 5 << "7";
    }
    void sizeComboSkipsSizeFour() {
        QFETCH(int, item);
        QFETCH(QString, size);
        view_->setDesignMode(true);
        selectParagraph();
        bars_->ComboSize->setCurrentIndex(item);
        // Called directly, so the test does not depend on setCurrentIndex() setting off the
        // change.
        bars_->ComboSizeChange();
        QTRY_VERIFY2_WITH_TIMEOUT(body().contains(QStringLiteral("size=\"%1\"").arg(size)),
                                  qPrintable(body()), kTimeout);
    }

    // Every button of the two bars says what it does when the mouse rests on it.
    void everyToolButtonHasATooltip() {
        const QList<QToolButton*> buttons = bars_->findChildren<QToolButton*>();
        // The exact count also keeps the loop below from passing on an empty list; it has to be
        // changed whenever a button is added or removed.
        QCOMPARE(buttons.size(), 18);
        for (QToolButton* button : buttons)
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(bars_->btnNumList->toolTip(), QStringLiteral("Lista numerada"));
        QCOMPARE(bars_->btnAlignRight->toolTip(), QStringLiteral("Alinhar à direita"));
    }

    // The font and size boxes show the font where the caret stands as soon as a report is
    // shown, and follow the caret through the document.
    void fontBoxesFollowTheCaret_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("sizeItem");
        QTest::newRow("body text") << "a"
                                   << "Arial" << 1; // 13 px: "Média"
        QTest::newRow("large heading") << "b"
                                       << "Verdana" << 3; // 24 px: "Maior"
        QTest::newRow("small print") << "c"
                                     << "Tahoma" << 0; // 9 px: "Pequena"
    }
    void fontBoxesFollowTheCaret() {
        QFETCH(QString, element);
        QFETCH(QString, family);
        QFETCH(int, sizeItem);
        // Comes before the load, so the list of fonts is there when the first caret font is
        // reported.
        bars_->fillFonts();
        load(writeFile("fontes.html",
                       "<html><body>"
                       // A report's style block stands in its body, before any text.
                       "<style>td { font-size: 8pt; }</style>"
                       "<p id=\"a\" style=\"font-family: Arial, sans-serif; font-size: 13px\">"
                       "texto</p>"
                       "<p id=\"b\" style=\"font-family: 'Verdana'; font-size: 24px\">t</p>"
                       "<p id=\"c\" style=\"font-family: Tahoma; font-size: 9px\">r</p>"
                       "</body></html>"));
        // Shown at once: the document's own font before any click.
        QTRY_COMPARE_WITH_TIMEOUT(bars_->ComboSize->currentIndex(), 1, kTimeout);
        // A font missing from the list, for instance one not installed, cannot be a current item.
        // The box then has index -1 and shows the name as its placeholder, so the test reads
        // whichever of the two applies.
        QCOMPARE(bars_->combofont->currentIndex() >= 0 ? bars_->combofont->currentText()
                                                       : bars_->combofont->placeholderText(),
                 QStringLiteral("Arial"));
        // Created only now, so that it records reports made after the first one.
        QSignalSpy read(view_.get(), &ReportView::caretFontChanged);
        // Puts a collapsed selection, a bare caret, after the first letter of the paragraph's text
        // node. The offset 1 is valid even for the one-letter paragraphs, where it is the end of
        // the text.
        eval(QStringLiteral("(function(){var r=document.createRange();"
                            "r.setStart(document.getElementById('%1').firstChild, 1);"
                            "r.collapse(true);var s=window.getSelection();"
                            "s.removeAllRanges();s.addRange(r);})()")
                 .arg(element));
        view_->readCaretFont();
        // The name must arrive as a single plain family: "Arial" from "Arial, sans-serif", and
        // Verdana without the quotes of its style.
        QTRY_VERIFY_WITH_TIMEOUT(!read.isEmpty() && read.last().at(0).toString() == family,
                                 kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(bars_->ComboSize->currentIndex(), sizeItem, kTimeout);
        const QString shown = bars_->combofont->currentIndex() >= 0
                                  ? bars_->combofont->currentText()
                                  : bars_->combofont->placeholderText();
        // Compared without regard to case, since the font list may spell a family differently from
        // the document.
        QCOMPARE(shown.toLower(), family.toLower());
    }

    void savedFormKeepsTheEditsAndReopens() {
        view_->setDesignMode(true);
        selectParagraph();
        bars_->SpeedButton9->click();
        // Saving before the bold has reached the page would store the document without it.
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QStringLiteral("<b>")), kTimeout);

        const QString form = dir_.filePath(QStringLiteral("form.htm"));
        bool saved = false;
        bool ok = false;
        view_->saveForm(form, [&](bool result) {
            saved = true;
            ok = result;
        });
        QTRY_VERIFY_WITH_TIMEOUT(saved, kTimeout);
        QVERIFY(ok);
        QFile file(form);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The report was loaded as Windows-1252, but the form is written in UTF-8 and says so in a
        // meta tag, which is what lets the accents survive reopening.
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("<meta charset=\"utf-8\">")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("<b>Cálculo de correção</b>")), qPrintable(text));

        // Clears the view first, so the text checked below can only come from the saved file.
        load(QStringLiteral("about:blank"));
        load(form);
        QCOMPARE(eval(QStringLiteral("document.querySelector('#p b').textContent")).toString(),
                 QStringLiteral("Cálculo de correção"));
    }

    // Text typed (or an editing command) marks the report edited until the edits are kept or
    // another document is shown.
    void editsAreNoticed() {
        QVERIFY(!view_->isEdited());
        view_->setDesignMode(true);
        selectParagraph();
        view_->execCommand(QStringLiteral("insertText"), QStringLiteral("Observação"));
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QStringLiteral("Observação")), kTimeout);
        QVERIFY(view_->isEdited());
        view_->markEditsKept();
        QVERIFY(!view_->isEdited());
        view_->execCommand(QStringLiteral("insertText"), QStringLiteral("Nota"));
        // A second edit must set the mark again after markEditsKept() cleared it; the load that
        // follows clears it by showing another document.
        QTRY_VERIFY_WITH_TIMEOUT(view_->isEdited(), kTimeout);
        load(writeFile("outro.html", "<html><body><p>outro</p></body></html>"));
        QVERIFY(!view_->isEdited());
    }

    void contextMenuHoldsTheEditingActionsOnly() {
        QStringList shown;
        connect(view_.get(), &ReportView::contextMenuShown, this, [&shown](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    shown << action->text();
            // Closes the menu as soon as the event loop runs again, since an open popup would hold
            // up the rest of the test. With the menu as context object, the call is dropped if the
            // menu is destroyed first.
            QTimer::singleShot(0, menu, &QMenu::close);
        });
        // A right click on the page: the engine asks the view for its menu.
        QWidget* surface = view_->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(20, 20));
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), kTimeout);
        QCOMPARE(shown, (QStringList{QStringLiteral("Recortar"), QStringLiteral("Copiar"),
                                     QStringLiteral("Colar"), QStringLiteral("Selecionar tudo"),
                                     QStringLiteral("Negrito"), QStringLiteral("Itálico"),
                                     QStringLiteral("Sublinhado")}));
    }

    // The view never goes back to an older report, and a page it cannot show is said in
    // Portuguese and is nothing to print.
    void onlyTheProgramMovesTheView() {
        const QUrl report = view_->url();
        load(writeFile("outro.html", "<html><body><p>outro</p></body></html>"));
        const QUrl other = view_->url();
        QVERIFY(other != report);
        view_->page()->triggerAction(QWebEnginePage::Back);
        view_->page()->triggerAction(QWebEnginePage::Reload);
        // Nothing is expected to happen, so there is no signal to wait for; the pause gives an
        // unwanted navigation time to show itself.
        QTest::qWait(500);
        QCOMPARE(view_->url(), other);

        const QString missing = dir_.filePath(QStringLiteral("nao-existe.html"));
        QSignalSpy loaded(view_.get(), &ReportView::loadFinished);
        view_->navigate(missing);
        // The message takes the path in place of its %1, so the user sees which file was not
        // found. The text is looked for in the body because the view shows it as a page of its
        // own.
        QTRY_VERIFY_WITH_TIMEOUT(
            body().contains(QString::fromUtf8(quorvel::ui::kPageNotReached).arg(missing)),
            kTimeout);
        QVERIFY(!view_->hasDocument());
    }

    // "Imprimir" to a file gives the exported PDF, whose text stays text (fonts, no page
    // pictures).
    void printingToAFileKeepsTheText() {
        const QString pdf = dir_.filePath(QStringLiteral("impresso.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QSignalSpy exported(view_.get(), &ReportView::pdfExported);
        view_->printOrWrite(&printer);
        QVERIFY(exported.wait(kTimeout));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // A page stored as a picture would need no font, so a font entry shows that the text was
        // written as text.
        QVERIFY(bytes.contains("/Font"));
    }

    // The paper layout (headings moved into a <thead>, the closing part wrapped) lives only
    // while the pages are taken: the shown document, edits included, is the same afterwards.
    void exportLeavesTheShownDocumentAsItWas() {
        QByteArray rows = "<html><body><p id=\"p\">Planilha</p><table><tr><td>M\xeas</td>"
                          "<td>Valor</td></tr>";
        // The rows run from "1/1990" with 1,00 to "40/1990" with 40,00; their sum, 40 x 41 / 2 =
        // 820, is the total in the closing line.
        for (int i = 1; i <= 40; ++i)
            rows += QByteArray("<tr><td>") + QByteArray::number(i) + "/1990</td><td>" +
                    QByteArray::number(i) + ",00</td></tr>";
        rows += "</table><p>TOTAL = 820,00</p></body></html>";
        load(writeFile("planilha.html", rows));
        view_->setDesignMode(true);
        selectParagraph();
        view_->execCommand(QStringLiteral("insertText"), QStringLiteral("Observação"));
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QStringLiteral("Observação")), kTimeout);
        // Taken after the edit has arrived, so the comparison covers the typed text as well as the
        // table.
        const QString before = body();

        QSignalSpy exported(view_.get(), &ReportView::pdfExported);
        view_->exportPdf(dir_.filePath(QStringLiteral("planilha.pdf")));
        QVERIFY(exported.wait(kTimeout));
        QVERIFY(exported.takeFirst().at(1).toBool());
        // Polled because the page may be put back only after pdfExported has been sent.
        QTRY_COMPARE_WITH_TIMEOUT(body(), before, kTimeout);
        QCOMPARE(eval(QStringLiteral("document.querySelectorAll('thead').length")).toInt(), 0);
        // The export counts neither as keeping the edits nor as showing another document, so the
        // mark stays. The insertion that follows shows that the page can still be edited.
        QVERIFY(view_->isEdited());
        view_->execCommand(QStringLiteral("insertText"), QStringLiteral("Nota"));
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QStringLiteral("Nota")), kTimeout);
    }

    void exportsAPdf() {
        const QString pdf = dir_.filePath(QStringLiteral("relatorio.pdf"));
        QSignalSpy exported(view_.get(), &ReportView::pdfExported);
        view_->exportPdf(pdf);
        QVERIFY(exported.wait(kTimeout));
        // The second argument of the signal tells whether the export succeeded; the signal alone
        // only says that it has ended.
        QVERIFY(exported.takeFirst().at(1).toBool());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }
};

int main(int argc, char** argv) {
    // Qt WebEngine needs shared OpenGL contexts, and the attribute counts only if it is set before
    // the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ReportViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "report_view_test.moc"
