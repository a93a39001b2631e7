#include "app/FrameworkHost.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/app/Runtime.h"
#include "platform/archive/ZipArchive.h"
#include "platform/core/FileRead.h"
#include "platform/time/TimeSource.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/FilePathUtils.h"

namespace app {

namespace fs = std::filesystem;
using namespace sdk::managers;

namespace {
constexpr const char* TAG = "app::FrameworkHost";

void log(const std::string& line) { LogMgr::GetInstance().Log(line, TAG); }
void logError(const std::string& line) { LogMgr::GetInstance().LogError(line, TAG); }

std::shared_ptr<sdk::data::Xml> readConfig(const fs::path& file, std::string& error) {
    std::string why;
    std::optional<std::string> text = platform::readFileText(file.string(), &why);
    if (!text) {
        error = "cannot read " + file.string() + ": " + why;
        return nullptr;
    }
    auto xml = sdk::data::Xml::parse(*text, &error);
    if (!xml) error = file.string() + ": " + error;
    return xml;
}

// The archive the configuration names in `xmlZipPath`, relative to the content folder.
std::shared_ptr<platform::ZipArchive> openArchive(const std::shared_ptr<sdk::data::Xml>& config,
                                                  const fs::path& dataDir, std::string& note) {
    if (!config) return nullptr;
    pugi::xml_node var = config->node().select_node("//variables/xmlZipPath").node();
    std::string path = var.attribute("value").as_string(var.child_value());
    if (path.empty()) return nullptr;
    std::string why;
    if (!sdk::utils::FilePathUtils::isSafeResourcePath(path, &why, false)) {
        note = "Resource archive path \"" + path + "\" refused: " + why;
        return nullptr;
    }
    // The whole archive is kept in memory for the life of the program.
    std::string error;
    std::unique_ptr<platform::ZipArchive> zip;
    auto bytes = platform::readFileBytes((dataDir / path).string(), &why);
    if (!bytes) error = "cannot read " + (dataDir / path).string() + ": " + why;
    else zip = platform::ZipArchive::fromBytes(std::move(*bytes), &error);
    if (!zip) {
        // An archive that fails to load is ignored; documents then come from files.
        note = "Resource archive \"" + path + "\" ignored: " + error;
        return nullptr;
    }
    return std::shared_ptr<platform::ZipArchive>(std::move(zip));
}
// The native library's answers about the expansion archive, played by a local zip.
ExpansionHost localExpansion(const CommandLine& options) {
    ExpansionHost host;
    std::string file = options.expansionFile;
    std::string videos = (fs::path(options.userDataDir) / "videos").string();
    host.isExpansionFileNeeded = [] { return true; };
    host.getMainObbExpansionFilePath = [file] { return file; };
    host.getExternalStoragePath = [videos] { return videos; };
    // There is no download screen on the desktop: a missing archive ends the program
    // with a clear line rather than holding every package forever.
    host.showSideloader = [file] {
        logError("Expansion archive \"" + file + "\" can't be opened and there is no download screen here.");
        platform::callLater(1, [] {
            platform::Event quit(LibraryMgr::SIDELOADER_QUIT);
            GlobalEventMgr::GetInstance().dispatchEvent(quit);
            // The player closes with success; this end is a failure to start.
            if (auto* runtime = platform::Runtime::current()) runtime->quit(1);
        });
    };
    return host;
}
}  // namespace

std::string FrameworkHost::localizationPrefix(const std::string& language) {
    if (language == "FR") return "FR/";
    if (language == "DE") return "DE/";
    return "";
}

FrameworkHost::FrameworkHost(platform::Runtime& runtime, const CommandLine& options) {
    fs::path dataDir = options.dataDir;
    std::string configError, archiveNote;
    auto config = readConfig(dataDir / "config.xml", configError);
    configured_ = static_cast<bool>(config);
    auto archive = openArchive(config, dataDir, archiveNote);

    platform::Value params = platform::Value::newRecord();
    params.set("stage", runtime.stagePtr());
    params.set("contextMenuHolder", runtime.stagePtr());
    // The stage stands for the application root until the root exists: the custom cursor lives on it.
    params.set("cursorContainerParent", runtime.stagePtr());
    if (config) params.set("config", config);
    if (archive) params.set("zip", archive);
    MgrContainer& registry = MgrContainer::GetInstance();
    LibraryMgr::GetInstance().setPackageRoot(dataDir.string());
    if (!options.expansionFile.empty()) LibraryMgr::GetInstance().setExpansionHost(localExpansion(options));
    registry.Init(params);

    registry.GetPlayerInteractionMgr()->setUserDataFolder(options.userDataDir);
    registry.GetXmlMgr()->setDocumentRoot(dataDir.string());
    registry.GetXmlMgr()->setLocalizationPrefix(localizationPrefix(options.language));
    std::string why;
    if (options.resourcesPathPrefix.empty() ||
        sdk::utils::FilePathUtils::isSafeResourcePath(options.resourcesPathPrefix, &why, true))
        registry.GetSettingsMgr()->setResourcesPathPrefix(options.resourcesPathPrefix);
    else logError("Resource path prefix \"" + options.resourcesPathPrefix + "\" refused: " + why);

    if (!configured_) logError("Configuration not loaded: " + configError);
    if (!archiveNote.empty()) logError(archiveNote);
    log("Framework ready" + std::string(archive ? " with resource archive" : ""));
}

}  // namespace app
