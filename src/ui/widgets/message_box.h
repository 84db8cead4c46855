#pragma once
// The program's message boxes: an information box with "OK", a Yes/No question with the
// buttons "Sim" and "Não", a question with "Sim", "Não" and "Cancelar" (Esc is "Cancelar"), and
// the error box that shows a conversion or file failure.
// All carry the application title.
//
// GUI tests must never block on a box: with setTestMode(true) no box is shown; every box's
// text is recorded (takeShownTexts) and a question is answered from the queue filled by
// setNextAnswer, or "Não" when the queue is empty (a Yes/No question takes "Cancelar" as "Não").
// takeShownBoxes gives each box's icon beside its text.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel::ui {

class MessageBox {
public:
    static void information(QWidget* parent, const QString& text);
    enum class Answer { Sim, Nao, Cancelar };
    // The icon a box shows: information, question, or error.
    enum class Icon { Information, Question, Critical };
    struct Shown {
        Icon icon;
        QString text;
    };

    // True for "Sim".
    static bool question(QWidget* parent, const QString& text);
    static Answer questionWithCancel(QWidget* parent, const QString& text);
    static void critical(QWidget* parent, const QString& text);

    static void setTestMode(bool on);
    static void setNextAnswer(bool yes);
    static void setNextAnswer(Answer answer);
    // The texts of the boxes met since the last call, oldest first.
    static QStringList takeShownTexts();
    // The boxes met since the last call (either), oldest first.
    static QList<Shown> takeShownBoxes();
};

} // namespace quorvel::ui
