#pragma once
// The configured-savings wizard with the Collor I and II months added (Abril/90 and a 1991
// month): the two windows that carry them share their controls, page by page, the order they
// list them in, and their six purge months; each names its month table, the purge row and
// heading of its 1991 month, and how that month's credited yield is known.
#include "configured/configured_wizard.h"

namespace quorvel {

class ConfiguredCollorWizardBase : public ConfiguredWizard {
public:
    // The 1991 month of the window: its row in the month table and its statement heading.
    struct Month1991 {
        int purgeRow;
        const char* heading;
    };

    ConfiguredCollorWizardBase(WindowContext& context, std::string caption,
                               ConfiguredVariant variant, Month1991 month1991);

    // --- Page 2 "JSI": interest and correction ---
    MoneyEdit Ejsijurosjul87;
    MoneyEdit Ejsisegjun87;
    MoneyEdit Ejsijurosfev89;
    MoneyEdit Ejsisegfev89;
    MoneyEdit Ejsijurosabril90;
    MoneyEdit Ejsisegabril90;
    MoneyEdit Ejsijurosmaio90;
    MoneyEdit Ejsisegmaio90;
    MoneyEdit Ejsijurosjun90;
    MoneyEdit Ejsisegjun90;
    MoneyEdit Ejsijurosmarco91;
    MoneyEdit Ejsisegmarco91;
    // --- Page 3 "JCM" ---
    MoneyEdit Ejcmjul87;
    MoneyEdit Ejcmfev89;
    MoneyEdit Ejcmabril90;
    MoneyEdit Ejcmmaio90;
    MoneyEdit Ejcmjun90;
    MoneyEdit Ejcmmarco91;
    // --- Page 4 "Saldo Anterior" ---
    MoneyEdit ESAjun87;
    MoneyEdit ESAfev89;
    MoneyEdit ESAmarco90;
    MoneyEdit ESAmaio90;
    MoneyEdit ESAjun90;
    MoneyEdit ESAfev91;
    // --- Page 5 "Saldo Posterior" ---
    MoneyEdit ESPjun87;
    MoneyEdit ESPfev89;
    MoneyEdit ESPabril90;
    MoneyEdit ESPmaio90;
    MoneyEdit ESPjun90;
    MoneyEdit ESPmarco91;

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
        v("Ejsijurosjul87", Ejsijurosjul87);
        v("Ejsisegjun87", Ejsisegjun87);
        v("Ejsijurosfev89", Ejsijurosfev89);
        v("Ejsisegfev89", Ejsisegfev89);
        v("Ejsijurosabril90", Ejsijurosabril90);
        v("Ejsisegabril90", Ejsisegabril90);
        v("Ejsijurosmaio90", Ejsijurosmaio90);
        v("Ejsisegmaio90", Ejsisegmaio90);
        v("Ejsijurosjun90", Ejsijurosjun90);
        v("Ejsisegjun90", Ejsisegjun90);
        v("Ejsijurosmarco91", Ejsijurosmarco91);
        v("Ejsisegmarco91", Ejsisegmarco91);
        v("Ejcmjul87", Ejcmjul87);
        v("Ejcmfev89", Ejcmfev89);
        v("Ejcmabril90", Ejcmabril90);
        v("Ejcmmaio90", Ejcmmaio90);
        v("Ejcmjun90", Ejcmjun90);
        v("Ejcmmarco91", Ejcmmarco91);
        v("ESAjun87", ESAjun87);
        v("ESAfev89", ESAfev89);
        v("ESAmarco90", ESAmarco90);
        v("ESAmaio90", ESAmaio90);
        v("ESAjun90", ESAjun90);
        v("ESAfev91", ESAfev91);
        v("ESPjun87", ESPjun87);
        v("ESPfev89", ESPfev89);
        v("ESPabril90", ESPabril90);
        v("ESPmaio90", ESPmaio90);
        v("ESPjun90", ESPjun90);
        v("ESPmarco91", ESPmarco91);
        v("Datejurcompinicial", Datejurcompinicial);
        v("Datejurcompfinal", Datejurcompfinal);
        v("Ejurcomp", Ejurcomp);
        v("Datejurmorinicial", Datejurmorinicial);
        v("Datejurmorfinal", Datejurmorfinal);
        v("Ejurmor", Ejurmor);
        v("Rhonporcentagem", Rhonporcentagem);
        v("Rhonvalor", Rhonvalor);
        v("Ehonvalor", Ehonvalor);
        v("SpeedButton6", SpeedButton17);
        v("st", st);
        v("st2", st2);
        v("SpeedButton4", SpeedButton4);
        v("SpeedButton1", SpeedButton1);
        v("SpeedButton2", SpeedButton2);
        v("SpeedButton3", SpeedButton3);
    }

    void acceptControls(ControlVisitor& visitor) override { visit(visitor); }

    // "Para Salvar o Cálculo Clique Aqui".
    void SpeedButton6Click(const std::optional<std::string>& path) { saveCalculation(path); }
};

} // namespace quorvel
