#pragma once
// "Fevereiro de 1989": the notice on the currency change of January 1989 that shows in the
// statements of January and February 1989.
#include "common/controls.h"
#include "shell/window.h"

namespace quorvel {

class Workspace;

class TForm8 : public Window {
public:
    explicit TForm8(Workspace& ws);

    Memo Memo1;

    template <class V> void visit(V&& v) { v("Memo1", Memo1); }

private:
    [[maybe_unused]] Workspace& ws_;
};

} // namespace quorvel
