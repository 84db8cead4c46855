/*
 * Declares the command that lists or imports index tables, and its help text.
 */
#pragma once
// quorvel-cli tabela: the catalogue of index tables, and tables built from official series.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// Written by hand, apart from the parser and the list of shipped series, so a change in either has
// to be repeated here.
inline constexpr std::string_view kTabelaHelp =
    "  quorvel-cli tabela listar [--data PASTA]\n"
    "      lista as tabelas que as calculadoras leem: layout, se existem, primeiro e último\n"
    "      mês, lacunas e meses repetidos, origem (publicada, pacote, importada, fictícia) e\n"
    "      quem as lê; marca as desatualizadas (último mês há mais de três meses).\n"
    "  quorvel-cli tabela importar ARQUIVO|--serie NOME --tabela NOME.tab --layout A|B\n"
    "                              [--tipo variacao|fator|acumulado] [--data PASTA]\n"
    "      constrói a tabela a partir de uma série mensal (CSV ou JSON do Banco Central, ou\n"
    "      duas colunas mês e número de um tribunal); --serie usa uma série enviada com o\n"
    "      programa (ipca, inpc, igpm, ipc-fipe, igp-di, poupanca-1991). A tabela anterior\n"
    "      fica como NOME.tab.anterior. Nada é gravado quando a série é recusada.\n";

// The first argument must be the subcommand or a request for help; an empty list throws
// UsageError. A refused series returns kFailure after a message on standard error.
int runTabelaCommand(const std::vector<std::string>& arguments);

} // namespace quorvel::cli
