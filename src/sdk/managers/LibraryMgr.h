#pragma once
// Asset packages: one global queue that loads one package at a time, the
// loaded packages under their configured names, symbol lookup by class name
// across all of them (the first loaded definition wins), and unloading that
// stops a package's clips and sounds. Packages are data only: classes with
// code come from the program's own class registry, never from a package.
//
// On a device that ships its data in an expansion archive, the archive is
// opened before any package loads, packages are read from it by exact entry
// name, and the cutscene videos are extracted from it once into the storage
// folder.
//
//   auto& libs = LibraryMgr::GetInstance();
//   libs.Load(record({{"name", "cursors"}, {"url", "cursors.zip"}}), onLoaded);
//   auto arrow = libs.GetDefinitionFromLibrary("CursorArrow").create();
//
// A package file is read on a thread of its own (platform::PackageLoad); what it
// answers (events, callbacks, the table) runs on the main thread, in request order.
//
// Implemented: queue, path / compiled-in / expansion sources, filter stripping,
// lookup, unload with the memory lines, expansion check and video extraction
// with its wait text. Missing: the native memory log (no native library yet).

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/archive/ZipArchive.h"
#include "platform/assets/PackageLoad.h"
#include "platform/assets/PackageSet.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/managers/data/ContentRequests.h"
#include "sdk/managers/data/LibraryHandle.h"
#include "sdk/managers/data/RequestData.h"
#include "sdk/managers/data/SymbolClass.h"

namespace sdk::managers {

/// What the native library tells about the expansion archive. The desktop
/// stand-in needs none; a launch option can name a local archive instead.
struct ExpansionHost {
    std::function<bool()> isExpansionFileNeeded;
    std::function<std::string()> getMainObbExpansionFilePath;
    std::function<std::string()> getExternalStoragePath;
    /// Shows the download screen; it answers with "sideloader_completed" or "sideloader_quit" on the bus.
    std::function<void()> showSideloader;
};

class LibraryMgr : public BaseMgr {
public:
    using Handler = data::RequestData::Handler;
    using Handlers = data::RequestData::Handlers;
    using Callback = data::RequestData::Callback;
    /// The program's own class space: a maker for a class name, or an empty one.
    using ProgramClassLookup = std::function<data::SymbolClass::Factory(const std::string& className)>;

    /// The file extension of a packed package on this platform.
    static constexpr const char* PACKAGE_EXTENSION = ".zip";
    static constexpr const char* SIDELOADER_COMPLETED = "sideloader_completed";
    static constexpr const char* SIDELOADER_QUIT = "sideloader_quit";
    static const std::vector<std::string>& baseVideoName();
    static const std::vector<std::string>& brimwaldVideoName();

    static LibraryMgr& GetInstance();
    LibraryMgr();
    ~LibraryMgr() override;

    /// Reads `stage` and `deviceManufacturer` (an "Android" device collects memory harder),
    /// empties the table and the queue, then settles the expansion archive (see ExpansionHost).
    void Init(const platform::Value& params) override;

    /// Queues one request and answers its number of entries. File lists as XmlMgr::Load
    /// takes them (no language folder). "complete" handlers get a data::LibraryHandle,
    /// the others the request record. Packages arrive later, one at a time, in the order
    /// of the Load calls; a Load made inside a handler waits behind the current request.
    /// An empty request that is alone in the queue ends (callback false) before this returns.
    /// Throws core::ArgumentError for any other file list.
    size_t Load(const platform::Value& urlList, Handlers handlers = {}, Callback callback = nullptr,
                bool abortOnError = false);
    size_t Load(const platform::Value& urlList, Handler onComplete, Callback callback = nullptr,
                bool abortOnError = false);

    /// A name, a list of names, an element whose children carry `name` (last child first),
    /// or a {name} record. Stops the packages' clips and sounds and drops them. An unknown
    /// name logs an error. Throws core::ArgumentError for anything else.
    void Unload(const platform::Value& names);

    /// The package kept under the name, or none.
    std::shared_ptr<platform::AssetPackage> GetLibrary(const std::string& name) const;
    /// Its content root, or none.
    std::shared_ptr<platform::DisplayObject> GetLibraryContent(const std::string& name) const;
    /// The symbol of that class from the first loaded package that defines it, else the
    /// program's class; empty when neither. The package name does not narrow the lookup,
    /// since all packages share one class space. Never throws.
    data::SymbolClass GetDefinitionFromLibrary(const std::string& className, const std::string& libraryName = {}) const;
    /// With the expansion archive in use: "file://" + the storage folder + the path's file
    /// name; otherwise the path unchanged.
    std::string GetNativeVideoPath(const std::string& path) const;

    /// Names of the loaded packages, in load order.
    std::vector<std::string> libraryNames() const { return libraries_.names(); }
    /// Folder that relative package paths are read from; "" is the working folder.
    void setPackageRoot(const std::string& folder) { packageRoot_ = folder; }
    const std::string& packageRoot() const { return packageRoot_; }
    void setProgramClassLookup(ProgramClassLookup lookup) { programClasses_ = std::move(lookup); }
    /// Takes effect at the next Init.
    void setExpansionHost(ExpansionHost host) { host_ = std::move(host); }
    bool expansionStateKnown() const { return expansionStateKnown_; }
    bool expansionEnabled() const { return expansionEnabled_; }
    /// The wait text of the video extraction in the current language.
    std::string pleaseWaitText() const;

private:
    using Request = std::shared_ptr<data::RequestData>;

    void startHead();
    void loadEntry(const Request& request, const data::RequestData::Entry& entry);
    /// How soon, in real time, a package read still running is looked at again.
    static constexpr double kReadPollMs = 4;
    void finishRead(const Request& request, const std::shared_ptr<platform::PackageLoad>& read);
    void complete(const Request& request, std::shared_ptr<platform::AssetPackage> package);
    void fail(const Request& request, const std::string& kind, const std::string& why);
    /// The head file is done (failed or not): the request goes on with its next one.
    void nextEntry(const Request& request, bool failed);
    bool unloadOne(const std::string& name);
    void memoryStep();
    void onLowQualityFrame(platform::Event& event);

    void expansionCheck();
    void videoStep();
    void showPleaseWait();
    void onExtractFrame(platform::Event& event);
    void extractVideos();
    void settleExpansion();
    void onSideloaderCompleted(platform::Event& event);
    void onSideloaderQuit(platform::Event& event);
    void onCheckFrame(platform::Event& event);
    /// Base videos then the chapter's, each with its archive folder.
    std::vector<std::pair<std::string, std::string>> videoEntries() const;
    std::string storageFolder() const;

    platform::PackageSet libraries_;
    std::deque<Request> requestsQueue_;
    std::shared_ptr<platform::Stage> stage_;
    std::string packageRoot_;
    ProgramClassLookup programClasses_;
    ExpansionHost host_;
    bool aggressiveGC_ = false;
    bool lowQualityPending_ = false;
    bool expansionStateKnown_ = false;
    bool expansionEnabled_ = false;
    std::unique_ptr<platform::ZipArchive> expansionZipFile_;
    std::vector<std::string> expansionEntries_;
    int extractVideoFrames_ = 0;
    std::shared_ptr<platform::DisplayObject> pleaseWaitTextField_;
    data::ContentRequests requests_{"Package", [this](const std::string& line) { LogError(line); }};
};

}  // namespace sdk::managers
