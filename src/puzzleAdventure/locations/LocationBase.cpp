/*
 * Carries one location from its room file through opening, covering, closing and teardown. After
 * setParams, initializeItems builds the items and queues their set-up and loading; attachView then
 * binds them to a scene, closeView ends the opening, and onViewRemoved finally drops the view.
 * Items sit in tables by group and by name, walked in the order of aGroupsOrder, while ownItems_
 * tells those made here from those copied from another location. Work on presentation, records,
 * hints and keys is largely passed to three helper objects built on this location.
 */
#include "puzzleAdventure/locations/LocationBase.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationRecord.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/LocationWork.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/ItemsBuilder.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/TweenerBase.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "puzzleAdventure/tools/effects/Blurator.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace puzzleAdventure::locations {

using tools::OnFrameFuncCaller;

namespace {

// The effect elements of a room file whose type nothing makes, each as "where: type": the
// room's weather, a group's rain or lightning, an item's (or an item state's) particles.
std::vector<std::string> unknownEffects(pugi::xml_node root) {
    std::vector<std::string> out;
    // An absent element is no error. The accepted types depend on the place: a type fit for the
    // room is still reported inside a group unless that group's list has it too. Collecting stops
    // at 50 entries, which bounds the log for a badly broken file.
    auto check = [&out](pugi::xml_node effect, std::initializer_list<std::string_view> known,
                        const std::string& where) {
        if (!effect || out.size() >= 50) return;
        const std::string type = effect.attribute("type").value();
        if (std::find(known.begin(), known.end(), type) == known.end()) out.push_back(where + ": \"" + type + "\"");
    };
    check(root.child("effect"), {LocationBase::EFFECT_LEAFS, LocationBase::EFFECT_SNOW}, "the room's effect");
    for (pugi::xml_node group : root.children()) {
        // The room's own effect element was checked above and is not a group; text and comment
        // nodes are passed over as well.
        if (group.type() != pugi::node_element || std::string_view(group.name()) == "effect") continue;
        for (pugi::xml_node effect : group.children("effect"))
            check(effect, {LocationBase::EFFECT_RAIN, LocationBase::EFFECT_LIGHTNING},
                  "the group \"" + std::string(group.name()) + "\"'s effect");
        for (pugi::xml_node item : group.children("item")) {
            const std::string where = "the item \"" + std::string(item.attribute("name").value()) + "\"'s effect";
            check(item.child("effect"), {items::ItemBase::EFFECT_STARS, items::ItemBase::EFFECT_SPARKS}, where);
            for (pugi::xml_node state : item.children("state"))
                check(state.child("effect"), {items::ItemBase::EFFECT_STARS, items::ItemBase::EFFECT_SPARKS},
                      where + " in state \"" + state.attribute("label").value() + "\"");
        }
    }
    return out;
}

// Matches anywhere in the id and in any case: "MindRoom" and "REMINDER" both count. The unsigned
// char parameter matters, since tolower is undefined for negative char values.
bool containsMind(const std::string& id) {
    std::string lower(id);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("mind") != std::string::npos;
}
}  // namespace

// The builder's limits are repeated as constants of this class; changing only one side stops the
// build here.
static_assert(LocationBase::ITEMS_PARSE_PER_FRAME == tools::ItemsBuilder<items::IDynamicItem>::ITEMS_PARSE_PER_FRAME &&
              LocationBase::MAX_ITEMS == tools::ItemsBuilder<items::IDynamicItem>::MAX_ITEMS &&
              LocationBase::MAX_GROUPS == tools::ItemsBuilder<items::IDynamicItem>::MAX_GROUPS);

// The helpers receive *this before any derived class is constructed, so a virtual call made from
// their constructors would reach LocationBase's own version.
LocationBase::LocationBase()
    : presentation_(std::make_unique<LocationPresentation>(*this)),
      work_(std::make_unique<LocationWork>(*this)),
      record_(std::make_unique<LocationRecord>(*this)) {}

LocationBase::~LocationBase() = default;

// --- set-up ---

void LocationBase::setParams(const std::string& newId, const std::string& path, const std::string& viewClass) {
    // The fields are filled before the helpers are called, since both helpers were built on this
    // location and can read them.
    id = newId;
    swfPath = path;
    viewClassName = viewClass;
    freeMode = tools::GameProbe::get().freeMode();
    record_->initLocationSave(freeMode);
    presentation_->readPlaylist();
}

std::unique_ptr<data::LocationData> LocationBase::getNewSave() const { return std::make_unique<data::LocationData>(); }

std::vector<std::pair<LocationBase::Item, pugi::xml_node>> LocationBase::createItemsObject(pugi::xml_node root) {
    tools::ItemsBuilder<items::IDynamicItem>::Tables tables;
    // The builder works directly on this location's name table; groups and their order come back
    // in `tables` and are merged below.
    tables.byName = &hItemByNames;
    tables.duplicate = [this](pugi::xml_node element) -> Item {
        // A source "ROOM.cup" is cut at the first dot into the room "ROOM" and the item "cup";
        // later dots stay in the item name. Without a dot or a registry there is no owner, so the
        // entry is logged and null is returned.
        const std::string source = element.attribute("source").value();
        const size_t dot = source.find('.');
        auto owner = dot == std::string::npos || !registry_ ? nullptr : registry_->getRoom(source.substr(0, dot));
        Item copied = owner ? owner->getItem(source.substr(dot + 1)) : nullptr;
        if (!copied)
            LogError("Room file of \"" + id + "\": the duplicate \"" + source +
                     "\" names no item of a location built before; skipped.");
        return copied;
    };
    auto made =
        tools::ItemsBuilder<items::IDynamicItem>::createItemsObject(root, tables, "Room file of \"" + id + "\"");
    // Groups, order and own items are appended, not replaced, so a further call adds to what is
    // already there. Starting afresh is the job of initializeItems.
    for (auto& [name, list] : tables.groups) {
        auto& held = hItemByGroups[name];
        held.insert(held.end(), list.begin(), list.end());
    }
    aGroupsOrder.insert(aGroupsOrder.end(), tables.order.begin(), tables.order.end());
    for (const auto& [item, element] : made) ownItems_.push_back(item);
    return made;
}

void LocationBase::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    hItemByGroups.clear();
    hItemByNames.clear();
    aGroupsOrder.clear();
    ownItems_.clear();
    roomFile_ = std::move(roomFile);
    if (!roomFile_) LogError("Location \"" + id + "\" has no room file; it has no items.");
    // With no room file the root is an empty node, whose children and attributes read as empty, so
    // the rest runs without a special case.
    pugi::xml_node root = roomFile_ ? roomFile_->node() : pugi::xml_node();
    presentation_->readRoomFile(roomFile_);
    for (const std::string& effect : unknownEffects(root))
        LogError("Room file of \"" + id + "\": " + effect + " is of no known type; it is left out.");
    auto made = createItemsObject(root);

    OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance();
    // The queued requests can outlive this location. Each load request tests this token before it
    // touches `this`.
    auto alive = lifetime().watch();
    // An empty room still gets one set-up and one load request: the record is read either way.
    tools::ItemsBuilder<items::IDynamicItem>::queueSetParams(made, alive);
    // Only the items this location made: a copied item keeps its own location and record.
    for (size_t from = 0; from == 0 || from < ownItems_.size(); from += ITEMS_LOAD_PER_FRAME) {
        // If ITEMS_LOAD_PER_FRAME were 10, 25 items would give batches 0-9, 10-19 and 20-24, with
        // only the third marked last. With no items, the from == 0 pass makes one empty batch that
        // is also the last.
        Items batch(ownItems_.begin() + static_cast<long>(from),
                    ownItems_.begin() + static_cast<long>(std::min(ownItems_.size(), from + ITEMS_LOAD_PER_FRAME)));
        const bool last = from + ITEMS_LOAD_PER_FRAME >= ownItems_.size();
        queue.addRequest([this, batch, last, readRecord, alive] {
            if (alive.expired()) return;
            for (const auto& item : batch) item->load(*this);
            // The record and onAllItemInited wait for the last batch, when each item has had its
            // load call; reading earlier would meet items not loaded yet.
            if (!last) return;
            if (readRecord) record_->read();
            onAllItemInited();
        });
    }
    // Kept as raw text: in a game only the exact word "false" hides the map button in
    // initGraphics, so a missing element leaves it visible.
    mapText_ = root.child("map").text().get();
}

// --- opening ---

void LocationBase::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    // Numbers the openings, so that a close queued by closeViewOnLaterFrame can tell whether it
    // still belongs to the present one.
    ++openings_;
    presentation_->onAttach();
    view = newView;
    // Each opening starts from the game's default cursor.
    customCursor = std::make_unique<items::CustomCursor4Item>(true);
    if (auto* panel = gamePanel()) {
        if (bUpdatePanelContentClass) panel->setPanelContentClass(getGamePanelClass());
        // A room opening over a minigame left open beneath it shows the bar the minigame hid.
        if (!isMinigame())
            if (auto* content = panel->getPanelContent())
                if (auto clip = content->getContent()) clip->setVisible(true);
        panel->showTemporary();
        // Each opening in a game gets its own hint logic, which closeView drops again. Without a
        // game panel hintLogic stays unset, so other methods test it first.
        hintLogic = getNewHintLogic();
        hintLogic->onAttachView(view, *this);
        hintClicked_ = hintLogic->listen(hint::HintLogic::HINT_CLICKED, *this,
                                         [this](platform::Event&) { work_->onHintClicked(); });
        if (!isHiddenObjectScene()) panel->enableMirror(false);
        // Each enabled close button replaces the one before, so the last in group order is kept.
        for (const auto& item : getItemsArrInstant())
            if (item->getEnabled() && gamePanel::GamePanelLogic::isCloseLocationButton(*item))
                panel->setCloseLocationItem(item);
    } else if (auto* lent = freeModePanel()) {
        // Outside a game the panel's hint button asks this location straight, with no hint
        // logic or count between; the way back stays off.
        lent->setPanelContentClass(getGamePanelClass());
        freeModeHint_ = lent->listen(gamePanel::GamePanelLogic::HINT_CLICK, *this,
                                     [this](platform::Event&) { onEnabledHintClick(); });
        enableBtnBack(false);
    }
    // Attached before showView, so that a view reporting itself shown at once is still heard.
    viewShowed_ = view->listen(LocationViewBase::VIEW_SHOWED, *this, [this](platform::Event&) { onViewShowed(); });
    initGraphics();
    if (view->content()) view->content()->setVisible(false);
    showView();
    setEnabled(true);
    viewRemoving_ = view->listen(WINDOW_REMOVING, *this, [this](platform::Event& e) { onViewRemoved(e); });
    // Free mode ends here: the story state, developer keys, music and focus handling below belong
    // to a running game.
    if (freeMode) return;
    presentation_->onOpened();
    // The room document raises the story state on entry.
    const double entered = roomFile_ ? roomFile_->node().child("enteredGameState").text().as_double(0) : 0;
    auto* profile = profileRecord();
    // The state only moves up: an entry value of 3 raises a profile at 2 to 3 and leaves one at 5
    // alone. A missing element reads as 0, which means no change.
    if (entered != 0 && profile && profile->getState() < entered) profile->setState(entered);
    work_->registerDeveloperKeys();
    if (sdk::managers::PlayerInteractionMgr::GetInstance().focusSet()) {
        playMusicTracks();
        presentation_->showVisitTutorialMessage();
        return;
    }
    // Opened without the focus: the game pauses, and the music waits for the resume.
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    // The wait is in place before the focus event goes out below. Truthy data is the pause itself
    // and is ignored; the first falsy one is the resume, which ends the wait, so the music starts
    // once.
    focusWait_ = bus.listen(tools::GameTimer::PAUSE_EVENT, *this, [this](platform::Event& e) {
        auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
        if (!trans || trans->data().truthy()) return;
        focusWait_.reset();
        playMusicTracks();
        presentation_->showVisitTutorialMessage();
    });
    sdk::events::PlayerStateEvent lost(sdk::events::PlayerStateEvent::FOCUS_CHANGE, false);
    bus.dispatchEvent(lost);
}

void LocationBase::onViewShowed() {
    // Dropping the handle first makes the entrance run once per opening; attachView listens anew
    // next time.
    viewShowed_.reset();
    showEnteredMsgIfNeed();
    // The find-list and reverse scenes voice their own entrance.
    if (!isHiddenObjectScene()) presentation_->onEnterShowMessageFromMirror();
    // After the entry remark, which still saw the location unvisited.
    if (auto* save = getSaveData(); save && !save->isVisited()) save->setVisited(true);
    // The room's effects and the items' glow were held while the scene faded in.
    presentation_->playEffects();
}

void LocationBase::showView() {
    if (view) view->show();
}

void LocationBase::initGraphics() {
    if (registry_)
        roomPushed_ =
            registry_->listen(GameFlowMgr::SET_ACTIVE_ROOM, *this, [this](platform::Event&) { onRoomPushed(); });
    // A missing room clip is logged, yet the binding still runs and hands each item a null room.
    std::shared_ptr<platform::DisplayObjectContainer> room = view ? view->getLocationMov() : nullptr;
    if (view && !room) LogError("Location \"" + id + "\": its scene has no clip \"room\"; no item is shown.");
    // The back button first: an item "back" binds to the clip it creates.
    createBtnBack();
    presentation_->initEffects();
    presentation_->initHallucination();
    bindItems(room);
    // Any tap on the scene ends a hint on show.
    needDropHint_ = sdk::managers::GlobalEventMgr::GetInstance().listen(LocationViewBase::NEED_DROP_HINT, *this,
                                                                        [this](platform::Event&) {
                                                                            if (hintLogic && !freeMode)
                                                                                hintLogic->hideHint();
                                                                        });
    if (auto* panel = gamePanel()) {
        panel->disableMap = false;
        panel->setMapButtonEnabled(true);
        panel->setMapButtonVisible(mapText_ != "false");
        panel->setVisible(true);
        if (auto* power = panel->getBtnPower(); power && !isMinigame()) power->checkBrain(id);
    } else if (auto* lent = freeModePanel()) {
        lent->disableMap = false;
        lent->setMapButtonEnabled(true);
        lent->setMapButtonVisible(false);
        lent->setVisible(true);
    }
    // Comes last, when the items are bound and the panel is set up for this location.
    initItemsOnOpen();
}

void LocationBase::passBackItem() {
    auto* panel = runningPanel();
    if (!panel) return;
    // Both spellings are tried, except that the book location accepts only "back". A null result
    // is passed on too, which replaces whatever back item the panel held.
    Item back = getItem("back");
    if (!back && id != GameFlowMgr::BOOK_ID) back = getItem("BACK");
    panel->setBacktrackItem(back);
}

void LocationBase::passCloseItem() {
    auto* panel = gamePanel();
    if (!panel) return;
    Item close;
    // The last enabled close button in group order wins; with none the panel gets null.
    for (const auto& item : getItemsArrInstant())
        if (item->getEnabled() && gamePanel::GamePanelLogic::isCloseLocationButton(*item)) close = item;
    panel->setCloseLocationItem(close);
}

gamePanel::PanelContentClass LocationBase::getGamePanelClass() const {
    return gamePanel::PanelContentClass::of<gamePanel::Inventory>();
}

std::unique_ptr<hint::HintLogic> LocationBase::getNewHintLogic() { return std::make_unique<hint::HintLogic>(); }

// --- covering ---

void LocationBase::onRoomPushed() {
    // Runs on each change of the active room, so it must first rule out that this location is
    // itself on top or has no view.
    if (!view || !registry_) return;
    auto top = registry_->getActiveRoom();
    if (!top || top.get() == this) return;
    if (top->needBlurParentLocation()) {
        view->addBlurEffect();
        presentation_->setLeafsEffectPaused(true);
        // One picture for the whole covering: a second close-up over this one keeps it.
        if (!coverBlur_ || !coverBlur_->overlay()) {
            coverBlur_ = std::make_unique<tools::effects::Blurator>(roomClip(), true);
            coverBlur_->blur();
        }
    }
    if (top->needPauseBackgroundAnim()) {
        // The raw pointer serves as a key and for comparison, so it owns nothing. Storing under
        // the same key replaces the old listener, which leaves one per cover.
        LocationBase* cover = top.get();
        covers_[cover] = top->listen(LOCATION_CLOSE, *this, [this, cover](platform::Event&) { onCoverClosed(cover); });
        view->pauseDecorations(true);
        pause(true);
    }
}

// Undoes the blur but not the pause, which onCoverClosed lifts. The Blurator object stays;
// onRoomPushed replaces it once it holds no overlay.
void LocationBase::cleanBlur() {
    if (view) {
        view->removeBlurEffect();
        presentation_->setLeafsEffectPaused(false);
    }
    if (coverBlur_) coverBlur_->unblur();
}

std::shared_ptr<platform::Bitmap> LocationBase::blurOverlay() const {
    return coverBlur_ ? coverBlur_->overlay() : nullptr;
}

void LocationBase::onCoverClosed(LocationBase* cover) {
    // Erasing drops the listener that led here; `cover` is a by-value parameter and stays usable.
    covers_.erase(cover);
    // Resumed only when nothing else still covers it (a minigame closing over a close-up leaves
    // the room beneath the close-up paused).
    if (!registry_) return;
    const auto& stack = registry_->getOpenLocations();
    auto self = std::find_if(stack.begin(), stack.end(), [this](const auto& l) { return l.get() == this; });
    if (self == stack.end()) return;
    // Entries after this one lie above it. The closing cover may still be listed, so it is skipped
    // by its pointer; any other pausing location above ends the search with the room still paused.
    for (auto above = self + 1; above != stack.end(); ++above)
        if (above->get() != cover && (*above)->needPauseBackgroundAnim()) return;
    if (!view) return;
    view->pauseDecorations(false);
    presentation_->setLeafsEffectPaused(false);
    pause(false);
}

// --- closing ---

void LocationBase::closeView() {
    // A view an item holds open (a postcard being read) is finished, not lost.
    bool finished = false;
    // The call stands left of ||, so each item is asked even after one has answered true; the
    // other way round, short-circuiting would skip the rest.
    for (const auto& item : getItemsArrInstant()) finished = item->finishOpenView() || finished;
    if (finished) enableAllItems(true);
    if (hintLogic) hintLogic->cleanAttach();
    // Keys, taps, room changes and the wait for focus are cut off first, so none of them acts on a
    // location that is half closed.
    work_->removeDeveloperKeys();
    needDropHint_.reset();
    roomPushed_.reset();
    focusWait_.reset();
    // Not while the game ends (the driver is off then): the bubble stays recorded as up, and the
    // next start of the profile shows it again.
    if (auto* guide = freeMode ? nullptr : tutorial(); guide && guide->enabled && guide->isMessageShow())
        guide->hideMessage();
    covers_.clear();
    if (coverBlur_) coverBlur_->unblur();
    presentation_->close();
    disabledItems.clear();
    if (customCursor) customCursor->setGameDefaultCursor();
    // The clean-up above runs even without an open view. isOpen turns false once the view reaches
    // STATE_CLOSE_PLAY, so a repeated call from then on ends here and neither saves nor announces
    // the close again.
    if (!isOpen()) return;
    if (!isMinigame()) destroyItemsOnClose();
    presentation_->stopGroupEffects();
    for (const auto& item : getItemsArrInstant()) item->onLocationWasClosed();
    // A copied item goes back to the picture of its own location when that one is still open.
    for (const auto& [group, list] : hItemByGroups)
        for (const auto& item : list) {
            // Own items need no return. A copied one gets its owner's room clip, or keeps its
            // present room when the owner is absent or has no clip to offer.
            if (std::find(ownItems_.begin(), ownItems_.end(), item) != ownItems_.end()) continue;
            auto* owner = item->owner();
            if (auto room = owner && owner != this ? owner->roomClip() : nullptr) item->setRoom(room);
        }
    view->close();
    if (auto* panel = gamePanel()) {
        if (id != GameFlowMgr::BOOK_ID) panel->setCloseLocationItem(nullptr);
        if (!isMinigame()) panel->hideIfShownTemporary();
        presentation_->showTutorialMessageOnClose();
        presentation_->showTutorialMessageOnFinish();
    }
    freeModeHint_.reset();
    freeModePanel_.reset();
    // The hint logic hears of the close before its listener and then the object itself are
    // released.
    if (hintLogic) hintLogic->onCloseView();
    hintClicked_.reset();
    hintLogic.reset();
    if (!freeMode) {
        if (containsMind(id)) presentation_->stopMindMusik();
        // Saved before LOCATION_CLOSE goes out, so listeners act after the save step.
        record_->saveWithProfile();
    }
    // A local token, so it can still be tested when a listener has destroyed this object; no
    // member may be used before that test.
    std::weak_ptr<const void> alive = lifetime().watch();
    platform::Event closed(LOCATION_CLOSE);
    dispatchEvent(closed);
    if (alive.expired()) return;  // a listener ended the game, and the location with it
    setEnabled(false);
}

void LocationBase::closeViewOnLaterFrame() {
    // While the game is ending, the close happens at once instead of relying on another frame. The
    // qualified call runs this class's version and bypasses any override.
    if (gameFinishing()) {
        LocationBase::closeView();
        return;
    }
    const unsigned opening = openings_;
    auto alive = lifetime().watch();
    OnFrameFuncCaller::getInstance().addRequest([this, alive, opening] {
        // If the request is made in opening 3 and the location is closed and reopened first, the
        // counter reads 4 and the new opening is left alone.
        if (alive.expired() || opening != openings_ || !isOpen()) return;
        LocationBase::closeView();
    });
}

bool LocationBase::gameFinishing() const {
    return tools::GameProbe::get().gameFinishing() || (registry_ && registry_->isEnding());
}

// The effects go while the view still exists. The location's own WINDOW_REMOVING comes last:
// listeners find the view already dropped, and no member is used after the dispatch.
void LocationBase::onViewRemoved(platform::Event&) {
    viewRemoving_.reset();
    viewShowed_.reset();
    presentation_->destroyEffects();
    view.reset();
    platform::Event removing(WINDOW_REMOVING);
    dispatchEvent(removing);
}

void LocationBase::destroy() {
    if (auto* panel = runningPanel()) panel->setBacktrackItem(nullptr);
    work_->removeDeveloperKeys();
    needDropHint_.reset();
    hintClicked_.reset();
    hintLogic.reset();
    freeModeHint_.reset();
    freeModePanel_.reset();
    // Only items made here are destroyed; copied ones belong to another location and merely leave
    // these tables.
    for (const auto& item : ownItems_) item->destroy();
    hItemByGroups.clear();
    hItemByNames.clear();
    aGroupsOrder.clear();
    ownItems_.clear();
    roomPushed_.reset();
    covers_.clear();
    coverBlur_.reset();
    viewRemoving_.reset();
    presentation_->destroy();
    view.reset();
    record_->drop();
    roomFile_.reset();
}

// --- the hint button and keys ---

bool LocationBase::canDoAnything() const { return work_->itemsOfferWork(); }

void LocationBase::onEnabledHintClick() {
    // An item of the top room may answer the button first (an open postcard closes).
    if (auto top = registry_ ? registry_->getActiveRoom() : nullptr)
        for (const auto& item : top->getItemsArrInstant()) item->onHintRequested();
    // With no game panel there is no hint logic, so the click then ends with the items' own
    // answers.
    if (hintLogic) hintLogic->startHighlightByHintOnLocation();
}

void LocationBase::onDisabledHintClick() { work_->onDisabledHintClick(); }

void LocationBase::playMusicTracks() { presentation_->playMusicTracks(); }

platform::ListenerHandle LocationBase::listenKey(unsigned keyCode, const platform::Value& modifiers,
                                                 const std::string& kind, std::function<void()> action) {
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    // The handle pairs adding with removing, using the same key, modifiers and kind both times so
    // that the removal matches. These are captured by value because removal runs long after this
    // call has returned; only the global bus is held by reference. The caller must keep the handle
    // for as long as the key should work.
    return platform::ListenerHandle::connect(
        platform::Handler::owned(*this, [action = std::move(action)](platform::Event&) { action(); }), lifetime(),
        [&bus, keyCode, modifiers, kind](const platform::Handler& h) {
            bus.AddInputEventListener(keyCode, modifiers, h, kind);
        },
        [&bus, keyCode, modifiers, kind](const platform::Handler& h) {
            bus.RemoveInputEventListener(keyCode, modifiers, h, kind);
        });
}

void LocationBase::createBtnBack() { presentation_->createBtnBack(); }

void LocationBase::showSimpleMessage(const std::string& msgID, bool skipCurrent, const std::string& section) {
    presentation_->showSimpleMessage(msgID, skipCurrent, section);
}

void LocationBase::showPowerMessage() { presentation_->showPowerMessage(); }

// --- state ---

bool LocationBase::isOpen() const { return view && view->getState() < LocationViewBase::STATE_CLOSE_PLAY; }

// rfind with position 0 tests only the start, in exact case: "mg_pipes" and "pf_2" match,
// "room_mg" and "MG_pipes" do not. A puzzle frame thus counts as a minigame too.
bool LocationBase::isMinigame() const { return id.rfind("mg", 0) == 0 || id.rfind("pf", 0) == 0; }

bool LocationBase::isPuzzleFrame() const { return id.rfind("pf", 0) == 0; }

gamePanel::PanelHintLogic* LocationBase::panelHints() const { return hintLogic.get(); }

bool LocationBase::recordSolved() const { return record_->solved(); }

data::LocationData* LocationBase::getSaveData() const { return record_->data(); }

bool LocationBase::viewOpening() const { return view && view->getState() == LocationViewBase::STATE_OPEN_PLAY; }

// Applies the same two pauses as a covering room, but makes no entry in covers_.
void LocationBase::pauseUnderGuide() {
    if (view) view->pauseDecorations(true);
    pause(true);
}

unsigned LocationBase::getAnimationFlags() const { return tools::TweenerBase::FLAG_IN_GAME; }

LocationBase::Items LocationBase::getItemsArrInstant() const {
    // Builds a new list on each call, so a caller can loop over it while the tables change. It
    // holds copied items as well as own ones, in group order.
    Items out;
    for (const auto& group : aGroupsOrder) {
        auto it = hItemByGroups.find(group);
        if (it != hItemByGroups.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }
    return out;
}

LocationBase::Item LocationBase::getItem(const std::string& name) const {
    // While bindItems runs, the answer comes from its index, otherwise from a walk over the
    // groups. Both give the first item of a name in group order.
    if (binding_) {
        auto found = binding_->byName.find(name);
        return found == binding_->byName.end() ? nullptr : found->second;
    }
    for (const auto& group : aGroupsOrder)
        if (auto it = hItemByGroups.find(group); it != hItemByGroups.end())
            for (const auto& item : it->second)
                if (item && item->getName() == name) return item;
    return nullptr;
}

namespace {
// Each target named by the item's on-found actions, once.
void forEachTarget(const LocationBase::Item& item, const std::function<void(const std::string&)>& fn) {
    auto* interactive = dynamic_cast<const items::InteractiveItem*>(item.get());
    if (!interactive) return;
    const auto& actions = interactive->getActionsOnFound();
    // Targets A, B, A call fn for A and B only, which keeps an item from being listed twice under
    // one target. Items that are not interactive name no targets.
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string& target = actions[i].target;
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = actions[j].target == target;
        if (!seen) fn(target);
    }
}
}  // namespace

LocationBase::Items LocationBase::getItemsActingOn(const std::string& target) const {
    // Takes the index during binding and a full walk otherwise; an item appears once in either
    // case, in group order.
    if (binding_) {
        auto found = binding_->actingOn.find(target);
        return found == binding_->actingOn.end() ? Items() : found->second;
    }
    Items out;
    for (const auto& item : getItemsArrInstant())
        forEachTarget(item, [&](const std::string& named) {
            if (named == target) out.push_back(item);
        });
    return out;
}

std::shared_ptr<platform::DisplayObject> LocationBase::findBindingClip(const platform::DisplayObjectContainer& room,
                                                                       const std::string& path) const {
    // Gives an answer only during a binding, and only for the room the index was built from. Null
    // means that the index cannot answer, not that the clip is missing.
    if (!binding_ || binding_->room != &room) return nullptr;
    if (path == tools::Constants::BACK || path == tools::Constants::BACK_HO) return nullptr;
    const size_t dot = path.find('.');
    // For "cup.handle" the index supplies "cup" and the search for "handle" goes on inside it;
    // without a dot the whole path is the child's name.
    const std::string first = path.substr(0, dot);
    auto found = binding_->clips.find(first);
    if (found == binding_->clips.end()) return nullptr;
    // A binding may have moved or renamed the clip since.
    const auto& clip = found->second;
    if (clip->parent() != &room || clip->name() != first) return nullptr;
    if (dot == std::string::npos) return clip;
    if (!clip->isContainer()) return nullptr;
    try {
        // The static_cast relies on the container test just above. A path that cannot be followed
        // throws a runtime_error, which becomes null like the other misses.
        return items::ItemBase::getMovieByPath(static_cast<const platform::DisplayObjectContainer&>(*clip),
                                               path.substr(dot + 1));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void LocationBase::bindItems(const std::shared_ptr<platform::DisplayObjectContainer>& room) {
    // The index spares a full walk for each lookup made while items take their room. It is filled
    // completely before binding_ takes it, so lookups never meet a half-built one.
    auto index = std::make_unique<BindingIndex>();
    index->items = getItemsArrInstant();
    for (const auto& item : index->items) {
        if (!item) continue;
        // emplace keeps the first entry of a repeated name, which is also what getItem's walk
        // would return.
        index->byName.emplace(item->getName(), item);
        forEachTarget(item, [&](const std::string& target) { index->actingOn[target].push_back(item); });
    }
    index->room = room.get();
    if (room)
        for (const auto& child : room->children()) index->clips.emplace(child->name(), child);
    binding_ = std::move(index);
    // Taken down however the binding ends.
    struct Done {
        std::unique_ptr<BindingIndex>& binding;
        // The destructor also runs when a setRoom throws. An index left behind would go on
        // answering lookups with old items and clips.
        ~Done() { binding.reset(); }
    } done{binding_};
    const Items items = binding_->items;
    for (const auto& item : items) item->setRoom(room);
}

bool LocationBase::isItemFound(const std::string& name) const {
    // Looks in the name table, not in the groups; an unknown name simply counts as not found.
    auto it = hItemByNames.find(name);
    return it != hItemByNames.end() && it->second && it->second->isFound();
}

void LocationBase::setEnabled(bool flag) {
    bEnabled = flag;
    if (view) view->setEnabled(flag);
}

const LocationBase::Items& LocationBase::enableAllItems(bool flag) {
    if (!flag) {
        // Only items that were on are switched off and remembered. With A on and B off, false
        // lists just A, and true later turns on A while B stays off. A second false adds only
        // items enabled since. The returned reference is the live list, so it changes with later
        // calls and is empty after true.
        for (const auto& item : getItemsArrInstant())
            if (item->getEnabled()) {
                item->setEnabled(false, false);
                disabledItems.push_back(item);
            }
    } else {
        for (const auto& item : disabledItems) item->setEnabled(true, false);
        disabledItems.clear();
    }
    return disabledItems;
}

void LocationBase::setEnabledItems(bool flag, const Item& except) {
    // Leaves disabledItems untouched, so enableAllItems(true) does not undo this. A null `except`
    // spares no item.
    for (const auto& item : getItemsArrInstant())
        if (item != except) item->setEnabled(flag);
}

void LocationBase::enableBtnBack(bool flag) {
    Item back = getItem("back");
    // Acts only on a real change, so the item gets no repeated setEnabled call; a location without
    // "back" is left as it is.
    if (back && back->getEnabled() != flag) back->setEnabled(flag);
}

void LocationBase::checkPerformance(bool flag) {
    if (view) view->checkPerformance(flag);
}

void LocationBase::pause(bool flag) {
    // Copied items are paused as well, because the walk covers the groups and not just ownItems_.
    for (const auto& item : getItemsArrInstant())
        if (item) item->pause(flag);
}

}  // namespace puzzleAdventure::locations
