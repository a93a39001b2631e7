#include "puzzleAdventure/standIns/ItemStandIns.h"

#include "puzzleAdventure/items/CloseLocationButton.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/FindableItem2.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/LabeledItem.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/items/unique/PaintingButton.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::standIns {

namespace {
// The item kinds the room files name; each is replaced by its own class as it is built.
constexpr const char* kInteractiveKinds[] = {
    "puzzleAdventure.items.StatedItem",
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
    registry.add(items::MovedToInventoryItem::CLASS_NAME,
                 [] { return std::make_shared<items::MovedToInventoryItem>(); });
    registry.add(items::MGInventoryItem::CLASS_NAME, [] { return std::make_shared<items::MGInventoryItem>(); });
    registry.add(items::LocationButton::CLASS_NAME, [] { return std::make_shared<items::LocationButton>(); });
    registry.add(items::LocationButtonForSecondHO::CLASS_NAME,
                 [] { return std::make_shared<items::LocationButtonForSecondHO>(); });
    registry.add(items::MinigameButton::CLASS_NAME, [] { return std::make_shared<items::MinigameButton>(); });
    registry.add(items::unique::PaintingButton::CLASS_NAME,
                 [] { return std::make_shared<items::unique::PaintingButton>(); });
    registry.add(items::CloseLocationButton::CLASS_NAME, [] { return std::make_shared<items::CloseLocationButton>(); });
    for (const char* name : kInteractiveKinds)
        if (!registry.has(name)) registry.add(name, [] { return std::make_shared<items::InteractiveItem>(); });
}

}  // namespace puzzleAdventure::standIns
