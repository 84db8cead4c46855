#pragma once
// quorvel-cli lote: a batch of savers computed on one model calculation (core/batch).
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

inline constexpr std::string_view kLoteHelp =
    "  quorvel-cli lote MODELO.exp30 PLANILHA.csv -o PASTA [--data PASTA] [--tarefas N]\n"
    "      calcula um poupador por linha da PLANILHA com tudo o mais do MODELO (um cálculo da\n"
    "      Poupança Diária salvo com \"Salvar\"): data final, índice, juros, honorários,\n"
    "      cabeçalho e rodapé. A planilha (CSV separado por \";\" ou \",\", UTF-8 ou\n"
    "      Windows-1252, números como 12.345,67) tem uma linha de títulos com as colunas nome\n"
    "      (obrigatória), cpf, banco, agencia, conta, dia (o dia de aniversário, obrigatório)\n"
    "      e uma coluna por plano marcado no modelo, com o nome do plano (\"Plano Bresser\",\n"
    "      \"Plano Verão\") e o saldo; saldo vazio deixa o plano de fora para esse poupador.\n"
    "      Grava na PASTA, para cada poupador, NNNNN_Nome.html (o relatório) e\n"
    "      NNNNN_Nome.exp30 (o cálculo, que abre no programa), NNNNN sendo a linha da\n"
    "      planilha, e o resumo resumo.csv e resumo.html (uma linha por poupador, o total geral\n"
    "      e as linhas recusadas com o motivo). Uma linha recusada (dia, saldo ou CPF\n"
    "      inválido, valor em coluna desconhecida) não interrompe as outras. --tarefas N\n"
    "      calcula N poupadores ao mesmo tempo (padrão: um por núcleo); o resultado é o mesmo\n"
    "      byte a byte. O andamento sai na saída de erro. Código de saída: 0 todas as linhas\n"
    "      calculadas, 1 alguma recusada (as outras gravadas) ou falha, 2 uso incorreto.\n";

int runLoteCommand(const std::vector<std::string>& arguments);

} // namespace quorvel::cli
