#pragma once
// The framework's contact with the environment: focus changes become
// "focus_change" on the bus, the right mouse button is reported, full screen
// and quitting are asked of the platform, stage and layout sizes are answered,
// and both logs leave the framework here.
//
// Implemented: focus and render quality, right mouse button, full screen, sizes,
// native-resolution check, log delegates, the console log (through the
// platform's log sink: standard error and the log file in the user data folder).
// The storage medium of the record store: one database in the user data folder.

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/store/RecordDatabase.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/managers/ILogDelegate.h"

namespace sdk::managers {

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

    // Storage medium of the record store. Failures log their line and answer false, none or
    // "error". A database that is there but can't be read is never written or replaced.
    /// Puts the text under (store, type), replacing what was there, and writes it to disk
    /// (creating the database on the first save).
    /// The stores in `removedStores` are deleted in the same transaction.
    bool SaveData(const std::string& storeName, unsigned type, const std::string& text,
                  const std::vector<std::string>& removedStores = {});
    /// Deletes the stores in `removedStores`, then puts every record, in one transaction.
    bool SaveRecords(const std::vector<platform::RecordWrite>& writes,
                     const std::vector<std::string>& removedStores = {});
    /// The stored text; none when nothing is stored; DATA_LOADING_RESPONSE_ERROR when the
    /// database or the record can't be read. Needs no write access.
    std::optional<std::string> LoadData(const std::string& storeName, unsigned type);
    /// Deletes every record of the store.
    void RemoveDataFile(const std::string& storeName);
    /// Whether the store holds any record; true when a database is there that can't tell.
    bool HasData(const std::string& storeName);
    /// True when a database is there that can only be read, or not at all: nothing can be
    /// saved, and nothing stored is changed.
    bool savesRefused();
    /// Database file of the records; defaults to $XDG_DATA_HOME/hopa/records.db. Closes an open one.
    void setRecordDatabasePath(const std::string& path);
    /// Opens the database; one that is not there yet is made on a worker (its first syncs can
    /// take long), which the first write waits for while reads find nothing stored meanwhile.
    /// A file that can't be read is left to the record calls, which report it as without this.
    void prepareRecords();
    std::string recordDatabasePath() const;

private:
    void onActivate(platform::Event& event);
    void onDeactivate(platform::Event& event);
    void onFullScreen(platform::Event& event);
    void onRightMouseDown(platform::MouseEvent& event);
    void focusChange(bool active);
    /// The open database, opened on first use (created only with `create`); none when there
    /// is none yet, or (with the access line logged) when it can't be opened, `damaged` then
    /// telling whether a file is there that can't be read.
    platform::RecordDatabase* records(const std::string& storeName, bool create, bool* damaged);
    /// Takes the database the worker made, when it is done or `wait`; a failed make is left
    /// to the caller, which tries (and reports) again.
    void takeCreated(bool wait);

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
    std::unique_ptr<platform::RecordDatabase> records_;
    std::future<std::unique_ptr<platform::RecordDatabase>> creating_;
};

}  // namespace sdk::managers
