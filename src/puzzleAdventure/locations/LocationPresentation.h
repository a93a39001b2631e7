#pragma once
// What a location plays and shows besides its items: its music and ambient loop, the room's leaves or
// snow and the groups' rain and lightning, the hallucination timer, the entry and close remarks,
// the journal's page and goal events, the default back button and the splash videos. Each
// location owns one, made with it; it lives as long as its location and keeps what one opening
// of it shows, torn down by `close`.
//
//   location.presentation().playSplashVideo("vIntro");
//   location.presentation().showSimpleMessage("wrongPlace", true, "power");

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::tools {
class GameTimer;
}
namespace puzzleAdventure::tools::effects::particles {
class Leafs;
class Snowfall;
}  // namespace puzzleAdventure::tools::effects::particles
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Lifetime;
}  // namespace platform

namespace puzzleAdventure::locations {

class LocationBase;

class LocationPresentation {
public:
    static constexpr const char* SHOW_HINT = "show_hint";
    static constexpr const char* ADD_BOOK_PAGE = "add_book_page";
    static constexpr const char* ADD_BOOK_GOAL = "add_book_goal";
    static constexpr const char* BACK_SYMBOL = "btn_back_locations";
    static constexpr int SIMPLE_MESSAGE = 0;
    static constexpr int ON_LOCATION_ENTERED = 1;
    static constexpr int ON_LOCATION_CLOSED = 10;

    explicit LocationPresentation(LocationBase& location);
    ~LocationPresentation();
    LocationPresentation(const LocationPresentation&) = delete;
    LocationPresentation& operator=(const LocationPresentation&) = delete;

    /// Reads what the room file asks of it: the ambient sound, the room's effect, the entry remark's rule.
    void readRoomFile(const std::shared_ptr<sdk::data::Xml>& roomFile);
    /// An opening begins (before the view is set): the ambient loop starts.
    void onAttach();
    /// The opening outside free mode: the journal's events of entry and the group effects; goal
    /// events go on to the panel's banner while this location is on top.
    void onOpened();
    /// What this opening showed is taken down; nothing once the view is gone.
    void close();
    /// The location is destroyed: the opening's parts and the room's effects go.
    void destroy();

    // --- ambient sound ---
    /// Starts the ambient loop unless it plays.
    void playAmbientSound();
    /// Stops the ambient loop and the brain-device button's loop, each with a 500 ms fade.
    void stopAmbientSound();
    bool ambientPlaying() const { return static_cast<bool>(ambientChannel_); }
    const std::string& ambientSoundName() const { return ambientSound_; }

    // --- music ---
    /// The scene's stored playlist, read as the location is set up (none in free mode).
    void readPlaylist();
    const std::vector<std::string>& musicTracks() const { return musicTracks_; }
    /// The scene's playlist into the music player: it starts (fading in, resuming where the
    /// scene's record stopped it) unless a track still sounds; nothing in free mode or without tracks.
    void playMusicTracks();
    /// The record keeps where the music stopped, and the music fades out (hidden-object scenes, minigames).
    void specialStopMusik();
    void stopMindMusik();

    // --- effects ---
    /// The room's leaf or snow effect, unless the device asks for low effects.
    void initEffects();
    /// Sets the room's particle effects and the items' own effects running.
    void playEffects();
    void setLeafsEffectPaused(bool paused = true);
    /// The room's leaves and snow go (their clip goes with the view).
    void destroyEffects();
    const std::shared_ptr<tools::effects::particles::Leafs>& leafsEffect() const { return leafsEffect_; }
    const std::shared_ptr<tools::effects::particles::Snowfall>& snowEffect() const { return snowEffect_; }
    /// Stops the groups' rain and lightning as the location closes.
    void stopGroupEffects();

    // --- hallucination ---
    void initHallucination();
    /// Starts (true) or stops (false) the hallucination timer of every open location.
    void checkHallucination(bool flag);
    const std::shared_ptr<tools::GameTimer>& hallucinationTimer() const { return hallucinationTimer_; }

    // --- remarks and journal events ---
    /// The entry remark (kind 1, visit 0) on a first visit, or on every one with `alwaysShowVisitMsg`.
    void onEnterShowMessageFromMirror();
    void showMessage();
    void showMessageOnClose();
    void showSimpleMessage(const std::string& msgID, bool skipCurrent = true, const std::string& section = "");
    /// What the brain-device button says here: nothing while a patient waits, else where it is.
    void showPowerMessage();
    /// A remark of the location about `item` (nothing in free mode).
    void sendRequest(int type, const std::string& item, const std::string& msgID, platform::Value param, bool skip);
    /// The tutorial's "locationVisit" of this location; when it shows nothing and no bubble is
    /// up, the bubble the profile holds as up comes back.
    void showVisitTutorialMessage();
    /// "locationClose", and for minigames "locationFinish", as the location closes.
    void showTutorialMessageOnClose();
    void showTutorialMessageOnFinish();
    void addBookPageOnLocationEntered();
    void addBookGoalOnLocationEntered();
    /// The journal page the triggers give for closing this location, if any.
    void addBookPageOnLocationClosed();

    // --- back button ---
    /// Hands the panel the way back and adds the default back button where the art has none.
    void createBtnBack();
    /// The way-back button that `createBtnBack` added because the art had none.
    const std::shared_ptr<platform::DisplayObject>& createdBackButton() const { return createdBack_; }

    // --- splash videos ---
    /// A splash video over the location; one asked for while another plays follows it.
    void playSplashVideo(const std::string& videoId, int fadeFlags = 0,
                         std::shared_ptr<platform::DisplayObjectContainer> container = nullptr,
                         std::function<void()> onEnd = nullptr);
    void hideGamePanelOnVideoStarted();
    bool isVideoAttached() const { return videoAttached_; }

private:
    struct SplashRequest {
        std::string videoId;
        int fadeFlags = 0;
        std::shared_ptr<platform::DisplayObjectContainer> container;
        std::function<void()> onEnd;
    };
    void startGroupEffects();
    void destroySnowEffect();
    void destroyLeafsEffect();
    void clearHallucination();
    void dropHallucinationTimer();
    void sendHint(int type, bool skipCurrent, const std::string& msgID = "", const std::string& section = "");
    void onSplashFinished(const std::string& videoId);

    LocationBase& location_;
    std::shared_ptr<sdk::data::Xml> roomFile_;
    pugi::xml_node effectParams_;
    bool alwaysShowVisitMsg_ = false;
    std::string ambientSound_;
    std::vector<std::string> musicTracks_;
    sdk::managers::SoundMgr::SoundRecord ambientChannel_;
    bool deviceStopped_ = false;  // the brain device's loop went with the ambient sound
    std::shared_ptr<tools::effects::particles::Leafs> leafsEffect_;
    std::shared_ptr<tools::effects::particles::Snowfall> snowEffect_;
    std::shared_ptr<tools::GameTimer> hallucinationTimer_;
    platform::ListenerHandle hallucinationTick_;
    platform::ListenerHandle goalsForward_;
    std::shared_ptr<platform::DisplayObject> createdBack_;
    bool videoAttached_ = false;
    std::vector<SplashRequest> splashQueue_;
    std::optional<SplashRequest> heldForBook_;
    platform::ListenerHandle bookClosed_;
    platform::ListenerHandle videoStarted_;
    platform::ListenerHandle videoFinished_;
    // Guards the re-enable that follows a splash video; renewed by the next video and the close.
    std::unique_ptr<platform::Lifetime> reenableLife_;
    bool splashDisabledItems_ = false;
};

}  // namespace puzzleAdventure::locations
