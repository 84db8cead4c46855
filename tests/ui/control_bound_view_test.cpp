// The view base over a small window with one control of every kind: each widget shows its
// control and writes what is typed or ticked into it, a handler runs after the open cell edit
// is committed, and whatever a handler throws is shown in the error box and never leaves the
// event.
#include "common/conventions.h"
#include "common/errors.h"
#include "shell/window.h"
#include "ui/widgets/check_list.h"
#include "ui/widgets/control_bound_view.h"
#include "ui/widgets/event_guard.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/money_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <new>
#include <stdexcept>

using namespace quorvel;
using quorvel::ui::MessageBox;

// Makes std::function<void()> known to Qt's meta-type system, through which addColumn and QFETCH
// pass the "handler" column. The macro specialises a Qt template, so it has to stand at global
// scope, outside the namespace below.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// WindowOf is given the class itself because visit is a member template and so cannot be virtual:
// base code can reach it only through the derived type.
class SampleWindow : public WindowOf<SampleWindow> {
public:
    SampleWindow() : WindowOf("Janela de teste") {}

    Edit Enome;
    // The empty date is ten characters long, blanks around two slashes. Typing fills the blanks in
    // place, so an unfinished date keeps its length.
    MaskEdit Edata{"  /  /    ", "!99/99/0000;1"};
    Memo Memo1;
    ComboText Copcao{"", {"Mensal", "Anual"}};
    CheckBox Cmarca{"Marcar", false};
    // Ra and Rb share the group "opcao" and Ra starts checked, so a click on Rb has something to
    // clear.
    RadioButton Ra{"Opção A", "opcao", true};
    RadioButton Rb{"Opção B", "opcao", false};
    CheckList Clista;
    MoneyEdit Evalor;
    // Two columns by three rows, row 0 being the heading. Core grid calls take the column first
    // and the row second.
    Grid Sgrade{2, 3, 0, 1};
    Button Button1{"Calcular"};

    // Counts calls of shown(), so a test can tell a new showing from a mere redraw.
    int timesShown = 0;
    void shown() override { ++timesShown; }

    // Hands over each control with its name. SampleView passes the same strings when it asks for
    // its widgets, so a renamed control has to change in both places.
    template <class V> void visit(V&& v) {
        v("Enome", Enome);
        v("Edata", Edata);
        v("Memo1", Memo1);
        v("Copcao", Copcao);
        v("Cmarca", Cmarca);
        v("Ra", Ra);
        v("Rb", Rb);
        v("Clista", Clista);
        v("Evalor", Evalor);
        v("Sgrade", Sgrade);
        v("Button1", Button1);
    }
};

// A view that only lays the widgets out; "Calcular" runs whatever the test sets.
class SampleView : public ui::ControlBoundView {
public:
    // Sgrade and Button1 are created ahead of the loop because they are also kept as members, and
    // the loop's list reads those members. bindControls runs once all the widgets exist.
    explicit SampleView(SampleWindow& form) : ControlBoundView(form, nullptr, Qt::Window) {
        auto* layout = new QVBoxLayout(this);
        Sgrade = gridView("Sgrade", {80, 80});
        Button1 = button("Button1");
        // The casts give the braced list one element type; without them it would mix pointer
        // classes and the loop would not compile. The order of the list is the order on screen,
        // top to bottom.
        for (QWidget* w :
             {static_cast<QWidget*>(lineEdit("Enome")), static_cast<QWidget*>(lineEdit("Edata")),
              static_cast<QWidget*>(memo("Memo1")), static_cast<QWidget*>(comboBox("Copcao")),
              static_cast<QWidget*>(checkBox("Cmarca")), static_cast<QWidget*>(radioButton("Ra")),
              static_cast<QWidget*>(radioButton("Rb")), static_cast<QWidget*>(checkList("Clista")),
              static_cast<QWidget*>(moneyEdit("Evalor")), static_cast<QWidget*>(Sgrade),
              static_cast<QWidget*>(Button1)})
            layout->addWidget(w);
        bindControls();
        // The lambda reads calcular at the moment of the click, so a test can replace it after the
        // view is built. Passing calcular itself would hand over the empty function it holds now.
        onClick(Button1, [this] { calcular(); });
    }

    void setGradeHeading(int height) { setHeadingHeight(Sgrade, height); }

    // Finds a widget by the name of its control. findChild gives null unless both name and class
    // match, so W must be the widget's own class or one it inherits from, such as ui::MoneyEdit
    // for "Evalor".
    template <class W> W* widget(const char* name) const {
        return findChild<W*>(QString::fromLatin1(name));
    }

    ui::GridView* Sgrade;
    QPushButton* Button1;
    // Starts as a function that does nothing rather than an empty std::function, which would throw
    // std::bad_function_call when called.
    std::function<void()> calcular = [] {};
};

// Builds the error box text expected for a failure without a message meant for the user: the fixed
// sentence, then the detail on a line of its own. With a null detail only the fixed sentence
// remains.
QString unexpected(const char* detail) {
    QString text = QString::fromUtf8(ui::kUnexpectedFailure);
    if (detail)
        text += u'\n' + QString::fromUtf8(detail);
    return text;
}

} // namespace

class ControlBoundViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleWindow> form_;
    // Declared after form_ so that it is destroyed first; the view is built on a reference to that
    // window.
    std::unique_ptr<SampleView> view_;

private slots:
    // Qt Test runs this before each test function and each data row, so no test sees controls
    // changed by another. In test mode the box texts are collected for takeShownTexts.
    void init() {
        MessageBox::setTestMode(true);
        form_ = std::make_unique<SampleWindow>();
        view_ = std::make_unique<SampleView>(*form_);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }
    void cleanup() {
        view_.reset();
        form_.reset();
    }

    // Values are put straight into the core controls, so a single refresh has to carry them all to
    // the widgets, including visibility, enabled state and captions.
    void refreshDrawsEveryControlFromTheCore() {
        form_->caption = "Outra janela";
        form_->Enome.text = "Maria";
        form_->Edata.text = "01/02/1990";
        form_->Memo1.lines = {"linha 1", "linha 2"};
        form_->Copcao.text = "Anual";
        form_->Cmarca.checked = true;
        form_->Cmarca.visible = false;
        form_->Ra.checked = false;
        form_->Rb.checked = true;
        form_->Rb.enabled = false;
        form_->Clista.add("Plano Bresser");
        form_->Clista.checked[0] = true;
        form_->Evalor.setText("1.234,56");
        form_->Sgrade.setCell(1, 2, "42");
        form_->Button1.caption = "Refazer";
        form_->Button1.enabled = false;
        view_->refresh();

        QCOMPARE(view_->windowTitle(), QStringLiteral("Outra janela"));
        QCOMPARE(view_->widget<QLineEdit>("Enome")->text(), QStringLiteral("Maria"));
        // displayText is what the user sees; text() of a QLineEdit leaves out the blanks of an
        // input mask.
        QCOMPARE(view_->widget<QLineEdit>("Edata")->displayText(), QStringLiteral("01/02/1990"));
        QCOMPARE(view_->widget<QPlainTextEdit>("Memo1")->toPlainText(),
                 QStringLiteral("linha 1\nlinha 2"));
        QCOMPARE(view_->widget<QComboBox>("Copcao")->currentText(), QStringLiteral("Anual"));
        QCOMPARE(view_->widget<QComboBox>("Copcao")->count(), 2);
        QVERIFY(view_->widget<QCheckBox>("Cmarca")->isChecked());
        QVERIFY(!view_->widget<QCheckBox>("Cmarca")->isVisible());
        QVERIFY(!view_->widget<QRadioButton>("Ra")->isChecked());
        QVERIFY(view_->widget<QRadioButton>("Rb")->isChecked());
        QVERIFY(!view_->widget<QRadioButton>("Rb")->isEnabled());
        QCOMPARE(view_->widget<QRadioButton>("Rb")->text(), QStringLiteral("Opção B"));
        const auto* list = view_->widget<ui::CheckListWidget>("Clista");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QCOMPARE(view_->widget<ui::MoneyEdit>("Evalor")->text(), QStringLiteral("1.234,56"));
        // The Qt model takes the row first, so core cell (1, 2) is index(2, 1) here.
        QCOMPARE(view_->Sgrade->model()->index(2, 1).data().toString(), QStringLiteral("42"));
        QCOMPARE(view_->Button1->text(), QStringLiteral("Refazer"));
        QVERIFY(!view_->Button1->isEnabled());
    }

    void typingAndTickingLandInTheControls() {
        QLineEdit* nome = view_->widget<QLineEdit>("Enome");
        nome->setFocus();
        QTest::keyClicks(nome, QStringLiteral("Ana"));
        QCOMPARE(form_->Enome.text, std::string("Ana"));

        QLineEdit* data = view_->widget<QLineEdit>("Edata");
        data->setFocus();
        // Puts the cursor on the first position without selecting anything. The four digits then
        // fill day and month, step over the slashes and leave the four year blanks.
        data->home(false);
        QTest::keyClicks(data, QStringLiteral("0102"));
        QCOMPARE(form_->Edata.text, std::string("01/02/    "));

        view_->widget<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("um\ndois"));
        QCOMPARE(form_->Memo1.lines, (std::vector<std::string>{"um", "dois"}));

        view_->widget<QComboBox>("Copcao")->setCurrentIndex(1);
        QCOMPARE(form_->Copcao.text, std::string("Anual"));

        QCheckBox* marca = view_->widget<QCheckBox>("Cmarca");
        // Clicks 8 pixels from the left edge, on the box itself. The layout may stretch the widget
        // well past its label, and a click on the empty part would not tick it.
        QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(8, marca->height() / 2));
        QVERIFY(form_->Cmarca.checked);

        // A radio button checks itself and clears the others of its group, in the core and on
        // the screen.
        QRadioButton* b = view_->widget<QRadioButton>("Rb");
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        QVERIFY(form_->Rb.checked);
        QVERIFY(!form_->Ra.checked);
        QVERIFY(!view_->widget<QRadioButton>("Ra")->isChecked());
        QVERIFY(MessageBox::takeShownTexts().isEmpty());
    }

    void aHandlerSeesTheCellStillBeingTyped() {
        const QModelIndex index = view_->Sgrade->model()->index(1, 0);
        view_->Sgrade->setCurrentIndex(index);
        view_->Sgrade->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(view_->Sgrade->indexWidget(index));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("abc"));
        std::string seen;
        view_->calcular = [this, &seen] { seen = form_->Sgrade.cell(0, 1); };
        // click() does not move the keyboard focus, so the editor is not closed by losing it. The
        // text can reach the core in time only if the view commits the open cell before calling
        // the handler.
        view_->Button1->click();
        QCOMPARE(seen, std::string("abc"));
    }

    // Supplies the rows for the test of the same name without "_data". Errors with a text for the
    // user expect just that text; the others expect the fixed sentence followed by what() where
    // there is one.
    void everyFailureOfAHandlerIsShownAndTheWindowRedrawn_data() {
        QTest::addColumn<std::function<void()>>("handler");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversion error")
            << std::function<void()>([] { (void)strToFloat("1,,5"); })
            << QString::fromUtf8("'1,,5' não é um valor numérico válido");
        QTest::newRow("file error")
            << std::function<void()>([] { throw FileError("Erro ao gravar o arquivo x.ini"); })
            << QStringLiteral("Erro ao gravar o arquivo x.ini");
        QTest::newRow("month out of range from the core")
            << std::function<void()>([] { (void)DiasPorMes(1990, 13); })
            << unexpected("DiasPorMes: month 13");
        // The wording of what() differs between standard libraries, so the expected text is taken
        // from a fresh object.
        QTest::newRow("other standard exception")
            << std::function<void()>([] { throw std::bad_alloc(); })
            << unexpected(std::bad_alloc().what());
        QTest::newRow("not an exception class")
            << std::function<void()>([] { throw 42; }) << unexpected(nullptr);
    }
    void everyFailureOfAHandlerIsShownAndTheWindowRedrawn() {
        QFETCH(std::function<void()>, handler);
        QFETCH(QString, shown);
        // Writes once on each side of the failure: the first text must survive and the second must
        // never be reached. Nothing here calls refresh, so the new text on screen comes from the
        // view's own redraw.
        view_->calcular = [this, handler] {
            form_->Enome.text = "antes da falha";
            handler();
            form_->Enome.text = "depois da falha";
        };
        view_->Button1->click();
        QCOMPARE(MessageBox::takeShownTexts(), QStringList{shown});
        // The event was abandoned where it failed, and the window shows what it had done.
        QCOMPARE(view_->widget<QLineEdit>("Enome")->text(), QStringLiteral("antes da falha"));
        QVERIFY(view_->isVisible());
    }

    // A heading row given a height keeps it for short captions and grows for a caption that
    // would not fit, so every heading shows its whole text.
    void headingRowsShowTheirWholeText() {
        view_->setGradeHeading(28);
        form_->Sgrade.setCell(0, 0, "Data");
        form_->Sgrade.setCell(1, 0, "Valor");
        view_->refresh();
        QCOMPARE(view_->Sgrade->rowHeight(0), 28);
        // At 80 pixels a column, this caption of 44 characters needs three lines or more. The
        // check asks for a minimum because the exact height depends on the font.
        form_->Sgrade.setCell(1, 0, "Base de cálculo - valor faltante na conta em");
        view_->refresh();
        const QFontMetrics metrics(view_->Sgrade->font());
        QVERIFY(view_->Sgrade->rowHeight(0) >= 3 * metrics.lineSpacing());
    }

    void showingAnewRunsTheShowHandler() {
        // The first showing is the one in init; hiding adds nothing to the count.
        QCOMPARE(form_->timesShown, 1);
        view_->hide();
        view_->show();
        QCOMPARE(form_->timesShown, 2);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ControlBoundViewTest)
#include "control_bound_view_test.moc"
