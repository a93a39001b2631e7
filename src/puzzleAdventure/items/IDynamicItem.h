#pragma once
// What every scene item offers the location that builds it: a name and the name
// of its clip, its room-file element, and its record's lifecycle. The item kinds
// build on it.

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
}

namespace puzzleAdventure::data {
class SerializeableData;
}
namespace puzzleAdventure::locations {
class LocationBase;
}

namespace puzzleAdventure::items {

class IDynamicItem : public sdk::core::BaseObject {
public:
    /// The clip name is `clipName` when not empty, else `name`; a prefix goes before it with a full stop.
    virtual void setName(const std::string& name, const std::string& clipName = "", const std::string& prefix = "");
    /// The item's element of the room file (read by the item kinds).
    virtual void setParams(pugi::xml_node element) { element_ = element; }
    /// Remembers the location and takes the item's record from the location's record.
    virtual void load(locations::LocationBase& location);
    /// Binds the item to its clip inside the room clip (none when the room clip lacks it).
    virtual void setRoom(const std::shared_ptr<platform::DisplayObjectContainer>& room);
    virtual void onLocationWasClosed();
    virtual void destroy();

    const std::string& getName() const { return name_; }
    /// The location that loaded the item (its owner); none before.
    locations::LocationBase* owner() const { return location_; }
    const std::string& getClipName() const { return clipName_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& content() const { return content_; }
    virtual bool isFound() const { return false; }
    virtual bool getEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled, bool animate = true) { enabled_ = enabled; }
    virtual void pause(bool) {}

protected:
    std::string name_;
    std::string clipName_;
    pugi::xml_node element_;
    locations::LocationBase* location_ = nullptr;
    data::SerializeableData* record_ = nullptr;  // held by the location's record
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    bool enabled_ = true;
};

}  // namespace puzzleAdventure::items
