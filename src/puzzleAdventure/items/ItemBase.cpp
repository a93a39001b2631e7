/*
 * Carries an item from its room-file element to a clickable clip on screen. load must come before
 * setRoom, since it supplies the location and the record that later steps read; setRoom finds the
 * clip and setContent puts the stored flag, hit area and effects on it. Closing the view undoes
 * only the binding, so the same item can be bound again, while destroy also lets go of the
 * location and the record. Clicks enter through onMouseUpEvent, and hit tests and hints both
 * measure the area chosen by getActiveMovie. The source of the carried item is one function shared
 * by all items.
 */
#include "puzzleAdventure/items/ItemBase.h"

#include <stdexcept>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/effects/particles/Sparks.h"
#include "puzzleAdventure/tools/effects/particles/Stars.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::items {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using tools::Constants;
using tools::GameModeMgr;

namespace {
ItemBase::MouseItemSource& mouseItemSource() {
    // Built on first use, so it does not depend on the order in which static objects start. Until
    // a source is set it is empty, and getMouseItem answers that nothing is carried.
    static ItemBase::MouseItemSource source;
    return source;
}
bool casualMode() { return GameModeMgr::instance().mode() == GameModeMgr::GAME_MODE_CASUAL; }
}  // namespace

ItemBase::ItemBase() = default;
ItemBase::~ItemBase() = default;

// --- building and data ---

void ItemBase::setName(const std::string& newName, const std::string& movName, const std::string& prefix) {
    // With the name "key", no movName and the prefix "box", the path becomes "box.key" while the
    // name stays "key". Other items' actions refer to the name; the path finds the clip and keys
    // the saved record.
    name = newName;
    movieName = movName.empty() ? newName : movName;
    if (!prefix.empty()) movieName = prefix + "." + movieName;
}

void ItemBase::parseParams(pugi::xml_node xml) {
    // Hints are on unless the attribute reads exactly "false"; a missing one leaves them on.
    isHint = std::string(xml.attribute(SHOW_HINT_ATTRIBUTE_PARAM).value()) != "false";
    if (pugi::xml_node hint = xml.child("hintEffect"))
        hintEffectPoint = platform::Point{hint.attribute("x").as_double(), hint.attribute("y").as_double()};
    if (pugi::xml_node nav = xml.child(NODE_NAV_HINT_TYPE)) navHintType = nav.text().get();
    clickSound = xml.child("clickSound").text().get();
    // A pugixml node is only a handle into its document, and this one is read later, when the
    // effect is first shown. The document has to stay alive until then.
    effectXML = xml.child("effect");
}

// A kind that saves more than the base fields returns its own record type here; load uses it both
// for the location's record and for a private one.
std::unique_ptr<data::ItemData> ItemBase::getNewSave() const { return std::make_unique<data::ItemData>(); }

void ItemBase::load(ItemHost& owner) {
    location = &owner;
    // After load saveData is never null. It points into the location's record, which must then
    // outlive the item's use of it, or at the item's own ownSave_.
    saveData = nullptr;
    data::LocationData* record = isSaveNecessary() ? owner.getSaveData() : nullptr;
    if (record) {
        // Keyed by the clip path, which this registers.
        auto& entry = record->getItemData(movieName, [this] { return getNewSave(); });
        saveData = dynamic_cast<data::ItemData*>(&entry);
        if (!saveData) LogError("Item \"" + name + "\": the record under \"" + movieName + "\" is of another kind.");
    }
    // Reached without a usable entry when saving is not needed, the location has no record, or the
    // entry is of another kind. The item then works on a private record that never reaches the
    // location's.
    if (saveData) return;
    ownSave_ = getNewSave();
    saveData = ownSave_.get();
}

// Before load and after destroy there is no record, and the item counts as not found.
bool ItemBase::isFound() const { return saveData && saveData->getFound(); }

// --- binding ---

std::shared_ptr<DisplayObject> ItemBase::getMovieByPath(const DisplayObjectContainer& root, const std::string& path) {
    // A location's way back and a hidden-object scene's share the clip "back", which may be missing.
    if (path == Constants::BACK || path == Constants::BACK_HO) return root.getChildByName(Constants::BACK);
    // Walks one name at a time: "box.key" first finds "box" in the root and then "key" inside it.
    // A missing step throws with the whole path in the message; only the way back above may return
    // null.
    std::shared_ptr<DisplayObject> at;
    const DisplayObjectContainer* parent = &root;
    for (std::size_t start = 0;;) {
        const std::size_t dot = path.find('.', start);
        at =
            parent ? parent->getChildByName(path.substr(start, dot == std::string::npos ? dot : dot - start)) : nullptr;
        if (!at)
            throw std::runtime_error("puzzleAdventure.items.ItemBase::getMovieByPath, Can't resolve \"" + path +
                                     "\" for movie " + root.name());
        if (dot == std::string::npos) return at;
        // A step that is no container leaves parent null, so the next round finds nothing and
        // throws.
        parent = at->isContainer() ? static_cast<const DisplayObjectContainer*>(at.get()) : nullptr;
        start = dot + 1;
    }
}

void ItemBase::setRoom(const std::shared_ptr<DisplayObjectContainer>& room) {
    // Stays false until setContent is through, so code reached from there can tell a binding in
    // progress from a finished one.
    bContentInited = false;
    // Tied to the open view: onLocationWasClosed drops this handle, and each binding takes a new
    // one.
    stateChanged_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        data::FullSave::STATE_CHANGED, *this, [this](platform::Event& e) { onStateChanged(e); });
    std::shared_ptr<DisplayObjectContainer> clip;
    if (room) {
        // A room file is content: a path its room clip lacks leaves the item without a picture.
        try {
            // The location looks its room's clips up by name at once while it binds.
            std::shared_ptr<DisplayObject> found = location ? location->findBindingClip(*room, movieName) : nullptr;
            // The path walk is the fallback for when the location has no clip to offer. A null
            // from it means a missing way back and passes without a log line.
            if (!found) found = getMovieByPath(*room, movieName);
            clip = std::dynamic_pointer_cast<DisplayObjectContainer>(found);
            if (found && !clip) LogError("Item \"" + name + "\": \"" + movieName + "\" is no clip; bound to none.");
        } catch (const std::runtime_error& e) {
            LogError(std::string(e.what()) + "; item \"" + name + "\" has no clip.");
        }
    }
    // Called with a null clip as well, so an item without a picture still goes through the same
    // steps and keeps its flag.
    setContent(clip);
    bContentInited = true;
}

void ItemBase::setContent(std::shared_ptr<DisplayObjectContainer> clip) {
    content_ = std::move(clip);
    // Puts the stored flag on the new clip. This has to precede getActiveMovie, which hands the
    // pointer over to the hit area only if the clip is mouse-enabled.
    setEnabled(enabled);
    // Forgetting the old area makes the next call report the new one through onActiveMovieChanged,
    // where derived kinds attach their listeners.
    activeMovie.reset();
    getActiveMovie();
    checkItemEffects();
    // Effects start out paused; setItemEffectsPaused(false) has to be called to run them.
    setItemEffectsPaused(true);
    // The game panel is taken here once the panel exists.
    if (!difficultyChanged_.connected())
        difficultyChanged_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            GAME_DIFFICULT_CHANGED, *this, [this](platform::Event& e) { changeGameDifficult(e); });
}

void ItemBase::onLocationWasClosed() {
    // The effects were created inside the clip, so they go before the clip is released. The
    // location, the record and the enabled flag stay for the next binding.
    destroyEffectsAtOnce();
    activeMovie.reset();
    content_.reset();
    stateChanged_.reset();
    bContentInited = false;
}

void ItemBase::destroy() {
    onLocationWasClosed();
    difficultyChanged_.reset();
    location = nullptr;
    saveData = nullptr;
    ownSave_.reset();
}

// --- flags and queries ---

void ItemBase::setEnabled(bool flag, bool) {
    // Stored even without a clip; setContent applies it once there is one.
    enabled = flag;
    if (!content_) return;
    content_->setMouseEnabled(flag);
    content_->setMouseChildren(flag);
    showItemEffects(flag);
    // Effects paused for the moment run again, while those still waiting since their creation are
    // left to wait.
    if (effects)
        for (const auto& effect : *effects)
            if (effect->pauseType() != ParticleEffect::ON_CREATION_PAUSE_TYPE)
                effect->setPause(ParticleEffect::NO_PAUSE);
}

bool ItemBase::isAvailable() const { return content_ && content_->visible() && enabled; }

std::string ItemBase::getCurrentLabelName() const { return isFound() ? "found" : "notFound"; }

bool ItemBase::willBeDisabledOnEnter() const {
    // Another item of the location whose "enable" action names this one decides its flag.
    if (!location) return false;
    for (const auto& other : location->getItemsArrInstant()) {
        auto* interactive = dynamic_cast<const InteractiveItem*>(other.get());
        if (!interactive || interactive == this) continue;
        for (const std::string& target : interactive->getEnabledItemNames())
            if (target == name) return true;
    }
    return false;
}

// --- clicks ---

void ItemBase::setMouseItemSource(MouseItemSource source) { mouseItemSource() = std::move(source); }

ItemBase* ItemBase::getMouseItem() { return mouseItemSource() ? mouseItemSource()() : nullptr; }

// The base kind accepts a click only with nothing carried.
bool ItemBase::isCorrectMouseItem(bool) { return getMouseItem() == nullptr; }

// The area is looked up on each call because a clip's children can change with its frames. The
// cached activeMovie serves only to notice that it is a different one.
std::shared_ptr<DisplayObject> ItemBase::getActiveMovie() {
    if (!content_) return nullptr;
    std::shared_ptr<DisplayObject> area = content_;
    if (auto hit = content_->getChildByName(ACTIVE_MOVIE_NAME)) {
        area = hit;
        // The hit area alone takes the pointer, so the picture around it does not catch taps.
        if (content_->mouseEnabled()) {
            content_->setMouseEnabled(false);
            // The loop switches off the hit area along with its siblings, so switching it back on
            // has to come after the loop.
            for (const auto& child : content_->children())
                if (child->isContainer()) {
                    auto* c = static_cast<DisplayObjectContainer*>(child.get());
                    c->setMouseEnabled(false);
                    c->setMouseChildren(false);
                }
            if (hit->isInteractive()) static_cast<platform::InteractiveObject*>(hit.get())->setMouseEnabled(true);
            if (hit->isContainer()) static_cast<DisplayObjectContainer*>(hit.get())->setMouseChildren(true);
        }
    }
    if (area != activeMovie) {
        std::shared_ptr<DisplayObject> previous = std::move(activeMovie);
        // Stored before the callback because InteractiveItem's override tests the pointer, which
        // leads back here. With the old value still in place that inner call would report the
        // change again, without end.
        activeMovie = area;
        onActiveMovieChanged(previous, area);
    }
    return activeMovie;
}

bool ItemBase::checkHitTest(platform::Point point) {
    std::shared_ptr<DisplayObject> area = getActiveMovie();
    if (!area) return false;
    ItemBase* carried = getMouseItem();
    std::shared_ptr<DisplayObject> carriedArea = carried ? carried->getActiveMovie() : nullptr;
    if (carriedArea && area->hitTestObject(*carriedArea)) {
        // A drop: the two boxes decide, wherever the pointer is.
        for (const DisplayObject* a : {area.get(), carriedArea.get()})
            if (!tools::Auxx::areProperBitmapParams(static_cast<int>(a->width()), static_cast<int>(a->height())))
                return false;
        // Both boxes are measured in the carried area's coordinates. Boxes overlapping by 10 by 10
        // are a hit; only an overlap with no width and no height is a miss.
        platform::Rectangle own = area->getBounds(carriedArea.get());
        platform::Rectangle other = carriedArea->getBounds(carriedArea.get());
        platform::Rectangle both = own.intersection(other);
        return !(both.width == 0 && both.height == 0);
    }
    // Also reached with an item carried whose box does not touch this one; the pointer then
    // decides. The shape is tested first and the pixel only if that succeeds.
    if (!area->hitTestPoint(point.x, point.y, true)) return false;
    // An invisible hot spot is hit by its shape alone.
    return area->alpha() == 0 || bitmapHitTest(*area, point, getAlphaThreshold());
}

bool ItemBase::bitmapHitTest(const DisplayObject& object, platform::Point point, unsigned threshold) {
    return object.hitTestPixel(point.x, point.y, threshold);
}

std::optional<platform::Point> ItemBase::getChildCenterCoords(const std::string& childName,
                                                              const DisplayObjectContainer* clip) {
    const DisplayObjectContainer* base = clip ? clip : content_.get();
    std::shared_ptr<DisplayObject> measured = base && !childName.empty() ? base->getChildByName(childName) : nullptr;
    // The order is the named child, then the point from the room file, then the hit area. The room
    // file's point is returned as written, with no conversion.
    if (!measured) {
        if (hintEffectPoint) return hintEffectPoint;
        measured = getActiveMovie();
    }
    if (!measured) return std::nullopt;
    // Measured within the location layer when there is a game world, otherwise within the root of
    // the clip's own tree.
    const DisplayObject* layer = nullptr;
    if (auto* game = world()) layer = game->getLocationLayer().get();
    platform::Rectangle bounds = measured->getBounds(layer ? layer : measured->root());
    if (bounds.width != 0 && bounds.height != 0)
        return platform::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // Nothing drawn: its place, on the 1024 x 768 layout.
    platform::Point at{measured->x(), measured->y()};
    if (base) at = base->localToGlobal(at);
    if (const platform::Stage* stage = measured->stage())
        at = {at.x * 1024 / stage->stageWidth(), at.y * 768 / stage->stageHeight()};
    return at;
}

bool ItemBase::holdsActivator(const std::string& activator, const data::InventoryData* held) const {
    return held && held->isItemInInventory(activator);
}

std::optional<platform::Point> ItemBase::hintPoint(const std::optional<std::string>&) {
    // The argument plays no part in the base kind; an item without the marker child falls back as
    // getChildCenterCoords does.
    return getChildCenterCoords(HINT_MARKER);
}

bool ItemBase::onMouseUpEvent(platform::Event*) {
    // False means that the item did not take the click. A click with the wrong item carried still
    // returns true, after the click sound alone.
    const bool available = isAvailable();
    if (!available) {
        onClickWhileNotAvailable();
        return false;
    }
    if (isCorrectMouseItem(true)) {
        onMouseAction();
        std::weak_ptr<const void> alive = lifetime().watch();
        platform::Event clicked(MOUSE_CLICK);
        dispatchEvent(clicked);
        if (alive.expired()) return true;  // a listener ended the game, and the item with it
        // Asked again after the action, which may have put something in the player's hand; the
        // sound is played only when the hand is empty.
        if (!getMouseItem()) playClickSound();
    } else {
        playClickSound();
    }
    return true;
}

ItemPanel* ItemBase::panel() const {
    auto* game = world();
    return game ? game->panel() : nullptr;
}

ItemTutorial* ItemBase::tutorial() const {
    auto* game = world();
    return game ? game->tutorial() : nullptr;
}

data::FullSave* ItemBase::profile() const {
    auto* game = world();
    return game ? game->profile() : nullptr;
}

void ItemBase::playClickSound() const {
    if (!clickSound.empty()) sound::PlayersMgr::instance().playSound(clickSound);
}

// --- glow and particle effects ---

std::shared_ptr<DisplayObject> ItemBase::glowChild() const {
    return content_ ? content_->getChildByName(getEffectName()) : nullptr;
}

void ItemBase::checkItemEffects() {
    // In free mode the glow stays as the clip has it.
    if (tools::GameProbe::get().freeMode() || !content_) return;
    std::shared_ptr<DisplayObject> glow = glowChild();
    if (!glow) return;
    // The glow must not catch clicks meant for the item beneath it.
    if (glow->isInteractive()) static_cast<platform::InteractiveObject*>(glow.get())->setMouseEnabled(false);
    if (glow->isContainer()) static_cast<DisplayObjectContainer*>(glow.get())->setMouseChildren(false);
    // Outside casual mode the glow is hidden and also held at its first frame, so it does not keep
    // playing unseen.
    if (!casualMode()) {
        glow->setVisible(false);
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(glow)) clip->gotoAndStop(1);
    }
    if (effects)
        for (const auto& effect : *effects) effect->setOnTop();
}

void ItemBase::showItemEffects(bool show) {
    if (!content_) return;
    std::shared_ptr<DisplayObject> glow = glowChild();
    if (!casualMode()) {
        if (glow) glow->setVisible(false);
        // Leaves before the particles: outside casual mode none are created here, and those
        // already running are hidden by changeGameDifficult when the mode changes.
        return;
    }
    if (glow) glow->setVisible(show);
    showParticleEffect(show);
}

void ItemBase::setItemEffectsPaused(bool paused) {
    if (!content_) return;
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(glowChild())) {
        if (paused) clip->stop();
        else clip->play();
    }
    setParticleEffectPaused(paused);
}

void ItemBase::showParticleEffect(bool show) {
    if (!content_) return;
    // Hiding keeps the effect objects, so showing them again needs no rebuilding.
    if (!show) {
        if (effects)
            for (const auto& effect : *effects) effect->hide();
        return;
    }
    // Created on first show. The creation can decline, for instance when the view is not up yet;
    // the list then stays unset and the next show tries again.
    if (!effects) createParticleEffect(effectXML);
    if (effects)
        for (const auto& effect : *effects) effect->show();
}

void ItemBase::setParticleEffectPaused(bool paused) {
    if (!effects) return;
    for (const auto& effect : *effects) {
        if (!paused) {
            effect->setPause(ParticleEffect::NO_PAUSE);
            continue;
        }
        // Effects still waiting for the scene to show keep waiting, and so do those after them.
        if (effect->pauseType() == ParticleEffect::ON_CREATION_PAUSE_TYPE) break;
        effect->setPause(ParticleEffect::LOCAL_PAUSE_TYPE);
    }
}

namespace {
std::vector<double> numbersOf(const std::string& text) {
    std::vector<double> out;
    std::size_t from = 0;
    // An empty field counts as 0: "10;;30" gives 10, 0, 30, and an empty text gives a single 0.
    // Reading stops after eight numbers.
    while (from <= text.size() && out.size() < 8) {
        const std::size_t cut = text.find(';', from);
        out.push_back(std::atof(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from).c_str()));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    return out;
}
}  // namespace

void ItemBase::createParticleEffect(pugi::xml_node element) {
    if (!element || !content_ || !location || location->viewState() == ItemHost::VIEW_NONE) return;
    const int state = location->viewState();
    // Once the view has begun to close, no new effect is started.
    if (state >= ItemHost::VIEW_CLOSE_PLAY) return;
    const std::string type = element.attribute("type").value();
    if (type != EFFECT_STARS && type != EFFECT_SPARKS) return;
    platform::Rectangle area;
    if (auto bounds = element.attribute("bounds")) {
        const std::vector<double> v = numbersOf(bounds.value());
        // Width and height are taken only as a pair: "10;20;30;40" is a 30 by 40 area at (10, 20),
        // while "10;20;30" keeps the position with no size.
        area = {v.size() > 0 ? v[0] : 0, v.size() > 1 ? v[1] : 0, v.size() > 3 ? v[2] : 0, v.size() > 3 ? v[3] : 0};
    } else if (auto hit = getActiveMovie()) {
        area = hit->getBounds(content_.get());
    }
    // An effect made while the view is still coming up waits in the creation pause; in a view
    // fully shown it runs at once.
    const unsigned startKind =
        state == ItemHost::VIEW_NORMAL ? ParticleEffect::NO_PAUSE : ParticleEffect::ON_CREATION_PAUSE_TYPE;
    std::shared_ptr<ParticleEffect> effect;
    // The art is content: a missing particle symbol costs the item its effect, not the scene.
    try {
        if (type == EFFECT_STARS) {
            auto stars = std::make_shared<tools::effects::particles::Stars>();
            if (auto symbol = element.attribute("mcName")) stars->setParticleName(symbol.value());
            // One item is singled out by name and gets 10 whatever its element says; the others
            // take the count attribute, or 0 without one.
            const unsigned count = name == "toAgentsMindHO" ? 10u : element.attribute("count").as_uint(0);
            stars->init(content_, count, 1, area);
            effect = stars;
        } else {
            auto sparks = std::make_shared<tools::effects::particles::Sparks>();
            sparks->getPositionsFromString(element.attribute("coords").value());
            sparks->init(content_, 0, 1, area, nullptr, std::nullopt, ParticleEffect::UPDATE_ON_TIMER, 20);
            effect = sparks;
        }
    } catch (const std::exception& e) {
        LogError("Item \"" + name + "\": its " + type + " effect is left out: " + e.what());
        if (effect) effect->dispose();
        return;
    }
    effect->setPause(startKind);
    // The list comes into being only after an effect has been built, because showParticleEffect
    // reads an unset list as a reason to try again.
    if (!effects) effects.emplace();
    effects->push_back(std::move(effect));
}

void ItemBase::removeParticleEffect(const std::shared_ptr<ParticleEffect>& effect, double fadeMs) {
    if (!effect || !effects) return;
    auto alive = lifetime().watch();
    // The effect stays in the list until its fade ends. The callback holds it alive until then and
    // checks first that the item and its list still exist, as either may go during the fade.
    effect->destroy(fadeMs, [this, alive, effect] {
        if (alive.expired() || !effects) return;
        std::erase(*effects, effect);
    });
}

void ItemBase::removeAllEffects() {
    if (!effects) return;
    // Loops over a copy, since a fade that finished at once would erase from the list being
    // walked.
    for (const auto& effect : std::vector<std::shared_ptr<ParticleEffect>>(*effects)) removeParticleEffect(effect, 300);
}

void ItemBase::destroyEffectsAtOnce() {
    if (!effects) return;
    // The list is unset before any effect is destroyed, so a fade callback arriving now finds
    // nothing to erase from.
    auto dropped = std::move(*effects);
    effects.reset();
    for (const auto& effect : dropped) effect->destroy();
}

void ItemBase::changeGameDifficult(platform::Event& event) {
    auto* changed = event.as<sdk::events::EventTrans>();
    // Items whose view is closed need nothing here: their next binding goes through
    // showItemEffects, which reads the mode then in force.
    if (!changed || !content_ || !location || !location->isOpen()) return;
    // The glow is left alone: the next look change applies the mode to it.
    showParticleEffect(static_cast<unsigned>(changed->data().asNumber()) == GameModeMgr::GAME_MODE_CASUAL);
}

}  // namespace puzzleAdventure::items
