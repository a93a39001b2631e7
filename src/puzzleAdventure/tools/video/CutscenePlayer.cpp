/*
 * Plays one cutscene at a time over the game. attachVideo builds the container, the subtitle box
 * and, if asked for, a curtain, and a VideoMgr given this object plays the file. While it runs,
 * frameTick compares the play time with the cue list and handleCue turns a due cue into subtitles,
 * music volume and button states. endSequence announces the end and leads to unloadVideo, which
 * clears everything. Fades and delayed calls are tied to videoLife_, which unloadVideo replaces,
 * so leftovers of one video cannot act on the next.
 */
#include "puzzleAdventure/tools/video/CutscenePlayer.h"

#include <stdexcept>

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/tools/BookTriggers.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/video/VideoList.h"
#include "puzzleAdventure/tools/video/VideoSubtitles.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/ui/WindowUtils.h"

namespace puzzleAdventure::tools::video {

namespace {
constexpr const char* kTag = "puzzleAdventure.tools.video::CutscenePlayer";

// The singleton copies these values when getInstance first builds it, so configure has to be
// called before that; a later call does not reach the existing instance.
struct Configuration {
    CutscenePlayer::Hooks hooks;
    CutscenePlayer::ServicesSource services;
};
Configuration& configuration() {
    static Configuration c;
    return c;
}

// The flag is either the event's data itself, when that is a bool, or the data's "focus" entry.
// Its meaning depends on the event: true pauses for "game_pause" but resumes for "focus_change".
bool eventFlag(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    platform::Value data = trans ? trans->data() : platform::Value();
    return data.isBool() ? data.asBool() : data.get("focus").truthy();
}
}  // namespace

CutscenePlayer& CutscenePlayer::getInstance() {
    static CutscenePlayer instance(configuration().hooks, configuration().services);
    return instance;
}

void CutscenePlayer::configure(Hooks hooks, ServicesSource services) {
    configuration() = {std::move(hooks), std::move(services)};
}

CutscenePlayer::CutscenePlayer(Hooks hooks, ServicesSource services)
    : hooks_(std::move(hooks)), services_(std::move(services)) {}

// The callback is dropped first because unloadVideo would otherwise run it while the player is
// being destroyed.
CutscenePlayer::~CutscenePlayer() {
    callback_ = nullptr;
    unloadVideo();
    lifetime_.end();
}

// --- helpers ---------------------------------------------------------------------------------

std::shared_ptr<platform::TextField> CutscenePlayer::findTextField(platform::DisplayObjectContainer& box) {
    // The art decides the order of the band and the line: the line is the box's text field,
    // wherever it stands; one level of nesting is searched for art that groups them.
    for (int i = 0; i < box.numChildren(); ++i)
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(box.getChildAt(i))) return field;
    for (int i = 0; i < box.numChildren(); ++i)
        if (auto group = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(box.getChildAt(i)))
            for (int j = 0; j < group->numChildren(); ++j)
                if (auto field = std::dynamic_pointer_cast<platform::TextField>(group->getChildAt(j))) return field;
    return nullptr;
}

void CutscenePlayer::log(const std::string& text) const {
    if (hooks_.log) hooks_.log(text);
    else sdk::managers::LogMgr::GetInstance().Log(text, "Video");
}

std::shared_ptr<platform::DisplayObject> CutscenePlayer::symbol(const std::string& name) const {
    auto made = hooks_.symbol ? hooks_.symbol(name) : nullptr;
    if (!made) sdk::managers::LogMgr::GetInstance().LogError("No symbol \"" + name + "\" in \"videoPlayer\".", kTag);
    return made;
}

std::shared_ptr<platform::DisplayObjectContainer> CutscenePlayer::content() const {
    return hooks_.content ? hooks_.content() : nullptr;
}

// An object already in the content layer is only moved to the last index, which draws above its
// siblings. Without a content layer nothing happens.
void CutscenePlayer::putOnTop(const std::shared_ptr<platform::DisplayObject>& object) const {
    auto parent = content();
    if (!object || !parent) return;
    if (object->parent() == parent.get()) parent->setChildIndex(object.get(), parent->numChildren() - 1);
    else parent->addChild(object);
}

// Clears the caller's pointer as well as the display tree. The reference binds only to a
// DisplayObject pointer, so members of a more specific type go through a copy and have to be reset
// separately, as unloadVideo does.
void CutscenePlayer::remove(std::shared_ptr<platform::DisplayObject>& object) const {
    if (!object) return;
    stopFade(object);
    if (auto* parent = object->parent()) parent->removeChild(object.get());
    object.reset();
}

// Needs a live videoLife_. The completion is skipped once that lifetime has been replaced, so done
// may use this and the current video's members.
void CutscenePlayer::fade(const std::shared_ptr<platform::DisplayObject>& object, double alpha, double ms,
                          std::function<void()> done) {
    if (!object) return;
    std::weak_ptr<const void> alive = videoLife_->watch();
    PropertyChanger::getInstance().startAnimation(object, {"alpha"}, {alpha}, ms, 0, [alive, done = std::move(done)] {
        if (!alive.expired() && done) done();
    });
}

void CutscenePlayer::stopFade(const std::shared_ptr<platform::DisplayObject>& object) const {
    if (object) PropertyChanger::getInstance().stopAnimation(object);
}

// --- attach ----------------------------------------------------------------------------------

void CutscenePlayer::attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                 const std::string& id, bool bPlayMusic, double musicDecPercent,
                                 double musicDecPercentOnText, int useFadeEffects, std::function<void()> callback) {
    // The previous video is taken down first and its callback runs, even if the new id is then
    // refused.
    unloadVideo();
    // Everything is checked before anything changes: a refused video leaves the game as it was.
    auto entry = VideoList::find(id);
    if (!entry) throw std::runtime_error("Can't load video \"" + id + "\".");
    if (!VideoList::isSafePath(entry->flvPath))
        throw std::runtime_error("Can't load video \"" + id + "\": its path leaves the resource folder.");
    // A video without its cue document plays without cues.
    cues_ = CuePoints::read(id);
    handled_.assign(cues_.size(), false);
    lastCuePoint_ = -1;

    if (callback) callback_ = std::move(callback);
    attached_ = true;
    // Lets endSequence tell whether a listener has put another video in this one's place while
    // attached_ is true again.
    ++generation_;
    id_ = id;
    state_ = {};
    videoLife_ = std::make_unique<platform::Lifetime>();
    // Has to be read before the first musicStep, because every later volume is a fraction of this
    // value.
    prevMusicVolume_ = hooks_.musicVolume ? hooks_.musicVolume() : 1;
    isMusicVolumeReset_ = false;
    buttonsShown_ = false;
    musicDecPercent_ = musicDecPercent;
    musicDecPercentOnText_ = musicDecPercentOnText;
    bPlayMusic_ = bPlayMusic;
    // A value outside 0 to 3 is treated as no fades instead of being refused.
    useFadeEffects_ = useFadeEffects < 0 || useFadeEffects > 3 ? NO_FADE_EFFECTS : useFadeEffects;
    log("Attach video \"" + id + "\"");
    musicStep(musicDecPercent_);
    if (bPlayMusic_ && hooks_.musicPlaying && hooks_.musicPlaying() && hooks_.stopMusic)
        hooks_.stopMusic(MUSIC_FADE_TIME);

    auto made = symbol("videoContainer");
    container_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(made);
    if (!container_) container_ = std::make_shared<platform::Sprite>();
    container_->setName("videoContainer");
    container_->setMouseChildren(true);
    putOnTop(container_);
    if (content) content->setMouseEnabled(true);
    if (hooks_.gamePaused && hooks_.gamePaused() && hooks_.swapPauseDlg) hooks_.swapPauseDlg();

    strings_ = VideoSubtitles::block(id, hooks_.chapter && hooks_.chapter());
    // Must exist before makeBlackBackground and connect, which both work through it.
    paths_ = std::make_unique<VideoMgr>(services_ ? services_() : VideoMgr::Services{}, *this);
    paths_->prepare(id, entry->flvPath);

    subtitles_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(symbol("videoSubtitles"));
    if (!subtitles_) {
        subtitles_ = std::make_shared<platform::Sprite>();
        subtitles_->addChild(std::make_shared<platform::TextField>());
    }
    subtitles_->setName("videoSubtitles");
    subtitleField_ = findTextField(*subtitles_);
    if (subtitleField_.expired())
        sdk::managers::LogMgr::GetInstance().LogError(
            "The subtitle box \"videoSubtitles\" has no text field: \"" + id + "\" plays without subtitles.", kTag);
    subtitles_->setVisible(false);
    subtitles_->setPosition(-128, TEXT_POSITION);
    putOnTop(subtitles_);

    // With a fade-in the curtain first darkens the game, and the file is connected only when it is
    // opaque. Otherwise the connection goes through a frame request, which does nothing if the
    // video has been unloaded by then.
    if (useFadeEffects_ == USE_FADE_IN_EFFECT || useFadeEffects_ == USE_BOTH_FADE_EFFECTS) {
        auto fader = ensureFader();
        fader->setAlpha(0);
        putOnTop(fader);
        fade(fader, 1, VIDEO_FADE_IN_TIME, [this] {
            if (!fader_) return;
            makeBlackBackground();
            connect();
        });
    } else {
        makeBlackBackground();
        std::weak_ptr<const void> alive = videoLife_->watch();
        OnFrameFuncCaller::getInstance().addRequest([this, alive] {
            if (!alive.expired()) connect();
        });
    }
    // The achievements list an award notice opened would stay over the video.
    GameProbe::get().achievmentsDlgExtraRemove();
}

void CutscenePlayer::connect() {
    if (paths_) paths_->connect();
}

// Built at most once per video. It takes the picture's own index, which pushes the picture up by
// one and leaves the black directly behind it.
void CutscenePlayer::makeBlackBackground() {
    if (black_) return;
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x000000, 1);
    shape->graphics().drawRect(0, 0, 1280, 800);
    shape->graphics().endFill();
    shape->setName("videoBackground");
    black_ = shape;
    // Only the software picture lies inside the display tree; the other paths draw beneath it.
    auto* video = paths_->softwareVideo();
    if (video && video->parent()) {
        auto* parent = video->parent();
        parent->addChildAt(black_, parent->getChildIndex(video));
    }
}

// Creates the curtain but does not put it in the display tree; callers place it, since it goes
// behind the picture at the start and on top at the end.
std::shared_ptr<platform::DisplayObject> CutscenePlayer::ensureFader() {
    if (fader_) return fader_;
    fader_ = symbol(VIDEO_FADER_CLASS_NAME);
    if (!fader_) {
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics().beginFill(0x000000, 1);
        shape->graphics().drawRect(-128, -16, 1280, 800);
        shape->graphics().endFill();
        fader_ = shape;
    }
    fader_->setName("videoFader");
    return fader_;
}

// --- playback started --------------------------------------------------------------------------

void CutscenePlayer::playbackStarted(bool first) {
    // Buttons, listeners and the goal are set up on the first start only; later starts of the same
    // video are ignored.
    if (!attached_ || !first) return;
    makeButtons();
    buttonsTimer_ = std::make_unique<sdk::utils::timers::TimerContinuing>(SHOW_BUTTONS_DELAY, 1);
    buttonsTimer_->addEventListener(platform::TimerEvent::TIMER, platform::Handler::fn([this](platform::Event&) {
                                                                     showButtons();
                                                                 }).track(*videoLife_));
    // Without focus the delay does not start counting here; the handlers from installPauseHandling
    // start the timer when play resumes.
    if (!hooks_.hasFocus || hooks_.hasFocus()) buttonsTimer_->start();
    state_.playbackStarted = true;
    // Tells unloadVideo whether the delayed call is still outstanding and has to be cancelled.
    pauseInitPending_ = true;
    pauseInitCall_ = platform::callLater(
        PAUSE_INIT_DELAY,
        [this] {
            pauseInitPending_ = false;
            installPauseHandling();
        },
        *videoLife_);
    if (auto* video = paths_->softwareVideo()) video->setVisible(true);
    if (hooks_.enableRoomItems) hooks_.enableRoomItems(false);
    log("Video \"" + id_ + "\" plays");
    VideoPlaybackEvent started(PLAYBACK_STARTED, id_);
    dispatchEvent(started);
    // A listener may have unloaded the video during the dispatch, and paths_ would then be null
    // below.
    if (!attached_) return;
    // Remembered so that sendFinished can restart the goal once the video is over.
    if (BookTriggers::sendGoal("videoFinished", "location", {{"id", id_}})) isGoals_ = true;
    if (useFadeEffects_ == NO_FADE_EFFECTS || useFadeEffects_ == USE_FADE_IN_EFFECT) {
        remove(fader_);
    } else {
        // When a fade-out is to follow, the curtain waits fully opaque directly behind the
        // picture. endSequence later raises it and fades it away.
        auto fader = ensureFader();
        stopFade(fader);
        fader->setAlpha(1);
        fader->setVisible(true);
        auto* video = paths_->softwareVideo();
        if (video && video->parent()) {
            auto* parent = video->parent();
            if (fader->parent()) fader->parent()->removeChild(fader.get());
            parent->addChildAt(fader, parent->getChildIndex(video));
        }
    }
    if (hooks_.cheatMode && hooks_.cheatMode() && hooks_.keys)
        if (auto* keys = hooks_.keys())
            f5_ = keys->listen(platform::KeyboardEvent::KEY_DOWN, *this, [this](platform::Event& e) {
                auto* key = e.as<platform::KeyboardEvent>();
                if (!key || key->keyCode != sdk::data::KeyCode::F5) return;
                // Dropping the handle makes the key work once per video.
                f5_.reset();
                skip();
            });
    if (hooks_.ambientSound) hooks_.ambientSound(false);
}

void CutscenePlayer::installPauseHandling() {
    if (!attached_) return;
    state_.pauseHandlerInited = true;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    // The two listeners share the work by gameRunning: "game_pause" counts only while the game
    // runs, "focus_change" only while it does not. A single cause therefore does not pause or
    // resume twice. Both also halt and restart the button delay, so time spent paused does not
    // bring the buttons closer.
    gamePause_ = bus.listen("game_pause", *this, [this](platform::Event& e) {
        if (!hooks_.gameRunning || !hooks_.gameRunning()) return;
        if (eventFlag(e)) {
            pause();
            if (buttonsTimer_) buttonsTimer_->stop();
        } else {
            resume();
            if (buttonsTimer_) buttonsTimer_->start();
        }
    });
    focusChange_ = bus.listen("focus_change", *this, [this](platform::Event& e) {
        if (hooks_.gameRunning && hooks_.gameRunning()) return;
        if (!eventFlag(e)) {
            pause();
            if (buttonsTimer_) buttonsTimer_->stop();
        } else {
            resume();
            if (buttonsTimer_) buttonsTimer_->start();
        }
    });
}

void CutscenePlayer::pause() {
    if (!attached_) return;
    state_.paused = true;
    paths_->pause();
}

void CutscenePlayer::resume() {
    if (!attached_) return;
    state_.paused = false;
    paths_->resume();
}

// --- buttons -----------------------------------------------------------------------------------

std::shared_ptr<platform::Sprite> CutscenePlayer::makeButton(const std::string& symbolName, const std::string& name,
                                                             const std::string& text, std::function<void()> pressed) {
    // Missing art gives an empty sprite, so the rest of the code can use the button without a null
    // test. It starts hidden, and its press handler ends with the video's lifetime.
    auto button = std::dynamic_pointer_cast<platform::Sprite>(symbol(symbolName));
    if (!button) button = std::make_shared<platform::Sprite>();
    button->setName(name);
    // The up, over and down faces each carry the caption.
    for (int i = 0; i < button->numChildren(); ++i)
        if (auto* field = dynamic_cast<platform::TextField*>(button->getChildAt(i).get()))
            sdk::ui::WindowUtils::setText(*field, text);
    button->setVisible(false);
    button->setButtonMode(true);
    button->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                             platform::Handler::fn([pressed](platform::Event&) { pressed(); }).track(*videoLife_));
    return button;
}

void CutscenePlayer::makeButtons() {
    // Without a string source the key itself becomes the caption.
    auto text = [this](const char* key) { return hooks_.getString ? hooks_.getString("LoadingScreen", key) : key; };
    btnContinue_ =
        makeButton("btn_continueVideo_01", "btnContinueVideo", text("btnVideoContinue"), [this] { pressContinue(); });
    const std::string prefix = hooks_.languagePrefix ? hooks_.languagePrefix() : "";
    // This gives x -256, or -216 for the "FR/" and "DE/" prefixes.
    btnContinue_->setPosition(1024 - 1280 + (prefix == "FR/" || prefix == "DE/" ? 40 : 0), 0);
    putOnTop(btnContinue_);
    btnSkip_ = makeButton("btn_skipVideo_01", "btnSkipVideo", text("btnVideoSkip"), [this] { pressSkip(); });
    btnSkip_->setPosition(BTN_SKIP_X, BTN_SKIP_Y);
    putOnTop(btnSkip_);
    // Visible and enabled are separate states: the buttons may fade in before the first scene, but
    // presses count only after a SceneStart cue or in a video without cues.
    continueEnabled_ = skipEnabled_ = false;
}

void CutscenePlayer::showButtons() {
    if (!attached_ || buttonsShown_) return;
    // The timer may tick once more after a resume; the buttons show once.
    buttonsShown_ = true;
    log("Video buttons show");
    for (auto& button : {btnContinue_, btnSkip_}) {
        if (!button) continue;
        button->setAlpha(0);
        button->setVisible(true);
        fade(button, 1, SHOW_BUTTONS_TIME);
    }
    // Without cues there is no scene to start them: the buttons are live at once.
    if (cues_.empty()) skipEnabled_ = continueEnabled_ = true;
}

// Jumps to the next cue, normally the end of the current scene, as long as another scene start
// lies ahead; otherwise it ends the video. With cues start, end, start, end and the first one
// handled, it seeks to cue 1, whose handling clears the subtitle. With cue 2 handled no start
// remains, so it skips. The button stays disabled until the next SceneStart, which prevents
// repeated seeks.
void CutscenePlayer::pressContinue() {
    if (!attached_ || !btnContinue_ || !btnContinue_->visible() || !continueEnabled_) return;
    btnContinue_->setVisible(false);
    continueEnabled_ = false;
    const int last = static_cast<int>(cues_.size()) - 1;
    bool sceneAhead = false;
    for (int i = lastCuePoint_ + 1; i <= last; ++i)
        if (cues_[i].type == CuePoints::SCENE_START_LABEL) sceneAhead = true;
    // Without cues both sides are -1, so the press skips and cues_ is not indexed.
    if (lastCuePoint_ >= last || !sceneAhead) {
        skip();
        return;
    }
    paths_->seek(cues_[lastCuePoint_ + 1].time);
}

void CutscenePlayer::pressSkip() {
    if (!attached_ || !btnSkip_ || !btnSkip_->visible() || !skipEnabled_) return;
    skip();
}

// Ends the video early behind a darkening curtain, while the sound ramps down. A second request
// during the fade, or one after the end was announced, is ignored.
void CutscenePlayer::skip() {
    if (!attached_ || state_.fadeOutStarted || state_.playbackFinished) return;
    log("Skip video \"" + id_ + "\"");
    if (subtitles_) {
        stopFade(subtitles_);
        subtitles_->setVisible(false);
    }
    for (auto& button : {btnContinue_, btnSkip_})
        if (button) {
            stopFade(button);
            button->setVisible(false);
        }
    auto fader = ensureFader();
    stopFade(fader);
    fader->setAlpha(0);
    fader->setVisible(true);
    putOnTop(fader);
    resetMusic();
    fade(fader, 1, VIDEO_FADE_OUT_TIME, [this] { endSequence(); });
    // Stops frameTick from handling further cues, which would show subtitles and change the music
    // again during the fade.
    state_.fadeOutStarted = true;
    paths_->startVolumeRamp();
}

// --- cues and subtitles ------------------------------------------------------------------------

void CutscenePlayer::frameTick() {
    if (!attached_ || state_.fadeOutStarted) return;
    // A pause announced before installPauseHandling ran reached no listener, so the state is also
    // polled here.
    if (hooks_.gamePaused && hooks_.gamePaused() && state_.pauseHandlerInited && !paths_->paused()) pause();
    if (lastCueHandled()) return;
    const int next = lastCuePoint_ + 1;
    // At most one cue is handled per call, so a jump over several cues still runs them in order.
    // With cues at 2, 5 and 9 s, the first handled and the time at 9.5, this call handles 5 and
    // the next handles 9.
    if (paths_->time() >= cues_[next].time && !handled_[next]) handleCue(next);
}

// Also true for an empty cue list, since lastCuePoint_ starts at -1. frameTick relies on this
// before it indexes cues_.
bool CutscenePlayer::lastCueHandled() const { return lastCuePoint_ + 1 >= static_cast<int>(cues_.size()); }

void CutscenePlayer::handleCue(int n) {
    if (handled_[n]) return;
    lastCuePoint_ = n;
    handled_[n] = true;
    const CuePoint& cue = cues_[n];
    if (cue.type == CuePoints::SCENE_START_LABEL) {
        // Continue returns only if the skip button is already showing. Before that, showButtons
        // will reveal both together after its delay.
        if (btnSkip_ && btnSkip_->visible() && btnContinue_) btnContinue_->setVisible(true);
        continueEnabled_ = skipEnabled_ = true;
        std::string line = VideoSubtitles::line(strings_.get(), cue.id);
        setSubtitle(line);
        // A scene without a line keeps the general music level; the lower-voiced level for text is
        // used only when there is text to read.
        musicStep(line.empty() ? musicDecPercent_ : musicDecPercentOnText_);
        showSubtitles();
        log("Video cue " + cue.id + ": " + (line.empty() ? std::string("(no line)") : line));
    } else if (cue.type == CuePoints::SCENE_END_LABEL) {
        musicStep(musicDecPercent_);
        if (btnContinue_) btnContinue_->setVisible(false);
        continueEnabled_ = false;
        // After the last scene has ended there is nothing left to skip, so the music comes back
        // and the skip button goes while the picture plays on.
        if (n + 1 == static_cast<int>(cues_.size())) {
            resetMusic();
            if (btnSkip_) btnSkip_->setVisible(false);
            skipEnabled_ = false;
        }
        fadeOutSubtitles();
        log("Video cue " + cue.id + " ends its scene");
    }
}

void CutscenePlayer::setSubtitle(const std::string& text) {
    auto field = subtitleField_.lock();
    if (!subtitles_ || !field) return;
    sdk::ui::WindowUtils::setText(*field, text);
    // Centres the line vertically, so it must follow setText, which can change the field's height.
    // A band of 100 and a text of 40 would give y 30.
    field->setY(SUBTITLES_FIELD_HEIGHT / 2 - field->height() / 2);
}

// Call setSubtitle first: the box's height, which sets its position, depends on the current line.
// Opacity restarts at 0 even if an earlier subtitle was still fading.
void CutscenePlayer::showSubtitles() {
    if (!subtitles_) return;
    stopFade(subtitles_);
    subtitles_->setAlpha(0);
    subtitles_->setVisible(true);
    fade(subtitles_, 1, TEXT_FADE_IN_TIME);
    subtitles_->setY(TEXT_POSITION + subtitles_->height() / 2);
}

void CutscenePlayer::fadeOutSubtitles() {
    if (!subtitles_) return;
    stopFade(subtitles_);
    if (!subtitles_->visible()) return;
    // The time shrinks with the remaining opacity, so a box caught at 0.5 fades in half the time
    // and the speed stays the same. The box stays visible at opacity 0 until showSubtitles resets
    // it.
    fade(subtitles_, 0, TEXT_FADE_OUT_TIME * subtitles_->alpha());
}

// --- music -------------------------------------------------------------------------------------

void CutscenePlayer::musicStep(double factor) {
    if (hooks_.setMusicVolume) hooks_.setMusicVolume(prevMusicVolume_ * factor);
}

void CutscenePlayer::resetMusic() {
    // The last SceneEnd cue, skip and the closing fade can each get here for the same video; only
    // the first call restarts the music.
    if (isMusicVolumeReset_) return;
    isMusicVolumeReset_ = true;
    // A room without a playlist, or the intro before any room, has no music to give back:
    // normal play, so a note, not an error.
    if (bPlayMusic_ && hooks_.restartMusic && !hooks_.restartMusic())
        sdk::managers::LogMgr::GetInstance().Log("The music did not start again after \"" + id_ + "\".", kTag);
    musicStep(1);
}

// --- the end -----------------------------------------------------------------------------------

void CutscenePlayer::fileEnded() { endSequence(); }

void CutscenePlayer::streamNotFound(const std::string& error) {
    // The game goes on as after the video: the end sequence, not a stuck screen.
    sdk::managers::LogMgr::GetInstance().LogError("Video \"" + id_ + "\" cannot play: " + error, kTag);
    endSequence();
}

void CutscenePlayer::startFailed(const std::string& error) { streamNotFound(error); }

void CutscenePlayer::sendFinished() {
    if (state_.playbackFinished) {
        log("Playback already finished");
        return;
    }
    // Set before the dispatch, so a listener that leads back here or into endSequence cannot
    // announce the end a second time.
    state_.playbackFinished = true;
    VideoPlaybackEvent finished(PLAYBACK_FINISHED, id_);
    dispatchEvent(finished);
    if (isGoals_ && hooks_.gameRunning && hooks_.gameRunning()) {
        isGoals_ = false;
        if (hooks_.restartGoal) hooks_.restartGoal();
    }
}

// Reached from the end of the file, a failed start or stream, and the end of the skip fade. The
// playbackFinished test lets only the first of them through. With a fade-out the video is unloaded
// after the curtain has cleared, otherwise straight away.
void CutscenePlayer::endSequence() {
    if (!attached_) return;
    if (state_.playbackFinished) {
        log("Playback already finished");
        return;
    }
    remove(black_);
    // A listener of "playback_finished" may unload this video or attach the next one.
    const unsigned video = generation_;
    auto same = [this, video] { return attached_ && generation_ == video; };
    if (useFadeEffects_ == USE_FADE_OUT_EFFECT || useFadeEffects_ == USE_BOTH_FADE_EFFECTS) {
        sendFinished();
        if (!same()) return;
        auto fader = ensureFader();
        stopFade(fader);
        // The curtain covers everything at once and the picture is hidden under it, so the fade to
        // 0 uncovers the game and not the last frame.
        fader->setAlpha(1);
        fader->setVisible(true);
        putOnTop(fader);
        if (auto* picture = paths_->softwareVideo()) picture->setVisible(false);
        fade(fader, 0, CONTAINER_FADE_OUT_TIME, [this] {
            if (!fader_) return;
            remove(fader_);
            sendFinished();
            resetMusic();
            log("onPlaybackFinished");
            unloadVideo();
        });
        if (hooks_.ambientSound) hooks_.ambientSound(true);
    } else {
        remove(fader_);
        sendFinished();
        if (!same()) return;
        log("onPlaybackFinished");
        unloadVideo();
        if (hooks_.ambientSound) hooks_.ambientSound(true);
    }
}

// Does nothing when no video is attached, so attachVideo and the destructor can call it
// unconditionally.
void CutscenePlayer::unloadVideo() {
    if (!attached_) return;
    remove(black_);
    f5_.reset();
    gamePause_.reset();
    focusChange_.reset();
    if (pauseInitPending_) platform::TimeSource::scheduler().cancel(pauseInitCall_);
    pauseInitPending_ = false;
    state_.pauseHandlerInited = false;
    state_.playbackStarted = false;
    state_.playbackFinished = false;
    // Nothing of this video may run from here on: its fades, its timer, its buttons.
    videoLife_ = std::make_unique<platform::Lifetime>();
    remove(fader_);
    std::shared_ptr<platform::DisplayObject> object = btnContinue_;
    remove(object);
    object = btnSkip_;
    remove(object);
    object = subtitles_;
    remove(object);
    btnContinue_.reset();
    btnSkip_.reset();
    subtitles_.reset();
    // After the status call that ended it has returned.
    if (paths_) {
        paths_->tearDown(true);
        std::shared_ptr<VideoMgr> done(std::move(paths_));
        platform::callLater(0, [done] {});
    }
    object = container_;
    remove(object);
    container_.reset();
    if (buttonsTimer_) {
        buttonsTimer_->Destroy();
        buttonsTimer_.reset();
    }
    cues_.clear();
    handled_.clear();
    lastCuePoint_ = -1;
    strings_.reset();
    state_ = {};
    attached_ = false;
    log("Unload video \"" + id_ + "\"");
    id_.clear();
    // Runs last, when attached_ is false and the state is cleared, so the callback may attach the
    // next video. It is moved to a local first, which leaves callback_ free for that video's own
    // callback.
    if (auto callback = std::move(callback_)) {
        callback_ = nullptr;
        callback();
    }
}

}  // namespace puzzleAdventure::tools::video
