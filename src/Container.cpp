/*
 * Brings the application up as a chain of steps and takes it down again. Being put on the stage
 * connects the native bridge; its cold start leads to the configuration, an optional resource
 * archive, the managers, a resolution check, the external documents one by one and at last the
 * preload. The steps share config_, so a failure to read it ends the chain. Deferred steps are
 * bound to lifetime() and lapse with the object. Most of the remaining methods pass calls on to
 * the bridge.
 */
#include "Container.h"

#include "preloader/PreloadPhase.h"
#include "sdk/managers/SoundMgr.h"

#include <filesystem>
#include <iostream>

#include "GameContainer.h"
#include "native/Pellacord.h"
#include "native/PellacordEvent.h"
#include "platform/app/ProcessEnvironment.h"
#include "platform/app/Runtime.h"
#include "platform/archive/ZipArchive.h"
#include "platform/archive/ZipWriter.h"
#include "platform/core/FileRead.h"
#include "platform/core/LogSink.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/Stage.h"
#include "platform/native/Capabilities.h"
#include "platform/time/TimeSource.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/FilePathUtils.h"

namespace fs = std::filesystem;
using namespace sdk::managers;
using native::Pellacord;
using native::PellacordEvent;
using platform::Event;
using platform::Handler;

namespace {
Container* g_instance = nullptr;
constexpr const char* FORUM_NAME = "velzora";
constexpr const char* RESOURCES_PATH_PREFIX = "resources_path_prefix";

// A case-sensitive substring test: a manufacturer text of "Android Linux" matches "Android", while
// "android" would not.
bool manufacturerNames(const char* system) {
    return platform::Capabilities::manufacturer().find(system) != std::string::npos;
}

// An archive with no entries, for one that failed to load: documents then come from files.
std::shared_ptr<platform::ZipArchive> emptyArchive() {
    static const std::string endOfDirectory("PK\x05\x06" + std::string(18, '\0'), 22);
    return std::shared_ptr<platform::ZipArchive>(platform::ZipArchive::fromBytes(endOfDirectory));
}
}  // namespace

Container* Container::instance() { return g_instance; }

// Nothing is loaded here: the chain begins when the root is added to the stage.
Container::Container(platform::Runtime& runtime, Launch launch) : runtime_(runtime), launch_(std::move(launch)) {
    g_instance = this;
    setName("root");
    addedToStage_ = listen(Event::ADDED_TO_STAGE, *this, [this](Event&) { onAddedToStage(); });
}

Container::~Container() {
    // The managers may hold the root past the loop's end: the runtime may be gone by then.
    if (auto* runtime = platform::Runtime::current(); runtime == &runtime_) runtime->setQuitRequestHandler(nullptr);
    // The handler captures this, so it is taken down before the members go.
    platform::UncaughtErrors::setHandler(nullptr);
    preload_.reset();
    gameContainer_.reset();
    // A container built later has already put itself here and must stay registered.
    if (g_instance == this) g_instance = nullptr;
}

// --- start-up ------------------------------------------------------------------

void Container::onAddedToStage() {
    if (started_) return;
    started_ = true;
    addedToStage_.reset();
    // The desktop stage never scales its content and is aligned to the top left already.
    Pellacord& bridge = Pellacord::getInstance();
    // The dispatcher also marks the bridge as taken: logConsoleMessage() drops its lines while
    // this is null.
    pellacordEventDispatcher_ = std::make_shared<platform::EventDispatcher>();
    auto& bridgeEvents = *pellacordEventDispatcher_;
    bridgeListeners_.push_back(
        bridgeEvents.listen(PellacordEvent::PELLACORD_COLD_START, *this, [this](Event&) { onColdStart(); }));
    bridgeListeners_.push_back(bridgeEvents.listen(PellacordEvent::PELLACORD_SIDELOADER_COMPLETED, *this,
                                                   [this](Event&) { onSideloaderCompleted(); }));
    bridgeListeners_.push_back(
        bridgeEvents.listen(PellacordEvent::PELLACORD_SIDELOADER_QUIT, *this, [this](Event&) { onSideloaderQuit(); }));
    // The listeners are in place before the bridge gets the dispatcher and before initialize(), so
    // a cold start announced from inside that call is still heard.
    bridge.setEventDispatcher(pellacordEventDispatcher_);

    std::string language = bridge.getDeviceLanguage();
    // FR gives the prefix "FR/" and DE gives "DE/"; any other language, such as ES, is treated as
    // EN, whose prefix is empty.
    if (language != "FR" && language != "DE") language = "EN";
    languagePrefix_ = language == "EN" ? "" : language + "/";
    logConsoleMessage("Device language is " + language + ", use prefix: " + languagePrefix_);
    bridge.initialize();
}

void Container::onColdStart() {
    logConsoleMessage("onPellacordSDKColdStart");
    // The device back key already arrives as Escape (key code 27) from the platform's key table.
    platform::UncaughtErrors::setHandler(
        [this](const std::string& text, bool isError) { onUncaughtError(text, isError); });
    logConsoleMessage("Added handler for uncaught errors");
    // Runs a moment later, outside the bridge's own event call.
    platform::callLater(
        1, [this] { loadConfiguration(); }, lifetime());
}

// An unreadable or malformed configuration ends the start through fail(), and initManagers() is
// then not reached. On success config_ stays the one shared document: later steps read it, merge
// external documents into it and hand it to the managers.
void Container::loadConfiguration() {
    // Read by that relative path from the application's own files; no prefix applies.
    const std::string file = (fs::path(launch_.dataDir) / SettingsMgr::CONFIG_XML_FILEPATH).string();
    std::string why;
    std::optional<std::string> text = platform::readFileText(file, &why);
    if (!text) {
        fail("cannot read the configuration " + file + ": " + why);
        return;
    }
    std::string error;
    config_ = sdk::data::Xml::parse(*text, &error);
    if (!config_) {
        fail("the configuration " + file + " is not a valid document: " + error);
        return;
    }
    pugi::xml_node params = config_->node().child("params");
    // Missing nodes in pugixml are null handles that can be queried further, so a configuration
    // without params or variables simply yields no archive path here.
    pugi::xml_node zipPath = params.child("variables").select_node(".//xmlZipPath").node();
    if (!zipPath) {
        initManagers();
        return;
    }
    std::string path = zipPath.attribute("value").value();
    platform::callLater(
        1, [this, path] { loadArchive(path); }, lifetime());
}

// A refused path, an unreadable file and bytes that are no archive end alike: zip stays null, the
// reason in why is logged and start-up goes on. Unlike the configuration, the archive is optional.
void Container::loadArchive(const std::string& path) {
    std::string why;
    std::unique_ptr<platform::ZipArchive> zip;
    // The check comes before the path is joined to the data folder, because in std::filesystem an
    // absolute right-hand path replaces the left one altogether.
    if (!sdk::utils::FilePathUtils::isSafeResourcePath(path, &why, false)) {
        why = "the path is refused: " + why;
    } else if (auto bytes = platform::readFileBytes((fs::path(launch_.dataDir) / path).string(), &why)) {
        zip = platform::ZipArchive::fromBytes(std::move(*bytes), &why);
    }
    if (zip) {
        zip_ = std::move(zip);
    } else {
        logConsoleMessage("Resource archive \"" + path + "\" ignored: " + why);
        zip_ = emptyArchive();
    }
    initManagers();
}

// Works in three moves: Init() with a record of what the managers share, then their folders and
// prefixes, then the resolution check, whose answer continues in startFlow(). The folders are set
// before that check because its answer leads on to loading.
void Container::initManagers() {
    platform::Stage& stage = runtime_.stage();
    const int w = stage.stageWidth(), h = stage.stageHeight();
    logConsoleMessage("Screen size is " + std::to_string(w) + " x " + std::to_string(h));
    dialogsLayer_ = std::make_shared<platform::Sprite>();
    dialogsLayer_->setName("dialogs");
    // Half the difference between layout and stage: a stage 200 wider than the layout puts the
    // layer at x = -100.
    dialogsLayer_->setPosition((LAYOUT_WIDTH - w) / 2, (LAYOUT_HEIGHT - h) / 2);
    addChild(dialogsLayer_);

    // The desktop's own wiring of the framework: where its files are.
    LibraryMgr& libraries = LibraryMgr::GetInstance();
    libraries.setPackageRoot(launch_.dataDir);
    if (Pellacord::getInstance().isExpansionFileNeeded()) {
        ExpansionHost host;
        host.isExpansionFileNeeded = [] { return Pellacord::getInstance().isExpansionFileNeeded(); };
        host.getMainObbExpansionFilePath = [] { return Pellacord::getInstance().getMainObbExpansionFilePath(); };
        host.getExternalStoragePath = [] { return Pellacord::getInstance().getExternalStoragePath(); };
        host.showSideloader = [] { Pellacord::getInstance().showSideloader(); };
        libraries.setExpansionHost(std::move(host));
    }

    std::shared_ptr<platform::Stage> stagePtr = runtime_.stagePtr();
    // shared_from_this() throws unless a shared_ptr already owns the container, so the root can't
    // live on the stack or in a unique_ptr.
    std::shared_ptr<Container> self = std::static_pointer_cast<Container>(shared_from_this());
    platform::Value params = platform::Value::newRecord();
    params.set("stage", stagePtr);
    params.set("dialogsContainer", dialogsLayer_);
    params.set("cursorContainerParent", self);
    params.set("contextMenuHolder", self);
    params.set("startupVariables", launch_.startupVariables);
    params.set("config", config_);
    if (zip_) params.set("zip", zip_);
    MgrContainer& registry = MgrContainer::GetInstance();
    registry.Init(params);
    registry.GetPlayerInteractionMgr()->setUserDataFolder(launch_.userDataDir);
    registry.GetPlayerInteractionMgr()->prepareRecords();  // not inside the frame of the first save
    registry.GetXmlMgr()->setDocumentRoot(launch_.dataDir);
    registry.GetSoundMgr()->setSoundRoot(launch_.dataDir);
    registry.GetXmlMgr()->setLocalizationPrefix(languagePrefix_);
    // The framework's console lines go to the native library's console log too.
    registry.GetPlayerInteractionMgr()->setConsoleLogOutput(
        [this](const std::string& line) { logConsoleMessage(line); });

    LogMgr::GetInstance().setMode(LogMgr::LOG_MODE_FULL);
    std::string prefix = launch_.startupVariables.get(RESOURCES_PATH_PREFIX).asString();
    std::string why;
    // An empty prefix is accepted without the check; a refused one is logged and replaced by an
    // empty one, so a bad start-up variable doesn't stop the start.
    if (prefix.empty() || sdk::utils::FilePathUtils::isSafeResourcePath(prefix, &why, true)) {
        registry.GetSettingsMgr()->setResourcesPathPrefix(prefix);
    } else {
        LogMgr::GetInstance().LogError("Resource path prefix \"" + prefix + "\" refused: " + why, "Container");
        registry.GetSettingsMgr()->setResourcesPathPrefix("");
    }
    DataMgr::GetInstance().SetData(SettingsMgr::STARTUP_VARIABLES_STORAGE_NAME, launch_.startupVariables);
    registry.GetPlayerInteractionMgr()->LogObject(launch_.startupVariables, "Startup variables");

    // Listening starts before the check is asked for, since the answer may be sent from within
    // that call.
    resolutionChecked_ = GlobalEventMgr::GetInstance().listen(
        PlayerInteractionMgr::NATIVE_RESOLUTION_CHECK_COMPLETE, *this, [this](Event& e) {
            auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
            onNativeResolutionChecked(trans && trans->data().get("result").asBool());
        });
    registry.GetPlayerInteractionMgr()->checkHasNativeResolution();
    stageResized_ = stage.listen(Event::RESIZE, *this, [this](Event&) { onStageResized(); });
}

void Container::onNativeResolutionChecked(bool result) {
    // One answer is enough; dropping the listener keeps a second one from running startFlow()
    // again. The result is just logged, and the flow goes on for false as well.
    resolutionChecked_.reset();
    PlayerInteractionMgr::GetInstance().Trace("Native Resolution check complete. Result is " +
                                              std::string(result ? "true" : "false"));
    startFlow();
}

// The exit listener is in place before the quit handler that sends its event, and the content is
// scaled and masked before the GameContainer is built. The externals come last, because their end
// starts the preload.
void Container::startFlow() {
    DataMgr::GetInstance().SetData(SettingsMgr::CONFIG_STORAGE_NAME, config_);
    exitRequested_ =
        GlobalEventMgr::GetInstance().listen(sdk::events::PlayerStateEvent::EXIT, *this, [this](Event&) { onExit(); });
    // Closing the window, the system's quit key and quit signals are "exit" from now on
    // (the settings are stored first); before, the loop just ends.
    runtime_.setQuitRequestHandler([] {
        sdk::events::PlayerStateEvent exit(sdk::events::PlayerStateEvent::EXIT);
        GlobalEventMgr::GetInstance().dispatchEvent(exit);
    });
    platform::Point size = PlayerInteractionMgr::GetInstance().stageSize();
    // Negative sizes are cut to 0 before the cast to unsigned, which can't hold them. Each 0 then
    // falls back by itself, so 1024 x 0 is aligned as 1024 x 800.
    auto w = static_cast<unsigned>(size.x > 0 ? size.x : 0), h = static_cast<unsigned>(size.y > 0 ? size.y : 0);
    alignContent(w ? w : 1280, h ? h : 800);
    gameContainer_ = std::make_unique<GameContainer>(runtime_, *this, *this, 0, launch_.dataDir);
    DataMgr::GetInstance().SetData("preloadedLibraries", platform::list());
    loadExternals();
}

namespace {
// Far beyond a real configuration; a hostile one can't queue loads without end.
constexpr size_t kMaxExternalDocuments = 256;
}  // namespace

// Collects the entries first and loads them afterwards: mergeExternalDocument() removes nodes from
// the very lists walked here. Documents load in the order in which they are listed.
void Container::loadExternals() {
    externals_.clear();
    pugi::xml_node resources = config_->node().child("resources");
    for (pugi::xml_node section : resources.children())
        for (pugi::xml_node externals : section.children("externals"))
            for (pugi::xml_node entry : externals.children()) {
                if (entry.type() != pugi::node_element) continue;
                if (externals_.size() == kMaxExternalDocuments) {
                    logConsoleMessage("More than " + std::to_string(kMaxExternalDocuments) +
                                      " external configuration documents; the rest are left out.");
                    break;
                }
                externals_.emplace_back(entry.attribute("name").value(), entry.attribute("url").value());
            }
    loadNextExternal(0);
}

// Moves along the list from each load's end callback, so one document is finished before the next
// is requested. An index past the end means that all are done; with no externals that is already
// the first call, and the preload starts at once.
void Container::loadNextExternal(size_t index) {
    if (index >= externals_.size()) {
        externals_.clear();
        startPreload();
        return;
    }
    const auto& [name, url] = externals_[index];
    XmlMgr::GetInstance().Load(
        platform::record({{"name", name}, {"url", url}}),
        [this](Event&, const std::string& loadedName, const platform::Value& text) {
            std::string error;
            auto document = sdk::data::Xml::parse(text.asString(), &error);
            if (!document) {
                logConsoleMessage("External configuration \"" + loadedName + "\" is broken: " + error);
                return;
            }
            if (!mergeExternalDocument(config_->node().child("resources"), loadedName, document->node()))
                logConsoleMessage("External configuration \"" + loadedName + "\" belongs to no section; left out.");
        },
        // The loader has logged a file that failed; the next one is requested either way.
        [this, index, alive = lifetime().watch()](bool) {
            // The loader may outlive the container, so the watch is tested before this is used.
            if (alive.expired()) return;
            // A deferred call, not a direct one, so a long list doesn't nest callback inside
            // callback.
            platform::callLater(
                0, [this, index] { loadNextExternal(index + 1); }, lifetime());
        });
}

// Replaces a request for a document by that document's content. If a section has one externals
// element named a, and document a has a child x holding y and z, the section ends up without
// externals and with y and z appended to its own x, which is made if missing. Returns false when
// no section still lists the name; nothing is changed then.
bool Container::mergeExternalDocument(pugi::xml_node resources, const std::string& name, pugi::xml_node document) {
    // An externals element counts only while it has an element child, so one emptied by an earlier
    // merge no longer matches.
    auto lists = [](pugi::xml_node externals) {
        return static_cast<bool>(externals.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }));
    };
    pugi::xml_node target;
    for (pugi::xml_node section : resources.children()) {
        for (pugi::xml_node externals : section.children("externals"))
            if (name == externals.attribute("name").value() && lists(externals)) {
                target = section;
                break;
            }
        if (target) break;
    }
    if (!target) return false;
    for (pugi::xml_node externals : target.children("externals"))
        if (name == externals.attribute("name").value())
            while (pugi::xml_node entry = externals.first_child()) externals.remove_child(entry);
    bool anyListing = false;
    for (pugi::xml_node externals : target.children("externals")) anyListing = anyListing || lists(externals);
    // The externals elements go only when none in the section lists anything more; until then the
    // emptied ones stay beside the others.
    if (!anyListing)
        while (pugi::xml_node externals = target.child("externals")) target.remove_child(externals);
    // Top elements are taken from last to first, yet the children of each keep their order. Two
    // top elements of one name therefore put the later one's children first.
    for (pugi::xml_node top = document.last_child(); top; top = top.previous_sibling()) {
        if (top.type() != pugi::node_element) continue;
        pugi::xml_node into = target.child(top.name());
        if (!into) into = target.append_child(top.name());
        for (pugi::xml_node child : top.children()) into.append_copy(child);
    }
    return true;
}

// Runs after the external documents, since those may add to the preload section read here. Without
// such a section an empty record is passed.
void Container::startPreload() {
    auto self = std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this());
    pugi::xml_node section = config_->node().child("resources").child("preload");
    preload_ = std::make_unique<preloader::PreloadPhase>(
        self, section ? platform::Value(config_->wrap(section)) : platform::Value::newRecord());
    preload_->start();
}

// The mask is a child of the stage, not of the root, so it doesn't inherit the root's scale and
// gets the same factors itself. Width and height scale separately, so proportions can change: a
// stage twice as wide as the layout and equally high gives 2 and 1.
void Container::alignContent(unsigned width, unsigned height) {
    contentMask_ = std::make_shared<platform::Shape>();
    contentMask_->setName("contentMask");
    contentMask_->graphics().lineStyle(0, 0x000000, 1);
    contentMask_->graphics().beginFill(0x000000, 1);
    contentMask_->graphics().drawRect(0, 0, LAYOUT_WIDTH, LAYOUT_HEIGHT);
    contentMask_->graphics().endFill();
    runtime_.stage().addChild(contentMask_);
    const double sx = width / LAYOUT_WIDTH, sy = height / LAYOUT_HEIGHT;
    setScaleX(sx), setScaleY(sy);
    contentMask_->setScaleX(sx), contentMask_->setScaleY(sy);
    setMask(contentMask_);
}

void Container::onStageResized() {
    const platform::Stage& stage = runtime_.stage();
    logConsoleMessage("Stage resized to " + std::to_string(stage.stageWidth()) + " x " +
                      std::to_string(stage.stageHeight()));
    const double sx = stage.stageWidth() / LAYOUT_WIDTH, sy = stage.stageHeight() / LAYOUT_HEIGHT;
    setScaleX(sx), setScaleY(sy);
    // A resize can arrive before startFlow() has made the mask; the root is scaled even then.
    if (contentMask_) contentMask_->setScaleX(sx), contentMask_->setScaleY(sy);
}

// The game is destroyed before the player is closed. The null test lets a second exit event go
// straight to ClosePlayer().
void Container::onExit() {
    if (gameContainer_) {
        gameContainer_->Destroy();
        gameContainer_.reset();
    }
    PlayerInteractionMgr::GetInstance().ClosePlayer();
}

// The preload and the game go before finishSaves(), so a save they make while ending is still
// written; the display tree is taken apart after it.
void Container::close() {
    if (errorsSeen_ > MAX_ERRORS_LOGGED) reportDroppedErrors();
    if (errorsSeen_) std::cerr << "hopa: " << errorsSeen_ << " uncaught error(s) in all\n";
    preload_.reset();
    gameContainer_.reset();
    // The last saves reach the disk, and their writers hear it, while everything is alive.
    PlayerInteractionMgr::GetInstance().finishSaves();
    removeChildren();
    // The mask hangs on the stage, so removing the root's children doesn't reach it.
    if (contentMask_ && contentMask_->parent()) contentMask_->parent()->removeChild(contentMask_.get());
    if (parent()) parent()->removeChild(this);
}

// Reports on the error stream, in the log and in a box, then quits with code 1. Callers return
// right after it, so that no later start step runs.
void Container::fail(const std::string& reason) {
    std::cerr << "hopa: " << reason << "\n";
    platform::LogSink::write("Container > ERROR: " + reason);
    // Started from a desktop, the player sees no console. Nothing is left to store, so a quit
    // signal may end the wait for the box at once.
    platform::defaultQuitSignals();
    runtime_.backend().showError("hopa cannot start", reason);
    runtime_.quit(1);
}

// --- native library events -----------------------------------------------------

void Container::onSideloaderCompleted() {
    logConsoleMessage("onPellacordSideloaderCompleted");
    // The bridge's event is repeated on the global dispatcher under LibraryMgr's name, so
    // listeners there need not know the bridge.
    sdk::events::EventTrans e(LibraryMgr::SIDELOADER_COMPLETED);
    GlobalEventMgr::GetInstance().dispatchEvent(e);
}

void Container::onSideloaderQuit() {
    logConsoleMessage("onPellacordSideloaderQuit");
    sdk::events::EventTrans e(LibraryMgr::SIDELOADER_QUIT);
    GlobalEventMgr::GetInstance().dispatchEvent(e);
    // There is no download screen on the desktop: this end is a failure to start.
    runtime_.quit(1);
}

// --- uncaught errors -------------------------------------------------------------

void Container::onUncaughtError(const std::string& text, bool isError) {
    // Each error is counted, but just the first MAX_ERRORS_LOGGED are written in full, so an error
    // that repeats every frame can't flood the log.
    ++errorsSeen_;
    if (errorsSeen_ <= MAX_ERRORS_LOGGED) {
        logConsoleMessage((isError ? "Caught Error: " : "Unknown error: ") + text);
        return;
    }
    // Past the first ten: counted, in one line a second at most.
    if (droppedLinePending_) return;
    // Stays set until the timer fires, so a burst of 500 errors within the second schedules one
    // report.
    droppedLinePending_ = true;
    platform::callLater(
        1000, [this] { reportDroppedErrors(); }, lifetime());
}

void Container::reportDroppedErrors() {
    droppedLinePending_ = false;
    // Both callers come here with errorsSeen_ above the limit; below it the unsigned subtraction
    // would wrap. With a limit of 10 and 13 errors seen the line says 3, and at 15 it says 5: the
    // total, not the increase.
    std::uint64_t dropped = errorsSeen_ - MAX_ERRORS_LOGGED;
    // close() may ask again after the timer has reported the same total.
    if (dropped == errorsReported_) return;
    errorsReported_ = dropped;
    logConsoleMessage(std::to_string(dropped) + " more uncaught error(s) not written");
}

// --- console, analytics and the native library ----------------------------------

void Container::logConsoleMessage(const std::string& text) {
    if (!pellacordEventDispatcher_) return;  // the bridge is taken on stage
    Pellacord::getInstance().logMessage(text);
}

void Container::reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) {
    Pellacord::getInstance().reportGameEvent(eventId, param);
}

// From here on calls go straight to the bridge. Those with a condition of their own are the two
// for ads, which act on Android alone, and canShowForum().
std::string Container::getAppVersion() { return Pellacord::getInstance().getAppVersion(); }
void Container::showPellacordSupport() { Pellacord::getInstance().showSupport(); }
void Container::showPellacordTerms() { Pellacord::getInstance().showTerms(); }
void Container::showPellacordPrivacy() { Pellacord::getInstance().showPrivacy(); }
void Container::showMoreGames() { Pellacord::getInstance().showMoreGames(); }
void Container::startAds() {
    if (manufacturerNames("Android")) Pellacord::getInstance().startAds();
}
void Container::stopAds() {
    if (manufacturerNames("Android")) Pellacord::getInstance().stopAds();
}
bool Container::isNewsletterSent() { return Pellacord::getInstance().isNewsletterSent(); }
void Container::showNewsletter() { Pellacord::getInstance().showNewsletter(); }
bool Container::canShowMainMenuRateButton() { return Pellacord::getInstance().canShowMainMenuRateButton(); }
void Container::mainMenuRateApp() { Pellacord::getInstance().mainMenuRateApp(); }
void Container::mainMenuGiveFeedback() { Pellacord::getInstance().mainMenuGiveFeedback(); }
void Container::userDidSignificantEvent() { Pellacord::getInstance().userDidSignificantEvent(); }
void Container::launchStrategyGuide(const std::string& wrapId) { Pellacord::getInstance().launchStrategyGuide(wrapId); }
void Container::logMemoryUse() { Pellacord::getInstance().logMemoryUse(); }
bool Container::isExpansionFileNeeded() { return Pellacord::getInstance().isExpansionFileNeeded(); }
bool Container::isNetworkReachable() { return Pellacord::getInstance().isNetworkReachable(); }
std::string Container::getMainObbExpansionFilePath() { return Pellacord::getInstance().getMainObbExpansionFilePath(); }
std::string Container::getExternalStoragePath() { return Pellacord::getInstance().getExternalStoragePath(); }
void Container::showSideloader() { Pellacord::getInstance().showSideloader(); }
// Android gets false even if the bridge allows a forum. showForum() doesn't repeat the test, so
// asking first is up to the caller.
bool Container::canShowForum() { return Pellacord::getInstance().canShowForum() && !manufacturerNames("Android"); }
void Container::showForum() { Pellacord::getInstance().showForum(FORUM_NAME); }
double Container::getVideoVolume() { return Pellacord::getInstance().getVideoVolume(); }
void Container::setVideoVolume(double volume) { Pellacord::getInstance().setVideoVolume(volume); }
bool Container::hasExternalVideoPlayer() { return Pellacord::getInstance().hasExternalVideoPlayer(); }
void Container::setExternalVideoViewport(double x1, double y1, double x2, double y2) {
    Pellacord::getInstance().setExternalVideoViewport(x1, y1, x2, y2);
}
void Container::playExternalVideo(const std::string& path) { Pellacord::getInstance().playExternalVideo(path); }
double Container::getExternalVideoTime() { return Pellacord::getInstance().getExternalVideoTime(); }
void Container::seekExternalVideo(double seconds) { Pellacord::getInstance().seekExternalVideo(seconds); }
void Container::pauseExternalVideo() { Pellacord::getInstance().pauseExternalVideo(); }
void Container::stopExternalVideo() { Pellacord::getInstance().stopExternalVideo(); }
bool Container::isExternalVideoCompleted() { return Pellacord::getInstance().isExternalVideoCompleted(); }
