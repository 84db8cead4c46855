/*
 * Gives the program's command dispatch what it needs for reports: the function that runs the
 * command and the help text that describes it. The option for the debt statement is a named
 * constant, which the parser compares with each argument. The help is plain text and is not built
 * from that constant, so the two have to be changed together.
 */
#pragma once
// quorvel-cli report: re-runs a saved calculation (".exp30", an earlier-version ".e12", or a
// configured wizard's ".e20", ".ex20", ".ex21") on the index tables of a data directory and
// writes its report, as opening it and pressing "Finalizar" would.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// Ends the report with the debt statement whatever the calculation file says.
inline constexpr std::string_view kDebtStatementOption = "--demonstrativo";

// Printed by runReportCommand after a line with "Uso:". The pieces are joined into one literal, so
// each line needs its own \n, and the six-space indent sets the explanations apart from the
// command forms. Option names are written out here by hand: a new or renamed option in the parser
// does not show up until this text is edited too. The view points at a literal, which lasts as
// long as the program.
inline constexpr std::string_view kReportHelp =
    "  quorvel-cli report CALCULO.exp30 [--data PASTA] [-o RELATORIO.html]\n"
    "  quorvel-cli report CALCULO.ejf [--data PASTA] [-o RELATORIO.html]\n"
    "  quorvel-cli report CALCULO.e12 [--calculo diaria|estados|sp|mg|pr|pr-nexp]\n"
    "                     [--data PASTA] [-o RELATORIO.html]\n"
    "      abre o cálculo salvo com as tabelas da PASTA (padrão: a pasta de dados do usuário),\n"
    "      avança o assistente até a última página e pressiona \"Finalizar\". O relatório é\n"
    "      gravado na pasta de dados, como faz o programa, e também em RELATORIO.html quando\n"
    "      informado; o caminho do relatório sai na saída padrão e cada mensagem do assistente\n"
    "      na saída de erro, uma por linha. O arquivo do cálculo nunca é alterado, nem as\n"
    "      cópias de segurança dos assistentes na pasta de dados. Todas as calculadoras são\n"
    "      refeitas; a chave Opcao do arquivo diz qual delas o gravou.\n"
    "      Um .ejf abre na Justiça Federal, como \"Versões anteriores\". Um .e12 não diz qual\n"
    "      assistente o gravou: --calculo escolhe. diaria (padrão) e estados abrem como o\n"
    "      \"Abrir\" da Poupança Diária (arquivos \"estados\" vão para Débitos Judiciais); sp,\n"
    "      mg, pr e pr-nexp abrem Débitos Judiciais mês a mês de São Paulo, MG - MT - MS - ES\n"
    "      e PR (com e sem expurgo) e calculam com a tabela do tribunal (tjsp.tab; tjmg.tab\n"
    "      ou tjmg1.tab, conforme o ENCOGE gravado; tjpr.tab; tjpre.tab). Uma mensagem do\n"
    "      assistente num .e12 ou .ejf encerra com falha.\n"
    "      O cálculo é refeito com as tabelas de índices ATUAIS da PASTA; a tabela de planos e a\n"
    "      de expurgos são as gravadas no cálculo ou, quando ele não as traz, planos.ini e\n"
    "      indice.ini da PASTA, e os planos marcados precisam constar de planos.ini. Por isso o\n"
    "      resultado pode diferir de uma impressão antiga: a saída de erro diz numa linha quais\n"
    "      tabelas foram usadas e o último mês de cada uma, e avisa (\"aviso: ...\") dos valores\n"
    "      que o assistente usa como estão mas que parecem enganos (datas de juros invertidas,\n"
    "      honorários que não são número). Um cálculo gravado incompleto ou danificado é\n"
    "      recusado.\n"
    "  quorvel-cli report CALCULO.e20|.ex20|.ex21 [--data PASTA] [-o RELATORIO.html]\n"
    "      o mesmo para um cálculo da Poupança Configurada (.e20) ou das variantes com os\n"
    "      planos Collor I e II (.ex20, .ex21), aberto como em \"Versões anteriores\".\n"
    "  quorvel-cli report CALCULO --demonstrativo [...]\n"
    "      qualquer das formas acima, com o relatório terminando no \"Demonstrativo do débito\n"
    "      (art. 524 do CPC)\" (partes, tabela de correção, expurgos, juros, amortizações,\n"
    "      honorários, custas e a conciliação com o total), mesmo que o cálculo salvo não o\n"
    "      peça. Sem a opção, o demonstrativo sai quando o cálculo salvo traz \"Incluir\n"
    "      demonstrativo\" marcado; arquivos que não trazem essa escolha saem sem ele.\n"
    "  quorvel-cli report CALCULO ... --planilha PLANILHA.xlsx\n"
    "      também grava as tabelas do relatório numa planilha: uma folha por tabela (a do\n"
    "      expurgo, a mês a mês, a de juros...), uma com as linhas de totais e uma com o\n"
    "      demonstrativo do débito quando o relatório o traz; valores, percentuais e datas\n"
    "      como números, com os formatos brasileiros e as mesmas cifras do relatório.\n"
    "  quorvel-cli report --demonstracao CALCULO -o RELATORIO.html\n"
    "      o mesmo com as tabelas FICTÍCIAS dos exemplos, copiadas para uma pasta temporária\n"
    "      nova, apagada ao final; o relatório fica em RELATORIO.html (a pasta de dados do\n"
    "      usuário não é lida nem alterada). O relatório começa com a linha\n"
    "      \"Cálculo de demonstração com tabelas fictícias - não utilizar em processos\".\n";

// Takes the arguments after the command's name, since the first one without a dash is read as the
// calculation file. On success it prints one path on standard output, that of the -o copy in a
// demonstration and that of the report in the data folder otherwise, and returns kSuccess. A
// missing calculation file or a failed re-run is told on standard error and returns kFailure.
// Wrong usage is thrown as UsageError and some file failures as FileError, so the caller must
// catch both.
int runReportCommand(const std::vector<std::string>& arguments);

} // namespace quorvel::cli
