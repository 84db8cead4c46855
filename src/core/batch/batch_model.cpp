#include "batch/batch_model.h"

#include "common/errors.h"
#include "shell/window_registry.h"

namespace quorvel {

namespace {

// The entry's savers, or the FileError that refuses the model.
const SaverEntry& saversOf(const WindowEntry& entry, const std::string& path) {
    if (entry.savers)
        return *entry.savers;
    throw FileError("O modelo " + path + " não serve ao cálculo em lote: " +
                    (entry.noSaversReason.empty()
                         ? std::string("a calculadora que o gravou não recebe poupadores de uma "
                                       "planilha (um saldo por plano e o dia de aniversário)")
                         : std::string(entry.noSaversReason)) +
                    ".");
}

} // namespace

BatchModel readBatchModel(const std::string& path, const std::string& choice, bool debtStatement) {
    RerunRequest request;
    request.calculation = path;
    request.choice = choice;
    request.debtStatement = debtStatement;
    BatchModel model{prepareOpening(request)};
    // A kind opened by a choice may open into another calculator: the opened window decides
    // then (saverEntryOf).
    if (!model.opening.opener)
        saversOf(*model.opening.entry, path);
    return model;
}

Window& openModel(Workspace& ws, const BatchModel& model) {
    return openPrepared(ws, model.opening);
}

const SaverEntry& saverEntryOf(const Window& window, const BatchModel& model) {
    const WindowEntry* entry = findWindowEntry(window.name());
    if (!entry)
        throw FileError("O modelo " + model.opening.path + " não abriu uma calculadora.");
    return saversOf(*entry, model.opening.path);
}

} // namespace quorvel
