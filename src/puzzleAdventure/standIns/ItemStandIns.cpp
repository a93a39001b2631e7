#include "puzzleAdventure/standIns/ItemStandIns.h"

#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/FindableItem2.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/LabeledItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::standIns {

namespace {
// The item kinds the room files name; each is replaced by its own class as it is built.
// A thing to take is found as it is built so far: it leaves the scene and is found.
constexpr const char* kInteractiveKinds[] = {
    "puzzleAdventure.items.LocationButton",
    "puzzleAdventure.items.MinigameButton",
};
constexpr const char* kFindableKinds[] = {
    "puzzleAdventure.items.MovedToInventoryItem",
};
}  // namespace

void registerItemStandIns() {
    auto& registry = sdk::core::ClassRegistry::instance();
    registry.add(items::ItemBase::CLASS_NAME, [] { return std::make_shared<items::ItemBase>(); });
    registry.add(items::LabeledItem::CLASS_NAME, [] { return std::make_shared<items::LabeledItem>(); });
    registry.add(items::InteractiveItem::CLASS_NAME, [] { return std::make_shared<items::InteractiveItem>(); });
    registry.add(items::FindableItem::CLASS_NAME, [] { return std::make_shared<items::FindableItem>(); });
    registry.add(items::FindableItem2::CLASS_NAME, [] { return std::make_shared<items::FindableItem2>(); });
    registry.add(items::HiddenObjItem::CLASS_NAME, [] { return std::make_shared<items::HiddenObjItem>(); });
    registry.add(items::StatedItem::CLASS_NAME, [] { return std::make_shared<items::StatedItem>(); });
    for (const char* name : kInteractiveKinds)
        if (!registry.has(name)) registry.add(name, [] { return std::make_shared<items::InteractiveItem>(); });
    for (const char* name : kFindableKinds)
        if (!registry.has(name)) registry.add(name, [] { return std::make_shared<items::FindableItem>(); });
}

}  // namespace puzzleAdventure::standIns
