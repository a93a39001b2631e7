/*
 * Carries a hint from the mirror click to the marker or arrow and back to hidden. Attaching builds
 * both clips invisible and registers the listeners; a click that passes the checks is only
 * dispatched as an event, and startHighlightByHintOnLocation then picks a target, finds its point,
 * places a clip and fades it in. The clips' alpha serves as the "hint on show" state, so a new
 * hint waits until both are back at 0. location_ is set only between attaching and closing, while
 * owner_ outlives the closing and keeps the panel and the profile's count within reach.
 */
#include "puzzleAdventure/locations/hint/HintLogic.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/LocationButtonWithPuzzle.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/locations/hint/HintedLocation.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::locations::hint {

using platform::DisplayObjectContainer;
using platform::MovieClip;
using tools::GameModeMgr;

namespace {

constexpr const char* GAME_PAUSE = "game_pause";
constexpr const char* BOOK_OPENED = "book_opened";
constexpr const char* SCREEN_CHANGED = "screen_changed";
constexpr const char* FOCUS_CHANGE = "focus_change";

// Asks the mode manager at the moment of the call, whereas mode_ holds the mode last heard by this
// logic.
bool hardcore() { return GameModeMgr::instance().mode() == GameModeMgr::GAME_MODE_HARDCORE; }

// A power of the brain device: "power" and one more character.
bool isPower(const std::string& name) { return name.size() == 6 && name.rfind("power", 0) == 0; }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Null both when there is no such child and when the child is not a movie clip, so callers test
// the result.
std::shared_ptr<MovieClip> childClip(const MovieClip& clip, const char* name) {
    return std::dynamic_pointer_cast<MovieClip>(clip.getChildByName(name));
}

// Hidden, stopped on its first frame, left of the screen by its own width, taking no clicks.
void hideAway(MovieClip& clip) {
    clip.gotoAndStop(1);
    if (auto content = childClip(clip, HintLogic::NAV_HINT_CONTENT_NAME)) content->gotoAndStop(1);
    // Alpha 0 is what isHintShowed reads as "nothing on show"; a fresh clip with any other alpha
    // would block the first hint.
    clip.setAlpha(0);
    clip.setVisible(false);
    clip.setX(-clip.width());
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
}

}  // namespace

// The starting mode is remembered so that onDifficultyChanged can tell which mode the player is
// leaving.
HintLogic::HintLogic() : mode_(GameModeMgr::instance().mode()) {
    // Registered after the panel, which therefore hears a difficulty change first.
    difficulty_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        GAME_DIFFICULT_CHANGED, *this, [this](platform::Event& e) { onDifficultyChanged(e); });
}

// After onCloseView the clips are already gone and cleanAttach finds only empty pointers; if the
// closing did not run, this still takes them off the display.
HintLogic::~HintLogic() {
    cleanAttach();
    targetClick_.reset();
}

// Goes through owner_ and not location_, so the count can still be read and written after
// onCloseView.
data::FullSave* HintLogic::save() const { return owner_ ? owner_->hintProfile() : nullptr; }

const data::InventoryData* HintLogic::bag() const {
    data::FullSave* record = save();
    return record ? record->getInventoryData() : nullptr;
}

// --- attaching and closing ---

void HintLogic::onAttachView(const std::shared_ptr<void>& view, HintedLocation& location) {
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    pause_ = bus.listen(GAME_PAUSE, *this, [this](platform::Event&) { onPause(); });
    bookOpened_ = bus.listen(BOOK_OPENED, *this, [this](platform::Event&) { onPause(); });
    screenChanged_ = bus.listen(SCREEN_CHANGED, *this, [this](platform::Event&) { onPause(); });
    focus_ = bus.listen(FOCUS_CHANGE, *this, [this](platform::Event& e) { onFocusChanged(e); });
    // The location pointers must be set before panel() is called below, because panel(), save()
    // and the layers are all reached through owner_.
    locationView = view;
    location_ = &location;
    owner_ = &location;
    auto* panel = this->panel();
    mcGamePanelHint = panel ? panel->getHintBtn() : nullptr;
    if (!hardcore()) listenToMirror();
    // Counting is switched on for each newly attached view, and the call also brings the panel's
    // mirror and counter up to date through updateMirror.
    changeMirrorEnable(true);

    hintEffect = makePanelClip(MARKER_SYMBOL);
    if (!hintEffect) LogError(std::string("No \"") + MARKER_SYMBOL + "\" in \"gamePanel\": hints show no marker.");
    if (hintEffect) {
        hideAway(*hintEffect);
        reattachHint(location.hintMarkerAboveGameWindow());
    }
    navigationHintEffect = makePanelClip(ARROW_SYMBOL);
    if (!navigationHintEffect)
        LogError(std::string("No \"") + ARROW_SYMBOL + "\" in \"gamePanel\": hints show no arrow.");
    if (navigationHintEffect) {
        hideAway(*navigationHintEffect);
        if (auto content = gameWindowContent()) content->addChild(navigationHintEffect);
    }
    // Both clips are at alpha 0 here, so nothing fades; the call serves to clear a highlight left
    // in the inventory bar.
    hideHint();
}

// Takes the clips off the display but keeps them, since onCloseView still has to stop their
// animations before it releases them. The mirror, target and difficulty listeners are not touched
// here.
void HintLogic::cleanAttach() {
    pause_.reset();
    bookOpened_.reset();
    screenChanged_.reset();
    focus_.reset();
    bookWhileShown_.reset();
    arrowBack_.reset();
    for (const auto& clip : {hintEffect, navigationHintEffect})
        if (clip && clip->parent()) clip->parent()->removeChild(clip.get());
}

void HintLogic::onCloseView() {
    // Comes first because it needs the panel, the clips and the listeners that the rest of the
    // method drops. The fades it may start are stopped again in the loop below, so the clips leave
    // at once.
    hideHint();
    auto& tweens = tools::PropertyChanger::getInstance();
    for (const auto& clip : {hintEffect, navigationHintEffect})
        if (clip) {
            tweens.stopAnimation(clip);
            if (clip->parent()) clip->parent()->removeChild(clip.get());
        }
    hintEffect.reset();
    navigationHintEffect.reset();
    locationView.reset();
    mcGamePanelHint.reset();
    if (!hardcore()) mirrorClick_.reset();
    targetClick_.reset();
    hintItem = nullptr;
    location_ = nullptr;
}

// Null when the library lacks the symbol or the symbol is not a movie clip. The callers log that
// and go on, and the later steps test for the missing clip.
std::shared_ptr<MovieClip> HintLogic::makePanelClip(const char* symbol) {
    auto made = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(symbol, PANEL_LIBRARY);
    auto clip = made ? std::dynamic_pointer_cast<MovieClip>(made.create()) : nullptr;
    // Named after its symbol, so that scripts and the developer panel find it.
    if (clip) clip->setName(symbol);
    return clip;
}

gamePanel::GamePanelLogic* HintLogic::panel() const { return owner_ ? owner_->runningPanel() : nullptr; }

HintedLocation* HintLogic::topLocation() const { return owner_ ? owner_->hintTop() : nullptr; }

bool HintLogic::topIsMinigame() const {
    auto top = topLocation();
    return top && top->isMinigame();
}

// Without a location layer the point is returned unchanged.
platform::Point HintLogic::stagePointOf(platform::Point locationPoint) const {
    const auto layer = owner_ ? owner_->hintLayer() : nullptr;
    return layer ? layer->localToGlobal(locationPoint) : locationPoint;
}

std::shared_ptr<DisplayObjectContainer> HintLogic::gameWindowContent() const {
    auto* panel = this->panel();
    return panel ? panel->gameWindowContent() : nullptr;
}

// The parent of the game window's content, or the content itself when it has no parent. Null only
// when there is no content at all.
std::shared_ptr<DisplayObjectContainer> HintLogic::upperLayer() const {
    auto content = gameWindowContent();
    DisplayObjectContainer* above = content ? content->parent() : nullptr;
    return above ? std::static_pointer_cast<DisplayObjectContainer>(above->self()) : content;
}

void HintLogic::reattachHint(bool upper) {
    if (!hintEffect) return;
    auto into = upper ? upperLayer() : gameWindowContent();
    // A marker that is already in the wanted layer is left alone, and one without a layer to go to
    // keeps its present parent.
    if (into && hintEffect->parent() != into.get()) into->addChild(hintEffect);
}

// --- the mirror ---

void HintLogic::listenToMirror() {
    // Attaching and a change of difficulty both come here. Without the connected test the second
    // call would replace a working registration for nothing.
    if (!mcGamePanelHint || mirrorClick_.connected()) return;
    mirrorClick_ =
        mcGamePanelHint->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { onMirrorClick(); });
}

// Not a pure question: a bubble that gives way is closed here. For that reason admitsMirrorClick
// asks it after the location checks, so that a click this location refuses anyway leaves the
// tutorial as it is.
bool HintLogic::tutorialLetsTheClickThrough() {
    auto* tutorial = owner_ ? owner_->tutorial() : nullptr;
    if (!tutorial || !tutorial->messageShown()) return true;
    // A bubble that any click ends, or one that asks for the hint, goes and lets the click on.
    if (tutorial->isNotNecessaryItem() || tutorial->isMessageItem("hint")) {
        tutorial->hideMessage();
        return true;
    }
    return false;
}

// The click counts only while this location is the top one, so a close-up opened over it makes the
// room's own logic refuse. With counting on, a count of 0 refuses; with counting off, the count is
// not looked at.
bool HintLogic::admitsMirrorClick() {
    if (hardcore() || locationView.expired() || !location_) return false;
    auto top = topLocation();
    if (!top || top != location_ || top->getId() == BOOK_ID) return false;
    if (!tutorialLetsTheClickThrough()) return false;
    return !mustShowHintsLeftText() || getHintsCount() > 0;
}

void HintLogic::onMirrorClick() {
    if (!admitsMirrorClick()) return;
    // Nothing is spent here. The count falls in startHighlightByHintOnLocation, and only once a
    // marker has been shown.
    platform::Event clicked(HINT_CLICKED);
    dispatchEvent(clicked);
}

void HintLogic::changeMirrorEnable(bool countHints, bool enableMirror) {
    // Both flags are stored before the refresh, because updateMirror hands the enabling to the
    // panel and the panel's counter is given this logic to read.
    bMustShowText = countHints;
    bMustEnableMirror = enableMirror;
    updateMirror();
}

void HintLogic::updateMirror() {
    if (auto* panel = this->panel()) {
        panel->showMirror(true);
        panel->enableMirror(bMustEnableMirror);
    }
    // Writing the same count back leaves the recharge time alone, as nothing crosses zero, and
    // serves only to refresh the panel's counter.
    setHintsCount(getHintsCount());
}

// The old mode is saved before mode_ is overwritten, since the last line compares with it. An
// event without a number falls back on the mode manager.
void HintLogic::onDifficultyChanged(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    const unsigned was = mode_;
    mode_ = trans && trans->data().isNumber() ? static_cast<unsigned>(trans->data().asNumber())
                                              : GameModeMgr::instance().mode();
    if (mode_ == GameModeMgr::GAME_MODE_HARDCORE) return;
    if (auto* panel = this->panel()) {
        if (panel->getHintBtn() != mcGamePanelHint && location_) {
            // When the panel now has another hint button, the old registration must go first;
            // listenToMirror does nothing while mirrorClick_ is still connected.
            mirrorClick_.reset();
            mcGamePanelHint = panel->getHintBtn();
        }
    }
    if (location_) listenToMirror();
    // Leaving hardcore, which has none, gives the player one hint at once.
    if (was == GameModeMgr::GAME_MODE_HARDCORE) setHintsCount(1);
}

// --- the count ---

double HintLogic::getHintsCount() const {
    data::FullSave* record = save();
    return record ? record->getHintsCount() : localCount_;
}

// The recharge time changes only when the count crosses zero. Going from 1 to 0 stores the current
// play time and going from 0 to 1 clears it; 3 to 2 or 0 to 0 leaves it, so repeated refreshes at
// 0 do not restart the recharge. The old count must be read before the new one is written.
void HintLogic::setHintsCount(double count) {
    if (hardcore()) return;
    const double before = getHintsCount();
    if (data::FullSave* record = save()) {
        if ((before == 0) != (count == 0))
            record->setPendingZeroHint(count == 0 ? std::optional<double>(record->getGameTime()) : std::nullopt);
        record->setHintsCount(count);
    } else {
        localCount_ = count;
    }
    if (auto* panel = this->panel()) panel->updateHintCounterVisible(this);
}

// --- choosing the target ---

namespace {

using Step = items::IDynamicItem::WorkStep;

// Not found, enabled, and (where asked) open to hints.
items::ItemBase* candidate(const std::shared_ptr<items::IDynamicItem>& item, bool hintTest) {
    // The cast also covers an empty entry: null stays null and the item is passed over.
    auto* base = dynamic_cast<items::ItemBase*>(item.get());
    if (!base || base->isFound() || !base->getEnabled()) return nullptr;
    if (hintTest && !base->isHintAvailable()) return nullptr;
    return base;
}

void markHinted(items::ItemBase& item) {
    // Items without a save record are simply not marked.
    if (auto* record = item.getSaveData()) record->setHint(true);
}

}  // namespace

// The first match in the location's item order wins. The choice has effects at once: the item's
// record is flagged as hinted and a remark is sent, before it is known whether a marker can be
// placed. Call it only when a hint is really being run.
items::ItemBase* HintLogic::checkTItem() {
    if (!location_) return nullptr;
    const data::InventoryData* bag = this->bag();
    for (const auto& item : location_->getItemsArrInstant()) {
        auto* take = candidate(item, true);
        if (!take || !take->isHintTarget(Step::take, bag)) continue;
        markHinted(*take);
        showMessage("toolbarItem");
        return take;
    }
    return nullptr;
}

items::ItemBase* HintLogic::checkPSItem() {
    if (!location_) return nullptr;
    const data::InventoryData* bag = this->bag();
    for (const auto& item : location_->getItemsArrInstant()) {
        auto* base = candidate(item, true);
        if (!base) continue;
        // An item in the middle of its animation ends the search, even if a usable item follows it
        // in the list. It is returned only so that the later passes do not run; the flag tells the
        // caller to drop the hint.
        if (base->isLabelAnimationPlaying()) {
            isItemAnimPlaying = true;
            return base;
        }
        if (base->isHintTarget(Step::use, bag)) return base;
    }
    return nullptr;
}

// Unlike the two passes before it, this one does not ask isHintAvailable, so a button closed to
// hints can still be chosen when it has a minigame step to offer.
items::ItemBase* HintLogic::checkMGItem() {
    if (!location_) return nullptr;
    const data::InventoryData* bag = this->bag();
    for (const auto& item : location_->getItemsArrInstant()) {
        auto* button = candidate(item, false);
        if (!button || !button->isHintTarget(Step::minigame, bag)) continue;
        showMessage("activeItem");
        return button;
    }
    return nullptr;
}

// Works like the minigame pass but runs after it, so a minigame button wins over a hidden-object
// scene wherever the two stand in the list.
items::ItemBase* HintLogic::checkHOItem() {
    if (!location_) return nullptr;
    const data::InventoryData* bag = this->bag();
    for (const auto& item : location_->getItemsArrInstant()) {
        auto* button = candidate(item, false);
        if (!button || !button->isHintTarget(Step::hiddenObjectScene, bag)) continue;
        showMessage("activeItem");
        return button;
    }
    return nullptr;
}

// Order is priority, and stopping at the first answer matters because the passes send remarks.
// With both an item to take and a minigame open, only the item is marked and only its remark is
// sent. The way to another room is asked for last, when this one offers nothing.
items::ItemBase* HintLogic::chooseTarget() {
    if (auto* item = checkTItem()) return item;
    if (auto* item = checkPSItem()) return item;
    if (auto* item = checkMGItem()) return item;
    if (auto* item = checkHOItem()) return item;
    return location_ ? location_->hintWayOn() : nullptr;
}

// --- running a hint ---

void HintLogic::startHighlightByHintOnLocation() {
    // A clip that is still fading out counts as shown, so a click during the fade is ignored and
    // costs nothing.
    if (isHintShowed() || !location_) return;
    items::ItemBase* target = chooseTarget();
    // The flag must be cleared before leaving, or each later hint would stop here too. The target
    // is ignored, hintItem keeps its former value and no hint is spent.
    if (isItemAnimPlaying) {
        isItemAnimPlaying = false;
        return;
    }
    if (!target) {
        noTarget();
        return;
    }
    // Set before anything is shown, because fadeIn listens for a click on hintItem to hide the
    // hint again.
    hintItem = target;

    // What the target needs from the inventory; none for targets that need nothing.
    const data::InventoryData* bag = this->bag();
    const std::optional<std::string> needed = target->hintActivator(bag, topIsMinigame());
    const bool arrowTarget = !target->usesActivators() && target->getNavHintType().has_value();

    // Three answers are told apart. A name such as "key" lights up in the inventory bar and brings
    // the "hint" remark; "power1" brings the remark without the highlight. An empty name means a
    // remark about the item itself, so "letter2" gives "toolbarItem" and "door" gives
    // "activeItem". No value at all, or "unknown", adds no remark here.
    if (needed && !needed->empty() && *needed != "unknown") {
        if (!isPower(*needed)) {
            if (topIsMinigame() && !target->holdsActivator(*needed, bag)) {
                // Asked of a close-up or minigame with the wrong hands: the item voices its own remark.
                target->onMouseUpEvent(nullptr);
                // The item answers for itself, so no marker appears and the count stays as it was.
                return;
            }
            auto* panel = this->panel();
            // The panel's content is not always the inventory bar; with other content the
            // highlight is skipped and the hint goes on.
            if (auto* bar = panel ? dynamic_cast<gamePanel::Inventory*>(panel->getPanelContent()) : nullptr)
                bar->showHint(*needed);
        }
        showMessage("hint");
    } else if (needed && needed->empty()) {
        const std::string& name = target->getName();
        showMessage(startsWith(name, "letter") || startsWith(name, "poster") ? "toolbarItem" : "activeItem");
    }

    const std::optional<platform::Point> point = targetPoint(*target, needed);
    if (!point) {
        LogError("Hint target \"" + target->getName() + "\" has nothing to point at; no marker.");
        return;
    }

    if (arrowTarget) {
        // The point is in the art's coordinates and the arrow lives in the game window's content,
        // so the layer offset is added. The fixed point for "back", 640 and 625, becomes 512 and
        // 593, with 512 the middle of the 1024 wide layout.
        if (navigationHintEffect)
            navigationHintEffect->setPosition(point->x + LAYER_OFFSET_X, point->y + LAYER_OFFSET_Y);
        showNavHint(*target->getNavHintType());
        showMessage("hintNav");
        // Leaves before the count is lowered, which is what makes a direction arrow free.
        return;
    }
    if (!hintEffect) return;
    // A target with its own marker is pointed at above the game window, except in a puzzle frame,
    // where the marker stays in the content and only x is shifted. A point of 300 and 200 lands at
    // 172 and 200 in that frame, and at 172 and 168 for a target without its own marker.
    const bool ownMarker = target->hasOwnHintMarker();
    auto top = topLocation();
    if (ownMarker && top && top->isPuzzleFrame()) {
        if (auto content = gameWindowContent()) place(*hintEffect, *content, {point->x + LAYER_OFFSET_X, point->y});
    } else if (ownMarker) {
        // Above the whole game window, at the stage point the item's marker stands on.
        if (auto upper = upperLayer(); upper && gameWindowContent()) {
            // Content and upper layer have separate coordinates, so the shifted point goes out to
            // the stage and back into the upper layer. Setting it there directly would ignore any
            // offset or scale of the content.
            const platform::Point stage =
                gameWindowContent()->localToGlobal({point->x + LAYER_OFFSET_X, point->y + LAYER_OFFSET_Y});
            place(*hintEffect, *upper, upper->globalToLocal(stage));
        }
    } else if (auto content = gameWindowContent()) {
        place(*hintEffect, *content, {point->x + LAYER_OFFSET_X, point->y + LAYER_OFFSET_Y});
    }
    showHint();
    // Spent last, so the earlier exits for an animation, a missing target, a missing point or a
    // missing marker clip cost the player nothing.
    setHintsCount(getHintsCount() - 1);
}

std::optional<platform::Point> HintLogic::targetPoint(items::ItemBase& target,
                                                      const std::optional<std::string>& needed) const {
    // An item named "back" gets the fixed point unless it says that it places its own hint. Other
    // items give their own point, or none when they have nothing to point at.
    if (target.getName() == "back" && !target.placesOwnHint(needed)) return platform::Point{BACK_HINT_X, BACK_HINT_Y};
    return target.hintPoint(needed);
}

void HintLogic::place(MovieClip& clip, DisplayObjectContainer& into, platform::Point at) {
    // The coordinates belong to the new parent, so callers convert the point for that layer before
    // they pass it in.
    if (clip.parent() != &into) into.addChild(clip.self());
    clip.setPosition(at.x, at.y);
}

// Relies on the caller having checked location_. The remark depends on whether an unfound, enabled
// minigame button is left in the room: "noHint_1" if so, "noHint_2" if not. Buttons that are
// LocationButtonWithPuzzle do not count.
void HintLogic::noTarget() {
    for (const auto& item : location_->getItemsArrInstant()) {
        auto* button = dynamic_cast<items::MinigameButton*>(candidate(item, false));
        if (button && !dynamic_cast<items::LocationButtonWithPuzzle*>(button)) {
            showMessage("noHint_1");
            return;
        }
    }
    showMessage("noHint_2");
}

void HintLogic::showMessage(const std::string& id) {
    auto hint = std::make_shared<data::HintData>();
    hint->type = data::HintData::SIMPLE_MESSAGE;
    hint->msgID = id;
    // One hint can send two remarks, for instance the one from choosing the target and then
    // "hintNav"; the later one takes the place of the earlier.
    hint->skipCurrent = true;
    hint->loc = MESSAGES_SECTION;
    data::HintData::send(hint);
}

// --- showing and hiding ---

void HintLogic::fadeIn(const std::shared_ptr<MovieClip>& clip) {
    auto& tweens = tools::PropertyChanger::getInstance();
    // A fade-out still running would go on pulling alpha down and then hide the clip, so it is
    // stopped before the new fade starts from 0.
    tweens.stopAnimation(clip);
    clip->setVisible(true);
    clip->setAlpha(0);
    tweens.startAnimation(clip, {"alpha"}, {1}, SHOW_HINT_TIME, 0, nullptr, tools::TweenerBase::FLAG_UNPAUSED);
    sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND21);
    listenToTarget();
    bookWhileShown_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        BOOK_OPENED, *this, [this](platform::Event& e) { onBookOpenedEvent(e); });
}

void HintLogic::listenToTarget() {
    // Dropped even when there is no new target, so a click on an earlier one no longer hides the
    // present hint.
    targetClick_.reset();
    if (hintItem)
        targetClick_ = hintItem->listen(items::ItemBase::MOUSE_CLICK, *this, [this](platform::Event&) { hideHint(); });
}

void HintLogic::showHint() {
    if (!hintEffect) return;
    hintEffect->gotoAndPlay(1);
    // The marker lies over its target; if it took the mouse, the click meant for the item would
    // not reach it.
    hintEffect->setMouseEnabled(false);
    hintEffect->setMouseChildren(false);
    fadeIn(hintEffect);
}

void HintLogic::showNavHint(const std::string& direction) {
    if (!navigationHintEffect) return;
    auto& arrow = *navigationHintEffect;
    const auto& labels = arrow.currentLabels();
    // The label is looked up first, so an unknown direction is logged and the arrow is still shown
    // instead of being sent to a frame that does not exist.
    const bool known = std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.name == direction; });
    if (known) arrow.gotoAndStop(direction);
    else LogError("The hint arrow has no direction \"" + direction + "\"; it shows its first.");
    arrow.setMouseEnabled(false);
    arrow.setMouseChildren(false);
    if (auto content = childClip(arrow, NAV_HINT_CONTENT_NAME)) content->gotoAndPlay(1);
    // The arrow clip is reused for all directions. Without this reset, a "forward" arrow shown
    // after a "back" one would keep the way back registered on its hit zone.
    arrowBack_.reset();
    if (direction == "back")
        if (auto hit = arrow.getChildByName("hit")) {
            // Only the arrow's hit zone takes clicks; they leave by the location's way back.
            arrow.setMouseChildren(true);
            for (const auto& child : arrow.children())
                if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(child.get()))
                    interactive->setMouseEnabled(child == hit);
            arrowBack_ = hit->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) {
                // The top location is looked up when the click comes, not when the arrow is shown,
                // so the click leaves whichever location is on top by then. With no item named
                // "back" there, nothing happens.
                auto top = topLocation();
                auto back = top ? std::dynamic_pointer_cast<items::ItemBase>(top->getItem("back")) : nullptr;
                if (back) back->onMouseAction();
            });
        }
    fadeIn(navigationHintEffect);
}

void HintLogic::fadeOut(const std::shared_ptr<MovieClip>& clip) {
    // Nothing to do for a clip that is missing, invisible or already at 0, which lets hideHint be
    // called at any time, also when no hint is on show.
    if (!clip || !clip->visible() || clip->alpha() == 0) return;
    auto& tweens = tools::PropertyChanger::getInstance();
    tweens.stopAnimation(clip);
    // The callback holds the clip weakly and does not use this logic, so a running fade neither
    // keeps a dropped clip alive through the callback nor touches a logic that is gone.
    std::weak_ptr<MovieClip> weak = clip;
    tweens.startAnimation(
        clip, {"alpha"}, {0}, SHOW_HINT_TIME, 0,
        [weak] {
            auto faded = weak.lock();
            if (!faded) return;
            faded->setVisible(false);
            faded->stop();
            if (auto content = childClip(*faded, NAV_HINT_CONTENT_NAME)) content->stop();
        },
        tools::TweenerBase::FLAG_UNPAUSED);
}

// Clips fade, while the target's listener and the inventory highlight go at once. hintItem is
// kept, so lastTarget still answers after the hint is gone.
void HintLogic::hideHint() {
    targetClick_.reset();
    fadeOut(hintEffect);
    if (navigationHintEffect && navigationHintEffect->visible() && navigationHintEffect->alpha() != 0) {
        arrowBack_.reset();
        // The arrow stops taking clicks before its fade begins; otherwise a click on the fading
        // "back" arrow could still reach its hit zone.
        navigationHintEffect->setMouseChildren(false);
        fadeOut(navigationHintEffect);
    }
    auto* panel = this->panel();
    if (auto* bar = panel ? dynamic_cast<gamePanel::Inventory*>(panel->getPanelContent()) : nullptr) bar->hideHint();
}

bool HintLogic::isHintShowed() const {
    // Alpha is tested and not visibility, so a clip made invisible during a fade counts as shown
    // until its alpha reaches 0.
    return (hintEffect && hintEffect->alpha() != 0) || (navigationHintEffect && navigationHintEffect->alpha() != 0);
}

void HintLogic::onPause() {
    if (hintEffect) {
        // The marker disappears at once instead of fading. Since it is then invisible, the
        // fade-out in hideHint passes over it, and only the arrow still fades.
        tools::PropertyChanger::getInstance().stopAnimation(hintEffect);
        hintEffect->setVisible(false);
        hintEffect->setAlpha(0);
    }
    hideHint();
}

void HintLogic::onFocusChanged(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    // Acts only on an event that carries a false value; gaining the focus, or an event of another
    // type, changes nothing.
    if (trans && !trans->data().truthy()) onPause();
}

void HintLogic::onBookOpenedEvent(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    if (!trans || !trans->data().truthy()) return;
    // Only visibility is dropped here, while alpha is left to the fade. onPause is registered for
    // the same event when the view attaches, ahead of this listener, so it starts the arrow's fade
    // while the arrow is still visible. In the other order fadeOut would skip the arrow, its alpha
    // would stay above 0 and isHintShowed would keep refusing new hints.
    for (const auto& clip : {hintEffect, navigationHintEffect})
        if (clip) clip->setVisible(false);
}

}  // namespace puzzleAdventure::locations::hint
