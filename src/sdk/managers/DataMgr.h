#pragma once
// The in-memory store of named values: the configuration, every loaded
// document under its configured name, the active string table ("strings").
// Storing announces "DATA_CHANGED" on the bus, only when someone listens.

#include <string>
#include <unordered_map>

#include "platform/core/Value.h"
#include "sdk/events/DataStorageChangedEvent.h"
#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class DataMgr : public BaseMgr {
public:
    static DataMgr& GetInstance();
    DataMgr();

    /// Starts with an empty store.
    void Init(const platform::Value& params) override;

    /// A false value (none, false, 0, NaN, "") removes the key silently; a value equal to the
    /// stored one changes nothing; anything else is stored and announced.
    void SetData(const std::string& key, const platform::Value& value);
    /// The stored value, or none.
    platform::Value GetData(const std::string& key) const;

    /// Texts, numbers and flags by value; XML elements by content; lists, records, objects by identity.
    static bool sameValue(const platform::Value& a, const platform::Value& b);

private:
    std::unordered_map<std::string, platform::Value> store_;
    events::DataStorageChangedEvent changed_;
};

}  // namespace sdk::managers
