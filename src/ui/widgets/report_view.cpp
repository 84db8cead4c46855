#include "ui/widgets/report_view.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "ui/widgets/print_layout.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <utility>

namespace quorvel::ui {

namespace {

// The page of the report view goes only where the program sends it: the browser's own history
// (back, forward), reloads and forms would put another page, or an older report, under the
// caption of the calculation shown, and print or export it. A link clicked opens outside the
// program, the report staying where it is.
class ReportPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // A link to a saved calculation (the start page's) is handed here instead.
    std::function<void(const QString&)> openCalculation;
    // Whether the last navigation of the main frame was refused here: the load it ends is no
    // failure to show.
    bool refused = false;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame)
            return true;
        refused = !accepted(url, type);
        return !refused;
    }

private:
    bool accepted(const QUrl& url, NavigationType type) {
        switch (type) {
        case NavigationTypeTyped:
        case NavigationTypeOther:
        case NavigationTypeRedirect:
            return true;
        case NavigationTypeLinkClicked:
            if (url.isLocalFile() &&
                url.path().endsWith(QStringLiteral(".exp30"), Qt::CaseInsensitive))
                openCalculation(url.toLocalFile());
            else
                QDesktopServices::openUrl(url);
            return false;
        default:
            return false;
        }
    }
};

} // namespace

QUrl urlOfPathOrUrl(const QString& pathOrUrl) {
    return QFileInfo(pathOrUrl).isAbsolute() && !pathOrUrl.contains(QStringLiteral("://"))
               ? QUrl::fromLocalFile(pathOrUrl)
               : QUrl(pathOrUrl);
}

ReportView::ReportView(QWidget* parent) : QWebEngineView(parent) {
    auto* page = new ReportPage(this);
    page->openCalculation = [this](const QString& file) { emit calculationLinkClicked(file); };
    setPage(page);
    // Report files are written in the Windows code page and often declare no charset.
    settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    connect(this, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loading_ = false;
        // No way back to an earlier document: the engine's history moves do not all pass
        // through acceptNavigationRequest.
        history()->clear();
        auto* reportPage = static_cast<ReportPage*>(this->page());
        const bool refused = std::exchange(reportPage->refused, false);
        if (!ok && !refused && !showingFailure_ && !requested_.isEmpty()) {
            showFailure();
            return;
        }
        if (pendingDesignMode_) {
            applyDesignMode(*pendingDesignMode_);
            pendingDesignMode_.reset();
        }
        readCaretFont();
    });
    connect(this, &QWebEngineView::selectionChanged, this, &ReportView::readCaretFont);
    watchEdits();
    // The engine replaces the widget that takes the mouse and the keys as pages come and go, so
    // clicks and keys are watched on their way to any widget inside the view.
    qApp->installEventFilter(this);
}

bool ReportView::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease) &&
        watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched)))
        readCaretFont();
    return QWebEngineView::eventFilter(watched, event);
}

void ReportView::readCaretFont() {
    static const QString script = QStringLiteral(
        "(function () {"
        "  var element = null;"
        "  var selection = window.getSelection();"
        "  if (selection && selection.rangeCount > 0) {"
        "    var node = selection.getRangeAt(0).startContainer;"
        "    element = node.nodeType === 1 ? node : node.parentElement;"
        "  }"
        // Before any click: where the caret would start, the document's first text.
        "  if (!element && document.body) {"
        "    var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
        "    for (var text = walker.nextNode(); text; text = walker.nextNode())"
        "      if (text.nodeValue.trim() &&"
        "          !text.parentElement.closest('style, script, title, noscript')) {"
        "        element = text.parentElement;"
        "        break;"
        "      }"
        "    if (!element) element = document.body;"
        "  }"
        "  if (!element) return null;"
        "  var style = window.getComputedStyle(element);"
        "  return [style.fontFamily, parseFloat(style.fontSize)];"
        "})()");
    page()->runJavaScript(script, [this](const QVariant& result) {
        const QVariantList font = result.toList();
        if (font.size() != 2)
            return;
        QString family = font[0].toString().section(u',', 0, 0).trimmed();
        if (family.size() >= 2 && (family.front() == u'"' || family.front() == u'\''))
            family = family.mid(1, family.size() - 2);
        emit caretFontChanged(family, font[1].toDouble());
    });
}

void ReportView::showFailure() {
    // The browser's own error page is in English and would count as a document to print.
    const QString address =
        requested_.isLocalFile() ? requested_.toLocalFile() : requested_.toDisplayString();
    showingFailure_ = true;
    showPageOfTheProgram(
        QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><p>%1</p></body>"
                       "</html>")
            .arg(QString::fromUtf8(kPageNotReached).arg(address).toHtmlEscaped()),
        QUrl());
}

void ReportView::showPageOfTheProgram(const QString& html, const QUrl& base) {
    pendingDesignMode_.reset();
    requested_ = QUrl(QStringLiteral("about:blank"));
    setHtml(html, base);
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    // The editing actions of the tool bars, in Portuguese; nothing that leaves the report.
    QMenu menu(this);
    menu.addAction(QStringLiteral("Recortar"), this, &ReportView::cut);
    menu.addAction(QStringLiteral("Copiar"), this, &ReportView::copy);
    menu.addAction(QStringLiteral("Colar"), this, &ReportView::paste);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Selecionar tudo"), this, &ReportView::selectAll);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Negrito"), this,
                   [this] { execCommand(QStringLiteral("Bold")); });
    menu.addAction(QStringLiteral("Itálico"), this,
                   [this] { execCommand(QStringLiteral("Italic")); });
    menu.addAction(QStringLiteral("Sublinhado"), this,
                   [this] { execCommand(QStringLiteral("Underline")); });
    emit contextMenuShown(&menu);
    menu.exec(event->globalPos());
}

void ReportView::navigate(const QString& pathOrUrl) {
    pendingDesignMode_.reset();
    showingFailure_ = false;
    const QUrl url = urlOfPathOrUrl(pathOrUrl);
    loading_ = true;
    requested_ = url;
    load(url);
}

void ReportView::watchEdits() {
    // Every change the editing makes to a document raises its "input" event: typing, deleting,
    // pasting and document.execCommand alike. The watcher lives in the program's own script
    // world, apart from the report's scripts.
    QWebEngineScript watcher;
    watcher.setName(QStringLiteral("quorvel-edit-watcher"));
    watcher.setInjectionPoint(QWebEngineScript::DocumentCreation);
    watcher.setWorldId(QWebEngineScript::ApplicationWorld);
    watcher.setRunsOnSubFrames(false);
    watcher.setSourceCode(QStringLiteral(
        "document.addEventListener('input', function () { window.quorvelEdited = true; }, true);"));
    page()->scripts().insert(watcher);
}

QVariant ReportView::evaluate(const QString& script, quint32 worldId) {
    // The answer comes back as an event; it may come after a page that stopped answering was
    // given up, so it writes into state it shares with this call rather than into its frame.
    struct Answer {
        QVariant value;
        QEventLoop loop;
    };
    const auto answer = std::make_shared<Answer>();
    page()->runJavaScript(script, worldId, [answer](const QVariant& result) {
        answer->value = result;
        answer->loop.quit();
    });
    QTimer::singleShot(kScriptTimeoutMs, &answer->loop, &QEventLoop::quit);
    answer->loop.exec();
    return answer->value;
}

bool ReportView::isEdited() {
    return hasDocument() && evaluate(QStringLiteral("window.quorvelEdited === true"),
                                     QWebEngineScript::ApplicationWorld)
                                .toBool();
}

void ReportView::markEditsKept() {
    page()->runJavaScript(QStringLiteral("window.quorvelEdited = false;"),
                          QWebEngineScript::ApplicationWorld);
}

void ReportView::setDesignMode(bool on) {
    if (loading_)
        pendingDesignMode_ = on;
    else
        applyDesignMode(on);
}

void ReportView::applyDesignMode(bool on) {
    page()->runJavaScript(on ? QStringLiteral("document.designMode = 'on';")
                             : QStringLiteral("document.designMode = 'off';"));
}

namespace {
QString jsString(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    escaped.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    return u'\'' + escaped + u'\'';
}
} // namespace

void ReportView::execCommand(const QString& command, const QString& value) {
    page()->runJavaScript(QStringLiteral("document.execCommand(%1, false, %2);")
                              .arg(jsString(command), jsString(value)));
}

bool ReportView::insertImage(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString mime = QMimeDatabase().mimeTypeForFile(filePath).name();
    execCommand(QStringLiteral("InsertImage"),
                QStringLiteral("data:%1;base64,%2")
                    .arg(mime, QString::fromLatin1(file.readAll().toBase64())));
    return true;
}

// Clipboard commands go through the browser's own actions: script access to the clipboard
// is refused by the engine.
void ReportView::cut() {
    page()->triggerAction(QWebEnginePage::Cut);
}
void ReportView::copy() {
    page()->triggerAction(QWebEnginePage::Copy);
}
void ReportView::paste() {
    page()->triggerAction(QWebEnginePage::Paste);
}
void ReportView::selectAll() {
    page()->triggerAction(QWebEnginePage::SelectAll);
}

bool ReportView::printTo(QPrinter* printer) {
    // The engine prints asynchronously; the dialogs expect the pages when the call returns.
    bool ok = false;
    QEventLoop loop;
    auto connection = connect(this, &QWebEngineView::printFinished, &loop, [&](bool success) {
        ok = success;
        loop.quit();
    });
    evaluate(printLayoutScript(), QWebEngineScript::ApplicationWorld);
    print(printer);
    loop.exec();
    disconnect(connection);
    page()->runJavaScript(screenLayoutScript(), QWebEngineScript::ApplicationWorld);
    return ok;
}

QPrinter& ReportView::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The engine hands every page over as a picture at the printer's resolution: at the
        // 1200 dpi of a high-resolution printer a two-page report took tens of seconds and
        // gigabytes in the print preview. 300 dpi prints text sharply.
        printer_->setResolution(kPrintResolution);
    }
    return *printer_;
}

void ReportView::printWithDialog(QWidget* dialogParent) {
    QPrintDialog dialog(&printer(), dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printOrWrite(&printer());
}

void ReportView::printOrWrite(QPrinter* printer) {
    // Printed to a file, the pages are written as "Exportar PDF" writes them, text kept as
    // text: the printer path hands every page over as a picture.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        exportPdf(printer->outputFileName(), printer->pageLayout());
        return;
    }
    printTo(printer);
}

void ReportView::printPreview(QWidget* dialogParent) {
    QPrintPreviewDialog dialog(&printer(), dialogParent);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { printTo(printer); });
    // Large enough to read a page: most of the screen, the page as wide as the window.
    if (const QScreen* screen = (dialogParent ? dialogParent : this)->screen()) {
        const QRect room = screen->availableGeometry();
        dialog.resize(room.width() * 9 / 10, room.height() * 9 / 10);
    }
    if (auto* pages = dialog.findChild<QPrintPreviewWidget*>())
        pages->fitToWidth();
    dialog.exec();
}

void ReportView::pageSetup(QWidget* dialogParent) {
    QPageSetupDialog dialog(&printer(), dialogParent);
    dialog.exec();
}

bool ReportView::hasDocument() const {
    const QUrl shown = requested_.isEmpty() ? url() : requested_;
    return !shown.isEmpty() && shown != QUrl(QStringLiteral("about:blank"));
}

QString ReportView::shownFile() const {
    const QUrl shown = requested_.isEmpty() ? url() : requested_;
    return shown.isLocalFile() ? shown.toLocalFile() : QString();
}

void ReportView::exportPdf(const QString& filePath) {
    exportPdf(filePath, printer().pageLayout());
}

void ReportView::exportPdf(const QString& filePath, const QPageLayout& layout) {
    // The engine's own file writer leaves the file readable by its owner only; the pages are
    // taken in memory and written like every other file of the program. The page layout is in
    // place before the engine takes the pages and the screen's is back once they are taken.
    page()->runJavaScript(
        printLayoutScript(), QWebEngineScript::ApplicationWorld,
        [this, filePath, layout](const QVariant&) { writePdf(filePath, layout); });
}

void ReportView::writePdf(const QString& filePath, const QPageLayout& layout) {
    page()->printToPdf(
        [this, filePath](const QByteArray& pdf) {
            page()->runJavaScript(screenLayoutScript(), QWebEngineScript::ApplicationWorld);
            bool ok = !pdf.isEmpty();
            if (ok) {
                try {
                    writeFileAtomic(
                        filePath.toStdString(),
                        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
                } catch (const FileError&) {
                    ok = false;
                }
            }
            emit pdfExported(filePath, ok);
        },
        layout);
}

QString documentSourceScript() {
    return QStringLiteral(R"JS((function () {
    var root = document.documentElement.cloneNode(true);
    var head = root.querySelector('head');
    if (!head) {
        head = document.createElement('head');
        root.insertBefore(head, root.firstChild);
    }
    root.querySelectorAll('meta').forEach(function (m) {
        var equiv = (m.getAttribute('http-equiv') || '').toLowerCase();
        if (m.hasAttribute('charset') || equiv === 'content-type')
            m.parentNode.removeChild(m);
    });
    var meta = document.createElement('meta');
    meta.setAttribute('charset', 'utf-8');
    head.insertBefore(meta, head.firstChild);
    var doctype = document.doctype ? new XMLSerializer().serializeToString(document.doctype) + '\n' : '';
    return doctype + root.outerHTML;
})())JS");
}

namespace {
// The document's text as documentSourceScript gave it, written to `filePath`.
bool writeDocument(const QString& filePath, const QVariant& source) {
    if (!source.isValid())
        return false;
    try {
        writeFileAtomic(filePath.toStdString(), source.toString().toUtf8().toStdString());
    } catch (const FileError&) {
        return false;
    }
    return true;
}
} // namespace

void ReportView::saveForm(const QString& filePath, std::function<void(bool)> done) {
    page()->runJavaScript(documentSourceScript(), [filePath, done](const QVariant& result) {
        const bool ok = writeDocument(filePath, result);
        if (done)
            done(ok);
    });
}

bool ReportView::saveFormAndWait(const QString& filePath) {
    return writeDocument(filePath, evaluate(documentSourceScript(), QWebEngineScript::MainWorld));
}

} // namespace quorvel::ui
