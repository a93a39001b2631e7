#pragma once
// A value was stored in the named data store. The store reuses one such event
// for every announcement, so a handler that keeps it sees it change.

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/events/Event.h"

namespace sdk::events {

class DataStorageChangedEvent : public platform::Event {
public:
    static constexpr const char* DATA_CHANGED = "DATA_CHANGED";

    DataStorageChangedEvent(std::string type, std::string key, platform::Value data)
        : platform::Event(std::move(type)), key_(std::move(key)), data_(std::move(data)) {}

    const std::string& key() const { return key_; }
    const platform::Value& data() const { return data_; }

    /// Overwrites type, key and data; answers this same event.
    DataStorageChangedEvent& reset(std::string type, std::string key, platform::Value data) {
        setType(std::move(type));
        key_ = std::move(key);
        data_ = std::move(data);
        return *this;
    }

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<DataStorageChangedEvent>(type(), key_, data_);
    }

private:
    std::string key_;
    platform::Value data_;
};

}  // namespace sdk::events
