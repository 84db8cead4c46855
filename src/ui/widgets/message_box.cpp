/*
 * Shows modal message boxes or, in test mode, records them and takes the answers from a queue.
 * Each box call looks at testMode first and returns before a QMessageBox is built. The mode, the
 * queue and the record sit in one static Script, and setTestMode empties the last two, so a test
 * turns the mode on before it queues answers.
 */
#include "ui/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace quorvel::ui {

namespace {

struct Script {
    bool testMode = false;
    QQueue<MessageBox::Answer> answers;
    QList<MessageBox::Shown> shown;
};

// Built on first use and then shared by the whole program, so answers left in the queue reach the
// next test unless setTestMode is called in between.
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
        script().shown << Shown{Icon::Information, text};
        return;
    }
    QMessageBox box(QMessageBox::Information, title(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBox::question(QWidget* parent, const QString& text) {
    if (script().testMode) {
        script().shown << Shown{Icon::Question, text};
        // The answer leaves the queue whatever it is, so a queued Cancelar is used up here and
        // reads as false. The empty check has to come first, as dequeue needs a queue with
        // something in it.
        return !script().answers.isEmpty() && script().answers.dequeue() == Answer::Sim;
    }
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Esc and closing the box count as a click on the escape button, so the question then returns
    // false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

MessageBox::Answer MessageBox::questionWithCancel(QWidget* parent, const QString& text) {
    if (script().testMode) {
        script().shown << Shown{Icon::Question, text};
        return script().answers.isEmpty() ? Answer::Nao : script().answers.dequeue();
    }
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Sim;
    if (box.clickedButton() == no)
        return Answer::Nao;
    return Answer::Cancelar;
}

void MessageBox::critical(QWidget* parent, const QString& text) {
    if (script().testMode) {
        script().shown << Shown{Icon::Critical, text};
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
    script().answers.enqueue(yes ? Answer::Sim : Answer::Nao);
}

void MessageBox::setNextAnswer(Answer answer) {
    script().answers.enqueue(answer);
}

QStringList MessageBox::takeShownTexts() {
    QStringList texts;
    for (const Shown& box : takeShownBoxes())
        texts << box.text;
    return texts;
}

QList<MessageBox::Shown> MessageBox::takeShownBoxes() {
    QList<Shown> boxes;
    // The swap hands over the record and leaves it empty, so a box is reported once, either here
    // or through takeShownTexts.
    boxes.swap(script().shown);
    return boxes;
}

} // namespace quorvel::ui
