/*
 * Stands between the framework and the desktop: stage and mouse events become bus events, log
 * lines go to the sink and the delegates, and records are saved and read. A save enters the
 * RecordWriter and queued_ in the same order; on each frame deliverSaves pairs finished outcomes
 * with the front of the queue and answers the callers in that order. Until then LoadData and
 * HasData look into the queue before the database, so a caller reads back what it has just saved.
 * The reading connection and the writer are dropped together when the database path changes.
 */
#include "sdk/managers/PlayerInteractionMgr.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>

#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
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
    // The queue drains before the program ends. The writers may be gone by now: only a
    // failure is told, to the log sink.
    if (writer_) {
        writer_->drain();
        std::vector<platform::RecordWriter::Outcome> last = writer_->takeFinished();
        writer_.reset();
        for (const auto& outcome : last)
            if (!outcome.written)
                platform::LogSink::write("PlayerInteractionMgr > ERROR: A save at the end was not written: " +
                                         outcome.error);
    }
    // The handlers point at this object, so they must be gone from the stage and the menu holder
    // before it is.
    if (stage_) stage_->removeListenersOf(this);
    if (contextMenuHolder_) contextMenuHolder_->removeListenersOf(this);
}

void PlayerInteractionMgr::Init(const platform::Value& params) {
    BaseMgr::Init(params);
    // Done while stage_ and the holder still name the old objects. A second Init would otherwise
    // leave handlers on them, and on the same stage each event would be handled twice.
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
    // Without a menu holder the stage takes the right button; with neither, no right clicks are
    // reported.
    platform::DisplayObject* holder = contextMenuHolder_ ? contextMenuHolder_.get() : stage_.get();
    if (holder)
        holder->addEventListener(platform::MouseEvent::RIGHT_MOUSE_DOWN,
                                 Handler::of(this, &PlayerInteractionMgr::onRightMouseDown));
    if (!stage_) return;
    stage_->addEventListener(platform::Event::FULLSCREEN, Handler::of(this, &PlayerInteractionMgr::onFullScreen));
    stage_->addEventListener(platform::Event::ACTIVATE, Handler::of(this, &PlayerInteractionMgr::onActivate));
    stage_->addEventListener(platform::Event::DEACTIVATE, Handler::of(this, &PlayerInteractionMgr::onDeactivate));
    stage_->addEventListener(platform::Event::ENTER_FRAME, Handler::of(this, &PlayerInteractionMgr::onEnterFrame));
}

void PlayerInteractionMgr::onRightMouseDown(platform::MouseEvent& event) {
    events::RightMouseButtonEvent e(events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, event.stageX, event.stageY);
    GlobalEventMgr::GetInstance().dispatchEvent(e);
}

void PlayerInteractionMgr::onFullScreen(platform::Event&) {
    // Takes the stage's real state, so fullscreen_ is corrected also when the mode was changed
    // from outside setFullscreen.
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

// Sets focus_ before the dispatch, so a listener that asks for the focus already gets the new
// state. Losing focus saves the stage quality and lowers it: "high" is kept while the stage runs
// on "medium", and the next activation sets "high" again.
void PlayerInteractionMgr::focusChange(bool active) {
    focus_ = active;
    events::PlayerStateEvent e(events::PlayerStateEvent::FOCUS_CHANGE, active);
    GlobalEventMgr::GetInstance().dispatchEvent(e);
    if (!stage_) return;
    if (active) {
        // No quality has been saved before the first deactivation, so an activation at start-up
        // changes nothing.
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
    // Asking for the mode already in force leaves the stage alone.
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

// The answer is sent on the bus before this call returns, so a listener has to be added before
// calling it.
void PlayerInteractionMgr::checkHasNativeResolution() {
    hasNativeRes_ = true;
    events::EventTrans e(NATIVE_RESOLUTION_CHECK_COMPLETE, platform::record({{"result", true}}));
    GlobalEventMgr::GetInstance().dispatchEvent(e);
}

bool PlayerInteractionMgr::isMacOS() const {
    std::string os = operatingSystemName();
    // Takes unsigned char because tolower is undefined for negative values. "Mac OS" becomes "mac
    // os" and matches, while "Windows" and "Linux" do not contain "mac".
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
    return os.find("mac") != std::string::npos;
}

void PlayerInteractionMgr::ClosePlayer() {
    // Without a running Runtime the call does nothing.
    if (auto* runtime = platform::Runtime::current()) runtime->quit(0);
}

void PlayerInteractionMgr::SetMousePosition(double, double) {
    LogError("Can't set cursor position - function is not supported.");
}

void PlayerInteractionMgr::WriteFile(const std::string&, const std::string&, bool) {
    LogError("Can't write file - function is not supported.");
}

// Ignores null and a delegate already listed, so no delegate hears a line twice. The list holds
// plain pointers: a delegate has to be removed before it is destroyed.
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
    // Walks the copy but checks the live list before each call, so a delegate removed by an
    // earlier one is not called any more. One added meanwhile hears the next line first.
    for (ILogDelegate* d : delegates)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) d->log(text);
}

// A consoleOutput_ function replaces the log sink for these messages; they do not go to both.
void PlayerInteractionMgr::logConsoleMessage(const std::string& text) {
    if (consoleOutput_) consoleOutput_(text);
    else emitLogLine(LogChannel::Console, text);
}

void PlayerInteractionMgr::setUserDataFolder(const std::string& folder) {
    userDataFolder_ = folder;
    setRecordDatabasePath(folder.empty() ? std::string() : platform::RecordDatabase::pathIn(folder));
}

// The order matters: saves still queued are written to the old database and answered, then both
// connections are dropped, and only then does the path change. The next record call opens the new
// one.
void PlayerInteractionMgr::setRecordDatabasePath(const std::string& path) {
    if (path == recordDatabasePath_) return;
    finishSaves();
    writer_.reset();
    records_.reset();
    recordDatabasePath_ = path;
}

// Opens the database ahead of the first record call and decides whether a writer is made. A
// readable, writable file or a missing one gets a writer; a file that can only be read, or can't
// be read at all, gets none.
void PlayerInteractionMgr::prepareRecords() {
    using platform::RecordDatabase;
    if (records_ || writer_) return;
    std::string path = recordDatabasePath();
    RecordDatabase::Status status = RecordDatabase::Status::Opened;
    records_ = RecordDatabase::openForReading(path, nullptr, &status);
    if (records_ && records_->readOnly()) {
        Log("Record database \"" + path + "\" can only be read: saves will fail.");
        return;
    }
    // A file that can't be read gets no writer; the record calls report it.
    if (records_ || status == RecordDatabase::Status::Missing) writer_ = std::make_unique<platform::RecordWriter>(path);
}

std::string PlayerInteractionMgr::recordDatabasePath() const {
    return recordDatabasePath_.empty() ? platform::RecordDatabase::defaultPath() : recordDatabasePath_;
}

// Answers the reading connection, opened on first use and kept in records_, which owns it. Null
// has two meanings, told apart by `damaged`: false when nothing is stored yet, true when a file is
// there but can't be read. Since a failed open is not remembered, each later call tries again and
// logs again.
platform::RecordDatabase* PlayerInteractionMgr::records(const std::string& storeName, bool* damaged) {
    using platform::RecordDatabase;
    if (damaged) *damaged = false;
    if (records_) return records_.get();
    // Not there at start-up and being made: nothing is stored yet.
    if (writer_ && writer_->openState() == platform::RecordWriter::Open::Pending) return nullptr;
    std::string path = recordDatabasePath();
    std::string error;
    RecordDatabase::Status status = RecordDatabase::Status::Opened;
    records_ = RecordDatabase::openForReading(path, &error, &status);
    if (records_) {
        if (records_->readOnly()) Log("Record database \"" + path + "\" can only be read: saves will fail.");
        return records_.get();
    }
    // Nothing stored yet: the first save makes the database.
    if (status == RecordDatabase::Status::Missing) return nullptr;
    LogError("Can't access data storage \"" + storeName + "\".");
    if (damaged) *damaged = true;
    LogError("Record database \"" + path + "\" can't be read and is left as it is: " + error);
    return nullptr;
}

bool PlayerInteractionMgr::SaveData(const std::string& storeName, unsigned type, const std::string& text,
                                    const std::vector<std::string>& removedStores, SaveDone done) {
    return SaveRecords({platform::RecordWrite{storeName, type, text}}, removedStores, std::move(done));
}

// Queues the writes and removals as one save. True means accepted, not written: the outcome
// reaches `done` later, from deliverSaves. False means refused at once, and `done` still hears
// false in its turn.
bool PlayerInteractionMgr::SaveRecords(const std::vector<platform::RecordWrite>& writes,
                                       const std::vector<std::string>& removedStores, SaveDone done) {
    QueuedSave save;
    save.writes = writes;
    save.removedStores = removedStores;
    save.done = std::move(done);
    // The answer for a save that needs no writer; one with a ticket gets its real outcome in
    // deliverSaves.
    save.written = true;
    // Nothing to write, yet it is queued so that `done` is called after those of the saves before
    // it.
    if (writes.empty() && removedStores.empty()) {
        queued_.push_back(std::move(save));
        return true;
    }
    const std::string& named = writes.empty() ? removedStores.front() : writes.front().store;
    bool damaged = false;
    platform::RecordDatabase* db = records(named, &damaged);
    if (damaged || (db && db->readOnly())) {
        // Known at once, without the disk; told in order with the saves queued before it.
        save.written = false;
        // With an unreadable file there is no connection here and records() has already logged
        // why, so only the read-only case is logged.
        if (db) {
            save.error = "the database can only be read";
            logFailure(save);
        }
        queued_.push_back(std::move(save));
        return false;
    }
    // Removals alone need no database: where there is none and none is coming, nothing is
    // left to remove.
    if (!db && !writer_ && writes.empty()) {
        save.removedStores.clear();
        queued_.push_back(std::move(save));
        return true;
    }
    if (!writer_) writer_ = std::make_unique<platform::RecordWriter>(recordDatabasePath());
    // Tickets are given in the order of queued_, which lets deliverSaves pair outcomes with saves
    // by position alone. Enqueueing without queueing, or the other way round, would shift each
    // later answer to the wrong save.
    save.ticket = writer_->enqueue(writes, removedStores);
    queued_.push_back(std::move(save));
    if (queuedObserver_) queuedObserver_(writes, removedStores);
    return true;
}

void PlayerInteractionMgr::onEnterFrame(platform::Event&) { deliverSaves(); }

// Answers saves strictly from the front. With a written save A, a refused save B and a save C
// still being written, one finished outcome lets A and B be told, and C stays for a later frame. A
// refused save behind an unfinished one waits as well.
void PlayerInteractionMgr::deliverSaves() {
    if (queued_.empty()) return;  // most frames
    if (writer_)
        for (auto& outcome : writer_->takeFinished()) finished_.push_back(std::move(outcome));
    while (!queued_.empty()) {
        QueuedSave& front = queued_.front();
        if (front.ticket) {
            if (finished_.empty()) return;  // still being written
            front.written = finished_.front().written;
            front.error = std::move(finished_.front().error);
            front.noDatabase = finished_.front().noDatabase;
            finished_.pop_front();
        }
        // Taken off first: a writer may queue the next save while it hears this one.
        QueuedSave save = std::move(front);
        queued_.pop_front();
        tell(save);
    }
}

// Names the store of the first write, or else the first removed store. A save of one record is
// logged with its type, removals alone with the database path, and three records as "3 records,
// the first of" that store.
void PlayerInteractionMgr::logFailure(const QueuedSave& save) {
    const std::string named = !save.writes.empty()          ? save.writes.front().store
                              : !save.removedStores.empty() ? save.removedStores.front()
                                                            : std::string();
    if (save.noDatabase) {
        LogError("Can't access data storage \"" + named + "\".");
        LogError("Record database \"" + recordDatabasePath() + "\": " + save.error);
        return;
    }
    // The database commits the whole write or nothing, so a failure keeps what was stored.
    LogError("Can't write data to disk.");
    if (save.writes.size() == 1)
        LogError("Record " + std::to_string(save.writes.front().type) + " of \"" + named + "\": " + save.error);
    else if (save.writes.empty())
        LogError("Store \"" + named + "\" in \"" + recordDatabasePath() + "\": " + save.error);
    else LogError(std::to_string(save.writes.size()) + " records, the first of \"" + named + "\": " + save.error);
}

void PlayerInteractionMgr::tell(QueuedSave& save) {
    // A save decided at once was logged then.
    if (save.ticket) {
        if (save.written) Log("Saving done.");
        else logFailure(save);
    }
    if (!save.done) return;
    // An exception from the caller's function is logged and ends here, so the saves behind this
    // one are still told.
    try {
        save.done(save.written);
    } catch (const std::exception& e) {
        LogError(std::string("A writer's answer failed: ") + e.what());
    } catch (...) {
        LogError("A writer's answer failed.");
    }
}

// Waits for the writer to finish its queue, then answers the waiting callers at once instead of on
// the next frame.
void PlayerInteractionMgr::finishSaves() {
    if (writer_) writer_->drain();
    deliverSaves();
}

// Tells what the database will hold once the queue is written. Say one save writes type 1 of a
// store and a later one removes that store and writes type 2: type 2 answers Text, while type 1
// meets the removal first and answers Nothing, although the older save still holds its text.
PlayerInteractionMgr::Queued PlayerInteractionMgr::fromQueue(const std::string& store, unsigned type,
                                                             std::string* text) const {
    // Newest first; inside one save the removals come before its writes.
    for (auto it = queued_.rbegin(); it != queued_.rend(); ++it) {
        // A save without a ticket was refused or had nothing to write, so it will not change the
        // database.
        if (!it->ticket) continue;
        for (auto w = it->writes.rbegin(); w != it->writes.rend(); ++w)
            if (w->store == store && w->type == type) {
                if (text) *text = w->text;
                return Queued::Text;
            }
        for (const std::string& removed : it->removedStores)
            if (removed == store) return Queued::Nothing;
    }
    return Queued::NoAnswer;
}

// Asks the queue first, then the database. No value means nothing is stored; a failed read answers
// the text DATA_LOADING_RESPONSE_ERROR instead, so a caller has to compare with it before using
// the text as data.
std::optional<std::string> PlayerInteractionMgr::LoadData(const std::string& storeName, unsigned type) {
    std::string queuedText;
    switch (fromQueue(storeName, type, &queuedText)) {
        case Queued::Text: return queuedText;
        case Queued::Nothing: return std::nullopt;
        case Queued::NoAnswer: break;
    }
    bool damaged = false;
    platform::RecordDatabase* db = records(storeName, &damaged);
    if (!db) return damaged ? std::optional<std::string>(DATA_LOADING_RESPONSE_ERROR) : std::nullopt;
    std::string error;
    auto text = db->read(storeName, type, &error);
    // No text and no error is simply a record that was never stored, and it passes through as no
    // value.
    if (!text && !error.empty()) {
        LogError("Can't access data storage \"" + storeName + "\".");
        LogError("Record " + std::to_string(type) + " of \"" + storeName + "\" in \"" + db->path() + "\": " + error);
        return std::string(DATA_LOADING_RESPONSE_ERROR);
    }
    return text;
}

// Goes through the same queue as the saves, so it removes what was saved before it and leaves what
// is saved after it.
void PlayerInteractionMgr::RemoveDataFile(const std::string& storeName) { SaveRecords({}, {storeName}); }

bool PlayerInteractionMgr::HasData(const std::string& storeName) {
    for (auto it = queued_.rbegin(); it != queued_.rend(); ++it) {
        if (!it->ticket) continue;
        // The writes are looked at before the removals of the same save because they are applied
        // after them: a save that removes a store and writes to it again leaves the store there.
        for (const platform::RecordWrite& w : it->writes)
            if (w.store == storeName) return true;
        for (const std::string& removed : it->removedStores)
            if (removed == storeName) return false;
    }
    bool damaged = false;
    platform::RecordDatabase* db = records(storeName, &damaged);
    // An unreadable database counts as holding data, so it is not mistaken for a first start with
    // nothing stored.
    if (!db) return damaged;
    std::string error;
    bool held = db->hasStore(storeName, &error);
    if (!error.empty()) LogError("Store \"" + storeName + "\" in \"" + db->path() + "\": " + error);
    return held;
}

bool PlayerInteractionMgr::savesRefused() {
    bool damaged = false;
    // The store name serves only for the error message; the answer holds for the whole database. A
    // database that does not exist yet refuses nothing, since the first save makes it.
    platform::RecordDatabase* db = records("settings", &damaged);
    return db ? db->readOnly() : damaged;
}

bool PlayerInteractionMgr::WriteUserDataFile(const std::string& fileName, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path name(fileName);
    // Keeps the file inside the user data folder. "a/b.txt" fails because its last part is
    // "b.txt", while "." and ".." equal their own last part and are therefore named here.
    if (fileName.empty() || name.filename() != name || fileName == "." || fileName == "..") {
        LogError("Can't write file \"" + fileName + "\" - only a plain file name is written.");
        return false;
    }
    const fs::path folder = userDataFolder_.empty() ? fs::path(".") : fs::path(userDataFolder_);
    const fs::path target = folder / name;
    // In the same folder as the target, so the rename below stays within one file system.
    const fs::path temp = folder / (fileName + ".part");
    std::error_code ec;
    // The error code is not looked at here: without the folder the stream fails to open, and the
    // check after close reports it.
    fs::create_directories(folder, ec);
    {
        // Binary, so line ends are written as they come in the text on each platform.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the check, so an error while the last buffered bytes go out is noticed
        // too.
        out.close();
        if (!out.good()) {
            fs::remove(temp, ec);
            LogError("Can't write file \"" + target.string() + "\".");
            return false;
        }
    }
    // The target is touched only now, with the new text complete beside it, so a write that failed
    // earlier leaves the old file whole.
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        LogError("Can't write file \"" + target.string() + "\": " + ec.message() + ".");
        return false;
    }
    Log("File \"" + target.string() + "\" written.");
    return true;
}

}  // namespace sdk::managers
