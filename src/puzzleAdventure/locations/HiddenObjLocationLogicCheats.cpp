// The find-list scene's developer panel and keys. The panel is made at every opening; only a
// build with the developer cheats binds the keys that show it and move its selection:
//   F1        shows or hides the panel (Space, Tab and Ctrl+Tab work only while it shows)
//   F5        lists the final items at once
//   Space     the next unfound object of the set
//   Tab       the next object of the whole list, Ctrl+Tab the previous one, in inspection mode
// A selected object wears a red frame and is the hint button's only candidate.

#include <algorithm>
#include <cmath>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ItemPlaceholderLogic.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/HiddenObjectInfoPanel.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::locations {

using sdk::data::KeyCode;

namespace {
constexpr double FRAME_THICKNESS = 3;
constexpr std::uint32_t FRAME_COLOUR = 0xFF0000;
constexpr double FRAME_ALPHA = 0.5;
/// The scene's drawn width, for a scene clip not on a stage yet.
constexpr double SCENE_WIDTH = 1280;

platform::Sprite* drawingOf(const LocationBase::Item& item) {
    return item ? dynamic_cast<platform::Sprite*>(item->content().get()) : nullptr;
}

void drawSelectionFrame(const LocationBase::Item& item) {
    auto* clip = drawingOf(item);
    if (!clip) return;
    const platform::Rectangle bounds = clip->getBounds(clip);
    const double width = clip->width(), height = clip->height();
    clip->graphics().lineStyle(FRAME_THICKNESS, FRAME_COLOUR, FRAME_ALPHA);
    clip->graphics().drawRect(bounds.x, bounds.y, width, height);
}

void removeSelectionFrame(const LocationBase::Item& item) {
    if (auto* clip = drawingOf(item)) clip->graphics().clear();
}

hint::HiddenObjLocationHintLogic* hiddenObjHints(hint::HintLogic* logic) {
    return dynamic_cast<hint::HiddenObjLocationHintLogic*>(logic);
}
}  // namespace

bool HiddenObjLocationLogic::isInfoPanelShown() const {
    return hiddenObjectInfoPanel && hiddenObjectInfoPanel->content() && hiddenObjectInfoPanel->content()->visible();
}

void HiddenObjLocationLogic::openInfoPanel() {
    closeInfoPanel();
    auto scene = view ? view->content() : nullptr;
    if (!scene) return;
    hiddenObjectInfoPanel =
        std::make_shared<HiddenObjectInfoPanel>(nullptr, platform::record({{"parentContent", scene}}));
    const auto& clip = hiddenObjectInfoPanel->content();
    const platform::Stage* stage = scene->stage();
    const double stageWidth = stage ? stage->stageWidth() : SCENE_WIDTH;
    clip->setPosition(std::trunc((stageWidth - clip->width()) / 2), 5);
    clip->setVisible(false);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    nSelectedItem = -1;
    nSelectedItemFromWholeList = -1;
    if (!tools::GameProbe::developerCheats()) return;
    cheatKeys_.push_back(
        listenKey(KeyCode::F1, {}, sdk::managers::GlobalEventMgr::KEY_UP, [this] { cheat_togglePanel(); }));
    cheatKeys_.push_back(
        listenKey(KeyCode::F5, {}, sdk::managers::GlobalEventMgr::KEY_UP, [this] { cheat_onShowAdditionalSet(); }));
}

void HiddenObjLocationLogic::closeInfoPanel() {
    cheatKeys_.clear();
    panelKeys_.clear();
    // An object left in inspection mode would refuse taps at the next visit.
    cheat_clearSelection();
    nSelectedItem = -1;
    nSelectedItemFromWholeList = -1;
    if (hiddenObjectInfoPanel) hiddenObjectInfoPanel->Destroy(true);
    hiddenObjectInfoPanel.reset();
}

void HiddenObjLocationLogic::cheat_togglePanel() {
    if (!hiddenObjectInfoPanel || !hiddenObjectInfoPanel->content()) return;
    const bool wasShown = isInfoPanelShown();
    if (!wasShown) {
        const std::string up = sdk::managers::GlobalEventMgr::KEY_UP;
        panelKeys_.push_back(listenKey(KeyCode::SPACE, {}, up, [this] { cheat_selectInSet(); }));
        panelKeys_.push_back(listenKey(KeyCode::TAB, {}, up, [this] { cheat_selectInWholeList(1); }));
        panelKeys_.push_back(
            listenKey(KeyCode::TAB, platform::Value(KeyCode::CONTROL), up, [this] { cheat_selectInWholeList(-1); }));
        // The hint button points at nothing until an object is selected.
        if (auto* hints = hiddenObjHints(hintLogic.get())) hints->setObjectsList({});
    } else {
        cheat_clearSelection();
        panelKeys_.clear();
    }
    hiddenObjectInfoPanel->content()->setVisible(!wasShown);
    // Last: the end checks may close the scene, and the panel with it.
    if (wasShown) onItemsLeftCountChanged(false);
}

void HiddenObjLocationLogic::cheat_selectInSet() {
    const int count = static_cast<int>(curSet.size());
    if (count == 0) return;
    cheat_clearSelection();
    const int start = nSelectedItem >= 0 && nSelectedItem < count ? nSelectedItem : -1;
    // At most one turn: with a selection the walk ends on it at the latest; without one and
    // nothing left unfound, nothing is selected.
    int at = start;
    bool met = false;
    for (int step = 0; step < count && !met; ++step) {
        at = (at + 1) % count;
        met = at == start || !curSet[at]->isFound();
    }
    nSelectedItem = met ? at : -1;
    if (!met) return;
    const Item& item = curSet[nSelectedItem];
    if (isInfoPanelShown()) cheat_showSelected(item);
    drawSelectionFrame(item);
}

void HiddenObjLocationLogic::cheat_selectInWholeList(int direction) {
    const int count = static_cast<int>(aAllItems.size());
    if (count == 0) return;
    cheat_clearSelection();
    int at = nSelectedItemFromWholeList + direction;
    if (at >= count) at = 0;
    if (at < 0) at = count - 1;
    nSelectedItemFromWholeList = at;
    const Item& item = aAllItems[at];
    if (auto* object = dynamic_cast<items::HiddenObjItem*>(item.get())) object->setCheatMode(true);
    if (isInfoPanelShown()) cheat_showSelected(item);
    drawSelectionFrame(item);
}

void HiddenObjLocationLogic::cheat_clearSelection() {
    if (nSelectedItem >= 0 && nSelectedItem < static_cast<int>(curSet.size()))
        removeSelectionFrame(curSet[nSelectedItem]);
    if (nSelectedItemFromWholeList >= 0 && nSelectedItemFromWholeList < static_cast<int>(aAllItems.size())) {
        const Item& item = aAllItems[nSelectedItemFromWholeList];
        if (auto* object = dynamic_cast<items::HiddenObjItem*>(item.get())) object->setCheatMode(false);
        removeSelectionFrame(item);
    }
}

void HiddenObjLocationLogic::cheat_showSelected(const Item& item) {
    auto name = hItemDisplayNames.find(item->getName());
    hiddenObjectInfoPanel->setId(item->getName());
    hiddenObjectInfoPanel->setDisplayName(name == hItemDisplayNames.end() ? std::string() : name->second);
    if (auto* hints = hiddenObjHints(hintLogic.get())) hints->setObjectsList({item});
}

void HiddenObjLocationLogic::cheat_onShowAdditionalSet() {
    disableAllItemsRecursively();
    if (auto* shown = list()) {
        shown->startGroupsCreation();
        for (int i = 0; i < gamePanel::hiddenObject::HiddenItemsList::BASE_PLACEHOLDERS_COUNT; ++i)
            if (auto* caption = shown->getPlaceholder(i)) caption->reset();
    }
    itemsLeft = static_cast<int>(additionalSet.size());
    onPlaceholderAnimEnd();
}

}  // namespace puzzleAdventure::locations
