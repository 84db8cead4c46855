/*
 * Declares the command that runs the month-yield tool from text options, and the help it prints.
 */
#pragma once
// quorvel-cli rendimento: the month-yield tool ("Rendimento no mês") without a screen.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

inline constexpr std::string_view kRendimentoHelp =
    "  quorvel-cli rendimento --saldo TEXTO --seguinte TEXTO [--excluir-meio] [--divisor TEXTO]\n"
    "      o percentual que o banco creditou: o saldo no mês do expurgo (--saldo) e no mês\n"
    "      seguinte (--seguinte), como em \"Rendimento no mês\"; --excluir-meio marca\n"
    "      \"Excluir 0,5%\" e --divisor marca \"Mudança de moeda\" com esse divisor. Escreve só o\n"
    "      resultado; saldos sem algarismos não escrevem nada e saem com 1.\n";

// Takes the arguments after the command's name. Returns kFailure when the tool leaves its result
// empty, and throws UsageError for an unknown, repeated or incomplete option, so the caller must
// catch it.
int runRendimentoCommand(const std::vector<std::string>& arguments);

} // namespace quorvel::cli
