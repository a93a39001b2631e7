/*
 * Keeps a scene item's action targets, remarks, sounds and mouse pointer in step with the item's
 * own state. Once parseParams has filled the action list, applyActions derives the targets' flags
 * afresh each time the item is bound, enabled, disabled or told of a state change, so it has to
 * stay repeatable. onFinish walks the same list for the steps that belong to the end, such as
 * changing rooms, and a label change fires the actions tied to that label. The pointer methods
 * share curCursorType, which records whether the pointer counts as over the item even when no
 * cursor is shown for it.
 */
#include "puzzleAdventure/items/InteractiveItem.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/ItemHintData.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemTutorial.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::items {

namespace {
constexpr std::size_t kMaxActions = 256;  // content bound
constexpr double kReEnableDelayMs = 0.5;

// At finish a whole number is a state index ("0" the first state, "-1" the next one); anything
// else a label, and a label the target lacks is its next state.
int finishIndex(const StatedItem& target, const std::string& state) {
    // The whole text must be a number in range to count as an index: "2" gives 2 and "-1" gives
    // -1, while "2b", "-2" and an empty text go to the label lookup.
    char* end = nullptr;
    // strtol sets errno only on failure, so a value left by an earlier call would make a good
    // number look out of range.
    errno = 0;
    const long n = std::strtol(state.c_str(), &end, 10);
    if (!state.empty() && end && *end == '\0' && errno == 0 && n >= -1 && n <= 100000) return static_cast<int>(n);
    return target.getStateNumByName(state);
}

// Matches the two capitals anywhere in the name, not just at its end.
bool containsHO(const std::string& name) { return name.find("HO") != std::string::npos; }
}  // namespace

// Defined here because the header only forward-declares the types behind two of its unique_ptr
// members, and destroying those needs the full types.
InteractiveItem::InteractiveItem() = default;
InteractiveItem::~InteractiveItem() = default;

// --- reading ---

void InteractiveItem::parseParams(pugi::xml_node xml) {
    LabeledItem::parseParams(xml);
    // Only the exact text "true" sets these flags; a missing attribute reads as empty and leaves
    // them false.
    bPuzzle = std::string(xml.attribute("puzzle").value()) == "true";
    bUseDefaultTextColor = std::string(xml.attribute("defaultTextColor").value()) == "true";
    availableFromState = 0;
    if (pugi::xml_node from = xml.child("availableFromState")) {
        const std::string text = from.text().get();
        char* end = nullptr;
        // The number must fill the element: "3" opens the item from state 3, while "3a" or an
        // empty element gives infinity, which no profile state reaches.
        const double n = std::strtod(text.c_str(), &end);
        // Not a number: never available outside free mode.
        availableFromState = (!text.empty() && end && *end == '\0') ? n : std::numeric_limits<double>::infinity();
        if (std::isinf(availableFromState))
            LogError("Item \"" + name + "\": availableFromState \"" + text + "\" is no number.");
    }
    // Cleared first, so a second reading replaces the list. An element without "onFound" yields an
    // empty range and leaves no actions.
    actionsOnFound.clear();
    for (pugi::xml_node action : xml.child("onFound").children("action")) {
        if (actionsOnFound.size() >= kMaxActions) {
            LogError("Item \"" + name + "\": more than " + std::to_string(kMaxActions) +
                     " actions; the rest are left out.");
            break;
        }
        actionsOnFound.push_back(Action::fromXml(action));
    }
    if (pugi::xml_node messages = xml.child("messages")) {
        oItemHintData = std::make_unique<data::ItemHintData>();
        oItemHintData->parseParams(messages);
    }
    if (pugi::xml_node sounds = xml.child(SoundData::XML_SOUNDS_NODE)) {
        oSoundData = std::make_unique<SoundData>();
        oSoundData->parseParams(sounds);
    }
    // Stays null on touch devices, so each use of customCursor has to test it first.
    customCursor.reset();
    // A touch screen has no pointer to roll over anything.
    if (!tools::CursorController::isTouchDevice()) {
        customCursor = std::make_unique<CustomCursor4Item>(false);
        customCursor->parseParams(xml);
    }
}

// --- queries ---

bool InteractiveItem::isAvailable() const {
    // With availableFromState 3, profile states 0 to 2 keep the item shut and 3 opens it, provided
    // the base agrees. Without a game world the state counts as 0, and free mode drops the story
    // gate but not the base conditions.
    const bool base = LabeledItem::isAvailable();
    if (tools::GameProbe::get().freeMode()) return base;
    auto* flow = world();
    return base && availableFromState <= (flow ? flow->profileState() : 0);
}

std::string InteractiveItem::customCursorType() const {
    return customCursor ? customCursor->getCustomCursorType() : std::string();
}

std::vector<std::string> InteractiveItem::getEnabledItemNames() const {
    std::vector<std::string> names;
    for (const Action& a : actionsOnFound)
        if (a.type == Action::ACTION_ENABLE) names.push_back(a.target);
    return names;
}

std::string InteractiveItem::clipInstanceName() const {
    // The bound clip's own name wins; without one the last part of the path stands in, so
    // "box.lid" gives "lid".
    if (content_) return content_->name();
    const std::size_t dot = movieName.rfind('.');
    return dot == std::string::npos ? movieName : movieName.substr(dot + 1);
}

// --- on-found actions ---

std::shared_ptr<IDynamicItem> InteractiveItem::resolveTarget(const std::string& target, bool allowDotted,
                                                             std::shared_ptr<ItemHost>* otherRoom) const {
    // Splits at the first dot: "hall.door" is the item "door" of the room "hall". otherRoom is
    // written only for a dotted target whose room exists, and callers take it as the sign that
    // another room's record has to be saved.
    if (!location) return nullptr;
    const std::size_t dot = target.find('.');
    if (dot == std::string::npos || !allowDotted) return location->getItem(target);
    auto* flow = world();
    if (!flow) return nullptr;
    auto room = flow->room(target.substr(0, dot));
    if (!room) return nullptr;
    if (otherRoom) *otherRoom = room;
    return room->getItem(target.substr(dot + 1));
}

// Copies state rather than firing an event. "show" ties the target's visibility and flag to this
// item being found, so it hides the target until then; "enable" follows enablesTargets(), and
// "disable" hands over this item's own enabled flag. Other types are left for applyOnFinish.
void InteractiveItem::applyAction(const Action& action) {
    if (!location) return;
    const bool show = action.type == Action::ACTION_SHOW;
    const bool enable = action.type == Action::ACTION_ENABLE;
    const bool disable = action.type == Action::ACTION_DISABLE;
    if (!show && !enable && !disable) return;
    // A dotted target names no item here and is passed over.
    std::shared_ptr<IDynamicItem> target = location->getItem(action.target);
    // A found target is finished. Without this test a later pass would enable it again.
    if (!target || target->isFound()) return;
    const bool found = isFound();
    if (show) {
        if (target->content()) target->content()->setVisible(found);
        target->setEnabled(found);
    } else if (enable) {
        target->setEnabled(enablesTargets());
    } else {
        target->setEnabled(enabled);
    }
}

void InteractiveItem::applyActions() {
    // Enabling a target that is itself an InteractiveItem runs that item's actions too, so one
    // change travels down a chain of items.
    if (!location) return;
    // A target's own setEnabled may run its actions, which never reach back to this list's storage.
    const std::vector<Action> actions = actionsOnFound;
    for (const Action& a : actions) applyAction(a);
}

void InteractiveItem::onFinish() {
    // The flag has to be false before the loop below, because "disable" actions copy it to their
    // targets. Dropping the area listeners then stops further roll-over events for the finished
    // item.
    setRollOutCursor();
    setEnabled(false);
    removeAreaListeners();
    for (std::size_t i = 0; i < actionsOnFound.size(); ++i) applyOnFinish(i);
}

void InteractiveItem::applyOnFinish(std::size_t index) {
    // Works on a copy, so nothing run from here can change the action halfway through.
    const Action action = actionsOnFound[index];
    const std::string& type = action.type;
    if (type == Action::ACTION_ENABLE || type == Action::ACTION_DISABLE || type == Action::ACTION_SHOW) {
        if (!containsHO(action.target)) {
            applyAction(action);
            return;
        }
        // The buttons that lead to hidden-object scenes fade in, and take the action again once shown.
        itemIndex = index;
        std::shared_ptr<IDynamicItem> target = location ? location->getItem(action.target) : nullptr;
        if (!target || !target->content()) return;
        target->content()->setAlpha(0);
        // The fade lasts ALPHA_ANIM_TIME, 1000 ms, and the item may be gone before it ends. The
        // callback therefore checks this watch before it touches any member.
        std::weak_ptr<const void> alive = lifetime().watch();
        tools::PropertyChanger::getInstance().startAnimation(
            target->content(), {"alpha"}, {1}, ALPHA_ANIM_TIME, 0, [this, alive] {
                if (alive.expired() || itemIndex >= actionsOnFound.size()) return;
                applyAction(actionsOnFound[itemIndex]);
            });
    } else if (type == Action::ACTION_LOAD || type == Action::ACTION_UNLOAD_LOAD) {
        const bool unload = type == Action::ACTION_UNLOAD_LOAD;
        // The way first: a room already closed could not close what is still open over it.
        auto* flow = world();
        // An unload action with an empty target only closes the view; with a target it opens the
        // way first and closes afterwards. A plain load always goes on to the target.
        if (flow && !(unload && action.target.empty())) {
            if (location) flow->takeWay(*location, action.target);
            else flow->setActiveRoom(action.target);
        }
        if (unload && location) location->closeView();
    } else if (type == Action::ACTION_ACTIVATE_ITEM) {
        // A target state is required here; an empty one would otherwise be looked up as a label.
        if (action.state.empty()) return;
        std::shared_ptr<ItemHost> other;
        std::shared_ptr<IDynamicItem> target = resolveTarget(action.target, true, &other);
        auto* stated = dynamic_cast<StatedItem*>(target.get());
        // One test covers an unresolved target and an item without states, since a dynamic_cast of
        // null is null.
        if (!stated || stated->isFound()) return;
        stated->activateNextState(finishIndex(*stated, action.state));
        // Only a dotted target fills `other`, so a change within the item's own room adds no room
        // here.
        if (auto* flow = other ? world() : nullptr) flow->addRoomToSave(other);
    } else if (type == Action::ACTION_PLAY_VIDEO) {
        // The location's splash video (both fades) comes with the location's video presentation.
        LogError("Item \"" + name + "\": video \"" + action.target + "\" is not played; locations play no videos yet.");
    }
}

// Runs on each label change. Actions without an `act` belong to onFinish alone and are skipped.
void InteractiveItem::fireLabelActions() {
    const std::string label = getCurrentLabelName();
    for (Action& action : actionsOnFound) {
        if (action.act.empty() || action.act != label) continue;
        std::shared_ptr<ItemHost> other;
        std::shared_ptr<IDynamicItem> target = resolveTarget(action.target, true, &other);
        if (!target) continue;
        // An "enable" keeps its `act`, so it fires each time the clip comes to the label, unlike
        // the state changes below.
        if (action.type == Action::ACTION_ENABLE) {
            target->setEnabled(true);
            // The target's own binding may disable it in the same frame; look again a moment later.
            if (target->content()) {
                // Held weakly, so the pending look does not keep the target alive. The animation
                // is given no property to move and serves purely as a delay.
                std::weak_ptr<IDynamicItem> weak = target;
                tools::PropertyChanger::getInstance().startAnimation(target->content(), {}, {}, kReEnableDelayMs, 0,
                                                                     [weak] {
                                                                         auto t = weak.lock();
                                                                         if (t && !t->getEnabled()) t->setEnabled(true);
                                                                     });
            }
            continue;
        }
        // The same guards as at finish: a found target stays, and another location's change is saved.
        auto* stated = dynamic_cast<StatedItem*>(target.get());
        if (!stated || stated->isFound()) continue;
        // The state goes straight to the name lookup, without the index reading that finishIndex
        // does at finish.
        stated->activateNextState(stated->getStateNumByName(action.state));
        if (auto* flow = other ? world() : nullptr) flow->addRoomToSave(other);
        // Emptying `act` makes a state change happen once: the test at the top of the loop skips
        // it from now on. A target that was missing or already found never gets here, so its
        // action stays armed.
        action.act.clear();
        action.target.clear();
    }
}

// --- flags, binding, events ---

void InteractiveItem::setEnabled(bool flag, bool updateLabel) {
    // The flag is stored before the actions run because "disable" actions read it.
    LabeledItem::setEnabled(flag, updateLabel);
    applyActions();
    // If the pointer already rests on the item, no new roll-over will come, and setProperCursor
    // does nothing while the state is CURSOR_OVER. The cursor has to be shown from here.
    if (flag && curCursorType == CURSOR_OVER && customCursor) customCursor->listenerRollOver();
}

void InteractiveItem::onStateChanged(platform::Event&) {
    if (content_) applyActions();
}

void InteractiveItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    LabeledItem::setContent(std::move(clip));
    itemDropped_ =
        ItemDrag::getInstance().listen(ItemDrag::ITEM_DROP, *this, [this](platform::Event&) { onItemDropped(); });
    // A new binding starts with the pointer counted as outside, so the next look can enter the
    // item afresh.
    curCursorType = CURSOR_OUT;
    applyActions();
    // A source bound before this item could not show or hide its clip; it looks again now.
    if (!location || !content_) return;
    for (const auto& other : location->getItemsActingOn(name)) {
        auto* source = dynamic_cast<InteractiveItem*>(other.get());
        if (!source || source == this || !source->content_) continue;
        // Only "show" is repeated because only it touches the clip. A flag set before binding is
        // kept by the item and put on the clip when it arrives.
        for (const Action& a : source->actionsOnFound)
            if (a.target == name && a.type == Action::ACTION_SHOW) source->applyAction(a);
    }
}

void InteractiveItem::onLabelChanged(platform::Event& event) {
    LabeledItem::onLabelChanged(event);
    // The hit area can differ from label to label, so a pointer that has not moved may now be on
    // or off the item.
    setProperCursor();
    fireLabelActions();
}

void InteractiveItem::onActiveMovieChanged(const std::shared_ptr<platform::DisplayObject>& previous,
                                           const std::shared_ptr<platform::DisplayObject>& current) {
    (void)previous;
    // The listeners sit on the hit area itself, so they must move with it; left on the old one
    // they would report a shape no longer in use.
    removeAreaListeners();
    if (current) {
        listenedArea_ = current;
        rollOver_ = current->listen(platform::MouseEvent::ROLL_OVER, *this,
                                    [this](platform::Event& e) { listenerRollOver(e); });
        rollOut_ =
            current->listen(platform::MouseEvent::ROLL_OUT, *this, [this](platform::Event& e) { listenerRollOut(e); });
    }
    setProperCursor();
}

void InteractiveItem::removeAreaListeners() {
    rollOver_.reset();
    rollOut_.reset();
    mouseMove_.reset();
    listenedArea_.reset();
}

// Restoring the cursor needs the location and the panel but not the clip, so it can follow the
// base call that drops the clip.
void InteractiveItem::onLocationWasClosed() {
    itemDropped_.reset();
    removeAreaListeners();
    const bool wasOver = curCursorType == CURSOR_OVER;
    LabeledItem::onLocationWasClosed();
    if (wasOver) setRollOutCursor();
}

void InteractiveItem::destroy() {
    if (oItemHintData) oItemHintData->destroy();
    oItemHintData.reset();
    itemDropped_.reset();
    removeAreaListeners();
    // ItemBase::destroy calls the virtual onLocationWasClosed, which leads back into this class.
    // With the holder already gone, setRollOutCursor then changes only the state and leaves the
    // shown cursor alone.
    customCursor.reset();
    LabeledItem::destroy();
}

// --- clicks, remarks, sounds ---

void InteractiveItem::onMouseAction() {
    playClickSound();
    LabeledItem::onMouseAction();
}

std::string InteractiveItem::getCurHintState() const {
    // A movie clip is asked for the label it shows at this moment; other clips fall back on the
    // item's own label.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content_)) return clip->currentLabel();
    return getCurrentLabelName();
}

void InteractiveItem::onNoItemUsed() {
    if (!oItemHintData) return;
    // An empty id is a list that says nothing on purpose.
    if (auto id = oItemHintData->getNoItemUsedMsg(getCurHintState()); id && !id->empty())
        sendShowHintEvent(*id, ON_NO_ITEM_USED);
}

void InteractiveItem::onWrongItemUsed() {
    ItemBase* carried = getMouseItem();
    if (!oItemHintData || !carried) return;
    if (auto id = oItemHintData->getWrongItemUsedMsg(getCurHintState(), carried->getName()); id && !id->empty())
        sendShowHintEvent(*id, ON_WRONG_ITEM_USED);
}

bool InteractiveItem::hasWrongClickMessage() const {
    ItemBase* carried = getMouseItem();
    if (!oItemHintData || !carried) return false;
    // Tests the same conditions as onWrongItemUsed, so true means that call would have a remark to
    // send.
    auto id = oItemHintData->peekWrongItemUsedMsg(getCurHintState(), carried->getName());
    return id && !id->empty();
}

void InteractiveItem::sendShowHintEvent(const std::string& msgID, int type) {
    auto request = std::make_shared<data::HintData>();
    request->type = type;
    request->item = clipInstanceName();
    if (location) location->askAs(*request);
    request->msgID = msgID;
    request->skipCurrent = true;
    data::HintData::send(request);
}

// clickSound is a name in the item's own sound list here, with "click" as the default. The const
// method of the same name in ItemBase is a separate function that plays clickSound directly as an
// identifier.
void InteractiveItem::playClickSound() { playSound(clickSound.empty() ? "click" : clickSound); }

void InteractiveItem::playSound(const std::string& soundName) {
    // An item without a sounds element stays silent here, even when clickSound is set.
    if (!oSoundData) return;
    // A name the element lacks goes on as an empty identifier, which the mixer refuses with its own line.
    playGameSound(oSoundData->getSound(soundName));
}

void InteractiveItem::playGameSound(const std::string& soundId) { sound::PlayersMgr::instance().playSound(soundId); }

// --- the pointer ---

void InteractiveItem::listenerRollOver(platform::Event& event) {
    // Moves are followed only while the pointer is over the area. They are needed because
    // checkHitTest goes by pixels: the pointer can cross a transparent gap without leaving the
    // area.
    if (listenedArea_)
        mouseMove_ = listenedArea_->listen(platform::MouseEvent::MOUSE_MOVE, *this,
                                           [this](platform::Event& e) { onMouseMove(e); });
    onMouseMove(event);
}

void InteractiveItem::listenerRollOut(platform::Event& event) {
    mouseMove_.reset();
    // The drawn cursor hears of the move only after the roll-out: take the event's place.
    if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&event)) rollOutPoint_ = {mouse->stageX, mouse->stageY};
    setRollOutCursor();
    // The stored point holds for this one call. Later calls, such as the one on closing, must ask
    // for the real pointer position.
    rollOutPoint_.reset();
}

void InteractiveItem::onMouseMove(platform::Event& event) {
    if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&event))
        setProperCursor(platform::Point{mouse->stageX, mouse->stageY});
}

void InteractiveItem::setProperCursor(std::optional<platform::Point> point) {
    // While the room is closed, disabled or hidden, the pointer state stays as it was.
    if (!content_ || !location || !location->isOpen() || !location->getEnabled()) return;
    const auto scene = location->sceneClip();
    if (!scene || !scene->visible()) return;
    const platform::Point at = point ? *point : tools::CursorController::pointerPosition();
    if (checkHitTest(at)) {
        // A bubble that names other items keeps the pointer as it is.
        if (const auto* guide = tutorial())
            if (guide->messageShown() && !guide->isMessageItem(name)) return;
        if (curCursorType != CURSOR_OVER) setRollOverCursor();
        return;
    }
    // Already out: nothing to set back, whatever lies under the pointer.
    if (curCursorType == CURSOR_OUT) return;
    if (auto* flow = world(); !flow || !flow->isRoomActive(*location)) return;
    // With another enabled item under the pointer the state stays CURSOR_OVER, so the next look
    // tests again.
    for (const auto& other : location->getItemsArrInstant()) {
        auto* item = dynamic_cast<ItemBase*>(other.get());
        if (item && item != this && item->getEnabled() && item->checkHitTest(at)) return;
    }
    setRollOutCursor();
}

void InteractiveItem::setRollOverCursor() {
    // Recorded before the guards on purpose of order: an item entered while disabled still counts
    // as under the pointer, and setEnabled(true) can then show its cursor.
    curCursorType = CURSOR_OVER;
    if (tools::CursorController::isItemCarried() || !enabled || isFound()) return;
    if (customCursor && isAvailable()) customCursor->listenerRollOver();
}

void InteractiveItem::setRollOutCursor(bool restoreDefault) {
    if (curCursorType == CURSOR_OUT) return;
    curCursorType = CURSOR_OUT;
    // With restoreDefault false only the state changes, and the cursor on screen is left to the
    // caller.
    if (!restoreDefault || !customCursor) return;
    const platform::Point at = rollOutPoint_ ? *rollOutPoint_ : tools::CursorController::pointerPosition();
    // The panel is asked before the room's items, in its own layout coordinates, so over one of
    // its visible elements the default cursor returns whatever lies beneath.
    if (auto* panel = this->panel()) {
        const platform::Point onPanel = panel->layoutPointOf(at);
        if (panel->hitTestVisibleElements(onPanel.x, onPanel.y)) {
            setGameDefaultCursor();
            return;
        }
    }
    if (!location || !location->isOpen()) return;
    auto top = location->topActiveItemAt(at);
    // An item with a cursor of its own sets it as the pointer enters it; one not available yet shows none.
    auto* interactive = dynamic_cast<InteractiveItem*>(top.get());
    // The default returns when nothing else is on top, or when the top item is interactive but has
    // no cursor to show now. An available one with its own cursor is left to set it, and a top
    // item of a non-interactive kind leaves the cursor unchanged.
    if (!top || top.get() == this ||
        (interactive && (interactive->customCursorType().empty() || !interactive->isAvailable())))
        setGameDefaultCursor();
}

void InteractiveItem::setGameDefaultCursor() {
    if (customCursor) customCursor->setGameDefaultCursor();
}

void InteractiveItem::onItemDropped() {
    if (curCursorType != CURSOR_OVER) return;
    // Entering with something carried set CURSOR_OVER but showed no cursor. Going back to
    // CURSOR_OUT lets the next line treat the pointer as newly arrived and show it.
    curCursorType = CURSOR_OUT;
    setProperCursor();
}

}  // namespace puzzleAdventure::items
