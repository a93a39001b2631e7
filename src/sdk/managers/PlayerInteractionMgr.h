#pragma once
// The framework's contact with the environment: focus changes become
// "focus_change" on the bus, the right mouse button is reported, full screen
// and quitting are asked of the platform, stage and layout sizes are answered,
// and both logs leave the framework here.
//
// Implemented: focus and render quality, right mouse button, full screen, sizes,
// native-resolution check, log delegates, the console log (through the
// platform's log sink: standard error and the log file in the user data folder).
// The storage medium of the record store: one database in the user data folder, written
// and synced by its writer thread; the main thread only queues and reads.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/store/RecordDatabase.h"
#include "platform/store/RecordWriter.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/managers/ILogDelegate.h"

namespace sdk::managers {

/// One save queued for the writer thread, until its writer has been told.
struct QueuedSave {
    platform::RecordWriter::Ticket ticket = 0;  // 0: decided without the writer
    bool written = false;
    std::string error;
    bool noDatabase = false;
    std::vector<platform::RecordWrite> writes;
    std::vector<std::string> removedStores;
    std::function<void(bool written)> done;
};

class PlayerInteractionMgr : public BaseMgr {
public:
    static constexpr const char* DATA_LOADING_RESPONSE_EMPTY = "empty";
    static constexpr const char* DATA_LOADING_RESPONSE_ERROR = "error";
    static constexpr unsigned MIN_DISK_SPACE = 100000;
    static constexpr const char* NATIVE_RESOLUTION_CHECK_COMPLETE = "NATIVE_RESOLUTION_CHECK_COMPLETE";

    static PlayerInteractionMgr& GetInstance();
    ~PlayerInteractionMgr() override;

    /// Reads `stage` and `contextMenuHolder`; hears activation, full screen and the right button.
    void Init(const platform::Value& params) override;

    /// Whether the application has focus; screens start paused when it has not.
    bool focusSet() const { return focus_; }
    platform::Point stageSize() const { return stageSize_; }
    /// The 1024 × 768 layout space.
    platform::Point originalGameSize() const { return originalGameSize_; }

    bool fullscreen() const { return fullscreen_; }
    /// Logs the request; asks the platform to switch only when the value differs.
    void setFullscreen(bool on);
    bool windowedModeAvailable() const { return true; }
    /// Not available here: logs an error and answers true.
    bool preserveAspectRatio();
    void setPreserveAspectRatio(bool keep);
    bool canChangeAspectRatio() const { return true; }

    bool hasNativeRes() const { return hasNativeRes_; }
    /// Sends "NATIVE_RESOLUTION_CHECK_COMPLETE" with result true before it returns.
    void checkHasNativeResolution();

    bool isMacOS() const;
    bool runningInPlayer() const { return false; }
    /// Asks the platform to quit.
    void ClosePlayer();
    /// Not supported: log an error line and do nothing.
    void SetMousePosition(double x, double y);
    void WriteFile(const std::string& path, const std::string& text, bool append = true);

    /// A delegate receives every class-tagged line output after its addition; never twice.
    void addLogDelegate(ILogDelegate* delegate);
    void removeLogDelegate(ILogDelegate* delegate);
    /// Hands a class-tagged log line to every delegate.
    void Trace(const std::string& text);

    /// The console log. The application root takes this channel over with
    /// setConsoleLogOutput once it exists; until then lines go to the platform's log sink.
    void logConsoleMessage(const std::string& text);
    void setConsoleLogOutput(std::function<void(const std::string&)> output) { consoleOutput_ = std::move(output); }
    /// Folder of the record database; none keeps the records in the default folder.
    /// (The program opens its log file in the same folder through the log sink.)
    void setUserDataFolder(const std::string& folder);
    /// The folder given to setUserDataFolder ("" for the working folder).
    const std::string& userDataFolder() const { return userDataFolder_; }
    /// Replaces the file `fileName` (a plain name, no folder) of the user data folder with `text`,
    /// through a temporary file and a rename, so a failed write leaves the old file whole.
    /// False, logged, when the name is not plain or the write fails.
    bool WriteUserDataFile(const std::string& fileName, const std::string& text);

    // Storage medium of the record store. Writes are queued for the record database's writer
    // thread; each one's outcome comes to its `done` on the main thread at a later frame (or
    // finishSaves), in queue order. Reads see every write queued before them: they are
    // answered from the queue first, then from the database. Failures log their line and
    // answer false, none or "error". A database that is there but can't be read is never
    // written or replaced.
    /// Told whether a queued write reached the disk.
    using SaveDone = std::function<void(bool written)>;
    /// Queues the text under (store, type), replacing what was there (the database is made
    /// on the first save). The stores in `removedStores` are deleted in the same transaction.
    /// False (and `done` told false) when the database can't take writes, known at once.
    bool SaveData(const std::string& storeName, unsigned type, const std::string& text,
                  const std::vector<std::string>& removedStores = {}, SaveDone done = {});
    /// Queues one transaction: the stores in `removedStores` deleted, then every record put.
    bool SaveRecords(const std::vector<platform::RecordWrite>& writes,
                     const std::vector<std::string>& removedStores = {}, SaveDone done = {});
    /// The stored text; none when nothing is stored; DATA_LOADING_RESPONSE_ERROR when the
    /// database or the record can't be read. Needs no write access.
    std::optional<std::string> LoadData(const std::string& storeName, unsigned type);
    /// Queues the removal of every record of the store.
    void RemoveDataFile(const std::string& storeName);
    /// Whether the store holds any record; true when a database is there that can't tell.
    bool HasData(const std::string& storeName);
    /// True when a database is there that can only be read, or not at all: nothing can be
    /// saved, and nothing stored is changed.
    bool savesRefused();
    /// Tells the writers of the saves finished since the last call; every frame does.
    void deliverSaves();
    /// Waits until every queued save is on disk, then tells their writers. Never inside a
    /// frame: for the end of the program, tests and tools.
    void finishSaves();
    /// Saves queued whose writers have not been told yet.
    size_t savesQueued() const { return queued_.size(); }
    /// Told of every transaction handed to the writer thread, as it is queued (for counting
    /// what a step of play writes); none by default.
    using QueuedObserver = std::function<void(const std::vector<platform::RecordWrite>& writes,
                                              const std::vector<std::string>& removedStores)>;
    void setQueuedObserver(QueuedObserver observer) { queuedObserver_ = std::move(observer); }
    /// Database file of the records; defaults to $XDG_DATA_HOME/hopa/records.db. Finishes the
    /// saves queued for an open one, then closes it.
    void setRecordDatabasePath(const std::string& path);
    /// Opens the database and starts its writer thread, which makes a database that is not
    /// there yet (its first syncs can take long; reads find nothing stored meanwhile). A file
    /// that can't be read is left to the record calls, which report it as without this.
    void prepareRecords();
    std::string recordDatabasePath() const;

private:
    void onActivate(platform::Event& event);
    void onDeactivate(platform::Event& event);
    void onFullScreen(platform::Event& event);
    void onRightMouseDown(platform::MouseEvent& event);
    void focusChange(bool active);
    void onEnterFrame(platform::Event& event);
    /// The reading connection, opened on first use; none when there is no database yet (or
    /// the writer is still making it), or (with the access line logged) when it can't be
    /// opened, `damaged` then telling whether a file is there that can't be read.
    platform::RecordDatabase* records(const std::string& storeName, bool* damaged);
    /// A queued save's answer for a read of (store, type): the text, nothing stored (a removal
    /// of the store), or no answer (the database's then).
    enum class Queued { NoAnswer, Text, Nothing };
    Queued fromQueue(const std::string& store, unsigned type, std::string* text) const;
    /// Logs a finished save's outcome and tells its writer.
    void tell(QueuedSave& save);
    /// The lines of a save that failed.
    void logFailure(const QueuedSave& save);

    std::shared_ptr<platform::Stage> stage_;
    std::shared_ptr<platform::DisplayObject> contextMenuHolder_;
    platform::Point stageSize_;
    platform::Point originalGameSize_{1024, 768};
    bool focus_ = true;
    bool fullscreen_ = false;
    std::string savedQuality_;
    std::vector<ILogDelegate*> delegates_;
    bool hasNativeRes_ = false;
    std::function<void(const std::string&)> consoleOutput_;
    std::string recordDatabasePath_;
    std::string userDataFolder_;
    std::unique_ptr<platform::RecordDatabase> records_;  // the main thread's, for reading
    std::unique_ptr<platform::RecordWriter> writer_;
    std::deque<QueuedSave> queued_;
    QueuedObserver queuedObserver_;
    std::deque<platform::RecordWriter::Outcome> finished_;  // taken from the writer, not yet told
};

}  // namespace sdk::managers
