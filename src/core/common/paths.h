#pragma once
// Conversions between the program's UTF-8 path text and std::filesystem paths, the same on
// every platform (on Windows a path holds UTF-16, elsewhere bytes).
#include <filesystem>
#include <string>

namespace quorvel {

std::filesystem::path toPath(const std::string& utf8);
std::string pathText(const std::filesystem::path& path);
// Whether two path texts name the same file (after resolving "." and ".." and links); false
// when either cannot be resolved.
bool samePath(const std::string& a, const std::string& b);

} // namespace quorvel
