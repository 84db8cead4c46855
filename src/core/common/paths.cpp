/*
 * Converts between UTF-8 text and file system paths by way of char8_t strings, which the library
 * takes as UTF-8, and compares two path texts in canonical form.
 */
#include "common/paths.h"

#include <system_error>

namespace quorvel {

namespace fs = std::filesystem;

fs::path toPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string pathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool samePath(const std::string& a, const std::string& b) {
    std::error_code errorA, errorB;
    // A path whose last parts do not exist yet resolves too, so no error arises from that.
    const fs::path canonicalA = fs::weakly_canonical(toPath(a), errorA);
    const fs::path canonicalB = fs::weakly_canonical(toPath(b), errorB);
    return !errorA && !errorB && canonicalA == canonicalB;
}

} // namespace quorvel
