// Start-up of the main window: folders, settings files, plan tables and the first-run offer to
// download the index tables.
#include "common/app_folders.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/paths.h"
#include "shell/demonstration.h"
#include "shell/settings_files.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {
constexpr std::chrono::minutes kStaleTemporaryAge{10};
constexpr const char* kAskDownload =
    "O programa está ainda sem tabelas, é necessário baixá-las da Internet, continuar?";

// The folder of a file, with a trailing separator.
std::string folderWithSeparator(const std::string& filePath) {
    return joinPath(pathText(toPath(filePath).parent_path()), "");
}
} // namespace

std::string updaterProgramName() {
#ifdef _WIN32
    return "tabsync.exe";
#else
    return "tabsync";
#endif
}

void Workspace::FormCreate(const std::string& programFile) {
    FormCreate(programFile, applicationDataFolder());
}

void Workspace::FormCreate(const std::string& programFile,
                           const std::string& applicationDataFolder) {
    meudirx2 = folderWithSeparator(programFile);
    meudir = joinPath(joinPath(applicationDataFolder, "Quorvel"), "viduvida");
    // Creating the documents folder creates the data directory with it. A folder that cannot be
    // created is not an error here: every later write reports its own failure.
    meusdocs = joinPath(meudir, "meusdocs");
    if (!directoryExists(meusdocs))
        forceDirectories(meusdocs);

    ui.navigate("about:blank");
    ui.setDesignMode(true);
    caption = std::string(kDesignCaption) + " " + GetVersion();
    if (demonstration)
        caption += kDemonstrationCaptionSuffix;
}

void Workspace::loadFileAtStart(const std::string& fileName, long long maxBytes,
                                const std::function<void(const std::string& path)>& load) {
    const std::string path = dataPath(fileName);
    if (!fileExists(path))
        return;
    try {
        requireFileSizeAtMost(path, maxBytes);
        load(path);
    } catch (const FileError& error) {
        ui.message(error.what());
    }
}

bool Workspace::FormShow(const std::vector<std::string>& installedFonts) {
    opx.clear();
    // Temporaries of writes a crash cut short; younger ones may belong to a running updater.
    removeStaleTemporaryFiles(meudir, kStaleTemporaryAge);
    Cnomefont.items = installedFonts;
    for (CheckList* list : planLists())
        list->clear();

    loadFileAtStart("planos.ini", kMaxSettingsFileBytes,
                    [this](const std::string& path) { LoadFromFile(path, plans); });
    refillPlanLists();
    for (const WindowEntry& entry : windowRegistry())
        if (entry.loadAtStart && (rerunWindow.empty() || entry.name == rerunWindow))
            entry.loadAtStart(*this, *findWindow(std::string(entry.name)));

    loadFileAtStart("font.ini", kMaxSettingsFileBytes, [this](const std::string& path) {
        const FontIniSettings font = parseFontIni(readFileBytes(path));
        if (font.family)
            Cnomefont.text = *font.family;
        Cfont.text = font.size;
    });

    loadFileAtStart("indice.ini", kMaxSettingsFileBytes,
                    [this](const std::string& path) { LoadFromFile(path, overrides); });
    if (!headlessRerun)
        loadFileAtStart("viduvida13.tab", kMaxTableFileBytes,
                        [this](const std::string&) { indexLoader.loadOver("viduvida13.tab"); });

    return tablePresenceCheck();
}

bool Workspace::tablePresenceCheck() {
    ui.setDesignMode(false);
    // The demonstration's tables are the examples: there is nothing to download into a folder
    // that lasts one run.
    const bool tablesInstalled = fileExists(dataPath("lista.tab"));
    if (tablesInstalled || demonstration)
        return true;

    // Old installations carry their own downloader, marked by win98.ini.
    if (fileExists(programPath("win98.ini")) && fileExists(programPath("download.exe")) &&
        ui.confirm(kAskDownload)) {
        startUpdater("download.exe");
        return false;
    }
    if (fileExists(programPath(updaterProgramName())) && ui.confirm(kAskDownload)) {
        startUpdater(updaterProgramName());
        return false;
    }
    return true;
}

void Workspace::startUpdater(const std::string& programFile) {
    ui.startProgram(programPath(programFile), "");
    Close();
}

} // namespace quorvel
