#include "sdk/managers/PlayerInteractionMgr.h"

#include <algorithm>
#include <chrono>

#include "platform/app/Runtime.h"
#include "platform/store/RecordDatabase.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LogOutput.h"

namespace sdk::managers {

using platform::Handler;

namespace {
const char* flag(bool b) { return b ? "true" : "false"; }

std::string operatingSystemName() {
#if defined(__APPLE__)
    return "Mac OS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}
}  // namespace

PlayerInteractionMgr& PlayerInteractionMgr::GetInstance() { return core::SingleInstances::of<PlayerInteractionMgr>(); }

PlayerInteractionMgr::~PlayerInteractionMgr() {
    if (creating_.valid()) creating_.wait();
    if (stage_) stage_->removeListenersOf(this);
    if (contextMenuHolder_) contextMenuHolder_->removeListenersOf(this);
}

void PlayerInteractionMgr::Init(const platform::Value& params) {
    BaseMgr::Init(params);
    if (stage_) stage_->removeListenersOf(this);
    if (contextMenuHolder_) contextMenuHolder_->removeListenersOf(this);
    stage_ = params.get("stage").objectAs<platform::Stage>();
    stageSize_ =
        stage_ ? platform::Point{double(stage_->stageWidth()), double(stage_->stageHeight())} : platform::Point{};
    originalGameSize_ = {1024, 768};
    focus_ = true;
    fullscreen_ = false;
    savedQuality_.clear();

    // The desktop's context menu is the right mouse button itself.
    contextMenuHolder_ = params.get("contextMenuHolder").objectAs<platform::DisplayObject>();
    platform::DisplayObject* holder = contextMenuHolder_ ? contextMenuHolder_.get() : stage_.get();
    if (holder)
        holder->addEventListener(platform::MouseEvent::RIGHT_MOUSE_DOWN,
                                 Handler::of(this, &PlayerInteractionMgr::onRightMouseDown));
    if (!stage_) return;
    stage_->addEventListener(platform::Event::FULLSCREEN, Handler::of(this, &PlayerInteractionMgr::onFullScreen));
    stage_->addEventListener(platform::Event::ACTIVATE, Handler::of(this, &PlayerInteractionMgr::onActivate));
    stage_->addEventListener(platform::Event::DEACTIVATE, Handler::of(this, &PlayerInteractionMgr::onDeactivate));
}

void PlayerInteractionMgr::onRightMouseDown(platform::MouseEvent& event) {
    events::RightMouseButtonEvent e(events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, event.stageX, event.stageY);
    GlobalEventMgr::GetInstance().dispatchEvent(e);
}

void PlayerInteractionMgr::onFullScreen(platform::Event&) {
    bool on = stage_ && stage_->fullScreen();
    Log(std::string("onScreenModeChanged ") + flag(on));
    fullscreen_ = on;
}

void PlayerInteractionMgr::onActivate(platform::Event&) {
    Log("Activity state change - activate");
    focusChange(true);
}

void PlayerInteractionMgr::onDeactivate(platform::Event&) {
    Log("Activity state change - deactivate");
    focusChange(false);
}

void PlayerInteractionMgr::focusChange(bool active) {
    focus_ = active;
    events::PlayerStateEvent e(events::PlayerStateEvent::FOCUS_CHANGE, active);
    GlobalEventMgr::GetInstance().dispatchEvent(e);
    if (!stage_) return;
    if (active) {
        if (savedQuality_.empty()) return;
        // Phones and tablets would stay on low quality here; this desktop restores the saved one.
        stage_->setQuality(savedQuality_);
        logConsoleMessage("Stage quality now set to " + stage_->quality());
    } else {
        savedQuality_ = stage_->quality();
        stage_->setQuality("medium");
        logConsoleMessage("Stage quality set to " + stage_->quality());
    }
}

void PlayerInteractionMgr::setFullscreen(bool on) {
    Log(std::string("fullscreen ") + flag(on));
    if (on == fullscreen_) return;
    fullscreen_ = on;
    if (stage_) stage_->setFullScreen(on);
    Trace("Stage Scale Mode: noScale");
}

bool PlayerInteractionMgr::preserveAspectRatio() {
    LogError("Can't hold movie's aspect ratio - function is not implemented.");
    return true;
}

void PlayerInteractionMgr::setPreserveAspectRatio(bool keep) {
    Log(std::string("preserveAspectRatio ") + flag(keep) + "," + flag(fullscreen_));
    LogError("Can't hold movie's aspect ratio - function is not implemented.");
}

void PlayerInteractionMgr::checkHasNativeResolution() {
    hasNativeRes_ = true;
    events::EventTrans e(NATIVE_RESOLUTION_CHECK_COMPLETE, platform::record({{"result", true}}));
    GlobalEventMgr::GetInstance().dispatchEvent(e);
}

bool PlayerInteractionMgr::isMacOS() const {
    std::string os = operatingSystemName();
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
    return os.find("mac") != std::string::npos;
}

void PlayerInteractionMgr::ClosePlayer() {
    if (auto* runtime = platform::Runtime::current()) runtime->quit(0);
}

void PlayerInteractionMgr::SetMousePosition(double, double) {
    LogError("Can't set cursor position - function is not supported.");
}

void PlayerInteractionMgr::WriteFile(const std::string&, const std::string&, bool) {
    LogError("Can't write file - function is not supported.");
}

void PlayerInteractionMgr::addLogDelegate(ILogDelegate* delegate) {
    if (delegate && std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end())
        delegates_.push_back(delegate);
}

void PlayerInteractionMgr::removeLogDelegate(ILogDelegate* delegate) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

void PlayerInteractionMgr::Trace(const std::string& text) {
    emitLogLine(LogChannel::Tagged, text);
    // A delegate may remove itself while it logs.
    auto delegates = delegates_;
    for (ILogDelegate* d : delegates)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) d->log(text);
}

void PlayerInteractionMgr::logConsoleMessage(const std::string& text) {
    if (consoleOutput_) consoleOutput_(text);
    else emitLogLine(LogChannel::Console, text);
}

void PlayerInteractionMgr::setUserDataFolder(const std::string& folder) {
    setRecordDatabasePath(folder.empty() ? std::string() : platform::RecordDatabase::pathIn(folder));
}

void PlayerInteractionMgr::setRecordDatabasePath(const std::string& path) {
    if (path == recordDatabasePath_) return;
    if (creating_.valid()) creating_.wait();
    creating_ = {};
    recordDatabasePath_ = path;
    records_.reset();
}

void PlayerInteractionMgr::prepareRecords() {
    using platform::RecordDatabase;
    if (records_ || creating_.valid()) return;
    std::string path = recordDatabasePath();
    RecordDatabase::Status status = RecordDatabase::Status::Opened;
    records_ = RecordDatabase::openExisting(path, nullptr, &status);
    if (records_) {
        if (records_->readOnly()) Log("Record database \"" + path + "\" can only be read: saves will fail.");
        return;
    }
    if (status != RecordDatabase::Status::Missing) return;
    // Only the open runs on the worker; nothing there logs.
    creating_ = std::async(std::launch::async, [path] { return RecordDatabase::open(path); });
}

void PlayerInteractionMgr::takeCreated(bool wait) {
    if (!creating_.valid()) return;
    if (!wait && creating_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::unique_ptr<platform::RecordDatabase> db = creating_.get();
    if (db && !records_) records_ = std::move(db);
}

std::string PlayerInteractionMgr::recordDatabasePath() const {
    return recordDatabasePath_.empty() ? platform::RecordDatabase::defaultPath() : recordDatabasePath_;
}

platform::RecordDatabase* PlayerInteractionMgr::records(const std::string& storeName, bool create, bool* damaged) {
    using platform::RecordDatabase;
    if (damaged) *damaged = false;
    if (records_) return records_.get();
    if (creating_.valid()) {
        // Missing at start-up and written to by nobody since: nothing is stored yet.
        takeCreated(create);
        if (records_) return records_.get();
        if (creating_.valid()) return nullptr;
    }
    std::string path = recordDatabasePath();
    std::string error;
    RecordDatabase::Status status = RecordDatabase::Status::Opened;
    records_ =
        create ? RecordDatabase::open(path, &error, &status) : RecordDatabase::openExisting(path, &error, &status);
    if (records_) {
        if (records_->readOnly()) Log("Record database \"" + path + "\" can only be read: saves will fail.");
        return records_.get();
    }
    // Nothing stored yet: the first save creates the database.
    if (status == RecordDatabase::Status::Missing && !create) return nullptr;
    LogError("Can't access data storage \"" + storeName + "\".");
    if (status == RecordDatabase::Status::Damaged) {
        if (damaged) *damaged = true;
        LogError("Record database \"" + path + "\" can't be read and is left as it is: " + error);
    } else {
        LogError("Record database \"" + path + "\": " + error);
    }
    return nullptr;
}

bool PlayerInteractionMgr::SaveData(const std::string& storeName, unsigned type, const std::string& text,
                                    const std::vector<std::string>& removedStores) {
    return SaveRecords({platform::RecordWrite{storeName, type, text}}, removedStores);
}

bool PlayerInteractionMgr::SaveRecords(const std::vector<platform::RecordWrite>& writes,
                                       const std::vector<std::string>& removedStores) {
    if (writes.empty() && removedStores.empty()) return true;
    const std::string& named = writes.empty() ? removedStores.front() : writes.front().store;
    // Removals alone need no database: where there is none, nothing is left to remove.
    bool damaged = false;
    platform::RecordDatabase* db = records(named, !writes.empty(), &damaged);
    if (!db) return writes.empty() && !damaged;
    // The database commits the whole write or nothing, so a failure keeps what was stored.
    std::string error;
    if (!db->writeAll(writes, removedStores, &error)) {
        LogError("Can't write data to disk.");
        if (writes.size() == 1)
            LogError("Record " + std::to_string(writes.front().type) + " of \"" + named + "\": " + error);
        else LogError(std::to_string(writes.size()) + " records, the first of \"" + named + "\": " + error);
        return false;
    }
    Log("Saving done.");
    return true;
}

std::optional<std::string> PlayerInteractionMgr::LoadData(const std::string& storeName, unsigned type) {
    bool damaged = false;
    platform::RecordDatabase* db = records(storeName, false, &damaged);
    if (!db) return damaged ? std::optional<std::string>(DATA_LOADING_RESPONSE_ERROR) : std::nullopt;
    std::string error;
    auto text = db->read(storeName, type, &error);
    if (!text && !error.empty()) {
        LogError("Can't access data storage \"" + storeName + "\".");
        LogError("Record " + std::to_string(type) + " of \"" + storeName + "\" in \"" + db->path() + "\": " + error);
        return std::string(DATA_LOADING_RESPONSE_ERROR);
    }
    return text;
}

void PlayerInteractionMgr::RemoveDataFile(const std::string& storeName) {
    platform::RecordDatabase* db = records(storeName, false, nullptr);
    if (!db) return;
    std::string error;
    if (!db->removeStore(storeName, &error)) {
        LogError("Can't access data storage \"" + storeName + "\".");
        LogError("Store \"" + storeName + "\" in \"" + db->path() + "\": " + error);
    }
}

bool PlayerInteractionMgr::HasData(const std::string& storeName) {
    bool damaged = false;
    platform::RecordDatabase* db = records(storeName, false, &damaged);
    if (!db) return damaged;
    std::string error;
    bool held = db->hasStore(storeName, &error);
    if (!error.empty()) LogError("Store \"" + storeName + "\" in \"" + db->path() + "\": " + error);
    return held;
}

bool PlayerInteractionMgr::savesRefused() {
    bool damaged = false;
    platform::RecordDatabase* db = records("settings", false, &damaged);
    return db ? db->readOnly() : damaged;
}

}  // namespace sdk::managers
