/*
 * Builds two JavaScript sources: one swaps the page's body for a copy laid out for paper, the
 * other swaps the first body back. They share one property on window, so they have to run in the
 * same script world and in that order.
 */
#include "ui/widgets/print_layout.h"

namespace quorvel::ui {

// Only the clone is altered; the body itself waits in window.quorvelShownBody. While that property
// is set, a second run returns false, so a laid-out copy is never stored as the body to restore. A
// table of 13 rows counts as a worksheet, and the last such table decides where the closing part
// begins.
QString printLayoutScript() {
    return QStringLiteral(R"JS((function () {
    var shown = document.body;
    if (!shown || window.quorvelShownBody)
        return false;
    var copy = shown.cloneNode(true);
    // A heading row names its columns: a row holding an amount ("1,05") or a date ("10/1990")
    // is a row of figures, such as the first total of a totals table.
    var figure = /\d[,\/]\d/;
    var worksheet = null;
    copy.querySelectorAll('table').forEach(function (table) {
        // A short table fits on a page and keeps its look.
        if (table.rows.length <= 12)
            return;
        worksheet = table;
        if (table.tHead)
            return;
        var first = table.rows[0];
        var text = first.textContent.trim();
        if (text && !figure.test(text))
            table.createTHead().appendChild(first);
    });
    if (worksheet) {
        // The closing part keeps the styles it was written under: the elements it is cut out
        // of are copied around it.
        var closing = document.createElement('div');
        closing.style.breakInside = 'avoid';
        var range = document.createRange();
        range.setStartAfter(worksheet);
        range.setEnd(copy, copy.childNodes.length);
        closing.appendChild(range.extractContents());
        range.insertNode(closing);
    }
    var style = document.createElement('style');
    style.media = 'print';
    style.textContent = 'thead { display: table-header-group; } tr { break-inside: avoid; }';
    copy.insertBefore(style, copy.firstChild);
    document.documentElement.replaceChild(copy, shown);
    window.quorvelShownBody = shown;
    return true;
})())JS");
}

// Deleting the property lets printLayoutScript run again for the next printout.
QString screenLayoutScript() {
    return QStringLiteral(R"JS((function () {
    var shown = window.quorvelShownBody;
    if (!shown)
        return false;
    delete window.quorvelShownBody;
    document.documentElement.replaceChild(shown, document.body);
    return true;
})())JS");
}

} // namespace quorvel::ui
