#include "ui/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace quorvel::ui {

namespace {

struct Script {
    bool testMode = false;
    QQueue<bool> answers;
    QStringList shown;
};

Script& script() {
    static Script s;
    return s;
}

QString title() {
    return QApplication::applicationDisplayName();
}

} // namespace

void MessageBox::information(QWidget* parent, const QString& text) {
    if (script().testMode) {
        script().shown << text;
        return;
    }
    QMessageBox box(QMessageBox::Information, title(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBox::question(QWidget* parent, const QString& text) {
    if (script().testMode) {
        script().shown << text;
        return script().answers.isEmpty() ? false : script().answers.dequeue();
    }
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void MessageBox::critical(QWidget* parent, const QString& text) {
    if (script().testMode) {
        script().shown << text;
        return;
    }
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBox::setTestMode(bool on) {
    script().testMode = on;
    script().answers.clear();
    script().shown.clear();
}

void MessageBox::setNextAnswer(bool yes) {
    script().answers.enqueue(yes);
}

QStringList MessageBox::takeShownTexts() {
    QStringList texts;
    texts.swap(script().shown);
    return texts;
}

} // namespace quorvel::ui
