/*
 * Runs what a location shows and plays around its items: sound and music, weather and group
 * effects, the hallucination delay, remarks and journal events, the back button and splash videos.
 * readRoomFile() has to come before the effects and ambient sound, which draw on the room
 * document. onOpened() starts one opening's parts, close() ends them, and destroy() also drops the
 * weather and the document. The video and closing paths share state: videoAttached_ marks an
 * attached video, splashDisabledItems_ the items it switched off, and reenableLife_ the delayed
 * switch-on.
 */
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"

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
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/items/UsePowerItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/MusicPlaylists.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/BookTriggers.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/EffectLightning.h"
#include "puzzleAdventure/tools/EffectRain.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/SoundConstants.h"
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
constexpr double AMBIENT_FADE = 500;
constexpr double MUSIC_FADE_IN_TIME = 4500;
constexpr double FADE_MUSIK = 1500;
constexpr double SMALL_TIME = 10000;
constexpr double BIG_TIME = 30000;
constexpr double REENABLE_AFTER_VIDEO = 1000;
// Group effects read from one room document at most; content beyond is left out.
constexpr std::size_t MAX_GROUP_EFFECTS = 32;

// Only the text is lowered, so the word must be passed in lower case. It matches anywhere, not
// just at word borders: "mind" is found in "Mind2" and in "remind" alike.
bool containsWord(const std::string& text, const std::string& word) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

}  // namespace

// The lifetime exists from the start because onSplashFinished() dereferences it without a check.
LocationPresentation::LocationPresentation(LocationBase& location)
    : location_(location), reenableLife_(std::make_unique<platform::Lifetime>()) {}

LocationPresentation::~LocationPresentation() = default;

// effectParams_ is only a handle into the document, so roomFile_ must be kept as long as it is
// used. A null file leaves an empty node, and pugixml answers empty values from it: no effect, no
// ambient sound, and visit messages on the first visit only.
void LocationPresentation::readRoomFile(const std::shared_ptr<sdk::data::Xml>& roomFile) {
    roomFile_ = roomFile;
    pugi::xml_node root = roomFile_ ? roomFile_->node() : pugi::xml_node();
    effectParams_ = root.child("effect");
    alwaysShowVisitMsg_ = std::string(root.child("alwaysShowVisitMsg").text().get()) == "true";
    // A name that SoundConstants does not know becomes the empty string, which playAmbientSound()
    // takes as no sound.
    ambientSound_ =
        tools::SoundConstants::findSoundName(root.child("ambientSound").attribute("name").value()).value_or("");
}

void LocationPresentation::onAttach() {
    videoAttached_ = false;
    playAmbientSound();
}

// The goal listener is set up before addBookGoalOnLocationEntered(), so that a goal event raised
// by entering this very room can reach the panel too.
void LocationPresentation::onOpened() {
    // The journal records a goal event first (it listens from game start); the banner follows.
    // Only the top location hands it on, so that a minigame over a room does not give it twice.
    goalsForward_ =
        sdk::managers::GlobalEventMgr::GetInstance().listen(ADD_BOOK_GOAL, location_, [this](platform::Event& e) {
            if (location_.registry() && !location_.registry()->isLocationActive(&location_)) return;
            if (auto* panel = location_.runningPanel()) panel->onGoalsUpdate(e);
        });
    addBookPageOnLocationEntered();
    addBookGoalOnLocationEntered();
    startGroupEffects();
}

// close() goes first because it still works with the view and the opening's state. The effect
// handle is cleared along with the document it points into, so a later initEffects() finds no
// effect and returns.
void LocationPresentation::destroy() {
    close();
    destroyEffects();
    roomFile_.reset();
    effectParams_ = pugi::xml_node();
}

// --- ambient sound ---

void LocationPresentation::playAmbientSound() {
    // What stopped the ambient loop (a story film) stopped the brain device's loop with it: a
    // mind room that is open gives the device its sound back too.
    if (deviceStopped_ && location_.isOpen() && !location_.isMinigame() && containsWord(location_.getId(), "mind")) {
        // Cleared before the device is asked, so one stop is answered by one checkBrain() call,
        // even when there is no panel or power button to ask.
        deviceStopped_ = false;
        auto* panel = location_.gamePanel();
        if (auto* power = panel ? panel->getBtnPower() : nullptr) power->checkBrain(location_.getId());
    }
    // A channel still held means the loop was started and not stopped through stopAmbientSound().
    // Without this check a second call would lay another loop over it and lose the handle of the
    // first.
    if (ambientChannel_ || ambientSound_.empty()) return;
    ambientChannel_ = sound::PlayersMgr::instance().playSound(ambientSound_, 0, 0);
}

// Ends two sounds: the room's own loop and the power button's device loop. The channel is released
// at once while the sound fades, so playAmbientSound() can start a new one straight away.
// deviceStopped_ is set only when the device really was stopped here, and it is what lets
// playAmbientSound() bring that sound back.
void LocationPresentation::stopAmbientSound() {
    if (ambientChannel_) sdk::managers::SoundMgr::GetInstance().StopSound(ambientChannel_, AMBIENT_FADE);
    ambientChannel_.reset();
    auto* panel = location_.gamePanel();
    auto* power = panel ? panel->getBtnPower() : nullptr;
    auto device = power ? power->getSoundEffect() : nullptr;
    if (!device) return;
    // A mind room entered before this one closed has started the loop anew: that one is its own.
    auto top = location_.registry() ? location_.registry()->getActiveRoom() : nullptr;
    if (top && top.get() != &location_ && containsWord(top->getId(), "mind")) return;
    sdk::managers::SoundMgr::GetInstance().StopSound(device, AMBIENT_FADE);
    deviceStopped_ = true;
}

// --- music ---

void LocationPresentation::readPlaylist() {
    // Free mode gets an empty list, which also makes playMusicTracks() return early.
    musicTracks_ =
        location_.isFreeMode() ? std::vector<std::string>() : sound::MusicPlaylists::storedTracksOf(location_.getId());
}

// An empty list leaves the player as it is, so the music of the room before goes on. Otherwise the
// playlist is replaced, and only a silent player is started: at the track and position saved by
// specialStopMusik() if there is one, else without a position.
void LocationPresentation::playMusicTracks() {
    if (location_.isFreeMode() || musicTracks_.empty()) return;
    sound::Player& music = sound::PlayersMgr::instance().musicPlayer();
    music.clearPlaylist();
    music.addTracks(musicTracks_);
    if (music.isPlaying()) return;  // the sounding track plays on; the new list follows it
    music.stopCurrentSound();
    auto* save = location_.getSaveData();
    auto where = save ? save->getMusikParam() : std::nullopt;
    if (where) music.play(0, "", MUSIC_FADE_IN_TIME, where->ms, where->track);
    else music.play(0, "", MUSIC_FADE_IN_TIME);
}

void LocationPresentation::specialStopMusik() {
    sound::Player& music = sound::PlayersMgr::instance().musicPlayer();
    // The position has to be read before the stop and the cleared playlist below, as it describes
    // the track now sounding. playMusicTracks() resumes from it.
    if (auto* save = location_.getSaveData()) save->setMusikParam(music.getPositionSound());
    music.stopCurrentSound(FADE_MUSIK);
    music.clearPlaylist();
    // The playing flag is lowered by hand, since playMusicTracks() tests it to decide whether to
    // start the new list or leave the sounding track alone.
    music.setPlaying(false);
}

// Unlike specialStopMusik() this saves no position, so whatever the save data already holds stays
// the place to resume from.
void LocationPresentation::stopMindMusik() {
    sound::Player& music = sound::PlayersMgr::instance().musicPlayer();
    music.stopCurrentSound(FADE_MUSIK);
    music.clearPlaylist();
    music.setPlaying(false);
}

// --- leaves and snow ---

void LocationPresentation::initEffects() {
    // Needs the view and the parsed room file, and the type must match one of the two names
    // exactly. Each missing piece means a quiet return, not an error.
    const auto& view = location_.getView();
    // The device profile decides: low-effects devices show no leaves or snow.
    if (!effectParams_ || !view || tools::GameProbe::get().lowEffects()) return;
    const std::string type = effectParams_.attribute("type").value();
    if (type != LocationBase::EFFECT_LEAFS && type != LocationBase::EFFECT_SNOW) return;
    auto parent = view->getLocationMov();
    if (!parent) return;
    pugi::xml_node params = effectParams_.child("params");
    const bool leafs = type == LocationBase::EFFECT_LEAFS;
    // The default count serves both a missing `params` element and a `params` element without the
    // count attribute.
    const unsigned count = params ? params.attribute(leafs ? "numOfLeafs" : "numOfFlakes")
                                        .as_uint(leafs ? Leafs::DEFAULT_LEAFS_NUMBER : Snowfall::DEFAULT_FLAKES_NUMBER)
                                  : (leafs ? Leafs::DEFAULT_LEAFS_NUMBER : Snowfall::DEFAULT_FLAKES_NUMBER);
    std::optional<platform::Rectangle> area;
    double maxScale = 1;
    if (params) {
        // Missing sizes run to the window's far edge: with left 100 and no width, the width is
        // WINDOW_WIDTH - 100. Without a `params` element no area is passed at all.
        const double left = params.attribute("left").as_double(0), top = params.attribute("top").as_double(0);
        area =
            platform::Rectangle{left, top, params.attribute("width").as_double(tools::Constants::WINDOW_WIDTH - left),
                                params.attribute("height").as_double(tools::Constants::WINDOW_HEIGHT - top)};
        maxScale = params.attribute("maxScale").as_double(1);
    }
    // The art is content: without the particle symbols the room simply has no weather.
    try {
        if (leafs) {
            // An earlier effect is destroyed before the pointer is overwritten, so a repeated call
            // does not leave the old particles undisposed.
            destroyLeafsEffect();
            leafsEffect_ = std::make_shared<Leafs>(params.attribute("types").as_string(Leafs::DEFAULT_TYPE_LEAFS));
            std::shared_ptr<platform::DisplayObject> mask;
            std::optional<platform::Point> maskPos;
            if (auto symbol = params.attribute("mask")) {
                auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(
                    symbol.value(), ParticleEffectBase::PARTICLES_LIBRARY_NAME);
                mask = definition ? definition.create() : nullptr;
                // The position is written as "x;y": "120;40" gives the point 120, 40. Without a
                // semicolon the position stays unset and init() gets the mask alone.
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
        // An exception from the particle classes ends here, so the room still opens. Both effects
        // are then destroyed, because the member is assigned before init() and could otherwise
        // stay behind half set up.
        location_.LogError("Location \"" + location_.getId() + "\": its " + type + " effect is left out: " + e.what());
        destroyLeafsEffect();
        destroySnowEffect();
    }
}

void LocationPresentation::playEffects() {
    if (leafsEffect_) leafsEffect_->setPause(ParticleEffectBase::NO_PAUSE);
    if (snowEffect_) snowEffect_->setPause(ParticleEffectBase::NO_PAUSE);
    // Items carry effects of their own, so they are resumed along with the room's weather.
    for (const auto& item : location_.getItemsArrInstant()) item->setItemEffectsPaused(false);
}

// Touches the leaves only; falling snow keeps its state. A splash video calls it when it starts
// and again when it ends.
void LocationPresentation::setLeafsEffectPaused(bool paused) {
    if (leafsEffect_)
        leafsEffect_->setPause(paused ? ParticleEffectBase::LOCAL_PAUSE_TYPE : ParticleEffectBase::NO_PAUSE);
}

void LocationPresentation::destroyEffects() {
    destroyLeafsEffect();
    destroySnowEffect();
}

// Effects are told to destroy themselves before the pointer is dropped, because another holder of
// the shared pointer would keep the object alive. Calling this with no effect is harmless.
void LocationPresentation::destroySnowEffect() {
    if (snowEffect_) snowEffect_->destroy();
    snowEffect_.reset();
}

void LocationPresentation::destroyLeafsEffect() {
    if (leafsEffect_) leafsEffect_->destroy();
    leafsEffect_.reset();
}

// --- group effects: rain and lightning ---

namespace {
struct GroupEffect {
    std::string type;
    tools::GroupEffectParams params;
};

// Every `effect` child of every group of the document, in document order.
std::vector<GroupEffect> groupEffectsOf(const std::shared_ptr<sdk::data::Xml>& document,
                                        const std::shared_ptr<platform::DisplayObjectContainer>& room) {
    std::vector<GroupEffect> out;
    if (!document) return out;
    for (pugi::xml_node group : document->node().children()) {
        if (group.type() != pugi::node_element) continue;
        for (pugi::xml_node element : group.children("effect")) {
            // The cap counts across all groups together, so reaching it ends the whole walk and
            // not just the current group.
            if (out.size() >= MAX_GROUP_EFFECTS) return out;
            GroupEffect entry;
            entry.type = element.attribute("type").value();
            // Despite its field name, `name` holds the clip found under that name in the room. It
            // is null when there is no room, no such child, or the child is not a container; the
            // entry is still listed.
            auto child = room ? room->getChildByName(element.attribute("name").value()) : nullptr;
            entry.params.name = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child);
            entry.params.whenShow = element.child("framesRepeat").text().as_double(0);
            out.push_back(std::move(entry));
        }
    }
    return out;
}
}  // namespace

// Goes through the document at each opening and passes every matching entry to the shared
// lightning or rain object. Types other than these two are skipped.
void LocationPresentation::startGroupEffects() {
    const auto& view = location_.getView();
    if (!view) return;
    for (const auto& entry : groupEffectsOf(roomFile_, view->getLocationMov())) {
        if (entry.type == LocationBase::EFFECT_LIGHTNING) {
            auto& lightning = tools::EffectLightning::getInstance();
            if (view->content()) lightning.registerEvents(*view->content());
            lightning.startAnimation(entry.params);
        } else if (entry.type == LocationBase::EFFECT_RAIN) {
            tools::EffectRain::getInstance().startAnimation(entry.params);
        }
    }
}

// Walks the document again instead of keeping a list of what was started. It therefore has to run
// while roomFile_ is set: after destroy() it finds no entries and stops nothing.
void LocationPresentation::stopGroupEffects() {
    const auto& view = location_.getView();
    for (const auto& entry : groupEffectsOf(roomFile_, view ? view->getLocationMov() : nullptr)) {
        if (entry.type == LocationBase::EFFECT_LIGHTNING) {
            auto& lightning = tools::EffectLightning::getInstance();
            // With a content clip the lightning is detached from that clip, mirroring
            // registerEvents() at the start. Once the view has gone there is no clip to name, so
            // the animation is stopped directly.
            if (view && view->content()) lightning.unregisterEvents(*view->content());
            else lightning.stopAnimation();
        } else if (entry.type == LocationBase::EFFECT_RAIN) {
            tools::EffectRain::getInstance().stopAnimation();
        }
    }
}

// --- hallucination ---

void LocationPresentation::initHallucination() {
    // Any timer left from before goes first, so that at most one runs for this location and the
    // pause below reaches only the other open ones.
    dropHallucinationTimer();
    // The locations beneath wait while this one is open.
    checkHallucination(false);
    auto item = location_.getItem("hallucination");
    if (!item || !location_.getSaveData()) return;
    // A first visit waits a fixed 10000. Later visits draw from the rest of the range: a draw of
    // 0.5 gives floor(10000 + 10000) = 20000, and a draw of 0 gives 10000.
    const double delay = location_.getSaveData()->isVisited()
                             ? std::floor(BIG_TIME / 3 + platform::Random::next() * BIG_TIME * 2 / 3)
                             : SMALL_TIME;
    hallucinationTimer_ = std::make_shared<tools::GameTimer>(delay, 1);
    hallucinationTick_ = hallucinationTimer_->listen(platform::TimerEvent::TIMER, location_, [this](platform::Event&) {
        // The item is looked up again when the timer fires instead of being captured, so the timer
        // does not keep it alive. If it has gone, or is not a StatedItem, nothing is activated.
        clearHallucination();
        if (auto* target = dynamic_cast<items::StatedItem*>(location_.getItem("hallucination").get()))
            target->activateNextState(-1);
    });
    hallucinationTimer_->start();
}

// The order matters: checkHallucination(true) starts the timer of every open location that has
// one, this one's included, and the drop afterwards removes this one's again. The others stay
// running.
void LocationPresentation::clearHallucination() {
    checkHallucination(true);
    dropHallucinationTimer();
}

void LocationPresentation::dropHallucinationTimer() {
    // The subscription is released before the timer is destroyed and forgotten, so no tick can
    // reach this location through it afterwards.
    hallucinationTick_.reset();
    if (hallucinationTimer_) hallucinationTimer_->Destroy();
    hallucinationTimer_.reset();
}

// True starts and false stops the timers of all open locations. Locations without a timer are
// passed over, and without a registry nothing happens.
void LocationPresentation::checkHallucination(bool flag) {
    auto* flow = location_.registry();
    if (!flow) return;
    for (const auto& location : flow->getOpenLocations()) {
        const auto& timer = location ? location->presentation().hallucinationTimer() : nullptr;
        if (!timer) continue;
        if (flag) timer->start();
        else timer->stop();
    }
}

// --- remarks and journal events ---

void LocationPresentation::sendRequest(int type, const std::string& item, const std::string& msgID,
                                       platform::Value param, bool skip) {
    // Free mode sends no remarks through here. sendHint() below has no such check, so its callers
    // reach the hint system in either mode.
    if (location_.isFreeMode()) return;
    auto request = std::make_shared<data::HintData>();
    request->type = type;
    request->item = item;
    request->msgID = msgID;
    request->param = std::move(param);
    request->skipCurrent = skip;
    request->setLocation(&location_);
    data::HintData::send(request);
}

void LocationPresentation::sendHint(int type, bool skipCurrent, const std::string& msgID, const std::string& section) {
    auto request = std::make_shared<data::HintData>();
    request->type = type;
    request->param = 0;
    request->skipCurrent = skipCurrent;
    request->setLocation(&location_);
    // The message id and section are filled in for simple messages only; with other types these
    // two arguments are ignored.
    if (type == SIMPLE_MESSAGE) {
        request->msgID = msgID;
        request->loc = section;
    }
    data::HintData::send(request);
}

void LocationPresentation::onEnterShowMessageFromMirror() {
    // A location without save data counts as not yet visited, so its message is sent. On later
    // visits only the room file's alwaysShowVisitMsg lets it through.
    if (location_.getSaveData() && location_.getSaveData()->isVisited() && !alwaysShowVisitMsg_) return;
    sendHint(ON_LOCATION_ENTERED, false);
}

void LocationPresentation::showMessage() { sendHint(ON_LOCATION_ENTERED, true); }

void LocationPresentation::showMessageOnClose() { sendHint(ON_LOCATION_CLOSED, true); }

void LocationPresentation::showSimpleMessage(const std::string& msgID, bool skipCurrent, const std::string& section) {
    sendHint(SIMPLE_MESSAGE, skipCurrent, msgID, section);
}

// Picks the remark in a fixed order: silence while a UsePowerItem here is not found, "inMind" in a
// mind room, "wrongPlace" once the ward has been visited, and "beforePlace" otherwise. A missing
// registry, ward or save record leaves "beforePlace" standing.
void LocationPresentation::showPowerMessage() {
    // A patient still waiting here says it all.
    for (const auto& item : location_.getItemsArrInstant())
        if (dynamic_cast<items::UsePowerItem*>(item.get()) && !item->isFound()) return;
    std::string message = "beforePlace";
    if (containsWord(location_.getId(), "mind")) {
        message = "inMind";
    } else if (location_.registry()) {
        auto ward = location_.registry()->getRoom("tycoonsWard");
        if (ward && ward->getSaveData() && ward->getSaveData()->isVisited()) message = "wrongPlace";
    }
    showSimpleMessage(message, true, "power");
}

void LocationPresentation::addBookPageOnLocationEntered() {
    // Sent whole ("page8,vIntro"): the journal cuts it.
    tools::BookTriggers::sendPage("locationEntered", "location", {{"id", location_.getId()}});
}

void LocationPresentation::addBookPageOnLocationClosed() {
    tools::BookTriggers::sendPage("locationClosed", "location", {{"id", location_.getId()}});
}

void LocationPresentation::addBookGoalOnLocationEntered() {
    tools::BookTriggers::sendGoal("locationEntered", "location", {{"id", location_.getId()}});
}

void LocationPresentation::showVisitTutorialMessage() {
    auto* guide = location_.isFreeMode() ? nullptr : location_.tutorial();
    if (!guide) return;
    // The saved message is a fallback: it comes up only when showMessage() reports false for this
    // visit and no other message is on screen.
    if (!guide->showMessage(gamePanel::TutorialMgr::EVENT_LOCATION_VISIT, location_.getId()) && !guide->messageShown())
        guide->showSavedMessage();
}

void LocationPresentation::showTutorialMessageOnClose() {
    if (auto* guide = location_.isFreeMode() ? nullptr : location_.tutorial())
        guide->showMessage(gamePanel::TutorialMgr::EVENT_LOCATION_CLOSE, location_.getId());
}

void LocationPresentation::showTutorialMessageOnFinish() {
    // The condition groups as (free mode or not a minigame), so finishing an ordinary room asks
    // the tutorial nothing.
    if (auto* guide = location_.isFreeMode() || !location_.isMinigame() ? nullptr : location_.tutorial())
        guide->showMessage(gamePanel::TutorialMgr::EVENT_LOCATION_FINISH, location_.getId());
}

// --- back button ---

void LocationPresentation::createBtnBack() {
    // Content can fail in many ways here; the opening goes on either way.
    try {
        // Either item is reason enough to need a clip. One is created only when the room clip has
        // no child named "back" or "BACK" of its own.
        auto back = location_.getItem(tools::Constants::BACK);
        auto backHo = location_.getItem(tools::Constants::BACK_HO);
        // The back item is handed on only by the active location, and only once both the panel and
        // the location layer exist. This comes before the checks below, so it also happens when no
        // clip has to be made.
        if (!location_.isFreeMode() && location_.runningPanel() && location_.registry() &&
            location_.registry()->getLocationLayer() && location_.registry()->isLocationActive(&location_))
            location_.passBackItem();
        if (!back && !backHo) return;
        auto room = location_.roomClip();
        if (!room) throw std::runtime_error("the scene has no room clip");
        if (room->getChildByName("back") || room->getChildByName("BACK")) return;
        auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(BACK_SYMBOL, "game");
        auto clip = definition ? definition.create() : nullptr;
        if (!clip) throw std::runtime_error(std::string("no symbol \"") + BACK_SYMBOL + "\" in the package \"game\"");
        clip->setName("back");
        clip->setPosition(tools::Constants::BACK_DEFAULT_X,
                          location_.getId() == "mgFrames" ? 700 : tools::Constants::BACK_DEFAULT_Y);
        room->addChild(clip);
        // Remembered so that close() removes exactly the clip made here and leaves one drawn into
        // the room alone.
        createdBack_ = clip;
    } catch (const std::exception& e) {
        location_.LogError(std::string("Error in createBtnBack: ") + e.what());
    }
}

// --- splash video ---

void LocationPresentation::playSplashVideo(const std::string& videoId, int fadeFlags,
                                           std::shared_ptr<platform::DisplayObjectContainer> container,
                                           std::function<void()> onEnd) {
    // A request passes through in order: refused if the location is not open, queued behind an
    // attached video, held while the book is open, ended at once through onEnd if there is no
    // player or no such video, and otherwise attached. The later steps may use the view because
    // the location is open by then.
    const auto& view = location_.getView();
    // Only an open location plays one; the panel, when the game has one, gives way to it.
    auto* panel = location_.gamePanel();
    if (!location_.isOpen()) return;
    if (videoAttached_) {
        // One plays: this one follows it rather than being lost with its callback.
        splashQueue_.push_back({videoId, fadeFlags, std::move(container), std::move(onEnd)});
        return;
    }
    // The book's own location is exempt, since waiting for the book to close would hold back a
    // video meant to play inside it.
    if (location_.getId() != GameFlowMgr::BOOK_ID && location_.registry() &&
        !location_.registry()->isBookClosedOrClosing()) {
        heldForBook_ = SplashRequest{videoId, fadeFlags, std::move(container), std::move(onEnd)};
        bookClosed_ = location_.registry()->listen(GameFlowMgr::CLOSE_BOOK, location_, [this](platform::Event&) {
            bookClosed_.reset();
            // The request is moved out and the member cleared before it is played again, because
            // playSplashVideo() may fill heldForBook_ anew if the book still counts as open.
            auto held = std::move(heldForBook_);
            heldForBook_.reset();
            if (held && tools::GameProbe::get().gameRunning())
                playSplashVideo(held->videoId, held->fadeFlags, held->container, held->onEnd);
        });
        return;
    }
    auto* videos = location_.registry() ? location_.registry()->videoPlayer() : nullptr;
    if (!videos) {
        location_.LogError("Location \"" + location_.getId() + "\": no video player, the video \"" + videoId +
                           "\" is left out.");
        if (onEnd) onEnd();
        return;
    }
    // A video that cannot play changes nothing: the game goes on as after it.
    if (!videos->hasVideo(videoId)) {
        location_.LogError("Location \"" + location_.getId() + "\": the video \"" + videoId +
                           "\" is not in the video list; it is left out.");
        if (onEnd) onEnd();
        return;
    }
    videoAttached_ = true;
    // A re-enable still waiting from the video before must not free the items under this one.
    reenableLife_ = std::make_unique<platform::Lifetime>();
    if (panel) panel->setEnabled(false);
    view->pauseDecorations(true);
    location_.enableAllItems(false);
    // Stays true until the items are enabled again, which is later than the end of the video.
    // close() reads it to know whether it has to give them back itself.
    splashDisabledItems_ = true;
    setLeafsEffectPaused(true);
    videoStarted_ =
        videos->playbackEvents().listen(VideoPlaybackEvent::PLAYBACK_STARTED, location_, [this](platform::Event&) {
            // One start is enough. The panel is hidden only now, while it was already disabled
            // above, so it stays visible until the picture is really there.
            videoStarted_.reset();
            hideGamePanelOnVideoStarted();
        });
    videoFinished_ =
        videos->playbackEvents().listen(VideoPlaybackEvent::PLAYBACK_FINISHED, location_, [this](platform::Event& e) {
            auto* finished = e.as<VideoPlaybackEvent>();
            onSplashFinished(finished ? finished->id : std::string());
        });
    // Listening first: a video that fails at once still ends through "playback_finished".
    videos->attachVideo(container ? container : view->getLocationMov(), videoId, std::move(onEnd), fadeFlags);
    if (location_.customCursor) location_.customCursor->setGameDefaultCursor();
}

void LocationPresentation::hideGamePanelOnVideoStarted() {
    if (auto* panel = location_.runningPanel()) panel->setVisible(false);
}

// Undoes the start in steps: the video is recorded as shown, decorations and leaves resume at
// once, and the items follow after a delay. With A playing and B queued, B starts from the last
// line here and replaces reenableLife_, so A's pending switch-on is dropped and the items stay off
// until 1000 after B ends.
void LocationPresentation::onSplashFinished(const std::string& videoId) {
    videoStarted_.reset();
    videoFinished_.reset();
    const auto& view = location_.getView();
    if (location_.registry())
        if (const auto& record = location_.registry()->profileRecord()) record->addShownVideo(videoId);
    if (view) {
        view->pauseDecorations(false);
        setLeafsEffectPaused(false);
        platform::callLater(
            REENABLE_AFTER_VIDEO,
            [this] {
                splashDisabledItems_ = false;
                location_.enableAllItems(true);
            },
            *reenableLife_);
    }
    if (auto* panel = location_.runningPanel()) {
        panel->setEnabled(true);
        panel->setVisible(true);
    }
    // Must be cleared before the next request is played, or playSplashVideo() would take the
    // finished video for a running one and queue the request again.
    videoAttached_ = false;
    if (splashQueue_.empty()) return;
    // Taken off the queue before it is played, so the same request cannot be met a second time
    // when this next video ends.
    SplashRequest next = std::move(splashQueue_.front());
    splashQueue_.erase(splashQueue_.begin());
    playSplashVideo(next.videoId, next.fadeFlags, next.container, next.onEnd);
}

// --- closing ---

void LocationPresentation::close() {
    // Released ahead of the view check, so the goal listener goes even when there is no view left.
    goalsForward_.reset();
    if (!location_.getView()) return;  // closed already: the opening's parts are gone
    // Nothing of this opening may run once it is over: the re-enable after a video goes with
    // it, and the items a video held come back now rather than never.
    reenableLife_ = std::make_unique<platform::Lifetime>();
    // Items are enabled only if a video here switched them off; items disabled for other reasons
    // are not touched by an ordinary close.
    if (splashDisabledItems_) location_.enableAllItems(true);
    splashDisabledItems_ = false;
    // Besides dropping this location's timer, this restarts those of the other open locations,
    // which initHallucination() had stopped.
    clearHallucination();
    if (createdBack_) {
        if (auto* parent = createdBack_->parent()) parent->removeChild(createdBack_.get());
        createdBack_.reset();
    }
    // A request waiting for the book is dropped with its listener, so closing the book later
    // cannot start a video in a location that has closed.
    bookClosed_.reset();
    heldForBook_.reset();
    stopAmbientSound();
    // The player comes from the registry and is not this location's own, so it is told to unload
    // only if a video of this location is attached.
    if (videoAttached_)
        if (auto* videos = location_.registry() ? location_.registry()->videoPlayer() : nullptr) videos->unloadVideo();
    videoAttached_ = false;
    videoStarted_.reset();
    videoFinished_.reset();
    // Requests still queued belong to this opening; left in place, they could play after a video
    // in the next one.
    splashQueue_.clear();
}

}  // namespace puzzleAdventure::locations
