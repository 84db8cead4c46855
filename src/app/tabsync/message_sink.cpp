/*
 * Shows each message in a modal box that holds the caller until it is dismissed; both kinds differ
 * only in icon.
 */
#include "tabsync/message_sink.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvel::tabsync {

namespace {

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QString shown = text;
    // CRLF pairs go first: replacing single CRs first would turn "a\r\nb" into "a\n\nb", adding a
    // blank line.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, QApplication::applicationDisplayName(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void MessageBoxSink::showMessage(const QString& text) {
    showBox(parent_, QMessageBox::NoIcon, text);
}

void MessageBoxSink::information(const QString& text) {
    showBox(parent_, QMessageBox::Information, text);
}

} // namespace quorvel::tabsync
