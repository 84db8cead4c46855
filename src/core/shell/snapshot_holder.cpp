#include "shell/snapshot_holder.h"

#include "shell/window_registry.h"

namespace quorvel {

// Never shown: its caption is its name.
SnapshotHolder::SnapshotHolder(WindowContext&)
    : WindowOf(std::string(savedNameOf<SnapshotHolder>())) {}

} // namespace quorvel
