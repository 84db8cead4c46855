#pragma once
// quorvel-cli package: builds an index package from a folder of tables, or installs one (for
// instance received on a USB stick) without the updater's download.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

inline constexpr std::string_view kPackageHelp =
    "  quorvel-cli package build PASTA -o ARQUIVO\n"
    "      monta um pacote de índices (package.pk) com todos os arquivos da PASTA.\n"
    "  quorvel-cli package install ARQUIVO [--data PASTA]\n"
    "      instala as tabelas do pacote na PASTA (padrão: a pasta de dados do usuário);\n"
    "      um pacote cortado ou que não é um pacote não altera nenhuma tabela.\n";

int runPackageCommand(const std::vector<std::string>& arguments);

} // namespace quorvel::cli
