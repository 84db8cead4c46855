// "Demonstrativo do débito...": the main window's item shows the calculation's statement choice
// and "OK" hands the typed one to the workspace; "Cancelar" leaves it as it was.
#include "shell/workspace.h"
#include "ui/shell/debt_statement_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/qt_user_interface.h"
#include "ui/widgets/message_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quorvel;

// Each test starts from a fresh workspace and main window, writes ws_->statementChoice directly,
// and then works the dialog through withDialog(). What the dialog did is read back from the same
// field, so the whole way from menu item to workspace is covered.
class DebtStatementDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir appData_;
    // ws_ is built from *ui_, and form1_ from both, so this order also lets the members be
    // destroyed in reverse, users first.
    std::unique_ptr<ui::QtUserInterface> ui_;
    std::unique_ptr<Workspace> ws_;
    std::unique_ptr<ui::MainWindow> form1_;

    // Triggers the menu item and lets `act` work on the dialog it shows.
    void withDialog(const std::function<void(ui::DebtStatementDialog&)>& act) {
        bool seen = false;
        // Must be queued before trigger(): the modal dialog runs its own event loop, and trigger()
        // does not return until it closes. The zero timer fires inside that loop.
        QTimer::singleShot(0, this, [&] {
            auto* dialog =
                qobject_cast<ui::DebtStatementDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            act(*dialog);
        });
        form1_->menuItem(QStringLiteral("DemonstrativoDoDebito1"))->trigger();
        // Without this, a menu item that shows no dialog would skip the checks in `act` unnoticed.
        QVERIFY(seen);
    }

private slots:
    void init() {
        qputenv("QUORVEL_APPDATA", appData_.path().toUtf8());
        ui::MessageBox::setTestMode(true);
        ui_ = std::make_unique<ui::QtUserInterface>();
        ws_ = std::make_unique<Workspace>(*ui_);
        form1_ = std::make_unique<ui::MainWindow>(*ws_, *ui_);
    }

    void cleanup() {
        // The window goes first because it was given references to the other two.
        form1_.reset();
        ws_.reset();
        ui_.reset();
    }

    void okHandsTheTypedChoiceToTheWorkspace() {
        ws_->statementChoice = {true, {"Ana", "", "", "", ""}};
        withDialog([](ui::DebtStatementDialog& dialog) {
            QVERIFY(dialog.CIncluir->isChecked());
            QCOMPARE(dialog.EExequente->text(), QStringLiteral("Ana"));
            dialog.CIncluir->setChecked(false);
            // The padding is deliberate: the expected name below has no outer spaces, so the
            // dialog has to trim it.
            dialog.EExequente->setText(QStringLiteral("  Ana Souza  "));
            dialog.ECpfExequente->setText(QStringLiteral("123.456.789-09"));
            dialog.EExecutado->setText(QStringLiteral("Banco S.A."));
            dialog.ECpfExecutado->setText(QStringLiteral("00.000.000/0001-91"));
            dialog.EProcesso->setText(QStringLiteral("0001234-56.1990.8.26.0100"));
            dialog.accept();
        });
        const StatementChoice expected{false,
                                       {"Ana Souza", "123.456.789-09", "Banco S.A.",
                                        "00.000.000/0001-91", "0001234-56.1990.8.26.0100"}};
        QVERIFY(ws_->statementChoice == expected);
    }

    void cancelLeavesTheChoiceAsItWas() {
        const StatementChoice before{true, {"Ana", "1", "Banco", "2", "3"}};
        ws_->statementChoice = before;
        withDialog([](ui::DebtStatementDialog& dialog) {
            // Edited before rejecting, so that a dialog writing its fields back on "Cancelar"
            // would be caught.
            dialog.EExequente->setText(QStringLiteral("Outro"));
            dialog.reject();
        });
        QVERIFY(ws_->statementChoice == before);
    }
};

QTEST_MAIN(DebtStatementDialogTest)
#include "debt_statement_dialog_test.moc"
