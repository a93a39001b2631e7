#pragma once
// Everything kept across runs: named stores (the settings, one per profile
// slot), each holding one record per record type, written as record text
// through the host manager's storage medium.
//
//   auto& save = SaveMgr::GetInstance();
//   save.SetDataStorage("settings");
//   save.SaveData(1, settings);
//   if (save.LoadData(1, target) == SaveMgr::LOAD_DATA_CORRUPT) ...
//   {
//       SaveMgr::Group together;   // the records of one step land in one transaction
//       save.SaveData(0, general, "settings0");
//       save.SaveData(2, room, "settings0");
//   }

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/store/RecordDatabase.h"
#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class SaveMgr : public BaseMgr {
public:
    static constexpr int LOAD_DATA_OK = 0;
    static constexpr int LOAD_DATA_EMPTY = 1;
    static constexpr int LOAD_DATA_CORRUPT = 2;

    /// Told whether a write reached the disk, on the main thread at a later frame: the disk is
    /// written on the record database's writer thread, in the order of the writes.
    using Written = std::function<void(bool written)>;

    /// While one is alive, every write and store removal made through the manager is held,
    /// and read back by its loads, until the outermost group ends: then all of them are queued
    /// as one transaction that ends as they would have one after another (a record written
    /// twice is written once, with its last text). Results come to `Written`.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        SaveMgr& save_;
    };

    static SaveMgr& GetInstance();

    /// Makes `storeName` the current store of every call made without one.
    void SetDataStorage(const std::string& storeName) { dataStorage_ = storeName; }
    /// The current store; none until set.
    const std::optional<std::string>& dataStorage() const { return dataStorage_; }

    /// Queues the record under the type; false (with a log line) when the medium refuses
    /// writes at once (a database that can only be read, or not at all); a later failure
    /// comes to `written` only. Loads see the write at once.
    /// An empty store name means the current one; without either, throws std::logic_error
    /// "Data storage is undefined." and writes nothing.
    /// The stores in `removedStores` are deleted in the same write, so a kill leaves either
    /// the old record and the stores or the new record without them.
    /// Inside a group the write is only held, and the answer is true.
    bool SaveData(unsigned type, const platform::Value& record, const std::string& storeName = {},
                  const std::vector<std::string>& removedStores = {}, const Written& written = {});
    /// LOAD_DATA_OK with the stored entries added to `target`; LOAD_DATA_EMPTY for nothing,
    /// "" or "empty"; LOAD_DATA_CORRUPT for "error" (also the medium's answer for a database
    /// it can't read) or an unreadable text. The target is touched only on LOAD_DATA_OK.
    /// Throws like SaveData, and core::ArgumentError without a target.
    int LoadData(unsigned type, const platform::Value& target, const std::string& storeName = {});
    /// Deletes every record of the store (inside a group, with the group's write); throws
    /// core::ArgumentError for an empty name.
    void RemoveDataStorage(const std::string& storeName);
    /// Whether the store holds any record (true when that can't be told).
    bool HasDataStorage(const std::string& storeName);

    /// Whether a group is open: writes are held until it ends.
    bool grouped() const { return groups_ > 0; }

private:
    std::string storeFor(const std::string& storeName) const;
    /// Drops the held writes of the store and holds its removal.
    void holdRemoval(const std::string& store);
    /// Queues what the groups held as one transaction; the writers are told when it is done.
    void writeHeld();

    std::optional<std::string> dataStorage_;
    int groups_ = 0;
    std::vector<platform::RecordWrite> heldWrites_;
    std::vector<std::string> heldRemovals_;
    std::vector<Written> heldWritten_;
};

}  // namespace sdk::managers
