/*
 * Fills the shared class registry with a factory for each item kind listed here, so that an item
 * can be created from a class name held as text. Each entry pairs a class's CLASS_NAME with a
 * lambda that builds that same class, and no item exists until the registry calls one. The headers
 * are included because std::make_shared needs the complete type, so a forward declaration would
 * not do. Registration has to run before the first lookup of any of these names.
 */
#include "puzzleAdventure/items/ItemClasses.h"

#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/items/ActivatedItemWithAnim.h"
#include "puzzleAdventure/items/CloseLocationButton.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/CompositeItem.h"
#include "puzzleAdventure/items/DragableItem.h"
#include "puzzleAdventure/items/DuplicateGraphicItem.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/FindableItem2.h"
#include "puzzleAdventure/items/GetPowerItem.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemWithMessages.h"
#include "puzzleAdventure/items/LabeledItem.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/LocationButtonWithPuzzle.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/items/StatedHOItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/items/StatedItemWithMessages.h"
#include "puzzleAdventure/items/StatedItemWithMessagesAndSound.h"
#include "puzzleAdventure/items/UsePowerItem.h"
#include "puzzleAdventure/items/WrongItemUsedWithSound.h"
#include "puzzleAdventure/items/unique/CardHolder.h"
#include "puzzleAdventure/items/unique/DangerItem.h"
#include "puzzleAdventure/items/unique/DoorHook.h"
#include "puzzleAdventure/items/unique/PaintingButton.h"
#include "puzzleAdventure/items/unique/Postcard.h"
#include "puzzleAdventure/items/unique/Poster.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::items {

// No entry uses the result of another, so their order carries no dependency between classes. A new
// kind needs both its include above and a line here, with the same class in the key and in the
// lambda: a mismatch still compiles and would register a factory that builds a different kind.
void registerItemClasses() {
    // Bound by reference so that the entries go into the shared instance; plain auto would ask for
    // a copy.
    auto& registry = sdk::core::ClassRegistry::instance();
    // The key is the string "puzzleAdventure.items.ItemBase", not the C++ identifier, so renaming
    // the class leaves lookups intact while editing the constant changes the name they must use.
    // The lambda captures nothing and passes no arguments: the class must be default-constructible
    // and not abstract, and each call yields a new object, here with a null location and saveData
    // until it is set up.
    registry.add(ItemBase::CLASS_NAME, [] { return std::make_shared<ItemBase>(); });
    // A kind derived from ItemBase must declare its own CLASS_NAME. Without one the inherited
    // constant is found instead, the line still compiles, and the kind is added under ItemBase's
    // key.
    registry.add(LabeledItem::CLASS_NAME, [] { return std::make_shared<LabeledItem>(); });
    registry.add(InteractiveItem::CLASS_NAME, [] { return std::make_shared<InteractiveItem>(); });
    registry.add(FindableItem::CLASS_NAME, [] { return std::make_shared<FindableItem>(); });
    registry.add(FindableItem2::CLASS_NAME, [] { return std::make_shared<FindableItem2>(); });
    registry.add(HiddenObjItem::CLASS_NAME, [] { return std::make_shared<HiddenObjItem>(); });
    registry.add(MovedToInventoryItem::CLASS_NAME, [] { return std::make_shared<MovedToInventoryItem>(); });
    // No include is named after this class; its declaration arrives through one of the headers
    // above, so an include that looks unused may still be needed here.
    registry.add(MGInventoryItem::CLASS_NAME, [] { return std::make_shared<MGInventoryItem>(); });
    registry.add(StatedItem::CLASS_NAME, [] { return std::make_shared<StatedItem>(); });
    registry.add(ItemWithMessages::CLASS_NAME, [] { return std::make_shared<ItemWithMessages>(); });
    registry.add(StatedItemWithMessages::CLASS_NAME, [] { return std::make_shared<StatedItemWithMessages>(); });
    registry.add(StatedItemWithMessagesAndSound::CLASS_NAME,
                 [] { return std::make_shared<StatedItemWithMessagesAndSound>(); });
    registry.add(WrongItemUsedWithSound::CLASS_NAME, [] { return std::make_shared<WrongItemUsedWithSound>(); });
    registry.add(LocationButton::CLASS_NAME, [] { return std::make_shared<LocationButton>(); });
    registry.add(LocationButtonForSecondHO::CLASS_NAME, [] { return std::make_shared<LocationButtonForSecondHO>(); });
    registry.add(MinigameButton::CLASS_NAME, [] { return std::make_shared<MinigameButton>(); });
    registry.add(LocationButtonWithPuzzle::CLASS_NAME, [] { return std::make_shared<LocationButtonWithPuzzle>(); });
    // The qualifier is required: this class lives in the nested namespace unique, which lookup
    // from puzzleAdventure::items does not search by itself.
    registry.add(unique::PaintingButton::CLASS_NAME, [] { return std::make_shared<unique::PaintingButton>(); });
    registry.add(CloseLocationButton::CLASS_NAME, [] { return std::make_shared<CloseLocationButton>(); });
    registry.add(ActivatedItem::CLASS_NAME, [] { return std::make_shared<ActivatedItem>(); });
    registry.add(ActivatedItemWithAnim::CLASS_NAME, [] { return std::make_shared<ActivatedItemWithAnim>(); });
    registry.add(CompositeItem::CLASS_NAME, [] { return std::make_shared<CompositeItem>(); });
    registry.add(DuplicateGraphicItem::CLASS_NAME, [] { return std::make_shared<DuplicateGraphicItem>(); });
    registry.add(unique::DangerItem::CLASS_NAME, [] { return std::make_shared<unique::DangerItem>(); });
    registry.add(unique::DoorHook::CLASS_NAME, [] { return std::make_shared<unique::DoorHook>(); });
    registry.add(StatedHOItem::CLASS_NAME, [] { return std::make_shared<StatedHOItem>(); });
    // This class and the next two also have no include of their own name, so check them before
    // dropping a header.
    registry.add(StatedHOPuzzleItem::CLASS_NAME, [] { return std::make_shared<StatedHOPuzzleItem>(); });
    registry.add(StatedHOItemWithoutSound::CLASS_NAME, [] { return std::make_shared<StatedHOItemWithoutSound>(); });
    registry.add(HiddenObjItemWithText::CLASS_NAME, [] { return std::make_shared<HiddenObjItemWithText>(); });
    registry.add(DragableItem::CLASS_NAME, [] { return std::make_shared<DragableItem>(); });
    registry.add(ComplexItem::CLASS_NAME, [] { return std::make_shared<ComplexItem>(); });
    registry.add(GetPowerItem::CLASS_NAME, [] { return std::make_shared<GetPowerItem>(); });
    registry.add(UsePowerItem::CLASS_NAME, [] { return std::make_shared<UsePowerItem>(); });
    registry.add(unique::Postcard::CLASS_NAME, [] { return std::make_shared<unique::Postcard>(); });
    registry.add(unique::Poster::CLASS_NAME, [] { return std::make_shared<unique::Poster>(); });
    registry.add(unique::CardHolder::CLASS_NAME, [] { return std::make_shared<unique::CardHolder>(); });
}

}  // namespace puzzleAdventure::items
