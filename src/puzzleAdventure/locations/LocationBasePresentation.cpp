// LocationBase, continued: what a location plays and shows besides its items — the
// ambient loop, the leaf and snow effects and the group effects (rain, lightning), the
// hallucination timer, the remarks and journal events of entry, the back button and the
// splash videos.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/time/Random.h"
#include "platform/time/TimeSource.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/items/UsePowerItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/book/BookTriggers.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/standIns/VideoPlayerStandIn.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/EffectLightning.h"
#include "puzzleAdventure/tools/EffectRain.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/effects/particles/Leafs.h"
#include "puzzleAdventure/tools/effects/particles/Snowfall.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::locations {

using tools::effects::particles::Leafs;
using tools::effects::particles::ParticleEffectBase;
using tools::effects::particles::Snowfall;

namespace {
// Handed to StopSound as its fade argument, for a room's own loop and for the power button's
// device sound alike.
constexpr double AMBIENT_FADE = 500;
// SMALL_TIME is the hallucination delay of a first visit; BIG_TIME is the upper end of the range
// that a return visit draws its delay from.
constexpr double SMALL_TIME = 10000;
constexpr double BIG_TIME = 30000;
// How long the items stay disabled after a splash video has finished; the panel does not wait for
// it.
constexpr double REENABLE_AFTER_VIDEO = 1000;
// Group effects read from one room document at most; content beyond is left out.
constexpr std::size_t MAX_GROUP_EFFECTS = 32;

// Lower-cases the text but not the word, so callers must pass the word in lower case. It is a
// plain substring test: "MindRoom" matches "mind", and so would "remind".
bool containsWord(const std::string& text, const std::string& word) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

}  // namespace

// --- ambient sound ---

void LocationBase::playAmbientSound() {
    // A held channel means the loop is already running, so a second call does not lay another over
    // it. stopAmbientSound clears the channel, which is what lets the next opening start the loop
    // again.
    if (ambientChannel_ || ambientSound_.empty()) return;
    ambientChannel_ = sound::PlayersMgr::instance().playSound(ambientSound_, 0, 0);
}

// Fades out two sounds: the room's own loop and then the sound the panel's power button holds. The
// own loop goes first because each of the checks that follow may return early.
void LocationBase::stopAmbientSound() {
    if (ambientChannel_) sdk::managers::SoundMgr::GetInstance().StopSound(ambientChannel_, AMBIENT_FADE);
    ambientChannel_.reset();
    // gamePanel() answers none in free mode, so there the work ends with the room's own loop.
    auto* panel = gamePanel();
    auto* power = panel ? panel->getBtnPower() : nullptr;
    auto device = power ? power->getSoundEffect() : nullptr;
    if (!device) return;
    // A mind room entered before this one closed has started the loop anew: that one is its own.
    auto top = GameFlowMgr::exists() ? GameFlowMgr::getInstance().getActiveRoom() : nullptr;
    // The device sound is left running when another room is active and its id contains "mind". If
    // this location is still the active one, the sound is stopped even when its own id contains
    // "mind".
    if (top && top.get() != this && containsWord(top->getId(), "mind")) return;
    sdk::managers::SoundMgr::GetInstance().StopSound(device, AMBIENT_FADE);
}

// --- leaves and snow ---

void LocationBase::initEffects() {
    // The device profile decides: low-effects devices show no leaves or snow.
    if (!effectParams || !view || tools::GameProbe::get().lowEffects()) return;
    const std::string type = effectParams.attribute("type").value();
    // Rain and lightning are not started here; they come from the groups of the room file through
    // startGroupEffects.
    if (type != EFFECT_LEAFS && type != EFFECT_SNOW) return;
    auto parent = view->getLocationMov();
    if (!parent) return;
    pugi::xml_node params = effectParams.child("params");
    const bool leafs = type == EFFECT_LEAFS;
    // The default count applies both when the params node is absent and when it lacks the count
    // attribute. Leaves and flakes read different attributes and have different defaults.
    const unsigned count = params ? params.attribute(leafs ? "numOfLeafs" : "numOfFlakes")
                                        .as_uint(leafs ? Leafs::DEFAULT_LEAFS_NUMBER : Snowfall::DEFAULT_FLAKES_NUMBER)
                                  : (leafs ? Leafs::DEFAULT_LEAFS_NUMBER : Snowfall::DEFAULT_FLAKES_NUMBER);
    // Stays empty without a params node, so the effect receives no area at all rather than a
    // rectangle covering the window.
    std::optional<platform::Rectangle> area;
    double maxScale = 1;
    if (params) {
        // A missing width or height reaches to the window's far edge, measured from the given
        // corner: left="100" with no width gives WINDOW_WIDTH - 100, not the full window width.
        const double left = params.attribute("left").as_double(0), top = params.attribute("top").as_double(0);
        area =
            platform::Rectangle{left, top, params.attribute("width").as_double(tools::Constants::WINDOW_WIDTH - left),
                                params.attribute("height").as_double(tools::Constants::WINDOW_HEIGHT - top)};
        maxScale = params.attribute("maxScale").as_double(1);
    }
    // The art is content: without the particle symbols the room simply has no weather.
    try {
        if (leafs) {
            // The previous effect must be destroyed explicitly, since assigning a new pointer over
            // it would not call its destroy().
            destroyLeafsEffect();
            // params may be an empty node here. pugixml answers empty attributes for it, so the
            // default types are used and the mask branch is skipped.
            leafsEffect_ = std::make_shared<Leafs>(params.attribute("types").as_string(Leafs::DEFAULT_TYPE_LEAFS));
            std::shared_ptr<platform::DisplayObject> mask;
            std::optional<platform::Point> maskPos;
            if (auto symbol = params.attribute("mask")) {
                auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(
                    symbol.value(), ParticleEffectBase::PARTICLES_LIBRARY_NAME);
                mask = definition ? definition.create() : nullptr;
                // The position is written "x;y": "120;45" becomes the point 120, 45. Without a
                // semicolon maskPos stays empty and the mask is handed over with no position.
                const std::string at = params.attribute("maskPos").value();
                if (const auto cut = at.find(';'); cut != std::string::npos)
                    maskPos =
                        platform::Point{std::atof(at.substr(0, cut).c_str()), std::atof(at.substr(cut + 1).c_str())};
            }
            leafsEffect_->init(parent, count, maxScale, area, mask, maskPos);
        } else {
            destroySnowEffect();
            snowEffect_ = std::make_shared<Snowfall>(params.attribute("direction").value());
            snowEffect_->init(parent, count, maxScale, area);
        }
    } catch (const std::exception& e) {
        // The member is assigned before init runs, so a throwing init leaves a half-prepared
        // effect behind. Destroying both kinds clears it whichever branch failed, and the opening
        // continues without the effect.
        LogError("Location \"" + id + "\": its " + type + " effect is left out: " + e.what());
        destroyLeafsEffect();
        destroySnowEffect();
    }
}

// Releases the room's leaves and snow and then the effects each item runs for itself. Lifting the
// pause on an effect that was never made is simply skipped.
void LocationBase::playEffects() {
    if (leafsEffect_) leafsEffect_->setPause(ParticleEffectBase::NO_PAUSE);
    if (snowEffect_) snowEffect_->setPause(ParticleEffectBase::NO_PAUSE);
    for (const auto& item : getItemsArrInstant()) item->setItemEffectsPaused(false);
}

// Touches the leaves alone. A splash video pauses them for its duration and onSplashFinished
// releases them.
void LocationBase::setLeafsEffectPaused(bool paused) {
    if (leafsEffect_)
        leafsEffect_->setPause(paused ? ParticleEffectBase::LOCAL_PAUSE_TYPE : ParticleEffectBase::NO_PAUSE);
}

// Does nothing without an effect, which is why initEffects can call both destroy methods after a
// failure without knowing which effect was being made.
void LocationBase::destroySnowEffect() {
    if (snowEffect_) snowEffect_->destroy();
    snowEffect_.reset();
}

void LocationBase::destroyLeafsEffect() {
    if (leafsEffect_) leafsEffect_->destroy();
    leafsEffect_.reset();
}

// --- group effects: rain and lightning ---

namespace {
// One effect element of the room file, already matched to its clip: params.name carries the
// display object found in the room, not the text of the name attribute.
struct GroupEffect {
    std::string type;
    tools::GroupEffectParams params;
};

// Every `effect` child of every group of the document, in document order.
std::vector<GroupEffect> groupEffectsOf(const std::shared_ptr<sdk::data::Xml>& document,
                                        const std::shared_ptr<platform::DisplayObjectContainer>& room) {
    // The list is rebuilt from the document on every call instead of being kept, so starting and
    // stopping must read the same room file to address the same effects.
    std::vector<GroupEffect> out;
    if (!document) return out;
    for (pugi::xml_node group : document->node().children()) {
        if (group.type() != pugi::node_element) continue;
        for (pugi::xml_node element : group.children("effect")) {
            // The cap counts over all groups together, and elements of unknown type count too
            // because the type is not looked at here. With 40 effects the last 8 are left out, at
            // the start and at the stop alike.
            if (out.size() >= MAX_GROUP_EFFECTS) return out;
            GroupEffect entry;
            entry.type = element.attribute("type").value();
            // With no room, no child of that name, or a child that is not a container, params.name
            // ends up null. The entry is still listed, since stopping needs its type alone.
            auto child = room ? room->getChildByName(element.attribute("name").value()) : nullptr;
            entry.params.name = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child);
            entry.params.whenShow = element.child("framesRepeat").text().as_double(0);
            out.push_back(std::move(entry));
        }
    }
    return out;
}
}  // namespace

// Needs a view, because clips are looked up in its room clip. Both effects are reached through
// getInstance() rather than held by the location, so several elements of one type all go to the
// same object.
void LocationBase::startGroupEffects() {
    if (!view) return;
    for (const auto& entry : groupEffectsOf(roomFile_, view->getLocationMov())) {
        if (entry.type == EFFECT_LIGHTNING) {
            auto& lightning = tools::EffectLightning::getInstance();
            if (view->content()) lightning.registerEvents(*view->content());
            lightning.startAnimation(entry.params);
        } else if (entry.type == EFFECT_RAIN) {
            tools::EffectRain::getInstance().startAnimation(entry.params);
        }
    }
}

void LocationBase::stopGroupEffects() {
    // A null room is enough here: stopping looks at each entry's type and not at its clip, so it
    // also works after the view has gone.
    for (const auto& entry : groupEffectsOf(roomFile_, view ? view->getLocationMov() : nullptr)) {
        if (entry.type == EFFECT_LIGHTNING) {
            auto& lightning = tools::EffectLightning::getInstance();
            if (view && view->content()) lightning.unregisterEvents(*view->content());
            else lightning.stopAnimation();
        } else if (entry.type == EFFECT_RAIN) {
            tools::EffectRain::getInstance().stopAnimation();
        }
    }
}

// --- hallucination ---

void LocationBase::initHallucination() {
    // The own timer goes first, so the pause that follows acts on the timers of the other open
    // locations and never on a stale one of this room.
    dropHallucinationTimer();
    // The locations beneath wait while this one is open.
    checkHallucination(false);
    Item item = getItem("hallucination");
    // By now the other locations' timers are already stopped, even if this room starts none.
    // clearHallucination, called when this location closes, sets them going again.
    if (!item || !locationSave) return;
    // A return visit waits a third of BIG_TIME plus a random share of the other two thirds: a draw
    // of 0.5 gives 10000 + 10000 = 20000. A first visit waits exactly SMALL_TIME.
    const double delay =
        locationSave->isVisited() ? std::floor(BIG_TIME / 3 + platform::Random::next() * BIG_TIME * 2 / 3) : SMALL_TIME;
    hallucinationTimer_ = std::make_shared<tools::GameTimer>(delay, 1);
    hallucinationTick_ = hallucinationTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) {
        clearHallucination();
        // The item is looked up again by name when the timer fires instead of being captured at
        // the start. Nothing advances if it is no longer there or is not a StatedItem.
        if (auto* target = dynamic_cast<items::StatedItem*>(getItem("hallucination").get()))
            target->activateNextState(-1);
    });
    hallucinationTimer_->start();
}

// Shared by the timer's tick and by closing. The first call starts the timers of the open
// locations, possibly this one's too; dropping the own timer must therefore come second, or it
// would be left running.
void LocationBase::clearHallucination() {
    checkHallucination(true);
    dropHallucinationTimer();
}

// The listener is released before the timer is destroyed, so no tick can reach this location
// during or after the teardown. Without a timer it does nothing.
void LocationBase::dropHallucinationTimer() {
    hallucinationTick_.reset();
    if (hallucinationTimer_) hallucinationTimer_->Destroy();
    hallucinationTimer_.reset();
}

// true starts and false stops the timers of every open location that has one. Rooms without a
// "hallucination" item have none and are passed over.
void LocationBase::checkHallucination(bool flag) {
    if (!GameFlowMgr::exists()) return;
    for (const auto& location : GameFlowMgr::getInstance().getOpenLocations()) {
        const auto& timer = location ? location->hallucinationTimer_ : nullptr;
        if (!timer) continue;
        if (flag) timer->start();
        else timer->stop();
    }
}

// --- remarks and journal events ---

void LocationBase::sendRequest(int type, const std::string& item, const std::string& msgID, platform::Value param,
                               bool skip) {
    // Free mode sends nothing: the request is not even built.
    if (freeMode) return;
    auto request = std::make_shared<data::HintData>();
    request->type = type;
    request->item = item;
    request->msgID = msgID;
    request->param = std::move(param);
    request->skipCurrent = skip;
    request->setLocation(this);
    data::HintData::send(request);
}

// Builds a request bound to this location. msgID and section count for SIMPLE_MESSAGE alone; for
// the entry and closing remarks they are ignored, and the type and the location identify the
// remark.
void LocationBase::sendHint(int type, bool skipCurrent, const std::string& msgID, const std::string& section) {
    auto request = std::make_shared<data::HintData>();
    request->type = type;
    request->param = 0;
    request->skipCurrent = skipCurrent;
    request->setLocation(this);
    if (type == SIMPLE_MESSAGE) {
        request->msgID = msgID;
        request->loc = section;
    }
    data::HintData::send(request);
}

void LocationBase::onEnterShowMessageFromMirror() {
    // A return visit stays silent unless alwaysShowVisitMsg is set. A location without a record
    // counts as not visited, so its remark is sent. The onset of the remark does not ask to skip
    // the current one.
    if (locationSave && locationSave->isVisited() && !alwaysShowVisitMsg) return;
    sendHint(ON_LOCATION_ENTERED, false);
}

// Unlike onEnterShowMessageFromMirror, this ignores the visited flag and asks to skip the remark
// now showing.
void LocationBase::showMessage() { sendHint(ON_LOCATION_ENTERED, true); }

void LocationBase::showMessageOnClose() { sendHint(ON_LOCATION_CLOSED, true); }

void LocationBase::showSimpleMessage(const std::string& msgID, bool skipCurrent, const std::string& section) {
    sendHint(SIMPLE_MESSAGE, skipCurrent, msgID, section);
}

void LocationBase::showPowerMessage() {
    // A patient still waiting here says it all.
    for (const auto& item : getItemsArrInstant())
        if (dynamic_cast<items::UsePowerItem*>(item.get()) && !item->isFound()) return;
    // The choice runs from special to general: an id containing "mind" gives "inMind"; otherwise a
    // visited "tycoonsWard" gives "wrongPlace"; everything else, including having no game flow,
    // stays at "beforePlace".
    std::string message = "beforePlace";
    if (containsWord(id, "mind")) {
        message = "inMind";
    } else if (GameFlowMgr::exists()) {
        auto ward = GameFlowMgr::getInstance().getRoom("tycoonsWard");
        if (ward && ward->getSaveData() && ward->getSaveData()->isVisited()) message = "wrongPlace";
    }
    showSimpleMessage(message, true, "power");
}

void LocationBase::addBookPageOnLocationEntered() {
    // Sent whole ("page8,vIntro"): the journal cuts it.
    minigames::book::BookTriggers::sendPage("locationEntered", "location", {{"id", id}});
}

void LocationBase::addBookPageOnLocationClosed() {
    minigames::book::BookTriggers::sendPage("locationClosed", "location", {{"id", id}});
}

void LocationBase::addBookGoalOnLocationEntered() {
    minigames::book::BookTriggers::sendGoal("locationEntered", "location", {{"id", id}});
}

// --- back button ---

void LocationBase::createBtnBack() {
    // Content can fail in many ways here; the opening goes on either way.
    try {
        Item back = getItem(tools::Constants::BACK);
        Item backHo = getItem(tools::Constants::BACK_HO);
        // Only the active location may hand over its way back; one lying beneath another would
        // otherwise replace the button of the room the player is in.
        if (!freeMode && runningPanel() && GameFlowMgr::exists() && GameFlowMgr::getInstance().getLocationLayer() &&
            GameFlowMgr::getInstance().isLocationActive(this))
            passBackItem();
        // A clip is only worth adding when the room file has a back item for it to belong to.
        if (!back && !backHo) return;
        auto room = view ? view->getLocationMov() : nullptr;
        if (!room) throw std::runtime_error("the scene has no room clip");
        // Art that brings its own back clip, in either spelling, keeps it. The same test prevents
        // a second default button when one is already in the room.
        if (room->getChildByName("back") || room->getChildByName("BACK")) return;
        auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(BACK_SYMBOL, "game");
        auto clip = definition ? definition.create() : nullptr;
        if (!clip) throw std::runtime_error(std::string("no symbol \"") + BACK_SYMBOL + "\" in the package \"game\"");
        clip->setName("back");
        clip->setPosition(tools::Constants::BACK_DEFAULT_X, id == "mgFrames" ? 700 : tools::Constants::BACK_DEFAULT_Y);
        room->addChild(clip);
        // Holds only a clip made here, never one from the art, so that closePresentation knows
        // exactly what it has to take out of the room.
        createdBack_ = clip;
    } catch (const std::exception& e) {
        LogError(std::string("Error in createBtnBack: ") + e.what());
    }
}

// --- splash video ---

void LocationBase::playSplashVideo(const std::string& videoId, int fadeFlags,
                                   std::shared_ptr<platform::DisplayObjectContainer> container,
                                   std::function<void()> onEnd) {
    // Only an open location plays one; the panel, when the game has one, gives way to it.
    auto* panel = gamePanel();
    // A request to a location that is not open is dropped, and its onEnd is not called.
    if (!isOpen()) return;
    if (videoAttached_) {
        // One plays: this one follows it rather than being lost with its callback.
        splashQueue_.push_back({videoId, fadeFlags, std::move(container), std::move(onEnd)});
        return;
    }
    // While the journal is open the video waits for it to close. The journal's own videos are
    // exempt, since they would otherwise wait for the very location that is to show them.
    if (id != GameFlowMgr::BOOK_ID && GameFlowMgr::exists() && !GameFlowMgr::getInstance().isBookClosedOrClosing()) {
        heldForBook_ = SplashRequest{videoId, fadeFlags, std::move(container), std::move(onEnd)};
        bookClosed_ = GameFlowMgr::getInstance().listen(GameFlowMgr::CLOSE_BOOK, *this, [this](platform::Event&) {
            bookClosed_.reset();
            // The request is taken out and the slot emptied before playing, because
            // playSplashVideo may fill the slot again. It is discarded if the game is no longer
            // running.
            auto held = std::move(heldForBook_);
            heldForBook_.reset();
            if (held && tools::GameProbe::get().gameRunning())
                playSplashVideo(held->videoId, held->fadeFlags, held->container, held->onEnd);
        });
        return;
    }
    // From here until onSplashFinished or closePresentation clears the flag, further requests go
    // into the queue.
    videoAttached_ = true;
    // A re-enable still waiting from the video before must not free the items under this one.
    reenableLife_ = std::make_unique<platform::Lifetime>();
    if (panel) panel->setEnabled(false);
    view->pauseDecorations(true);
    enableAllItems(false);
    // Records that enableAllItems(true) is still owed. If the location closes before the delayed
    // re-enable has run, closePresentation uses this to give the items back itself.
    splashDisabledItems_ = true;
    setLeafsEffectPaused(true);
    auto& videos = standIns::VideoPlayerStandIn::getInstance();
    // Without a container of its own the video is laid into the room clip. onEnd passes to the
    // player here and is not called by this class.
    videos.attachVideo(container ? container : view->getLocationMov(), videoId, std::move(onEnd));
    // The panel is disabled at the request but hidden only when playback really starts. The handle
    // is released on the first event, so this happens once per video.
    videoStarted_ = videos.listen(standIns::VideoPlaybackEvent::PLAYBACK_STARTED, *this, [this](platform::Event&) {
        videoStarted_.reset();
        hideGamePanelOnVideoStarted();
    });
    videoFinished_ = videos.listen(standIns::VideoPlaybackEvent::PLAYBACK_FINISHED, *this, [this](platform::Event& e) {
        auto* finished = e.as<standIns::VideoPlaybackEvent>();
        onSplashFinished(finished ? finished->id : std::string());
    });
    if (customCursor) customCursor->setGameDefaultCursor();
}

void LocationBase::hideGamePanelOnVideoStarted() {
    // Uses runningPanel() because it also answers in free mode, where gamePanel() gives none.
    if (auto* panel = runningPanel()) panel->setVisible(false);
}

// Undoes what playSplashVideo set up, then starts the next queued video. The order at the end
// matters: the flag is cleared before the queue is served.
void LocationBase::onSplashFinished(const std::string& videoId) {
    videoStarted_.reset();
    videoFinished_.reset();
    if (GameFlowMgr::exists())
        if (const auto& record = GameFlowMgr::getInstance().profileRecord()) record->addShownVideo(videoId);
    if (view) {
        view->pauseDecorations(false);
        setLeafsEffectPaused(false);
        // Tied to reenableLife_, so replacing that lifetime cancels the call. Both the next video
        // and closePresentation do so; with videos back to back the items are thus not freed in
        // the middle of the second one.
        platform::callLater(
            REENABLE_AFTER_VIDEO,
            [this] {
                splashDisabledItems_ = false;
                enableAllItems(true);
            },
            *reenableLife_);
    }
    if (auto* panel = runningPanel()) {
        panel->setEnabled(true);
        panel->setVisible(true);
    }
    // Must be cleared before the next request is played, or playSplashVideo would see a video
    // still running and put that request back into the queue.
    videoAttached_ = false;
    if (splashQueue_.empty()) return;
    // Moved out and erased before the call, since playSplashVideo may itself append to the queue.
    SplashRequest next = std::move(splashQueue_.front());
    splashQueue_.erase(splashQueue_.begin());
    playSplashVideo(next.videoId, next.fadeFlags, next.container, next.onEnd);
}

// --- closing ---

void LocationBase::closePresentation() {
    if (!view) return;  // closed already: the opening's parts are gone
    // Nothing of this opening may run once it is over: the re-enable after a video goes with
    // it, and the items a video held come back now rather than never.
    reenableLife_ = std::make_unique<platform::Lifetime>();
    // Needed when closing falls during a video or within the delay after it: the lifetime just
    // replaced took the pending re-enable with it.
    if (splashDisabledItems_) enableAllItems(true);
    splashDisabledItems_ = false;
    // Besides dropping this room's timer, this restarts those of the locations beneath, which
    // initHallucination stopped at the opening.
    clearHallucination();
    if (createdBack_) {
        if (auto* parent = createdBack_->parent()) parent->removeChild(createdBack_.get());
        createdBack_.reset();
    }
    // Without this, a journal closing later would start the held video for an opening that has
    // already ended.
    bookClosed_.reset();
    heldForBook_.reset();
    stopAmbientSound();
    // Asked only when this location has a video attached, so closing one that has none does not
    // unload a video that belongs to another.
    if (videoAttached_) standIns::VideoPlayerStandIn::getInstance().unloadVideo();
    videoAttached_ = false;
    videoStarted_.reset();
    videoFinished_.reset();
    // Requests still waiting belong to the opening that ends here and must not play at the next
    // one.
    splashQueue_.clear();
}

}  // namespace puzzleAdventure::locations
