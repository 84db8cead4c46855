#include "ui/widgets/report_view.h"

#include "common/errors.h"
#include "common/file_io.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QWebEngineSettings>

namespace quorvel::ui {

ReportView::ReportView(QWidget* parent) : QWebEngineView(parent) {
    // Report files are written in the Windows code page and often declare no charset.
    settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    connect(this, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
        loading_ = false;
        if (pendingDesignMode_) {
            applyDesignMode(*pendingDesignMode_);
            pendingDesignMode_.reset();
        }
        readCaretFont();
    });
    connect(this, &QWebEngineView::selectionChanged, this, &ReportView::readCaretFont);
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

void ReportView::navigate(const QString& pathOrUrl) {
    pendingDesignMode_.reset();
    const QFileInfo info(pathOrUrl);
    const QUrl url = info.isAbsolute() && !pathOrUrl.contains(QStringLiteral("://"))
                         ? QUrl::fromLocalFile(pathOrUrl)
                         : QUrl(pathOrUrl);
    loading_ = true;
    requested_ = url;
    load(url);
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
    print(printer);
    loop.exec();
    disconnect(connection);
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
    printTo(&printer());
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

void ReportView::exportPdf(const QString& filePath) {
    exportPdf(filePath, printer().pageLayout());
}

void ReportView::exportPdf(const QString& filePath, const QPageLayout& layout) {
    // The engine's own file writer leaves the file readable by its owner only; the pages are
    // taken in memory and written like every other file of the program.
    page()->printToPdf(
        [this, filePath](const QByteArray& pdf) {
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

void ReportView::saveForm(const QString& filePath, std::function<void(bool)> done) {
    page()->runJavaScript(documentSourceScript(), [filePath, done](const QVariant& result) {
        bool ok = result.isValid();
        if (ok) {
            try {
                writeFileAtomic(filePath.toStdString(), result.toString().toUtf8().toStdString());
            } catch (const FileError&) {
                ok = false;
            }
        }
        if (done)
            done(ok);
    });
}

} // namespace quorvel::ui
