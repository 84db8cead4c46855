#include "batch/saver_outcome.h"

#include "batch/brazilian_amount.h"
#include "batch/text_folding.h"
#include "common/conventions.h"
#include "purge/daily_wizard.h"
#include "purge/purge_interest.h"
#include "purge/purge_report.h"
#include "purge/purge_report_text.h"

#include <algorithm>
#include <cstdio>

namespace quorvel {

namespace {

constexpr std::size_t kNameLength = 60;

} // namespace

SaverFigures figuresOf(const DailyWizard& wizard, const SheetLayout& layout) {
    SaverFigures figures;
    figures.differences.assign(layout.plans.size(), "");
    for (int r = 1; r < wizard.SBase.rowCount(); ++r) {
        const auto plan =
            std::find(layout.plans.begin(), layout.plans.end(), wizard.SBase.cell(0, r));
        if (plan != layout.plans.end())
            figures.differences[static_cast<std::size_t>(plan - layout.plans.begin())] =
                wizard.SBase.cell(4, r);
    }
    const GrandTotal total = dailyReportTotal(wizard);
    figures.correction = purge_report::money(RemovePontoPlain(total.V));
    const std::string withInterest = purge_report::money(total.T);
    figures.interest = moneyText(moneyCents(withInterest).value_or(0) -
                                 moneyCents(figures.correction).value_or(0));
    const std::optional<Fees> fee = fees(wizard, total.T);
    figures.fees = purge_report::money(fee ? fee->fee : 0);
    figures.total = fee ? purge_report::money(fee->finalAmount) : withInterest;
    return figures;
}

std::string saverFileStem(long long line, const std::string& name) {
    char number[24];
    std::snprintf(number, sizeof number, "%05lld", line);
    const std::string part = fileNamePart(name, kNameLength);
    return part.empty() ? std::string(number) : std::string(number) + "_" + part;
}

} // namespace quorvel
