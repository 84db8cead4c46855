// Reads arbitrary text as row text; the items read must write and read back unchanged, and
// restoring a row must keep the grid's width.
#include "common/row_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto items = quorvel::fromRowText(text);
    if (quorvel::fromRowText(quorvel::toRowText(items)) != items)
        std::abort();

    quorvel::Grid grid(4, 2);
    quorvel::restoreRow(grid, 1, text);
    quorvel::restoreColumn(grid, 3, text);
    if (grid.colCount() != 4 || grid.rowCount() != 2)
        std::abort();
    return 0;
}
