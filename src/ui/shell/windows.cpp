#include "ui/shell/windows.h"

#include "shell/workspace.h"
#include "ui/purge/tform2.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/shell/taboutbox.h"
#include "ui/shell/tfdemoback.h"
#include "ui/shell/tform3.h"
#include "ui/shell/tform4.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The window of a calculator whose view is still to come: its caption, in its title bar and
// inside.
QWidget* plainWindow(Window& form, QWidget* mainWindow, QtUserInterface& ui) {
    auto* dialog = new QDialog(mainWindow, Qt::Window);
    dialog->setObjectName(q(form.name()));
    auto* label = new QLabel(dialog);
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(dialog))->addWidget(label);
    dialog->resize(640, 420);
    auto refresh = [dialog, label, &form] {
        dialog->setWindowTitle(q(form.caption));
        label->setText(q(form.caption));
    };
    refresh();
    ui.registerWindow(q(form.name()), {dialog, refresh});
    return dialog;
}

} // namespace

void createWindows(Workspace& ws, QtUserInterface& ui, QWidget* mainWindow) {
    TForm2* wizard = nullptr;
    for (Window* form : ws.windows()) {
        if (form == &ws)
            continue;
        const QString name = q(form->name());
        if (form == &ws.form2) {
            wizard = new TForm2(ws.form2, mainWindow);
            ui.registerWindow(name, {wizard, [wizard] { wizard->refresh(); }});
        } else if (form == &ws.aboutBox) {
            auto* about = new TAboutBox(ws.aboutBox, mainWindow);
            ui.registerWindow(name, {about, [about] { about->refresh(); }});
        } else if (form == &ws.form3) {
            auto* editor = new TForm3(ws.form3, mainWindow);
            ui.registerWindow(name, {editor, [editor] { editor->refresh(); }});
            if (wizard)
                QObject::connect(editor, &TForm3::planListsChanged, wizard, [wizard] {
                    if (wizard->isVisible())
                        wizard->refresh();
                });
        } else if (form == &ws.form4) {
            auto* editor = new TForm4(ws.form4, mainWindow);
            ui.registerWindow(name, {editor, [editor] { editor->refresh(); }});
        } else if (form == &ws.fDemoback) {
            auto* progress = new TFDemoback(ws.fDemoback, mainWindow);
            ws.progress = progress;
            ui.registerWindow(name, {progress, [progress] { progress->refresh(); }});
        } else {
            plainWindow(*form, mainWindow, ui);
        }
    }
}

} // namespace quorvel::ui
