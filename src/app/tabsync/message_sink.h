#pragma once
// Where the updater's window sends its message boxes. The program shows them; the tests record
// them, so that a click on "Iniciar" runs to the end without anybody at the screen.
#include <QString>

class QWidget;

namespace quorvel::tabsync {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A plain message box with the application title and an OK button.
    virtual void showMessage(const QString& text) = 0;
    // An information box with an OK button.
    virtual void information(const QString& text) = 0;
};

// Modal QMessageBoxes over a parent window. A CR in a text is a line break, as in the texts the
// updater was written with.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void showMessage(const QString& text) override;
    void information(const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace quorvel::tabsync
