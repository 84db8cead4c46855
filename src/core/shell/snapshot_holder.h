#pragma once
// The shared utility window: created at start, never shown. It holds the text of the last
// composed calculation snapshot.
#include "shell/window.h"
#include "shell/window_context.h"

#include <string>

namespace quorvel {

class SnapshotHolder final : public WindowOf<SnapshotHolder> {
public:
    explicit SnapshotHolder(WindowContext& context);

    // The snapshot text ("[opcaoini]" ...), replaced by every composition and kept until the
    // next one; "Salvar" writes it to the file the user chooses.
    std::string Rgrava;

    // Not a calculator: nothing of it is recorded in a snapshot.
    template <class V> void visit(V&&) {}

private:
};

} // namespace quorvel
