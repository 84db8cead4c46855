/*
 * Finds the update server's address and builds the URLs used with it. The address comes from the
 * settings file in the data folder, or from the built-in default when the file is absent or its
 * value is empty. Both URL functions strip trailing slashes and add a missing scheme before
 * appending their path.
 */
#include "updater/update_server.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/ini.h"

#include <algorithm>
#include <cctype>

namespace quorvel {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A scheme is a letter followed by letters, digits, "+", "-" or ".".
bool isScheme(std::string_view text) {
    if (text.empty() || !isLetter(text[0]))
        return false;
    for (const char c : text)
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    return true;
}

// The address without the slashes that end it, so that paths can be appended.
std::string_view withoutTrailingSlashes(std::string_view url) {
    while (!url.empty() && url.back() == '/')
        url.remove_suffix(1);
    return url;
}

} // namespace

bool isServerSettingsFile(std::string_view name) {
    // Only the letters of name are lowered, so kServerSettingsFile itself must be in lower case.
    // Passing both end iterators makes names of different lengths unequal.
    return std::equal(
        name.begin(), name.end(), kServerSettingsFile.begin(), kServerSettingsFile.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string defaultUpdateServer() {
    return QUORVEL_UPDATE_SERVER;
}

std::string updateServerFromSettings(std::string_view iniText) {
    const std::string server = IniFile::parse(iniText).readString("servidor", "endereco");
    return server.empty() ? defaultUpdateServer() : server;
}

std::string updateServerAddress(const std::string& dataDir) {
    const std::string path = joinPath(dataDir, std::string(kServerSettingsFile));
    if (!fileExists(path))
        return defaultUpdateServer();
    // The file is stored in Windows-1252 and is converted before parsing, so the address is UTF-8
    // from here on.
    return updateServerFromSettings(cp1252ToUtf8(readFileBytes(path)));
}

std::string withScheme(std::string_view url) {
    const std::size_t separator = url.find("://");
    const bool hasScheme =
        separator != std::string_view::npos && isScheme(url.substr(0, separator));
    return hasScheme ? std::string(url) : "http://" + std::string(url);
}

std::string reachabilityUrl(std::string_view server) {
    return withScheme(withoutTrailingSlashes(server)) + "/";
}

std::string packageUrl(std::string_view server) {
    return withScheme(withoutTrailingSlashes(server)) + std::string(kPackagePath);
}

} // namespace quorvel
