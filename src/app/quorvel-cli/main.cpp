// quorvel-cli: the headless side of Quorvel. Adding a command is adding its files and one line
// to the table below.
#include "command.h"
#include "command_heap.h"
#include "lote_command.h"
#include "package_command.h"
#include "program_arguments.h"
#include "rendimento_command.h"
#include "report_command.h"
#include "tabela_command.h"

#include <exception>
#include <iostream>
#include <new>
#include <stdexcept>

namespace {

using namespace quorvel::cli;

// main runs the first entry whose name matches, so names must differ, and the help lists the
// commands in this order. An entry that omits the last field gets the default of Command, true.
const Command kCommands[] = {
    // A batch computes thousands of calculations: its memory must be given back as it goes.
    {"lote", kLoteHelp, runLoteCommand, false},
    {"package", kPackageHelp, runPackageCommand},
    {"report", kReportHelp, runReportCommand},
    {"rendimento", kRendimentoHelp, runRendimentoCommand},
    {"tabela", kTabelaHelp, runTabelaCommand},
};

void printHelp(std::ostream& out) {
    out << "Uso: quorvel-cli COMANDO [ARGUMENTOS]\n\nComandos:\n";
    for (const Command& command : kCommands)
        out << command.help;
    out << "  quorvel-cli --help\n      mostra esta ajuda.\n\n"
           "Código de saída: 0 sucesso, 1 falha, 2 uso incorreto.\n";
}

// Returns the exit code so that a caller can print the message and leave in one statement.
int usageError(const std::string& text) {
    std::cerr << "quorvel-cli: " << text << "\nUse quorvel-cli --help para ver os comandos.\n";
    return kUsageError;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments = programArguments(argc, argv);
    if (arguments.empty())
        return usageError("falta o comando.");
    // Index 0 is the command, as programArguments has already dropped the program name.
    if (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "ajuda") {
        printHelp(std::cout);
        return kSuccess;
    }
    for (const Command& command : kCommands) {
        if (arguments[0] != command.name)
            continue;
        // Must come before run, since the heap settings serve the allocations made after them.
        if (command.usesCommandHeap)
            prepareCommandHeap();
        // The handlers go from the particular to the general. The first three types derive from
        // std::exception, so with the last handler in front a usage error would exit with 1
        // instead of 2.
        try {
            // The braces build a new vector without the command name; a command given alone gets
            // an empty one.
            return command.run({arguments.begin() + 1, arguments.end()});
        } catch (const UsageError& e) {
            return usageError(e.what());
        } catch (const std::bad_alloc&) {
            std::cerr << "quorvel-cli: a memória acabou antes de o comando terminar; ele foi "
                         "interrompido sem concluir.\n";
            return kFailure;
        } catch (const std::length_error&) {
            std::cerr << "quorvel-cli: um arquivo lido é grande demais para a memória; o comando "
                         "foi interrompido sem concluir.\n";
            return kFailure;
        } catch (const std::exception& e) {
            // The core's failures (FileError, ConversionError) say in Portuguese what is wrong.
            std::cerr << "quorvel-cli: " << e.what() << "\n";
            return kFailure;
        }
    }
    // Reached only when no name matched, because a matching command returns from inside the loop.
    return usageError("comando desconhecido: " + arguments[0]);
}
