/*
 * Interprets the head of a spreadsheet by the rules runBatch uses. A temporary BatchTask opens the
 * model to supply the layout, SaverSheet reads rows against it, and no saver is computed.
 */
#include "batch/batch_preview.h"

#include "batch/batch_model.h"
#include "batch/batch_task.h"
#include "common/errors.h"
#include "common/file_io.h"

namespace quorvel {

BatchPreview previewBatch(const std::string& model, const std::string& sheet,
                          const std::string& dataFolder, int rows, const std::string& choice) {
    if (!directoryExists(dataFolder))
        throw FileError("A pasta de dados não existe: " + dataFolder);
    const BatchModel opened = readBatchModel(model, choice);
    // Opening writes nothing, so the task needs neither a report folder nor an output folder.
    BatchTask task(opened, dataFolder, "", "");
    BatchPreview preview;
    preview.layout = task.layout();
    SaverSheet saverSheet(sheet, preview.layout);
    preview.rowCount = saverSheet.rowCount();
    // The cast keeps the comparison signed, so a zero or negative `rows` reads nothing; a shorter
    // sheet ends the loop early.
    while (static_cast<int>(preview.rows.size()) < rows)
        if (std::optional<SheetRow> row = saverSheet.next())
            preview.rows.push_back(std::move(*row));
        else
            break;
    return preview;
}

} // namespace quorvel
