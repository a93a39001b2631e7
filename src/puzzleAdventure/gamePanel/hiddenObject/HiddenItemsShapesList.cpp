/*
 * Keeps the silhouettes in one ordered vector and treats the slots as a window on its first ten
 * entries. activate() leads to setUp(), at once or after a played segment. setUp() empties the
 * list, so objects are added once isSetUp() is true, and update() then puts them in the slots. A
 * slot that empties goes through onPlaceholderEmpty() to removeItem(), which erases, reports and
 * tells whether anything is left to move up. shapeListeners_ holds one handle per silhouette at
 * the same index as shapeItems, so the two must change together.
 */
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsShapesList.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ShapeItem.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ShapePlaceholder.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::gamePanel::hiddenObject {

using platform::DisplayObjectContainer;
using platform::TextField;

namespace {
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<DisplayObjectContainer>& parent, const std::string& name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

// Stops input on the node itself and, on request, on everything inside it. Null nodes and nodes of
// other types are passed over, so callers need no checks.
void noTaps(const std::shared_ptr<platform::DisplayObject>& node, bool children = false) {
    if (auto interactive = std::dynamic_pointer_cast<platform::InteractiveObject>(node))
        interactive->setMouseEnabled(false);
    if (children)
        if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node))
            container->setMouseChildren(false);
}
}  // namespace

HiddenItemsShapesList::HiddenItemsShapesList(Content content, const platform::Value& params)
    : IGamePanelLogic(content, params) {
    labeledLogic = std::make_shared<tools::LabeledMovieLogic>();
    labeledLogic->setContent(std::dynamic_pointer_cast<platform::MovieClip>(this->content()));
}

// Covers a list that goes away without deactivate(), which would have emptied the vector. Nothing
// is reported from here.
HiddenItemsShapesList::~HiddenItemsShapesList() {
    for (const auto& shape : shapeItems) shape->destroy();
}

std::shared_ptr<DisplayObjectContainer> HiddenItemsShapesList::inventoryClip() const {
    return childOf<DisplayObjectContainer>(std::dynamic_pointer_cast<DisplayObjectContainer>(content()),
                                           INVENTORY_MOV_NAME);
}

void HiddenItemsShapesList::activate(const std::string& label) {
    setUp_ = false;
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content());
    // An empty label, a clip that is not a movie clip or a frame of 0 or less means there is no
    // segment to play, and the set-up runs at once. A label at frame 41 of 60 plays "41..60"
    // first, and isSetUp() stays false until that ends.
    const int from = clip && !label.empty() ? sdk::managers::AnimationMgr::GetAnimationFrameByLabel(*clip, label) : 0;
    if (from <= 0) {
        setUp();
        return;
    }
    // The previous content's hide segment plays out first.
    auto alive = lifetime().watch();
    sdk::managers::AnimationMgr::GetInstance().Play(
        clip, platform::record({{"frames", std::to_string(from) + ".." + std::to_string(clip->totalFrames())}}),
        [this, alive](const auto&) {
            if (!alive.expired()) setUp();
        });
}

void HiddenItemsShapesList::goPanelLabel() {
    if (labeledLogic && !labeledLogic->activateLabel(PANEL_LABEL_SHOW))
        LogError(std::string("The panel's clip has no \"") + PANEL_LABEL_SHOW + "\"; the list shows as it is.");
}

void HiddenItemsShapesList::setUp() {
    // Silhouettes added before this point are dropped, which is why the scene has to wait for the
    // set-up.
    shapeItems.clear();
    shapeListeners_.clear();
    // The label comes before every child lookup, since a clip's children can differ from frame to
    // frame. The call is virtual, so a derived list can choose another layout here.
    goPanelLabel();
    noTaps(content());
    auto inventory = inventoryClip();
    if (!inventory) LogError("The silhouette list's art has no \"inventory\" clip; it shows nothing.");
    noTaps(inventory, true);
    itemsLeftCounter = childOf<TextField>(inventory, TEXT_FIELD_COUNTER_NAME);
    // The second names are those of the text list's layout, so a derived list that shows that
    // layout can still find its counter and caption.
    if (!itemsLeftCounter) itemsLeftCounter = childOf<TextField>(inventory, "itemsLeftCount");
    auto caption = childOf<TextField>(inventory, TEXT_FIELD_CAPTION_NAME);
    if (!caption) caption = childOf<TextField>(inventory, "itemsLeft");
    if (caption) {
        tools::Auxx::setText(*caption, panel() ? panel()->getString("GamePanel", "itemsLeft") : std::string());
        caption->setMouseEnabled(false);
    } else if (inventory) {
        LogError("The silhouette list's art has no \"caption\" text.");
    }
    noTaps(childOf<platform::DisplayObject>(inventory, "bkg"));
    placeholders.clear();
    placeholderListeners_.clear();
    for (int i = 0; i < SLOTS_COUNT; ++i) {
        auto slot = std::make_shared<ShapePlaceholder>();
        slot->setPanel(panel(), rooms());
        auto clip = childOf<DisplayObjectContainer>(inventory, SLOT_PREFIX + std::to_string(i));
        if (inventory && !clip) LogError("The silhouette list's art has no \"slot_" + std::to_string(i) + "\".");
        slot->setContent(clip);
        // The index is captured, not the silhouette: slots keep their places for the whole visit
        // while silhouettes move through them.
        placeholderListeners_.push_back(slot->listen(ShapePlaceholder::EVENT_PLACEHOLDER_EMPTY, *this,
                                                     [this, i](platform::Event&) { onPlaceholderEmpty(i); }));
        placeholderListeners_.push_back(
            slot->listen(ShapePlaceholder::EVENT_PLACEHOLDER_ITEM_CLICKED, *this, [this](platform::Event&) {
                platform::Event clicked(ITEM_CLICKED);
                dispatchEvent(clicked);
            }));
        placeholders.push_back(std::move(slot));
    }
    setUp_ = true;
}

bool HiddenItemsShapesList::addItemsShape(const Item& item, const std::string& shapeId) {
    if (!item) return false;
    if (shapeItems.size() >= MAX_SHAPES) {
        LogError("The silhouette list holds " + std::to_string(MAX_SHAPES) + " silhouettes; \"" + item->getName() +
                 "\" is left out.");
        return false;
    }
    // While playingChapter() answers true the silhouettes come from the "bw_" symbol; otherwise
    // from the main one.
    const char* symbol =
        tools::GameProbe::get().playingChapter() ? ALL_SHAPES_LIBRARY_NAME_BW : ALL_SHAPES_LIBRARY_NAME_MAIN;
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(symbol, SHAPES_PACKAGE);
    auto shape = definition ? std::dynamic_pointer_cast<platform::MovieClip>(definition.create()) : nullptr;
    // The id has to be one of the clip's frame labels before the clip is sent to it; an unknown id
    // is turned away here, with nothing yet added to the list.
    const bool known = shape && std::any_of(shape->currentLabels().begin(), shape->currentLabels().end(),
                                            [&](const auto& label) { return label.name == shapeId; });
    if (!known) {
        // A silhouette that cannot be shown leaves its object out of the list, not the whole list.
        LogError("\tHiddenItemsShapesList::addItemsShape() - Shape with ID \"" + shapeId + "\" is not found!");
        return false;
    }
    shape->gotoAndStop(shapeId);
    shape->setName(SHAPE_CLIP_NAME);
    auto held = std::make_shared<ShapeItem>(item, shape);
    ShapeItem* raw = held.get();
    // Pushed together with the silhouette below to keep both vectors at equal length; removeItem()
    // erases from both at one position.
    shapeListeners_.push_back(
        held->listen(ShapeItem::EVENT_SHAPE_REMOVED, *this, [this, raw](platform::Event&) { onShapeRemoved(raw); }));
    shapeItems.push_back(std::move(held));
    return true;
}

void HiddenItemsShapesList::update(int first) {
    const int slots = static_cast<int>(placeholders.size());
    if (first < 0 || first >= slots) return;
    // With 12 silhouettes and first = 3, n is min(9, 7) = 7, so slots 3 to 9 are filled and two
    // silhouettes wait. With fewer silhouettes than first, n is negative and the slots are only
    // cleared.
    const int n = std::min(static_cast<int>(shapeItems.size()) - first, slots - first);
    // All the slots are cleared before any is filled, so no silhouette is given to its new slot
    // while a later slot still holds it.
    for (int i = first; i < slots; ++i) placeholders[i]->reset();
    for (int j = first; j < first + n; ++j) placeholders[j]->setItem(shapeItems[j]);
}

int HiddenItemsShapesList::positionOf(const ShapeItem* shape) const {
    // A null pointer matches no entry, so an empty slot's item gives -1.
    for (size_t i = 0; i < shapeItems.size(); ++i)
        if (shapeItems[i].get() == shape) return static_cast<int>(i);
    return -1;
}

void HiddenItemsShapesList::onShapeRemoved(ShapeItem* shape) {
    // A silhouette that faded while waiting leaves at once; a slotted one leaves through its slot.
    const int position = positionOf(shape);
    if (position >= SLOTS_COUNT) removeItem(position);
}

void HiddenItemsShapesList::onPlaceholderEmpty(int index) {
    ShapePlaceholder* slot = getPlaceholder(index);
    if (!slot) return;
    // The position is read before the reset, which clears the slot's item. With 12 silhouettes,
    // slot 2 emptying removes position 2; slots 2 to 9 are refilled and the silhouette from
    // position 10 lands in slot 9.
    const int position = positionOf(slot->getItem().get());
    slot->reset();
    if (position < 0) return;
    // After a false answer no member is touched, because the last report may have ended this list
    // and removeItem() no longer holds it.
    if (removeItem(position)) update(std::min(index, position));
}

bool HiddenItemsShapesList::removeItem(int position) {
    // A position outside the list removes and reports nothing; the answer still tells whether
    // silhouettes remain.
    if (position < 0 || position >= static_cast<int>(shapeItems.size())) return !shapeItems.empty();
    // The last removal may end the visit, and with it this list: kept alive to the end of its reports.
    auto self = shared_from_this();
    std::shared_ptr<ShapeItem> shape = shapeItems[position];
    shape->destroy();
    shapeItems.erase(shapeItems.begin() + position);
    shapeListeners_.erase(shapeListeners_.begin() + position);
    // Reported after both erasures, so a handler that asks shapesCount() gets the number without
    // this one.
    platform::Event found(EVENT_ITEM_FOUND);
    dispatchEvent(found);
    if (!shapeItems.empty()) return true;
    platform::Event all(EVENT_ALL_ITEMS_FOUND);
    dispatchEvent(all);
    return false;
}

void HiddenItemsShapesList::setItemsLeftText(int count) {
    // Negative counts are ignored: unlike the text list, this one has no final item's look to
    // switch to.
    if (count < 0 || !itemsLeftCounter) return;
    tools::Auxx::setText(*itemsLeftCounter, std::to_string(count));
    itemsLeftCounter->setVisible(true);
}

std::string HiddenItemsShapesList::deactivate() {
    // Each removal below sends events whose handlers may let go of the list, so it holds itself
    // until the end.
    auto self = shared_from_this();
    // Without their listeners the slots cannot start a removal or a refill while they are being
    // taken down.
    placeholderListeners_.clear();
    for (const auto& slot : placeholders) slot->deactivate();
    placeholders.clear();
    while (!shapeItems.empty()) removeItem(0);
    itemsLeftCounter.reset();
    if (labeledLogic) labeledLogic->deleteLogic();
    labeledLogic.reset();
    // A segment started by activate() may still be running when the content is closed, so the clip
    // is stopped if it is animating.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content());
        clip && sdk::managers::AnimationMgr::IsAnimation(*clip))
        sdk::managers::AnimationMgr::GetInstance().Stop(clip);
    setUp_ = false;
    return "";
}

// The pointer is borrowed: the next set-up or deactivate() releases the slots. After deactivate()
// the answer is null for every index.
ShapePlaceholder* HiddenItemsShapesList::getPlaceholder(int index) const {
    return index >= 0 && index < static_cast<int>(placeholders.size()) ? placeholders[index].get() : nullptr;
}

}  // namespace puzzleAdventure::gamePanel::hiddenObject
