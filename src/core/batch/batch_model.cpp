#include "batch/batch_model.h"

#include "common/errors.h"
#include "purge/daily_wizard.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

namespace quorvel {

BatchModel readBatchModel(const std::string& path) {
    BatchModel model{path, readSnapshotText(path)};
    const IniFile& file = model.text.file;
    if (file.readString("opcaoini", "Opcao") != savedNameOf<DailyWizard>())
        throw FileError("O modelo " + path +
                        " não é um cálculo da Poupança Diária salvo com \"Salvar\" (.exp30): o "
                        "cálculo em lote parte de um deles.");
    if (!file.hasKey("Inicio", "Versao"))
        throw FileError("O modelo " + path +
                        " não é um cálculo salvo completo: falta a linha "
                        "Versao da seção [Inicio].");
    return model;
}

DailyWizard& openModel(Workspace& ws, const BatchModel& model) {
    abrir30(ws, model.path, model.text);
    return ws.window<DailyWizard>();
}

SheetLayout sheetLayoutOf(const DailyWizard& wizard) {
    SheetLayout layout;
    for (int i = 0; i < wizard.CPlanos.count(); ++i)
        if (wizard.CPlanos.isChecked(i))
            layout.plans.push_back(wizard.CPlanos.items[static_cast<std::size_t>(i)]);
    layout.dayRequired = true;
    return layout;
}

} // namespace quorvel
