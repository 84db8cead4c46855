/*
 * Declares the input fields of the four credit months and the list that gives them, with the
 * inherited controls, to a visitor by name. The constructor ties these fields to months_, through
 * which the shared wizard code reads and fills them.
 */
#pragma once
// "Cálculo - Poupança Configurada": the configured-savings wizard over the four credit months
// Julho/87, Fevereiro/89, Maio/90 and Junho/90, computed against mes.tab.
#include "configured/configured_wizard.h"

namespace quorvel {

// The entries of months_ point at the fields of this object, so the fields have to live as long as
// the list does.
class ConfiguredSavingsWizard : public ConfiguredWizardOf<ConfiguredSavingsWizard> {
public:
    explicit ConfiguredSavingsWizard(WindowContext& context);

    // --- Page 2 "JSI": interest and correction ---
    MoneyEdit Ejsijurosjul87;
    // Belongs to the Jul/87 entry although its name ends in jun87: the constructor pairs it with
    // Ejsijurosjul87, and the two add up to Ejcmjul87.
    MoneyEdit Ejsisegjun87;
    MoneyEdit Ejsijurosfev89;
    MoneyEdit Ejsisegfev89;
    MoneyEdit Ejsijurosmaio90;
    MoneyEdit Ejsisegmaio90;
    MoneyEdit Ejsijurosjun90;
    MoneyEdit Ejsisegjun90;
    // --- Page 3 "JCM" ---
    MoneyEdit Ejcmjul87;
    // Holds interest and correction together; leaving one of these fields derives the other four
    // of its month.
    MoneyEdit Ejcmfev89;
    MoneyEdit Ejcmmaio90;
    MoneyEdit Ejcmjun90;
    // --- Page 4 "Saldo Anterior" ---
    MoneyEdit ESAjun87;
    // The balance before the Fev/89 credit; calcular takes the month as purged when this is above
    // zero.
    MoneyEdit ESAfev89;
    MoneyEdit ESAmaio90;
    MoneyEdit ESAjun90;
    // --- Page 5 "Saldo Posterior" ---
    MoneyEdit ESPjun87;
    // The balance after the credit, which is the balance before it increased by the month's yield.
    MoneyEdit ESPfev89;
    MoneyEdit ESPmaio90;
    MoneyEdit ESPjun90;

    // Hands over each control with its name as text. A control added to the window must be added
    // here too, or visitors will not meet it. The inherited controls are listed along with the
    // fields of this class.
    template <class V> void visit(V&& v) {
        v("ToolbarButton971", ToolbarButton971);
        v("SpeedButton18", SpeedButton18);
        v("SpeedButton5", SpeedButton5);
        v("Enome", Enome);
        v("Ebanco", Ebanco);
        v("Eagencia", Eagencia);
        v("Econta", Econta);
        v("Edia", Edia);
        v("Dateate", Dateate);
        v("Rjsi", Rjsi);
        v("Rjcm", Rjcm);
        v("Rsaldoant", Rsaldoant);
        v("Rsaldopost", Rsaldopost);
        v("Cjm", Cjm);
        v("Chonorarios", Chonorarios);
        v("Cjc", Cjc);
        // The month fields go page by page, and within a page by month.
        v("Ejsijurosjul87", Ejsijurosjul87);
        v("Ejsisegjun87", Ejsisegjun87);
        v("Ejsijurosfev89", Ejsijurosfev89);
        v("Ejsisegfev89", Ejsisegfev89);
        v("Ejsijurosmaio90", Ejsijurosmaio90);
        v("Ejsisegmaio90", Ejsisegmaio90);
        v("Ejsijurosjun90", Ejsijurosjun90);
        v("Ejsisegjun90", Ejsisegjun90);
        v("Ejcmjul87", Ejcmjul87);
        v("Ejcmfev89", Ejcmfev89);
        v("Ejcmmaio90", Ejcmmaio90);
        v("Ejcmjun90", Ejcmjun90);
        v("ESAjun87", ESAjun87);
        v("ESAfev89", ESAfev89);
        v("ESAmaio90", ESAmaio90);
        v("ESAjun90", ESAjun90);
        v("ESPjun87", ESPjun87);
        v("ESPfev89", ESPfev89);
        v("ESPmaio90", ESPmaio90);
        v("ESPjun90", ESPjun90);
        v("Datejurcompinicial", Datejurcompinicial);
        v("Datejurcompfinal", Datejurcompfinal);
        v("Ejurcomp", Ejurcomp);
        v("Datejurmorinicial", Datejurmorinicial);
        v("Datejurmorfinal", Datejurmorfinal);
        v("Ejurmor", Ejurmor);
        v("Rhonporcentagem", Rhonporcentagem);
        v("Rhonvalor", Rhonvalor);
        v("Ehonvalor", Ehonvalor);
        // Here the name and the member agree, while the Collor windows give the same member under
        // the name SpeedButton6.
        v("SpeedButton17", SpeedButton17);
        v("st", st);
        v("st2", st2);
        v("SpeedButton4", SpeedButton4);
        v("SpeedButton1", SpeedButton1);
        v("SpeedButton2", SpeedButton2);
        v("SpeedButton3", SpeedButton3);
    }

    // "Para Salvar o Cálculo Clique Aqui" (never visible in this window).
    void SpeedButton17Click(const std::optional<std::string>& path) { saveCalculation(path); }

protected:
    // Also runs each time the window is shown, so it must set every month afresh and not build on
    // earlier values.
    void loadCreditedYields() override;
};

} // namespace quorvel
