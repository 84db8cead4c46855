/*
 * Builds the header lines naming a saver, with the bank details gathered into one line.
 */
#include "batch/saver_entry.h"

namespace quorvel {

std::vector<std::string> saverHeaderLines(const Saver& saver) {
    std::vector<std::string> lines{"Poupador: " + saver.name};
    if (!saver.cpf.empty())
        lines.push_back("CPF: " + saver.cpf);
    std::string account;
    const auto part = [&](const char* label, const std::string& value) {
        // The dash goes in only after earlier text: agency 12 and account 345 without a bank give
        // "Agência: 12 - Conta: 345".
        if (!value.empty())
            account += (account.empty() ? "" : " - ") + std::string(label) + value;
    };
    part("Banco: ", saver.bank);
    part("Agência: ", saver.agency);
    part("Conta: ", saver.account);
    if (!account.empty())
        lines.push_back(account);
    return lines;
}

} // namespace quorvel
