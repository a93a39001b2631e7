#include "puzzleAdventure/items/IDynamicItem.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::items {

void IDynamicItem::setName(const std::string& name, const std::string& clipName, const std::string& prefix) {
    name_ = name;
    clipName_ = clipName.empty() ? name : clipName;
    if (!prefix.empty()) clipName_ = prefix + "." + clipName_;
}

void IDynamicItem::load(locations::LocationBase& location) {
    location_ = &location;
    // The record is keyed by the clip path, which this registers.
    if (data::LocationData* record = location.getSaveData())
        record_ = &record->getItemData(clipName_, [] { return std::make_unique<data::ItemData>(); });
}

void IDynamicItem::setRoom(const std::shared_ptr<platform::DisplayObjectContainer>& room) {
    content_.reset();
    if (!room) return;
    // A path the room clip does not hold binds nothing: the item simply has no picture.
    content_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->findByPath(clipName_));
    if (!content_) LogError("Item \"" + name_ + "\": no clip \"" + clipName_ + "\" in the room.", "IDynamicItem");
}

void IDynamicItem::onLocationWasClosed() { content_.reset(); }

void IDynamicItem::destroy() {
    content_.reset();
    record_ = nullptr;
    location_ = nullptr;
}

}  // namespace puzzleAdventure::items
