/*
 * Finds the desktop program beside this one, starts it with the list of reports and waits for it
 * to end, returning its exit status. Windows takes a single command line, so the arguments are
 * quoted and joined there; elsewhere they go as an array.
 */
#include "print_engine.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "program_folder.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
// POSIX leaves the declaration of this variable to the program that uses it; it passes the current
// environment on to the child.
extern char** environ;
#endif

namespace quorvel::cli {

namespace {

constexpr const char* kListOption = "--exportar-pdf-lista";

#ifdef _WIN32
std::wstring wide(const std::string& utf8) {
    return toPath(utf8).wstring();
}

// One argument as the C runtime of the started program splits its command line back: quoted,
// with the backslashes before a quote doubled and the quote escaped.
std::wstring quoted(const std::wstring& argument) {
    // Backslashes are only counted until the next character shows whether they must be doubled.
    // Before a quote, one backslash becomes three: two that read back as one, and one that escapes
    // the quote. Before other characters they stay as they are.
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    // Doubled because the closing quote follows: a path ending in one backslash gets two, or that
    // quote would be read as part of the argument.
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}
#endif

} // namespace

std::string printEngineProgram() {
    const std::string folder = programFolder();
    if (folder.empty())
        return "";
#ifdef _WIN32
    const std::string program = joinPath(folder, "quorvel.exe");
#else
    const std::string program = joinPath(folder, "quorvel");
#endif
    return fileExists(program) ? program : "";
}

int printReportList(const std::string& listFile) {
    const std::string program = printEngineProgram();
    if (program.empty())
        throw FileError("o programa quorvel, que grava os PDF, não está instalado ao lado do "
                        "quorvel-cli.");
#ifdef _WIN32
    const std::wstring command =
        quoted(wide(program)) + L" " + quoted(wide(kListOption)) + L" " + quoted(wide(listFile));
    // CreateProcessW may change the command line it is given, so it gets a writable copy with its
    // own terminating zero.
    std::vector<wchar_t> line(command.begin(), command.end());
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(wide(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process))
        throw FileError("não foi possível iniciar " + program);
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so a status that cannot be read does not pass for success.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
#else
    // argv points into these strings, so they must stay alive and unchanged until posix_spawn has
    // returned.
    std::vector<std::string> arguments{program, kListOption, listFile};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw FileError("não foi possível iniciar " + program);
    int status = 0;
    // A signal can interrupt the wait while the child is still running; EINTR only means waiting
    // again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw FileError("o programa " + program + " não pôde ser acompanhado.");
    // A child ended by a signal has no exit status and counts as 1, which the caller takes as PDFs
    // not written.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
#endif
}

} // namespace quorvel::cli
