/*
 * Keeps one record of keyed values in step with its place in a store. Reading is lazy: the first
 * `getData` loads the record, while `setData` may come earlier and its values outlive the load.
 * Two flags steer writing: `bDataSaved` lets `save` skip a record already written, and
 * `changesToWrite_` tells whether values were set since. In free mode the store is neither read
 * nor written.
 */
#include "puzzleAdventure/data/AbstractSave.h"

#include <exception>
#include <stdexcept>

#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/managers/SaveMgr.h"

namespace puzzleAdventure::data {

using platform::Value;
using sdk::managers::SaveMgr;

AbstractSave::AbstractSave(unsigned storageId, std::string storageName)
    : storageId(storageId), storageName(std::move(storageName)) {}

void AbstractSave::save() {
    if (bDataSaved || tools::GameProbe::get().freeMode()) return;
    if (storageName.empty()) {
        LogError("Record " + std::to_string(storageId) + " has no store; not written.");
        return;
    }
    // Both flags change before the write starts, so a value set while it is pending marks the
    // record unsaved again and is not lost.
    bDataSaved = true;
    const bool hadChanges = changesToWrite_;
    changesToWrite_ = false;
    try {
        // A write held by a group is told its outcome later; an unwritten record writes again next time.
        SaveMgr::GetInstance().SaveData(storageId, getSaveData(), storageName, {},
                                        [this, hadChanges, alive = lifetime().watch()](bool written) {
                                            // The outcome may come after the record has gone, so
                                            // its lifetime is tested before a member is touched.
                                            if (written || alive.expired()) return;
                                            bDataSaved = false;
                                            changesToWrite_ = changesToWrite_ || hadChanges;
                                        });
    } catch (const std::exception& e) {
        bDataSaved = false;
        changesToWrite_ = changesToWrite_ || hadChanges;
        LogError("Record " + std::to_string(storageId) + " of \"" + storageName + "\" not written: " + e.what());
    }
}

int AbstractSave::load() {
    if (bDataLoaded || tools::GameProbe::get().freeMode()) return SaveMgr::LOAD_DATA_OK;
    // Set before reading, so a `getData` made during the parsing does not start a second load.
    bDataLoaded = true;
    Value stored = Value::newRecord();
    int code = SaveMgr::LOAD_DATA_CORRUPT;
    try {
        if (storageName.empty()) throw std::logic_error("the record has no store");
        code = SaveMgr::GetInstance().LoadData(storageId, stored, storageName);
    } catch (const std::exception& e) {
        LogError("Record " + std::to_string(storageId) + " of \"" + storageName + "\" can't be read (" + e.what() +
                 "); its defaults are used.");
        code = SaveMgr::LOAD_DATA_CORRUPT;
    }
    if (code == SaveMgr::LOAD_DATA_CORRUPT)
        LogError("Record " + std::to_string(storageId) + " of \"" + storageName +
                 "\" is damaged; its defaults are used.");
    // Values set before the load are put aside now, because the parsing may overwrite them, and
    // are set again afterwards. With 5 set early and 3 stored under the same key, the result is 5.
    Value changed = Value::newRecord();
    for (const std::string& key : unreadChanges)
        if (saveData.has(key)) changed.set(key, saveData.get(key));
    unreadChanges.clear();
    // Any code but LOAD_DATA_OK passes an empty value, from which the concrete record makes its
    // defaults.
    parseSaveData(code == SaveMgr::LOAD_DATA_OK ? stored : Value());
    // Cleared before the early values return, so the flag ends true exactly when there were some.
    changesToWrite_ = false;
    for (const auto& [key, value] : changed.record()->entries()) setData(key, value);
    return code;
}

Value AbstractSave::getData(const std::string& key) {
    if (!bDataLoaded) load();
    return saveData.get(key);
}

void AbstractSave::setData(const std::string& key, const Value& value) {
    if (!bDataLoaded) unreadChanges.insert(key);
    saveData.set(key, value);
    bDataSaved = false;
    changesToWrite_ = true;
}

Value AbstractSave::getSaveData() {
    throw std::logic_error("puzzleAdventure.data.AbstractSave::getSaveData, Method is abstract");
}

void AbstractSave::parseSaveData(const Value&) {
    throw std::logic_error("puzzleAdventure.data.AbstractSave::parseSaveData, Method is abstract");
}

void AbstractSave::destroy() {
    saveData = Value::newRecord();
    unreadChanges.clear();
}

// Booleans count as numbers, and a string is read as one; none, lists and records give the
// fallback.
double AbstractSave::numberOf(const Value& v, double fallback) {
    if (v.isBool() || v.isNumber()) return v.asNumber();
    if (v.isString()) return v.asNumber(fallback);
    return fallback;
}

// For strings, "true" and non-zero numbers count as true: "1" and "2" do, "0" does not.
bool AbstractSave::flagOf(const Value& v) {
    if (v.isString()) return v.stringRef() == "true" || numberOf(v) != 0;
    return v.asBool();
}

std::string AbstractSave::textOf(const Value& v) { return v.isNone() ? std::string() : v.asString(); }

Value AbstractSave::listOf(const Value& v) {
    Value out = Value::newList();
    if (v.isList()) {
        for (const Value& item : v.list()->items()) out.list()->push(item);
    } else if (v.isRecord()) {
        // A record keyed "0", "1", "3" gives two items, as the count stops at the first gap.
        for (size_t i = 0; v.has(std::to_string(i)); ++i) out.list()->push(v.get(std::to_string(i)));
    }
    return out;
}

}  // namespace puzzleAdventure::data
