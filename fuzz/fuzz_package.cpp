// Parses arbitrary bytes as an index package; every file it yields has its name checked as the
// installer checks it, and the whole-package check that decides an install gives its answer
// for any bytes.
#include "updater/file_name.h"
#include "updater/package.h"
#include "updater/package_install.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const quorvel::Package package = quorvel::parsePackage(bytes);
    for (const auto& file : package.files)
        (void)quorvel::isPlainFileName(file.name);
    (void)quorvel::checkCompletePackage(bytes);
    (void)quorvel::announcesFileCount(bytes);
    return 0;
}
