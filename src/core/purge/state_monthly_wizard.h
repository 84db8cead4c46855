#pragma once
// The month-by-month state wizard. One window serves several court tables; its caption tells
// which, and the main window's launchers set it before showing the window.
#include "common/controls.h"
#include "common/grid.h"
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class StateMonthlyWizard : public WindowOf<StateMonthlyWizard> {
public:
    // The captions the launchers set; the window picks its table by comparing them exactly.
    static constexpr const char* kCaptionDesign = "MG - MT - MS - ES";
    static constexpr const char* kCaptionSaoPaulo = "Débitos Judiciais São Paulo (mês a mês)";
    static constexpr const char* kCaptionMinas = "Débitos Judiciais MG - MT - MS - ES (mês a mês)";
    static constexpr const char* kCaptionParana = "Débitos Judiciais PR (mês a mês)";
    static constexpr const char* kCaptionParanaNaoExpurgada =
        "Débitos Judiciais PR (mês a mês - não expurgada)";

    explicit StateMonthlyWizard(WindowContext& context);

    CheckList CPlanos;
    Grid SPlanos{2, 4, 0, 1};
    Grid SBase{5, 2, 0, 1};
    CheckBox Cnaou{"Não usar juros remuneratórios nos expurgos", false, true, true};
    Memo Memo1; // report header
    Memo Memo2; // report footer

    // The page counter: the index of the page shown (the page tabs are hidden).
    int pageIndex = 0;

    void CPlanosx();

    template <class V> void visit(V&& v) {
        v("CPlanos", CPlanos);
        v("SPlanos", SPlanos);
        v("SBase", SBase);
        v("Cnaou", Cnaou);
        v("Memo1", Memo1);
        v("Memo2", Memo2);
    }

private:
    WindowContext& context_;
};

} // namespace quorvel
