#pragma once
// The About window: product name and the program's four-part version.
#include "shell/window.h"
#include "shell/window_context.h"

#include <string>

namespace quorvel {

class AboutBox : public WindowOf<AboutBox> {
public:
    explicit AboutBox(WindowContext& context);

    // Label texts.
    std::string ProductName;
    std::string Version;
    std::string Comments{"Cálculo dos expurgos da poupança e do FGTS"};
    std::string Copyright{"Atualização pelas tabelas dos tribunais"};

    // Sets the product and version labels; runs each time the window is shown.
    void FormShow();

    // No data controls: the About window is never recorded.
    template <class V> void visit(V&&) {}

private:
    WindowContext& context_;
};

} // namespace quorvel
