/*
 * Offers the batch command to the command table in main.cpp: its help text and the function that
 * runs it. The text serves twice, after a usage heading when the command itself gets --help and as
 * one part of the general help.
 */
#pragma once
// quorvel-cli lote: a batch of savers computed on one model calculation (core/batch).
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// Each line carries its own indentation and newline, the last one included, because the next
// command's help is printed right after it. Nothing ties the text to parseArguments, so an option
// added or renamed there needs the same change here.
inline constexpr std::string_view kLoteHelp =
    "  quorvel-cli lote MODELO PLANILHA.csv -o PASTA [--data PASTA] [--tarefas N]\n"
    "                   [--calculo ESCOLHA] [--pdf] [--planilha] [--demonstrativo]\n"
    "      calcula um poupador por linha da PLANILHA com tudo o mais do MODELO (um cálculo\n"
    "      salvo da Poupança Diária, dos Débitos Judiciais - São Paulo ou mês a mês - ou da\n"
    "      Justiça Federal): data final, índice ou tabela, juros, honorários, cabeçalho e\n"
    "      rodapé. Um MODELO .e12 abre com o assistente que --calculo escolhe, como em\n"
    "      quorvel-cli report. A planilha (CSV separado por \";\" ou \",\", UTF-8 ou\n"
    "      Windows-1252, números como 12.345,67) tem uma linha de títulos com as colunas nome\n"
    "      (obrigatória), cpf, banco, agencia, conta, dia (o dia de aniversário, obrigatório)\n"
    "      e uma coluna por plano marcado no modelo, com o nome do plano (\"Plano Bresser\",\n"
    "      \"Plano Verão\") e o saldo; saldo vazio deixa o plano de fora para esse poupador.\n"
    "      Grava na PASTA, para cada poupador, NNNNN_Nome.html (o relatório) e\n"
    "      NNNNN_Nome.exp30 (o cálculo, que abre no programa), NNNNN sendo a linha da\n"
    "      planilha, e o resumo resumo.csv, resumo.xlsx e resumo.html (uma linha por\n"
    "      poupador, o total geral e as linhas recusadas com o motivo). --planilha grava\n"
    "      também o relatório de cada poupador como planilha (NNNNN_Nome.xlsx), --pdf\n"
    "      NNNNN_Nome.pdf e\n"
    "      resumo.pdf pelo programa quorvel instalado ao lado; --demonstrativo termina cada\n"
    "      relatório com o demonstrativo do débito, mesmo que o modelo não o peça. Uma linha\n"
    "      recusada (dia, saldo ou CPF inválido, valor em coluna desconhecida) não interrompe\n"
    "      as outras.\n"
    "      --tarefas N calcula N poupadores ao mesmo tempo (padrão: um por núcleo); o\n"
    "      resultado é o mesmo byte a byte. O andamento sai na saída de erro. Código de saída:\n"
    "      0 todas as linhas calculadas, 1 alguma recusada (as outras gravadas) ou falha,\n"
    "      2 uso incorreto.\n";

// Takes the arguments after the command name. Wrong arguments throw UsageError, and a missing
// print engine or spreadsheet support that was asked for throws FileError; main turns both into
// exit codes. Refused rows don't throw: with 3 refused out of 100 it returns kFailure.
int runLoteCommand(const std::vector<std::string>& arguments);

} // namespace quorvel::cli
