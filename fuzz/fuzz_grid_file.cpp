// Loads arbitrary bytes as a grid file; whatever loads must save and load back to the same grid.
#include "common/grid_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quorvel::Grid loaded(0, 0, 0, 0);
    quorvel::loadGridFromBytes(bytes, loaded);

    // Saving writes every cell of the rectangle: 100,000 TABs and 100,000 line breaks load
    // quickly into a sparse grid but would save ten gigabytes, so only modest grids go round.
    if (static_cast<long long>(loaded.colCount()) * loaded.rowCount() > 4'000'000)
        return 0;
    quorvel::Grid reloaded(0, 0, 0, 0);
    quorvel::loadGridFromBytes(quorvel::gridToFileBytes(loaded), reloaded);
    if (!(reloaded == loaded))
        std::abort();

    // Loading over a used grid never shrinks it.
    quorvel::Grid used(3, 4);
    used.setCell(2, 3, "kept");
    quorvel::loadGridFromBytes(bytes, used);
    if (used.colCount() < 3 || used.rowCount() < 4)
        std::abort();
    return 0;
}
