#include "batch/saver_entry.h"

#include "purge/daily_wizard.h"

#include <algorithm>

namespace quorvel {

std::vector<std::string> saverHeaderLines(const Saver& saver) {
    std::vector<std::string> lines{"Poupador: " + saver.name};
    if (!saver.cpf.empty())
        lines.push_back("CPF: " + saver.cpf);
    std::string account;
    const auto part = [&](const char* label, const std::string& value) {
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

bool enterSaver(DailyWizard& wizard, const Saver& saver, const SheetLayout& layout) {
    const auto planIndex = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(layout.plans.begin(), layout.plans.end(), name) -
                                        layout.plans.begin());
    };
    CheckList& plans = wizard.CPlanos;
    for (int i = 0; i < plans.count(); ++i) {
        const std::size_t p = planIndex(plans.items[static_cast<std::size_t>(i)]);
        plans.checked[static_cast<std::size_t>(i)] =
            p < layout.plans.size() && !saver.balances[p].empty();
    }
    wizard.CPlanosClick();
    wizard.SpeedButton2Click();
    if (wizard.pagina != PurgeWizard::TBBresser)
        return false;
    Grid& balances = wizard.SSaldo;
    for (int r = 1; r < balances.rowCount(); ++r) {
        const std::size_t p = planIndex(balances.cell(0, r));
        if (p >= layout.plans.size())
            continue;
        balances.setCell(3, r, saver.day);
        balances.setCell(4, r, saver.balances[p]);
    }
    for (std::string& line : saverHeaderLines(saver))
        wizard.Memo1.lines.push_back(std::move(line));
    return true;
}

} // namespace quorvel
