/*
 * Takes a tapped item out of the scene and records it as found. removeAnimated() moves the clip
 * into an overlay container and starts a found-label segment, a fade, a flight or the effect
 * alone. Normal endings pass through finishAnimation() to onItemFind(), which cleans up, saves,
 * sends events and gives inventory items. bAnimationPlayed marks a removal in progress and keeps
 * it from being completed twice. Activating a room or closing the location completes a running
 * removal at once. The toolbar flight count is shared by all items.
 */
#include "puzzleAdventure/items/FindableItem.h"

#include <cmath>

#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemTutorial.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::items {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Point;

namespace {

// One counter for the whole program, created on first use, so a change made through one item is
// seen by the others.
double& toolbarAnimCount() {
    static double count = 0;
    return count;
}

// Halves go up, as the flight's step rounding wants.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

std::shared_ptr<DisplayObject> newEffectClip() {
    if (!tools::GameProbe::get().freeMode()) {
        auto symbol = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(FindableItem::EFFECT_SYMBOL,
                                                                                        FindableItem::EFFECT_LIBRARY);
        if (symbol)
            if (auto clip = symbol.create()) return clip;
        // The missing symbol is logged once per run, not for each item bound.
        static bool told = false;
        if (!told)
            sdk::managers::LogMgr::GetInstance().LogError(std::string("No symbol \"") + FindableItem::EFFECT_SYMBOL +
                                                              "\" in the package \"" + FindableItem::EFFECT_LIBRARY +
                                                              "\": found items play no effect.",
                                                          "puzzleAdventure.items::FindableItem");
        told = true;
    }
    // An empty clip stands in, so the effect code runs unchanged in free mode or without the
    // symbol.
    auto empty = std::make_shared<platform::MovieClip>(std::make_shared<platform::TimelineData>());
    return empty;
}

void sendToolbarCountChanged() {
    platform::Event changed(FindableItem::TOOLBAR_ANIM_COUNT_CHANGE);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
}

}  // namespace

FindableItem::FindableItem() = default;
FindableItem::~FindableItem() { removeCloseToolbarTimer(); }

double FindableItem::getCurToolbarAnimCount() { return toolbarAnimCount(); }

// Adds to the count rather than setting it, and never lets it drop below zero: from 1, a delta of
// -3 gives 0.
void FindableItem::setCurToolbarAnimCount(double delta) {
    double& count = toolbarAnimCount();
    count += delta;
    if (count < 0) count = 0;
}

bool FindableItem::isFirstChild(const DisplayObjectContainer& container, const DisplayObject& child) {
    // True for a direct child at any index, not just the first one.
    return child.parent() == &container;
}

// --- reading and binding ---

void FindableItem::parseParams(pugi::xml_node xml) {
    InteractiveItem::parseParams(xml);
    stateOnFound = xml.child("stateOnFound").text().as_double(0);
    itemToAddName = xml.child("addedItemName").text().as_string();
}

void FindableItem::setAnimProps(std::shared_ptr<DisplayObjectContainer> clip, const std::string& type) {
    // A null clip or an empty type keeps the earlier value, so either can be changed alone.
    if (clip) animProps.mov = std::move(clip);
    if (!type.empty()) animProps.animType = type;
}

void FindableItem::setContent(std::shared_ptr<DisplayObjectContainer> clip) {
    InteractiveItem::setContent(std::move(clip));
    animProps.effect = newEffectClip();
    // An item found earlier must not reappear or take taps when its room is opened again.
    if (isFound()) {
        setEnabled(false);
        if (content_) content_->setVisible(false);
    }
    bAnimationPlayed = false;
    animProps.mov = content_;
    animProps.animType = ANIM_DISSAPEAR;
    if (auto* flow = world())
        roomActivated_ = flow->worldEvents().listen(ItemWorld::SET_ACTIVE_ROOM, *this,
                                                    [this](platform::Event&) { interruptAnimation(); });
}

// --- the pointer and taps ---

void FindableItem::onMouseMove(platform::Event& event) {
    // Pointer moves are ignored during the removal, while the clip is no longer in its place in
    // the scene.
    if (!bAnimationPlayed) InteractiveItem::onMouseMove(event);
}

void FindableItem::onMouseAction() {
    removeAnimated();
    playClickSound();
}

void FindableItem::showParticleEffect(bool show) {
    // Only showing is blocked during the removal; a request to hide still goes through.
    if (show && bAnimationPlayed) return;
    InteractiveItem::showParticleEffect(show);
}

// --- the find animation ---

std::shared_ptr<DisplayObjectContainer> FindableItem::getParentForRemoveEffect() {
    // The result is never null: the panel layer, then the location layer, then a sprite of the
    // item's own. That sprite is created once and reused.
    if (tools::GameProbe::get().freeMode()) {
        if (!freeModeContainer_) freeModeContainer_ = std::make_shared<platform::Sprite>();
        return freeModeContainer_;
    }
    if (auto* bar = panel())
        if (auto layer = bar->panelLayer()) return layer;
    // Without a panel (a location on its own) the location layer, above the pictures, serves.
    if (auto* flow = world())
        if (auto layer = flow->getLocationLayer()) return layer;
    if (!freeModeContainer_) freeModeContainer_ = std::make_shared<platform::Sprite>();
    return freeModeContainer_;
}

void FindableItem::removeAnimated() {
    if (!content_) {
        // With no clip there is nothing to animate, so the item is found at once and
        // ITEM_FOUND_ANIM_START is not sent.
        onItemFind();
        return;
    }
    setRollOutCursor();
    platform::Event started(ITEM_FOUND_ANIM_START);
    dispatchEvent(started);

    if (!animProps.mov) animProps.mov = content_;
    const auto mov = animProps.mov;
    const auto container = getParentForRemoveEffect();
    animContainer_ = container;
    // Computed before addChild() changes the parent, so that the clip does not jump. With unscaled
    // parents, a clip at (20, 30) in a parent at (100, 50) is globally at (120, 80); in a
    // container at (10, 0) it is placed at (110, 80).
    Point global{mov->x(), mov->y()};
    if (auto* parent = mov->parent()) global = parent->localToGlobal(global);
    const Point local = container->globalToLocal(global);
    container->addChild(mov);
    mov->setPosition(local.x, local.y);
    if (location) location->onItemRemoveAnimStart(*this);

    // Marked first: a segment shown at its end completes within the call.
    bAnimationPlayed = true;
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(mov);
    // A clip with its own found segment plays that instead of the effect and the flight;
    // onLabelChanged() then completes the removal. This applies only while the animated clip is
    // the item's own content.
    if (mov == content_ && clip && clip->totalFrames() > 1 && labelesLogic && labelesLogic->activateLabel(sFoundLabel))
        return;

    startEffect(container);
    if (animProps.animType == ANIM_TO_TOOLBAR) {
        if (clip && clip->timeline().frameOfLabel(ITEM_FLYING_LABEL) > 0) clip->gotoAndStop(ITEM_FLYING_LABEL);
        setObjectToInventoryMove(mov);
    } else if (animProps.animType == ANIM_TO_MIRROR) {
        startMirrorFlight(container);
    } else if (animProps.animType == ANIM_DISSAPEAR) {
        startFade();
    }
    // Any other type plays the effect alone; an interruption completes it.
}

void FindableItem::startEffect(const std::shared_ptr<DisplayObjectContainer>& container) {
    const auto& effect = animProps.effect;
    if (!effect) return;
    // The marker's centre is taken as a point in the location layer and goes through global
    // coordinates into the container. Without a marker the effect keeps its position.
    if (auto center = getChildCenterCoords(HIGHLIGHT_MARKER, animProps.mov.get())) {
        Point global = *center;
        if (auto* flow = world())
            if (auto layer = flow->getLocationLayer()) global = layer->localToGlobal(*center);
        const Point at = container->globalToLocal(global);
        effect->setPosition(at.x, at.y);
    }
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(effect)) {
        if (clip->timeline().frameOfLabel(animProps.animType) > 0) clip->gotoAndPlay(animProps.animType);
        // The effect lies over the scene and would otherwise catch pointer events.
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    container->addChild(effect);
}

void FindableItem::startFade() {
    const auto& mov = animProps.mov;
    platform::GlowFilter glow;
    glow.color = 0x00FF99;
    glow.alpha = 1;
    glow.blurX = glow.blurY = 45;
    glow.strength = 4;
    glow.quality = 1;
    mov->setFilters({glow});
    // The tween can outlast the item. The callback holds a bare `this`, so it checks this token
    // before touching the object.
    std::weak_ptr<const void> alive = lifetime().watch();
    tools::PropertyChanger::getInstance().startAnimation(mov, {"alpha"}, {0}, FADE_TIME, 0, [this, alive] {
        if (!alive.expired()) finishAnimation();
    });
}

// Builds the flight as a list of points that starts one step after `start`. From above the
// layout's middle the curve is y0 + dy * t^4, from below it y0 + dy * sqrt(t), where t is the
// share of dx covered. For dx = 100 and dy = 200, halfway along x the first has moved 12.5 in y
// and the second about 141.
tools::TrajectoryData FindableItem::mirrorPath(Point start, Point target) {
    const double x0 = start.x, y0 = start.y, x1 = target.x, y1 = target.y;
    const bool rootMode = y0 > LAYOUT_MIDDLE_Y;
    const double dx = x1 - x0, dy = y1 - y0;
    // A dx from -0.5 up to, but not including, 0.5 counts as vertical. The curves divide by dx, so
    // such a path moves along y alone.
    const bool vertical = roundHalfUp(dx) == 0;
    const double k = vertical ? 0 : rootMode ? dy * dy / dx : dy / std::pow(dx, 4);
    // Steps come from the rounded distance: a dx of 200.4 is divided as 200. If dx rounds to zero,
    // dy sets the step; if both do, the step is 0 and every point equals the start.
    double s = std::abs(roundHalfUp(dx)) / MIRROR_PATH_POINTS;
    if (s == 0) s = std::abs(roundHalfUp(dy)) / MIRROR_PATH_POINTS;
    // The curve goes towards the target, also when it lies below the start.
    const double towards = dy < 0 ? -1 : 1;
    std::vector<double> xs, ys, scales;
    double x = x0, y = y0;
    for (int i = 0; i < MIRROR_PATH_POINTS; ++i) {
        x += x1 > x0 ? s : -s;
        // Removes the error left by rounding the step. With x exactly at x1, both curves also give
        // y1.
        if (i == MIRROR_PATH_POINTS - 1) x = x1;
        if (vertical) {
            x = x0;
            y += towards * s;
        } else if (rootMode) {
            // k has the sign of dx, as has x - x0, so the product is positive in both directions;
            // max() only catches a tiny negative value before the root.
            y = y0 + towards * std::sqrt(std::max(0.0, k * (x - x0)));
        } else {
            y = y0 + k * std::pow(x - x0, 4);
        }
        xs.push_back(x);
        ys.push_back(y);
        scales.push_back(1);
    }
    return tools::TrajectoryData(xs, ys, scales, scales, MIRROR_PATH_POINTS);
}

void FindableItem::startMirrorFlight(const std::shared_ptr<DisplayObjectContainer>& container) {
    const auto& mov = animProps.mov;
    auto* panel = this->panel();
    const auto panelLayer = panel ? panel->panelLayer() : nullptr;
    // Without the panel's hint button there is nowhere to fly: the item fades where it is.
    if (!panel || !panel->getHintBtn() || !panelLayer) {
        startFade();
        return;
    }
    // Just below the hint button's holder in the panel layer.
    for (const DisplayObject* holder = panel->getHintBtn().get(); holder; holder = holder->parent())
        if (holder->parent() == container.get()) {
            container->setChildIndex(mov.get(), container->getChildIndex(holder));
            break;
        }
    // The centre is used as a point in the coordinates of the panel layer's parent, hence the
    // conversion through that parent. Without a parent the values are taken as global.
    const Point layoutCenter = panel->getHintCenterCoordinates();
    const DisplayObject* layout = panelLayer->parent();
    const Point hintCenter = layout ? layout->localToGlobal({layoutCenter.x + 50, layoutCenter.y + 20})
                                    : Point{layoutCenter.x + 50, layoutCenter.y + 20};
    platform::GlowFilter glow;
    glow.color = 0xFFFFCD;
    glow.alpha = 0.5;
    glow.blurX = glow.blurY = 8;
    glow.strength = 2;
    glow.quality = 3;
    mov->setFilters({glow});
    // Both ends in the container's coordinates.
    const Point target = container->globalToLocal(hintCenter);
    tools::TrajectoryData path = mirrorPath({mov->x(), mov->y()}, target);
    std::weak_ptr<const void> alive = lifetime().watch();
    auto& tween = tools::PropertyChangerByArray::getInstance();
    tween.startAnimation(mov, {"x", "y"}, {path.X(), path.Y()}, 0, 0, [this, alive] {
        if (!alive.expired()) finishAnimation();
    });
    // The effect follows the same points but has no callback, so the clip's tween alone reports
    // the end.
    if (animProps.effect) tween.startAnimation(animProps.effect, {"x", "y"}, {path.X(), path.Y()});
}

void FindableItem::setObjectToInventoryMove(const std::shared_ptr<DisplayObjectContainer>&) {
    // The kinds that go to the inventory supply the flight; without one the item is found where it is.
    finishAnimation();
}

// Does not raise bAnimationPlayed itself. With this class's setObjectToInventoryMove(), a caller
// that has not set the flag gets no completion.
void FindableItem::animToToolbar() { setObjectToInventoryMove(animProps.mov); }

void FindableItem::finishAnimation() {
    // An interruption has completed this animation already.
    if (!bAnimationPlayed) return;
    onItemFind();
}

void FindableItem::onLabelChanged(platform::Event& event) {
    InteractiveItem::onLabelChanged(event);
    if (!labelesLogic) return;
    auto active = labelesLogic->getActiveLabel();
    // The flag is needed as well as the label: reaching the found label outside a removal must not
    // find the item.
    if (active && active->name == sFoundLabel && bAnimationPlayed) finishAnimation();
}

// --- the bookkeeping ---

void FindableItem::onItemFind() {
    // Cleared first, so a finishAnimation() call made by a listener during the steps below does
    // nothing.
    bAnimationPlayed = false;
    const auto container = animContainer_;
    const auto& mov = animProps.mov;
    // Removed only while still a direct child, since the clip may have been moved elsewhere or
    // never put into a container.
    if (mov && container && isFirstChild(*container, *mov)) {
        container->removeChild(mov.get());
        // A completed toolbar flight keeps its place in the count until this one-shot timer calls
        // closeToolbar(). An interruption starts no timer, because it resets the whole count
        // itself.
        if (animProps.animType == ANIM_TO_TOOLBAR && !bLocationWasClosed) {
            removeCloseToolbarTimer();
            oCloseToolbarTimer = std::make_shared<sdk::utils::timers::TimerPauseable>(OPEN_TOOLBAR_TIME,
                                                                                      tools::GameTimer::PAUSE_EVENT, 1);
            toolbarTimer_ = oCloseToolbarTimer->listen(platform::TimerEvent::TIMER, *this,
                                                       [this](platform::Event&) { closeToolbar(); });
            oCloseToolbarTimer->start();
        }
    }
    if (animProps.effect && container && isFirstChild(*container, *animProps.effect))
        container->removeChild(animProps.effect.get());
    if (mov) mov->setVisible(false);
    // Saved before ITEM_FOUND goes out, so that listeners already see the item as found.
    if (saveData) saveData->setFound(true);
    platform::Event found(ITEM_FOUND);
    dispatchEvent(found);
    if (location) location->onItemRemoved(*this);
    data::FullSave* record = profile();
    if (record) record->setState(stateOnFound);
    playSound(SOUND_ON_FOUND);
    if (auto* guide = tools::GameProbe::get().freeMode() ? nullptr : tutorial())
        guide->showMessage(ItemTutorial::EVENT_ITEM_FOUND, name);
    // An item that gives another one passes that name to the inventory; otherwise the item's own
    // name is reported for the book pages.
    if (!itemToAddName.empty()) {
        giveInventoryItem();
    } else if (!tools::GameProbe::get().freeMode() && record && record->getInventoryData()) {
        record->getInventoryData()->addBookPageOnItemObtained(name);
    }
    if (auto* bar = tools::GameProbe::get().freeMode() ? nullptr : panel()) bar->setMapButtonEnabled(true);
}

void FindableItem::giveInventoryItem() {
    data::FullSave* record = profile();
    data::InventoryData* inventory = record ? record->getInventoryData() : nullptr;
    // In free mode the record has no inventory: the item goes nowhere and nothing is counted.
    if (!inventory || tools::GameProbe::get().freeMode()) return;
    const std::string given = itemToAddName;
    // Cleared before addItem(), so that nothing it sets off can give the same item again. The
    // early return above leaves the name pending.
    itemToAddName.clear();
    inventory->addItem(given, true);
    const unsigned count = record->getItemsCount() + 1;
    record->setItemsCount(count);
    // Compared for equality, so the achievement is requested when the count reaches the number and
    // not again with later items.
    if (count == ACHIEVEMENT_ITEMS_COUNT && tools::GameProbe::get().chapterExists())
        tools::GameProbe::get().addAchievement(ACHIEVEMENT_DETECTIVE);
}

// --- the flight count ---

void FindableItem::closeToolbar() {
    setCurToolbarAnimCount(-1);
    sendToolbarCountChanged();
    removeCloseToolbarTimer();
}

void FindableItem::removeCloseToolbarTimer() {
    // The listener goes before the timer, so no tick can reach the item during the teardown.
    // Without a timer this has no effect.
    toolbarTimer_.reset();
    if (oCloseToolbarTimer) oCloseToolbarTimer->Destroy();
    oCloseToolbarTimer.reset();
}

// --- interruption and release ---

void FindableItem::interruptAnimation() {
    if (!bAnimationPlayed) return;
    if (animProps.mov) {
        // Tweens stop before onItemFind() takes the clip out of the container, so they no longer
        // move or fade it.
        tools::PropertyChanger::getInstance().stopAnimation(animProps.mov);
        tools::PropertyChangerByArray::getInstance().stopAnimation(animProps.mov);
    }
    if (animProps.effect) tools::PropertyChangerByArray::getInstance().stopAnimation(animProps.effect);
    // Set just for the duration of onItemFind(), which then skips the toolbar timer.
    bLocationWasClosed = true;
    onItemFind();
    bLocationWasClosed = false;
    // Takes the count to zero for all items, not just this one's share: a count of 3 gets a delta
    // of -3.
    setCurToolbarAnimCount(-getCurToolbarAnimCount());
    sendToolbarCountChanged();
    removeCloseToolbarTimer();
}

void FindableItem::onLocationWasClosed() {
    roomActivated_.reset();
    // Runs before the clips are released below, because onItemFind() needs them to take the clip
    // and the effect out of the container.
    interruptAnimation();
    InteractiveItem::onLocationWasClosed();
    animProps.mov.reset();
    animProps.effect.reset();
}

void FindableItem::destroy() {
    // Unlike closing, this does not complete a running removal: interruptAnimation() is not
    // called, so nothing is saved or given here.
    removeCloseToolbarTimer();
    roomActivated_.reset();
    animProps = AnimProps{};
    InteractiveItem::destroy();
}

}  // namespace puzzleAdventure::items
