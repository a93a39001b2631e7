#pragma once
// Base of every stored record: one record type in one named store of the
// record store. The store is fixed when the record is made and named on every
// read and write, so a record never lands in whichever store another reader
// left current. Loads once, lazily; writes only when a key changed.

#include <set>
#include <string>

#include "platform/core/Value.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::data {

class AbstractSave : public sdk::core::BaseObject {
public:
    static constexpr const char* ARR_DATA_DELIMITER = ",";

    explicit AbstractSave(unsigned storageId = 0, std::string storageName = {});

    /// Writes the record unless it is unchanged since its last write; a record without a store,
    /// or any record in free mode, writes nothing.
    virtual void save();
    /// 0 OK, 1 nothing stored, 2 damaged (logged; the keys take their defaults). Reads once;
    /// later calls, and every call in free mode, answer 0. Keys set before the read keep
    /// the values set.
    virtual int load();
    /// Loads first when the record was never loaded.
    virtual platform::Value getData(const std::string& key);
    virtual platform::Value getSaveData();
    virtual void parseSaveData(const platform::Value& stored);
    unsigned getStorageId() const { return storageId; }
    void setStorageId(unsigned type) { storageId = type; }
    const std::string& getStorageName() const { return storageName; }
    void setStorageName(const std::string& name) { storageName = name; }
    virtual void destroy();
    /// Changed by the game since it was read or last written (the defaults and the read
    /// itself are no change).
    bool hasChangesToWrite() const { return changesToWrite_; }

    // Readers of stored values, which come back as text.
    static double numberOf(const platform::Value& v, double fallback = 0);
    static bool flagOf(const platform::Value& v);
    static std::string textOf(const platform::Value& v);
    /// A list rebuilt from a list, or from a map keyed "0", "1", ...; anything else gives an empty list.
    static platform::Value listOf(const platform::Value& v);

protected:
    void setData(const std::string& key, const platform::Value& value);
    /// A part of the record outside its keys changed.
    void markChanged() {
        changesToWrite_ = true;
        bDataSaved = false;
    }
    /// What the record holds now is what is stored (or its defaults): nothing to write.
    void forgetChanges() { changesToWrite_ = false; }

    unsigned storageId;
    std::string storageName;
    /// Keys set before the record was read, which the read must not undo.
    std::set<std::string> unreadChanges;
    bool bDataLoaded = false;
    bool bDataSaved = false;
    platform::Value saveData = platform::Value::newRecord();

private:
    bool changesToWrite_ = false;
};

}  // namespace puzzleAdventure::data
