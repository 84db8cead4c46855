#pragma once
// The report view: an embedded browser showing one report or form file at a time, editable in
// place when its design mode is on. Every editing command acts on the shown document through
// its own editing interface (document.execCommand), so the undo history and the selection are
// the browser's. Printing, print preview, page set-up and PDF export share one printer
// configuration, so a page set-up applies to the next print, and lay the pages out the same way
// (print_layout.h: headings on every page, the closing totals kept together).
//
// Design mode is a property of the loaded document: a request made while a document is still
// loading is applied when the load ends; navigating to a new document shows it in the
// browser's normal (read-only) state.
#include <QPageLayout>
#include <QPrinter>

class QMenu;

#include <QWebEngineView>
#include <memory>

#include <functional>
#include <optional>

namespace quorvel::ui {

// "/data/teste.html" as a file URL; "about:blank" or "http://..." as they are.
QUrl urlOfPathOrUrl(const QString& pathOrUrl);

// Said in the view, in place of the browser's error page, when a document cannot be shown.
inline constexpr const char* kPageNotReached = "Não foi possível abrir a página %1.";

// The resolution of printing and print preview, in dots per inch.
inline constexpr int kPrintResolution = 300;

class ReportView : public QWebEngineView {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);

    // A local file path (absolute) or a URL such as "about:blank" or an http address.
    void navigate(const QString& pathOrUrl);
    void setDesignMode(bool on);
    bool isLoading() const { return loading_; }

    // A page the program writes (the start page), not a report: hasDocument stays false, so it
    // is never printed or exported. Links resolve against `base`.
    void showPageOfTheProgram(const QString& html, const QUrl& base);

    // Whether text was typed into (or an editing command changed) the document shown since it
    // was loaded or last marked kept. Asks the page and waits for its answer.
    bool isEdited();
    // The edits made so far are kept (written to a file): isEdited is false until the next one.
    void markEditsKept();

    // document.execCommand(command, false, value): "Bold", "Italic", "Underline",
    // "ForeColor" (a colour "#rrggbb"), "FontName", "FontSize" (1 to 7), "InsertOrderedList",
    // "InsertUnorderedList", "Indent", "Outdent", "JustifyLeft", "JustifyCenter",
    // "JustifyRight", "InsertImage".
    void execCommand(const QString& command, const QString& value = {});
    // Inserts the picture file at the caret as an <img> whose source is the file's data
    // (a data URL), so a saved form carries its pictures along. False when the file cannot
    // be read.
    bool insertImage(const QString& filePath);

    void cut();
    void copy();
    void paste();
    void selectAll();

    // Print with the print dialog; nothing happens when it is cancelled.
    void printWithDialog(QWidget* dialogParent);
    // What the print dialog's "Imprimir" does: to a printer, the pages; to a file, the PDF of
    // exportPdf (its outcome through pdfExported), text kept as text.
    void printOrWrite(QPrinter* printer);
    // Print preview of the shown document.
    void printPreview(QWidget* dialogParent);
    void pageSetup(QWidget* dialogParent);
    // Prints the shown document to `printer`, returning when the printing has ended.
    bool printTo(QPrinter* printer);
    // False while the view shows no document (the blank page): there is nothing to print or
    // export then.
    bool hasDocument() const;
    // The local file the view shows (a report), empty for a page that is not a file.
    QString shownFile() const;
    // Writes the shown document as a PDF file with the current page set-up, or with `layout`;
    // pdfExported reports the outcome. The file is replaced whole and gets the user's normal
    // permissions.
    void exportPdf(const QString& filePath);
    void exportPdf(const QString& filePath, const QPageLayout& layout);

    // Writes the shown document, with every edit made in design mode, to `filePath` as UTF-8
    // HTML that declares its charset. `done` receives false when the file cannot be written.
    void saveForm(const QString& filePath, std::function<void(bool)> done = {});
    // saveForm, returning once the file is written: true when it was.
    bool saveFormAndWait(const QString& filePath);

    // Reads the font at the caret (or at the start of the selection; the document's body when
    // there is none) and reports it through caretFontChanged. Runs by itself when a document
    // has loaded, when the selection changes and after each click or key in the view.
    void readCaretFont();

signals:
    void pdfExported(const QString& filePath, bool ok);
    // The font at the caret: its first family (without quotes) and its size in CSS pixels.
    void caretFontChanged(const QString& family, double pixelSize);
    // A link to a saved calculation (".exp30") was clicked.
    void calculationLinkClicked(const QString& filePath);
    // The view's context menu, about to open (tests close it from here).
    void contextMenuShown(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The editing actions of the tool bars, in Portuguese; no navigation, no page source.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyDesignMode(bool on);
    // The second half of exportPdf: the pages, once laid out for paper, taken and written.
    void writePdf(const QString& filePath, const QPageLayout& layout);
    // Shows kPageNotReached for the document asked for, which then counts as no document.
    void showFailure();
    // Installs the script that notes an edit in every document the view loads.
    void watchEdits();
    // Runs `script` in the script world `worldId` and waits for its value; an invalid value
    // when the page gave none within kScriptTimeoutMs.
    QVariant evaluate(const QString& script, quint32 worldId);
    static constexpr int kScriptTimeoutMs = 10000;
    // The printer (and the page set-up it keeps) is made on first use: making it loads the
    // platform's print system, which start-up does not need.
    QPrinter& printer();

    std::unique_ptr<QPrinter> printer_;
    bool loading_ = false;
    // The document last asked for: the view's own url() changes only once a load has begun.
    QUrl requested_;
    std::optional<bool> pendingDesignMode_;
    bool showingFailure_ = false;
};

// The JavaScript expression that yields the document's HTML text for saving (doctype, then
// the root element with a single <meta charset="utf-8"> first in <head>). Public for tests.
QString documentSourceScript();

} // namespace quorvel::ui
