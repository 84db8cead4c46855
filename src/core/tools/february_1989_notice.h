#pragma once
// "Fevereiro de 1989": the notice on the currency change of January 1989 that shows in the
// statements of January and February 1989.
#include "common/controls.h"
#include "shell/window.h"
#include "shell/window_context.h"

namespace quorvel {

class February1989Notice : public WindowOf<February1989Notice> {
public:
    explicit February1989Notice(WindowContext& context);

    Memo Memo1;

    template <class V> void visit(V&& v) { v("Memo1", Memo1); }

private:
};

} // namespace quorvel
