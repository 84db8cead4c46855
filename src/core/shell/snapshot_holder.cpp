#include "shell/snapshot_holder.h"

namespace quorvel {

SnapshotHolder::SnapshotHolder(WindowContext&) : WindowOf("Formtodos") {}

} // namespace quorvel
