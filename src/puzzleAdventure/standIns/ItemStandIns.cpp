#include "puzzleAdventure/standIns/ItemStandIns.h"

#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/LabeledItem.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::standIns {

namespace {
// The item kinds the room files name; each is replaced by its own class as it is built.
constexpr const char* kItemClasses[] = {
    "puzzleAdventure.items.LocationButton",
    "puzzleAdventure.items.MinigameButton",
    "puzzleAdventure.items.MovedToInventoryItem",
    "puzzleAdventure.items.StatedItem",
};
}  // namespace

void registerItemStandIns() {
    auto& registry = sdk::core::ClassRegistry::instance();
    registry.add(items::ItemBase::CLASS_NAME, [] { return std::make_shared<items::ItemBase>(); });
    registry.add(items::LabeledItem::CLASS_NAME, [] { return std::make_shared<items::LabeledItem>(); });
    registry.add(items::InteractiveItem::CLASS_NAME, [] { return std::make_shared<items::InteractiveItem>(); });
    for (const char* name : kItemClasses)
        if (!registry.has(name)) registry.add(name, [] { return std::make_shared<items::InteractiveItem>(); });
}

}  // namespace puzzleAdventure::standIns
