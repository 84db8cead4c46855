#pragma once
// Where the index updater fetches the package from. The server is a setting: the build's
// default (QUORVEL_UPDATE_SERVER), replaced by the "endereco" key of the [servidor] section of
// servidor.ini in the data directory when that file gives one:
//
//   [servidor]
//   endereco=https://indices.example.com.br
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::string_view kServerSettingsFile = "servidor.ini";
inline constexpr std::string_view kPackagePath = "/indicesviduvida/indicesviduvida/package.pk";

// Whether name is servidor.ini, in any letter case: a setting of this computer, never carried
// by a package.
bool isServerSettingsFile(std::string_view name);

std::string defaultUpdateServer();

// The server named by a servidor.ini text (UTF-8), or the default when it names none.
std::string updateServerFromSettings(std::string_view iniText);

// The server named by servidor.ini in dataDir (Windows-1252), or the default when the file is
// missing or names none. Throws FileError when the file exists but cannot be read.
std::string updateServerAddress(const std::string& dataDir);

// url with "http://" in front when it names no scheme at all; "https://..." stays as it is.
std::string withScheme(std::string_view url);

// The server's root ("/"), used to test that it can be reached.
std::string reachabilityUrl(std::string_view server);
// The package's address on the server.
std::string packageUrl(std::string_view server);

} // namespace quorvel
