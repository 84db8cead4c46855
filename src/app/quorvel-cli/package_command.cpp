/*
 * Builds a package of tables from a folder or installs one into the data folder. runPackageCommand
 * picks the subcommand by the first argument and hands the rest to build or install, which share
 * one small parser and then check for themselves which parts they require. Wrong arguments are
 * thrown as UsageError, while a data folder that does not exist is reported here and returned as
 * kFailure.
 */
#include "package_command.h"

#include "command.h"
#include "common/app_folders.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "updater/package.h"
#include "updater/package_folder.h"
#include "updater/package_install.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace quorvel::cli {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeading = "Pacote de tabelas Quorvel";

// One positional argument and at most one option value, the option spelled as any of the
// names given ("-o", "--output").
struct Arguments {
    std::optional<std::string> positional;
    std::optional<std::string> option;
};

// Checks only the form of the arguments: a missing positional or option comes back as an empty
// optional, since build requires both and install can do without the option.
Arguments parseArguments(const std::vector<std::string>& arguments,
                         std::initializer_list<std::string_view> optionNames) {
    Arguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool isOption = false;
        for (const std::string_view name : optionNames)
            isOption = isOption || argument == name;
        if (isOption) {
            if (i + 1 == arguments.size())
                throw UsageError("falta o valor de " + argument + ".");
            // All the spellings fill one slot, so "-o a --output b" is refused as a repetition.
            if (parsed.option)
                throw UsageError(argument + " foi informado mais de uma vez.");
            // The value is taken as it stands, even when it starts with a dash, and the loop's ++i
            // then moves past it.
            parsed.option = arguments[++i];
        } else if (argument.starts_with("-")) {
            throw UsageError("opção desconhecida: " + argument);
        } else if (parsed.positional) {
            throw UsageError("argumento a mais: " + argument);
        } else {
            parsed.positional = argument;
        }
    }
    return parsed;
}

int build(const std::vector<std::string>& arguments) {
    const Arguments parsed = parseArguments(arguments, {"-o", "--output"});
    if (!parsed.positional)
        throw UsageError("falta a pasta das tabelas.");
    if (!parsed.option)
        throw UsageError("falta o arquivo do pacote (-o ARQUIVO).");
    const std::string& folder = *parsed.positional;
    const std::string& output = *parsed.option;

    std::vector<PackageFile> files;
    std::vector<std::string> skipped;
    // The folder is read in full before the output is written. A package left there by an earlier
    // build can therefore be among the files found, which is why the loop below compares paths.
    std::vector<PackageFile> found = readPackageFolder(folder, &skipped);
    for (const std::string& name : skipped)
        std::cerr << "quorvel-cli: aviso: arquivo temporário de uma gravação interrompida deixado "
                     "fora do pacote: "
                  << name << "\n";
    // With the folder "tabelas" and the output "tabelas/package.pk", the entry package.pk is
    // dropped and the others are moved on. Files are moved, so found must not be used afterwards.
    for (PackageFile& file : found) {
        // A package written into the folder it is built from must not carry its old self.
        if (!samePath(joinPath(folder, file.name), output))
            files.push_back(std::move(file));
    }
    // The package is complete in memory before writeFileAtomic is called, so a failure while
    // building it leaves an existing output file as it was.
    writeFileAtomic(output, buildPackage(kHeading, files));
    std::cout << "Pacote gravado em " << output << " com " << files.size() << " arquivo(s).\n";
    return kSuccess;
}

int install(const std::vector<std::string>& arguments) {
    const Arguments parsed = parseArguments(arguments, {"--data"});
    if (!parsed.positional)
        throw UsageError("falta o arquivo do pacote.");
    // --data replaces the user's data folder, which is looked up only when the option is absent.
    const std::string folder = parsed.option ? *parsed.option : dataDirectory();
    // Like the updater, the installer does not create the data directory: the main program
    // does, and a mistyped folder should not receive the tables.
    if (!directoryExists(folder)) {
        std::cerr << "quorvel-cli: a pasta de dados não existe: " << folder << "\n";
        return kFailure;
    }
    const InstallReport report = installPackageFile(*parsed.positional, folder);
    std::cout << "Tabelas instaladas em " << folder << ": " << report.written.size()
              << " arquivo(s).\n";
    return kSuccess;
}

} // namespace

int runPackageCommand(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        throw UsageError("falta o subcomando de package (build ou install).");
    // Copied without the subcommand, so that the positional argument of build or install is the
    // first one its parser meets.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "build")
        return build(rest);
    if (arguments[0] == "install")
        return install(rest);
    throw UsageError("subcomando de package desconhecido: " + arguments[0]);
}

} // namespace quorvel::cli
