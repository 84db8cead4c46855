/*
 * Opens the two FGTS calculators from the workspace and fills the progressive-interest one from
 * its table at program start. Both launchers turn on preview and design mode before showing a
 * window; the purge one also needs its table on disk and stops with a message without it.
 */
#include "fgts/fgts_launchers.h"

#include "common/file_io.h"
#include "common/grid_file.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "shell/workspace.h"

namespace quorvel {

void launchFgtsPurgeWizard(Workspace& ws) {
    ws.ui.enablePreview();
    ws.ui.setDesignMode(true);
    constexpr const char* kFgtsTable = "fgts.tab";
    if (!fileExists(ws.dataPath(kFgtsTable))) {
        ws.ui.message("A tabela não foi encontrada, atualize os índices");
        return;
    }
    // The FGTS table is loaded over what the grid holds, without a reset.
    ws.indexLoader.loadOver(kFgtsTable);
    ws.window<FgtsPurgeWizard>().pageIndex = 0;
    ws.ui.showWindow(ws.window<FgtsPurgeWizard>().name());
}

void launchFgtsProgressiveInterest(Workspace& ws) {
    ws.ui.enablePreview();
    ws.ui.setDesignMode(true);
    ws.ui.showWindow(ws.window<FgtsProgressiveInterest>().name());
}

void loadFgtsProgressiveInterestAtStart(Workspace& ws, Window& calculator) {
    // The cast is unchecked, so the caller must pass the progressive-interest window itself.
    auto& fgts = static_cast<FgtsProgressiveInterest&>(calculator);
    ws.loadFileAtStart("fgtsjuros.tab", kMaxTableFileBytes, [&fgts](const std::string& path) {
        const std::string bytes = readFileBytes(path);
        // The line limit is enforced before either grid is touched.
        requireTableLinesAtMost(bytes, path);
        loadGridFromBytes(bytes, fgts.sfgts);
        loadGridFromBytes(bytes, fgts.svalores);
        fgts.svalores.setColCount(2);
        ComboText& months = fgts.ComboBox1;
        months.items.clear();
        // Months start at row 2, below two heading rows. The last one is preselected, so the
        // report covers the whole table by default.
        for (int r = 2; r < fgts.svalores.rowCount(); ++r)
            months.items.push_back(fgts.svalores.cell(0, r));
        months.text =
            fgts.svalores.rowCount() < 3 ? "" : fgts.svalores.cell(0, fgts.svalores.rowCount() - 1);
    });
}

} // namespace quorvel
