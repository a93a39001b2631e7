/*
 * Runs a typewriter puzzle in which one key click performs up to three actions, by form at once,
 * then by colour and by number on timer ticks, until the twelve slots read as WIN_TEXT. aLabel
 * holds the letters, aTextBack the imprints and currentPosition the carriage; each accepted click
 * first copies all three, so that the lever can undo it. Keys sleep during a sequence, a pull or a
 * reset and wake when its last part ends. The machine starts once the item "cache" is final;
 * closing writes the state that the next opening loads.
 */
#include "puzzleAdventure/minigames/typewriter/TypewriterMG.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/minigames/typewriter/Button.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterData.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::minigames::typewriter {

using platform::Value;
using sdk::managers::AnimationMgr;
using tools::Constants;

namespace {
// Frame labels of a key's clip. For the keys of BUTTON_CONTAINERS "initial" means that the cap is
// not in yet; a press plays from "act_2" to "final" and then parks the key at "act_1".
constexpr const char* KEY_INITIAL = "initial";
constexpr const char* KEY_REST = "act_1";
constexpr const char* KEY_PRESS = "act_2";
constexpr const char* KEY_END = "final";
// Frame labels of the lever's clip. A key click plays "act_1" up to "act_2", where the lever waits
// raised; a pull plays "act_3" up to "final" and ends at "initial". The same words mean other
// things on a key's clip.
constexpr const char* LEVER_LOWERED = "initial";
constexpr const char* LEVER_RAISING = "act_1";
constexpr const char* LEVER_RAISED = "act_2";
constexpr const char* LEVER_PULL = "act_3";
constexpr const char* LEVER_END = "final";
constexpr const char* CARRIAGE_SOUND = "SND195";
constexpr const char* PULL_SOUND = "SND196";
constexpr const char* RAISED_SOUND = "SND197";
constexpr const char* WIPE_SOUND = "SND198";
constexpr const char* FIRE_SOUND = "SND191";
constexpr const char* HIDING_CONTENT = "hidingContent";

// "space" passes here, because a blank slot is a valid slot; imprintsOf shuts it out separately.
bool isLetterLabel(const std::string& label) {
    return std::find(LETTER_LABELS.begin(), LETTER_LABELS.end(), label) != LETTER_LABELS.end();
}

// A value that is not text becomes an empty string, which no label test accepts, so a wrongly
// typed entry is refused like an unknown label.
std::string textOf(const Value& v) { return v.isString() ? v.asString() : std::string(); }

Value textList(const std::vector<std::string>& labels) {
    Value out = Value::newList();
    for (const std::string& label : labels) out.list()->push(Value(label));
    return out;
}

Value listOfLists(const std::vector<std::vector<std::string>>& lists) {
    Value out = Value::newList();
    for (const auto& labels : lists) out.list()->push(textList(labels));
    return out;
}

/// A stored flag: a Boolean as written, or its text as read back.
std::optional<bool> flagOf(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isString() && (v.asString() == "true" || v.asString() == "false")) return v.asString() == "true";
    return std::nullopt;
}

/// Exactly `count` labels of `allowed`; none otherwise.
std::optional<std::vector<std::string>> labelsOf(const Value& stored, size_t count,
                                                 bool (*allowed)(const std::string&)) {
    const auto entries = data::RecordList::entries(stored, TypewriterMG::MAX_STORED);
    if (entries.size() != count) return std::nullopt;
    std::vector<std::string> out;
    for (const Value& entry : entries) {
        const std::string label = textOf(entry);
        // One bad entry refuses the whole list, so a caller never gets labels that have slipped to
        // another slot.
        if (!allowed(label)) return std::nullopt;
        out.push_back(label);
    }
    return out;
}

/// Twelve lists of at most six imprints each (never "space"); none otherwise.
std::optional<std::vector<std::vector<std::string>>> imprintsOf(const Value& stored) {
    const auto slots = data::RecordList::entries(stored, TypewriterMG::MAX_STORED);
    if (slots.size() != static_cast<size_t>(NUMBER_TEXT)) return std::nullopt;
    std::vector<std::vector<std::string>> out;
    for (const Value& slot : slots) {
        const auto entries = data::RecordList::entries(slot, TypewriterMG::MAX_STORED);
        if (entries.size() > static_cast<size_t>(LIMIT_BACK_TEXT)) return std::nullopt;
        out.emplace_back();
        for (const Value& entry : entries) {
            const std::string label = textOf(entry);
            // createTextBack ignores "space", so a stored one can only be damage.
            if (!isLetterLabel(label) || label == TypewriterMG::SPACE) return std::nullopt;
            out.back().push_back(label);
        }
    }
    return out;
}

// saveGame writes only these two states for a key cap; a key caught in mid-press is not stored as
// such.
bool isKeyCapLabel(const std::string& label) { return label == KEY_INITIAL || label == KEY_REST; }
}  // namespace

TypewriterMG::TypewriterMG() = default;
TypewriterMG::~TypewriterMG() = default;

std::unique_ptr<data::LocationData> TypewriterMG::getNewSave() const { return std::make_unique<TypewriterData>(); }

// Null when the save at hand is of another type; saveGame and loadGame then do nothing.
TypewriterData* TypewriterMG::typewriterRecord() const { return dynamic_cast<TypewriterData*>(getSaveData()); }

std::shared_ptr<items::StatedItem> TypewriterMG::stated(const std::string& name) const {
    return std::dynamic_pointer_cast<items::StatedItem>(getItem(name));
}

// A missing item gives an empty label, which the key cap code treats like a container that is not
// filled.
std::string TypewriterMG::labelOf(const std::shared_ptr<items::StatedItem>& item) {
    return item ? item->getCurrentLabelName() : std::string();
}

// Does nothing for a missing item, an unknown label or a label already shown. Two strikes in a row
// with the same stroke therefore do not activate the "mechanism" state a second time.
void TypewriterMG::setStated(const std::string& name, const std::string& label) const {
    auto item = stated(name);
    if (!item || item->getCurrentLabelName() == label) return;
    const int state = item->getStateNumByName(label);
    if (state >= 0) item->activateNextState(state);
}

// --- opening ---

void TypewriterMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    // closeView does not clear all of these itself. A leftover isReset, for instance, would keep
    // busy() true and so block both the replay and the lever.
    isWin = false;
    isLoadSave = false;
    started_ = false;
    listenersOn = false;
    isEnter = isAnimationEnter = isReset = isText = false;
    isButton5 = false;
    isLastClick = false;
    valveAnimating_ = wipeAnimating_ = watchLeft_ = watchRight_ = false;
    aTextReserve.clear();
    aTextBackReserve.clear();
    currentPositionReserve = 0;
    if (auto hint = stated("hintContainer2"))
        hintChanged_ = hint->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this,
                                    [this](platform::Event&) { onChangedContainer(); });
    // The handle is kept because closeView stops the sound through it.
    soundFontFire = sound::PlayersMgr::instance().playSound(FIRE_SOUND, 0, 0);
    isButtonMoving = false;
    if (auto fire = stated("fire"); fire && fire->getContent()) {
        // The fire is only a picture, so it must not catch the pointer.
        fire->getContent()->setMouseEnabled(false);
        fire->getContent()->setMouseChildren(false);
    }
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    enter = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("enter"));
    valve = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("valve"));
    textEffect = valve ? std::dynamic_pointer_cast<platform::MovieClip>(valve->getChildByName("textEffect")) : nullptr;
    // Both lists need their twelve entries before loadGame runs: createTextBack returns at once
    // when aTextBack has another size, and it indexes imprints_ without a check.
    aTextBack.assign(NUMBER_TEXT, {});
    imprints_.assign(NUMBER_TEXT, {});
    if (enter) enter->gotoAndStop(LEVER_LOWERED);
    if (valve) valve->gotoAndStop(valveFrame(1));
    if (textEffect) textEffect->gotoAndStop(1);
    aButton.clear();
    for (int k = 1; k <= NUMBER_BUTTONS; ++k) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("button" + std::to_string(k)));
        if (!clip) {
            LogError("The typewriter's scene has no key \"button" + std::to_string(k) + "\"; its keys stay dead.");
            // One missing key empties the whole list. The check further down then refuses to
            // start, rather than run with keys whose index no longer matches their number.
            aButton.clear();
            break;
        }
        clip->gotoAndStop(KEY_INITIAL);
        aButton.push_back(std::make_shared<Button>(clip, k, BUTTON_POSITION[k - 1], services()));
    }
    aText.clear();
    for (int i = 1; i <= NUMBER_TEXT && valve; ++i) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(valve->getChildByName("text" + std::to_string(i)));
        if (!clip) {
            LogError("The typewriter's carriage has no slot \"text" + std::to_string(i) + "\".");
            aText.clear();
            break;
        }
        clip->gotoAndStop(SPACE);
        aText.push_back(clip);
    }
    // setSlot ignores slots beyond aLabel's size, so this too must stand before loadGame fills the
    // paper.
    aLabel.assign(NUMBER_TEXT, SPACE);
    currentPosition = 1;
    if (!enter || !valve || aButton.empty() || aText.empty()) {
        LogError("The typewriter's scene lacks its lever, carriage, keys or slots; the machine does not start.");
        return;
    }
    // With "cache" final the machine was already running, so its state is loaded and started
    // without the opening carriage ride. In any other state loadGame restores just the key caps,
    // and activateGame waits for the item to change.
    if (labelOf(stated("cache")) == Constants::FINAL) {
        isLoadSave = true;
        listenersOn = true;
        loadGame();
        startTypewriter();
    } else {
        if (auto cache = stated("cache"))
            cacheChanged_ = cache->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this,
                                          [this](platform::Event&) { activateGame(); });
        loadGame();
    }
}

void TypewriterMG::activateGame() {
    // Runs at each change of "cache", also before the last one, so that keys whose containers are
    // filled show their caps. Container 1 belongs to index 19, which is key 20.
    for (size_t i = 0; i < BUTTON_CONTAINERS.size(); ++i)
        if (labelOf(stated("buttonContainer" + std::to_string(i + 1))) == Constants::FINAL &&
            BUTTON_CONTAINERS[i] < static_cast<int>(aButton.size()))
            aButton[BUTTON_CONTAINERS[i]]->content->gotoAndStop(KEY_REST);
    // Starting is a one-time step: started_ stops a second run, and the listener is dropped once
    // the final state is reached.
    if (labelOf(stated("cache")) != Constants::FINAL || started_ || !valve) return;
    cacheChanged_.reset();
    playValve(valve->currentFrame(), valveFrame(1));
    services().playSound(CARRIAGE_SOUND);
    showHint("startTypewriter", "m1");
    // Must be set before startTypewriter, because updateCursor arms the watch that wakes the keys
    // only while listenersOn is true.
    listenersOn = true;
    startTypewriter();
}

void TypewriterMG::onChangedContainer() {
    // "cacheButtons" is brought to its initial state when the hint container reaches either of two
    // middle states, but not once it is final, which would undo finished progress.
    const std::string label = labelOf(stated("hintContainer2"));
    if ((label == Constants::ACT_1 || label == Constants::ACT_2) && labelOf(stated("cacheButtons")) != Constants::FINAL)
        setStated("cacheButtons", Constants::INITIAL);
}

void TypewriterMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    setStated("hintContainer2", Constants::FINAL);
    setStated("hintContainer", Constants::FINAL);
}

void TypewriterMG::showHint(const std::string& itemName, const std::string& msgID) {
    presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, itemName, msgID, Value(), false);
}

// --- the machine: starting and the carriage ---

void TypewriterMG::startTypewriter() {
    // Common end of four paths: a loaded state, a first start, an undo and a reset. Each must have
    // set listenersOn, and the flags isLoadSave, isReset or isEnter tell the paths apart.
    if (!valve || !enter) return;
    started_ = true;
    // During a reset the old position is kept until the carriage's return has played; here it
    // becomes slot 1.
    if (isReset) currentPosition = 1;
    if (isLoadSave) {
        // The saved state is in place (loadGame): the carriage stands on it at once.
        isLoadSave = false;
        valve->gotoAndStop(valveFrame(currentPosition));
        // A raised lever stands for a snapshot that can still be undone, so it is put back up only
        // when the saved state had one.
        if (isLastClick) {
            enter->gotoAndStop(LEVER_RAISED);
            services().playSound(RAISED_SOUND);
        } else {
            enter->gotoAndStop(LEVER_LOWERED);
        }
    } else {
        // A fresh start, an undo or a reset: no snapshot to go back to.
        isLastClick = false;
    }
    // Needed for a loaded state too, although the carriage already stands on its frame: the keys
    // are woken by the end of the carriage animation that this starts.
    updateCursor();
}

// Sends the carriage from its current frame to the frame of currentPosition, with a sound only if
// it really moves. Slot 1 is frame 26, slot 12 is frame 70, and the positions past the ends are
// frames 74 and 24.
void TypewriterMG::updateCursor() {
    if (!valve) return;
    const int target = valveFrame(currentPosition);
    // In a pull onEnter has already started the carriage, so it is not started again here.
    if (!isEnter) {
        const int from = valve->currentFrame();
        playValve(from, target);
        if (from != target) services().playSound(CARRIAGE_SOUND);
    }
    // Only a start, undo or reset has listenersOn set, so only then does the carriage's end wake
    // the keys. Moves within a key sequence clear it first, and endSequence does the waking.
    if (valveAnimating_ && listenersOn && !isWin) watchLeft_ = true;
    else isEnter = false;
}

void TypewriterMG::playValve(int from, int to) {
    if (!valve) return;
    valveAnimating_ = true;
    // The callback holds a plain `this`, so it checks the lifetime first and leaves a minigame
    // that is gone alone.
    std::weak_ptr<const void> alive = lifetime().watch();
    AnimationMgr::GetInstance().Play(valve,
                                     platform::record({{"frames", std::to_string(from) + ".." + std::to_string(to)}}),
                                     [this, alive](const AnimationMgr::Clip&) {
                                         if (alive.expired()) return;
                                         valveAnimating_ = false;
                                         onValveEnd();
                                     });
}

void TypewriterMG::onValveEnd() {
    // The reset's return is tested first, since it starts a second ride, back to slot 1, whose end
    // is the left watch. With neither flag set, as in a key sequence, the end has no effect.
    if (watchRight_) resetValveRight();
    else if (watchLeft_) resetValveLeft();
}

void TypewriterMG::resetValveLeft() {
    watchLeft_ = false;
    isEnter = false;
    // The carriage may arrive before the wipe or the lever has finished. Then textDestroy or
    // checkEnter wakes the keys instead, so whichever ends last does it.
    if (wipeAnimating_ || isAnimationEnter) return;
    updateButtonListeners(true);
    updateEnterListeners(true);
    isReset = false;
}

// --- the machine: a key press ---

void TypewriterMG::onClick(size_t index) {
    if (index >= aButton.size() || !valve || !enter) return;
    // The sequence can be over and the keys live before the pressed key's own film ends. Such a
    // click is dropped here, before savePosition could overwrite the snapshot.
    if (isButtonMoving) {
        Log("A key is already moving");
        return;
    }
    // Must come before checkForm, which may already move or strike; otherwise the undo would
    // return to a half-done click.
    savePosition();
    // After an earlier click the lever is still up and stays there; it rises only from another
    // position.
    if (!atLabel(enter, LEVER_RAISED)) {
        enter->gotoAndPlay(LEVER_RAISING);
        enterWatch_ = enter->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { checkEnter(); });
    }
    updateButtonListeners(false);
    updateEnterListeners(false);
    buttonIndex = index;
    const Button& key = *aButton[index];
    isButtonMoving = true;
    key.content->gotoAndPlay(KEY_PRESS);
    keyWatch_ = key.content->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { checkButon(); });
    formButton = key.form;
    colorButton = key.color;
    valueButton = key.value;
    isButton5 = false;
    // The first action runs at once and the other two on ticks 300 ms apart. Key 20 clicked at
    // slot 2: its form "stand" does nothing, "blue" moves to slot 1 at 300 ms, and its number
    // strikes "R(big)" there at 600 ms.
    checkForm();
    timerIndex = 1;
    // The old listener and timer go first, so that no tick of an earlier sequence can run a step
    // of this one.
    tick_.reset();
    if (textTimer) textTimer->stop();
    textTimer = std::make_shared<platform::Timer>(STEP_TIME);
    tick_ = textTimer->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { timerClick(); });
    textTimer->start();
}

// One level of undo: each accepted click replaces the snapshot of the click before.
void TypewriterMG::savePosition() {
    isLastClick = true;
    aTextReserve = aLabel;
    aTextBackReserve = aTextBack;
    currentPositionReserve = currentPosition;
}

void TypewriterMG::checkButon() {
    if (buttonIndex >= aButton.size()) return;
    const Clip& clip = aButton[buttonIndex]->content;
    // Tested at each frame of the press; at the last one the key is parked at rest and the next
    // click is accepted.
    if (!clip || clip->currentFrame() != frameOf(clip, KEY_END)) return;
    keyWatch_.reset();
    clip->gotoAndStop(KEY_REST);
    isButtonMoving = false;
}

void TypewriterMG::timerClick() {
    listenersOn = false;
    // A position past the paper's end costs one extra tick, in which the carriage comes back and
    // the pending step waits. Key 1 at slot 11: form to 12, colour to 13, back to 12, number to
    // 13, and at the fourth tick back to 12 and the end.
    const bool past = currentPosition == PAST_RIGHT || currentPosition == PAST_LEFT;
    auto comeBack = [this] {
        currentPosition = currentPosition == PAST_RIGHT ? NUMBER_TEXT : 1;
        updateCursor();
    };
    switch (timerIndex) {
        case 1:
            if (past) {
                comeBack();
            } else {
                checkColor();
                timerIndex = 2;
            }
            break;
        case 2:
            if (past) {
                comeBack();
            } else if (isButton5) {
                isButton5 = false;
                moveRight();
                timerIndex = 3;
            } else {
                checkValue();
                // Three ways on from the number action: past the end, one more tick brings the
                // carriage back; after key 5's strike, timerIndex stays 2 so that the next tick
                // makes the extra advance; otherwise the sequence ends now.
                if (currentPosition == PAST_RIGHT || currentPosition == PAST_LEFT) timerIndex = 3;
                else if (!isButton5) endSequence();
            }
            break;
        default:
            if (past) comeBack();
            endSequence();
            break;
    }
    // Tested after every tick, so a text that is right for a moment in the middle of a sequence
    // already wins.
    checkWin();
}

void TypewriterMG::endSequence() {
    if (textTimer) textTimer->stop();
    tick_.reset();
    timerIndex = 1;
    // The letter in the slot where the carriage has come to rest leaves an imprint, even if this
    // click did not strike it. A blank slot leaves none.
    if (currentPosition >= 1 && currentPosition <= NUMBER_TEXT)
        createTextBack(aLabel[currentPosition - 1], currentPosition);
    // Once won the film follows: the keys stay dead under it.
    if (isWin) return;
    updateButtonListeners(true);
    updateEnterListeners(true);
}

// --- the machine: the actions ---

void TypewriterMG::moveLeft() {
    // Keeps updateCursor from arming the watch, so that a carriage move within a sequence cannot
    // wake the keys early. The other actions clear it for the same reason.
    listenersOn = false;
    // Left of slot 1 lies position 14, not 0, so the numbers do not run in order with the paper;
    // from 14 itself there is no further move.
    if (currentPosition > 1 && currentPosition <= NUMBER_TEXT) --currentPosition;
    else if (currentPosition == 1) currentPosition = PAST_LEFT;
    updateCursor();
}

void TypewriterMG::moveRight() {
    listenersOn = false;
    // Right of slot 12 lies position 13, where a further move right does nothing.
    if (currentPosition >= 1 && currentPosition < NUMBER_TEXT) ++currentPosition;
    else if (currentPosition == NUMBER_TEXT) currentPosition = PAST_RIGHT;
    updateCursor();
}

// "left" and "right" move the carriage, and a letter form strikes and imprints that letter where
// the carriage stands. "stand" matches no entry and leaves everything as it is.
void TypewriterMG::checkForm() {
    listenersOn = false;
    if (formButton == "left") return moveLeft();
    if (formButton == "right") return moveRight();
    for (const FormStroke& letter : FORM_STROKES)
        if (formButton == letter.letter) {
            strike(std::string(letter.letter), std::string(letter.stroke), true);
            break;
        }
    updateCursor();
}

// "blue" goes left and "red" goes right; "white" keeps the slot, so the number action then works
// where the form left the carriage.
void TypewriterMG::checkColor() {
    listenersOn = false;
    if (colorButton == "blue") return moveLeft();
    if (colorButton == "red") return moveRight();
    updateCursor();
}

void TypewriterMG::checkValue() {
    listenersOn = false;
    // Key numbers start at 1 and the table at 0; a number outside 1 to 23 would read beyond it.
    if (valueButton < 1 || valueButton > NUMBER_BUTTONS) return updateCursor();
    const NumberAction& action = NUMBER_ACTIONS[valueButton - 1];
    if (action.kind == 'R') return moveRight();
    if (action.kind == 'L') return moveLeft();
    // Key 5's strike imprints at once and asks for one more advance; the others leave their
    // imprint to the end of the sequence.
    const bool advancing = valueButton == ADVANCING_KEY;
    strike(std::string(action.letter), std::string(action.stroke), advancing);
    // The flag makes the next tick advance instead of striking again. Key 5 clicked at slot 2:
    // form to slot 3, white stays, "p" is struck in slot 3, and the carriage ends on slot 4.
    if (advancing) isButton5 = true;
    updateCursor();
}

void TypewriterMG::strike(const std::string& letter, const std::string& stroke, bool imprint) {
    // Past the ends there is no slot to strike, and position - 1 would not be a valid index.
    if (currentPosition < 1 || currentPosition > NUMBER_TEXT) return;
    setStated("mechanism", stroke);
    setSlot(currentPosition - 1, letter);
    if (imprint) createTextBack(letter, currentPosition);
}

void TypewriterMG::setSlot(size_t slot, const std::string& label) {
    if (slot >= aLabel.size()) return;
    // aLabel is what checkWin and the record read; the clip only shows it. Both are changed here
    // together so that they cannot disagree.
    aLabel[slot] = label;
    if (slot < aText.size()) aText[slot]->gotoAndStop(label);
}

// Adds a letter to the imprints of a slot, counted from 1: a clip laid on the slot for the eye and
// its label in aTextBack for the record and the undo. "space" leaves no mark.
void TypewriterMG::createTextBack(const std::string& label, int slot) {
    if (label == SPACE || slot < 1 || slot > NUMBER_TEXT || aTextBack.size() != static_cast<size_t>(NUMBER_TEXT))
        return;
    const size_t i = static_cast<size_t>(slot - 1);
    if (i < aText.size()) {
        auto made = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(TEXT_BACK).create();
        if (auto imprint = std::dynamic_pointer_cast<platform::MovieClip>(made)) {
            imprint->gotoAndStop(label);
            // The imprint is decoration and should not take the pointer.
            imprint->setMouseEnabled(false);
            aText[i]->addChild(imprint);
            imprints_[i].push_back(imprint);
        }
    }
    aTextBack[i].push_back(label);
    // Clips and labels are trimmed separately, because a label is kept even when no clip could be
    // made. The seventh imprint of a slot pushes out the oldest, so six stay.
    if (imprints_[i].size() > static_cast<size_t>(LIMIT_BACK_TEXT)) {
        if (auto* parent = imprints_[i].front()->parent()) parent->removeChild(imprints_[i].front().get());
        imprints_[i].erase(imprints_[i].begin());
    }
    if (aTextBack[i].size() > static_cast<size_t>(LIMIT_BACK_TEXT)) aTextBack[i].erase(aTextBack[i].begin());
}

void TypewriterMG::removeChilds(size_t slot) {
    if (slot >= imprints_.size()) return;
    // The clips must be taken off their slots before the list is cleared, or they would stay
    // visible with nothing left to remove them by.
    for (const auto& imprint : imprints_[slot])
        if (auto* parent = imprint->parent()) parent->removeChild(imprint.get());
    imprints_[slot].clear();
}

// Blanks the letters, the imprint clips and the imprint labels together. The carriage and the
// undo's snapshot are not touched, which is why onEnter can call it just before restoring from
// that snapshot.
void TypewriterMG::clearPaper() {
    for (size_t i = 0; i < static_cast<size_t>(NUMBER_TEXT); ++i) {
        setSlot(i, SPACE);
        removeChilds(i);
    }
    aTextBack.assign(NUMBER_TEXT, {});
}

// --- the machine: the lever ---

void TypewriterMG::checkEnter() {
    if (!enter) return;
    // One watcher serves both movements: a pull is over at "final" and a raise at "act_2". Each
    // drops the watch and parks the lever.
    if (enter->currentFrame() == frameOf(enter, LEVER_END)) {
        enterWatch_.reset();
        enter->gotoAndStop(LEVER_LOWERED);
        isAnimationEnter = false;
        // isEnter is still set while the carriage rides back, and then resetValveLeft wakes the
        // keys later.
        if (!isEnter && !isWin) {
            updateButtonListeners(true);
            updateEnterListeners(true);
        }
    } else if (enter->currentFrame() == frameOf(enter, LEVER_RAISED)) {
        enterWatch_.reset();
        enter->gotoAndStop(LEVER_RAISED);
        isAnimationEnter = false;
    }
}

void TypewriterMG::onEnter() {
    // Nothing to undo without a snapshot, and a pull in the middle of a sequence would have its
    // remaining ticks strike into the restored paper.
    if (!isLastClick || !enter || !valve || busy() || isWin) return;
    services().playSound(PULL_SOUND);
    isAnimationEnter = true;
    enter->gotoAndPlay(LEVER_PULL);
    enterWatch_ = enter->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { checkEnter(); });
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    updateButtonListeners(false);
    updateEnterListeners(false);
    // The ride starts from the frame where the carriage stands now and leads to the slot held
    // before the last click.
    playValve(valve->currentFrame(), valveFrame(currentPositionReserve));
    currentPosition = currentPositionReserve;
    clearPaper();
    for (size_t i = 0; i < aTextReserve.size() && i < static_cast<size_t>(NUMBER_TEXT); ++i)
        setSlot(i, aTextReserve[i]);
    // clearPaper has emptied aTextBack, so replaying the saved labels oldest first rebuilds both
    // the clips and the list in their old order.
    const auto imprints = aTextBackReserve;
    for (size_t i = 0; i < imprints.size() && i < static_cast<size_t>(NUMBER_TEXT); ++i)
        for (const std::string& label : imprints[i]) createTextBack(label, static_cast<int>(i) + 1);
    // The snapshot is used up; the next pull needs a new key click.
    isLastClick = false;
    aTextReserve.clear();
    aTextBackReserve.clear();
    listenersOn = true;
    // Tells updateCursor, called through startTypewriter, that the ride is already under way; it
    // then only arms the watch for its end.
    isEnter = true;
    startTypewriter();
}

// --- the machine: the reset ---

bool TypewriterMG::busy() const { return sequenceRunning() || isEnter || isAnimationEnter || isReset; }

void TypewriterMG::replay() {
    // A sequence, a pull or a reset under way finishes first: its remaining ticks would
    // strike into the wiped paper and wake the keys in the middle of the reset.
    if (isWin || !started_ || busy() || !valve || !textEffect) return;
    resetText();
}

// Starts two animations side by side, the wipe over the paper and the carriage's return, and
// leaves the rest to their ends. The keys wake when both are done.
void TypewriterMG::resetText() {
    if (!valve || !textEffect) return;
    isText = true;
    wipeAnimating_ = true;
    std::weak_ptr<const void> alive = lifetime().watch();
    AnimationMgr::GetInstance().Play(textEffect,
                                     platform::record({{"frames", "1.." + std::to_string(TEXT_EFFECT_FRAMES)}}),
                                     [this, alive](const AnimationMgr::Clip&) {
                                         if (alive.expired()) return;
                                         wipeAnimating_ = false;
                                         textDestroy();
                                     });
    wipeWatch_ = textEffect->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { textDestroy(); });
    services().playSound(WIPE_SOUND);
    updateButtonListeners(false);
    updateEnterListeners(false);
    const int p = std::clamp(currentPosition, 1, NUMBER_TEXT);
    // The return is joined at the frame that fits the slot: from slot 12 it plays 75 to 87, from
    // slot 3 only 84 to 87. The clamp keeps the start inside that range.
    playValve(VALVE_KEY_FRAMES[2] + NUMBER_TEXT - p, VALVE_KEY_FRAMES[3]);
    watchRight_ = true;
    isReset = true;
    isEnter = false;
}

// Called at each frame of the wipe and once more at its end. isText makes the paper clear a single
// time, normally once the wipe is past frame 9.
void TypewriterMG::textDestroy() {
    if (wipeAnimating_) {
        if (isText && textEffect && textEffect->currentFrame() > FRAME_DESTROY_TEXT) {
            isText = false;
            clearPaper();
        }
        return;
    }
    wipeWatch_.reset();
    // If no frame tick came by after frame 9, the paper is still full and is cleared now.
    if (isText) {
        isText = false;
        clearPaper();
    }
    // With the carriage still travelling, resetValveLeft does this later. The lever stays dead,
    // because a reset leaves nothing to undo.
    if (!valveAnimating_ && !isWin) {
        updateButtonListeners(true);
        updateEnterListeners(false);
        isReset = false;
    }
}

void TypewriterMG::resetValveRight() {
    watchRight_ = false;
    if (!valve || !enter) return;
    // The carriage jumps to frame 12 and startTypewriter sends it on to frame 26, slot 1, so
    // isReset stays set until that second ride ends.
    valve->gotoAndStop(VALVE_RESET_FRAME);
    listenersOn = true;
    enter->gotoAndStop(LEVER_LOWERED);
    startTypewriter();
}

// --- the machine: listeners and the win ---

int TypewriterMG::frameOf(const Clip& clip, const std::string& label) {
    return clip ? AnimationMgr::GetAnimationFrameByLabel(*clip, label) : 0;
}

bool TypewriterMG::atLabel(const Clip& clip, const std::string& label) {
    // A null clip gives frame 0 and stops here, before the clip is used.
    const int frame = frameOf(clip, label);
    return frame > 0 && clip->currentFrame() == frame;
}

bool TypewriterMG::keysLive() const {
    // An empty list would pass all_of, so it is ruled out first.
    return !aButton.empty() &&
           std::all_of(aButton.begin(), aButton.end(), [](const auto& b) { return b->listening(); });
}

void TypewriterMG::updateButtonListeners(bool on) {
    // Cleared before each switch, so waking keys that are already awake does not make one click
    // run onClick twice.
    keyClicks_.clear();
    for (size_t i = 0; i < aButton.size(); ++i) {
        if (!on) {
            aButton[i]->removeListeners();
            continue;
        }
        aButton[i]->addListeners();
        keyClicks_.push_back(
            aButton[i]->listen(Button::CLICK_BUTTON, *this, [this, i](platform::Event&) { onClick(i); }));
    }
}

void TypewriterMG::updateEnterListeners(bool on) {
    enterListeners_.clear();
    // The lever takes clicks only while it stands raised. A call with `on` after a pull therefore
    // leaves it dead until a key click raises it again.
    if (!on || !enter || !atLabel(enter, LEVER_RAISED)) return;
    using platform::MouseEvent;
    using tools::CursorController;
    using tools::CursorType;
    enterListeners_.push_back(enter->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onEnter(); }));
    enterListeners_.push_back(enter->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
        CursorController::setCursorByType(CursorType::HAND_TOUCH);
    }));
    enterListeners_.push_back(enter->listen(
        MouseEvent::ROLL_OUT, *this, [](platform::Event&) { CursorController::setCursorByType(CursorType::DEFAULT); }));
}

bool TypewriterMG::checkWin() {
    // Each slot must match exactly, so a small "r" in slot 1 does not count for "R(big)". Imprints
    // play no part.
    if (aLabel.size() != static_cast<size_t>(NUMBER_TEXT)) return false;
    for (size_t i = 0; i < aLabel.size(); ++i)
        if (aLabel[i] != WIN_TEXT[i]) return false;
    corectName();
    return true;
}

// --- the win ---

void TypewriterMG::corectName() {
    // checkWin may find the same winning text at several ticks and a skip may come on top; only
    // the first call goes on.
    if (isWin) return;
    isWin = true;
    // The film follows: no key or lever under it.
    updateButtonListeners(false);
    updateEnterListeners(false);
    // With isWin set this moves the carriage to its slot without arming the watch that wakes the
    // keys.
    updateCursor();
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    playVideo(VIDEO_ID_1);
}

void TypewriterMG::winGame() {
    // Solved already (the film's end, a second win): nothing is granted or sent again.
    if (isSolved()) return;
    ActivatingMinigame::winGame();
}

// The win is granted and the profile saved before the film starts, so neither depends on the film
// being watched to its end.
void TypewriterMG::playVideo(const std::string& videoId) {
    Log("playVideo");
    auto* profile = services().profile();
    if (profile && registry()) profile->setChainedLocation(registry()->getLocationId(MIND));
    winGame();
    if (profile) {
        profile->addShownVideo(videoId);
        profile->saveDataAndOpenDialogs();
    }
    auto* videos = registry() ? registry()->videoPlayer() : nullptr;
    const bool playable = videos && videos->hasVideo(videoId);
    // Listens before the film is started, so that an early end is not missed. The id check ignores
    // the end of some other film.
    if (videos)
        videoFinished_ = videos->playbackEvents().listen(locations::VideoPlaybackEvent::PLAYBACK_FINISHED, *this,
                                                         [this, videoId](platform::Event& e) {
                                                             auto* finished = e.as<locations::VideoPlaybackEvent>();
                                                             if (finished && finished->id == videoId)
                                                                 onVideoPlaybackFinished();
                                                         });
    presentation().playSplashVideo(videoId, 3);
    presentation().stopAmbientSound();
    // A film the player cannot play ends at once: the story goes on as after it.
    if (!playable && isOpen()) onVideoPlaybackFinished();
}

void TypewriterMG::onVideoPlaybackFinished() {
    Log("onVideoPlaybackFinished");
    // Dropped first, so that a further end event cannot close the minigame a second time.
    videoFinished_.reset();
    if (auto* panel = services().panel()) {
        if (auto content = panel->content())
            if (auto layer = content->getChildByName(HIDING_CONTENT)) layer->setAlpha(0);
        panel->setEnabled(false);
    }
    presentation().playAmbientSound();
    // The win was granted before the film; winGame returns at once when the minigame is solved.
    winAndClose();
}

// A skip takes the same way as a real win, film included, whatever stands on the paper.
void TypewriterMG::skipGame() { corectName(); }

void TypewriterMG::onWinCheatPressed() {
    if (isWin || freeMode) return;
    skipGame();
}

// --- the record ---

void TypewriterMG::saveGame() {
    auto* record = typewriterRecord();
    // Without twelve labels the machine was never built, and the record keeps what it had.
    if (!record || aLabel.size() != static_cast<size_t>(NUMBER_TEXT)) return;
    int position = currentPosition;
    // A reset under way is stored as finished: blank paper and slot 1, although the animations
    // have not ended.
    if (isReset) {
        clearPaper();
        position = 1;
    } else if (position == PAST_RIGHT) {
        // Positions 13 and 14 last for one tick only, so the slot the carriage would come back to
        // is stored: 12 or 1.
        position = NUMBER_TEXT;
    } else if (position == PAST_LEFT || position < 1 || position > NUMBER_TEXT) {
        position = 1;
    }
    std::vector<std::string> buttons;
    for (size_t i = 1; i <= BUTTON_CONTAINERS.size(); ++i) {
        const std::string label = labelOf(stated("buttonContainer" + std::to_string(i)));
        // Whatever state the container has beyond its initial one, the cap counts as in.
        buttons.push_back(!label.empty() && label != Constants::INITIAL ? KEY_REST : KEY_INITIAL);
    }
    Value text = Value::newRecord();
    text.set("cursorPosition", Value(position));
    text.set("isLastClick", Value(isLastClick));
    // Start and reset clear only isLastClick, so these reserve lists may hold old text; loadGame
    // reads them only when the flag is true.
    text.set("saveBackTextReserve", listOfLists(aTextBackReserve));
    text.set("saveButton", textList(buttons));
    text.set("saveBackText", listOfLists(aTextBack));
    text.set("saveText", textList(aLabel));
    text.set("saveTextReserve", textList(aTextReserve));
    text.set("currentPositionReserve", Value(currentPositionReserve));
    record->setText(text);
}

void TypewriterMG::loadGame() {
    auto* record = typewriterRecord();
    if (!record) return;
    const Value text = record->getText();
    // Nothing was stored yet: the blank paper set up by initGraphics stays.
    if (text.isNone()) return;
    auto keyCaps = [this](const std::vector<std::string>& labels) {
        // Labels are matched to keys through BUTTON_CONTAINERS, so the second label goes to index
        // 9, which is key 10.
        for (size_t i = 0; i < BUTTON_CONTAINERS.size() && i < labels.size(); ++i)
            if (BUTTON_CONTAINERS[i] < static_cast<int>(aButton.size()))
                aButton[BUTTON_CONTAINERS[i]]->content->gotoAndStop(labels[i]);
    };
    // The key caps put in, as the containers' items tell, when the record cannot.
    auto keyCapsOfItems = [this, &keyCaps] {
        std::vector<std::string> labels;
        for (size_t i = 1; i <= BUTTON_CONTAINERS.size(); ++i) {
            const std::string label = labelOf(stated("buttonContainer" + std::to_string(i)));
            labels.push_back(!label.empty() && label != Constants::INITIAL ? KEY_REST : KEY_INITIAL);
        }
        keyCaps(labels);
    };
    // Any fault drops the whole stored text and gives a plain start without undo. The caps still
    // follow the containers, so the player does not lose keys already put in.
    auto refuse = [this, &keyCapsOfItems](const std::string& why) {
        LogError("The typewriter's stored state is left out (" + why + "); the paper starts blank at slot 1.");
        keyCapsOfItems();
        clearPaper();
        currentPosition = 1;
        isLastClick = false;
        aTextReserve.clear();
        aTextBackReserve.clear();
        currentPositionReserve = 0;
    };
    if (!text.isRecord()) return refuse("it is no record");
    const auto buttons = labelsOf(text.get("saveButton"), BUTTON_CONTAINERS.size(), isKeyCapLabel);
    if (!buttons) return refuse("the key caps are not five states");
    // Until "cache" is final there is no typing to restore, so the remaining fields are neither
    // read nor judged.
    if (labelOf(stated("cache")) != Constants::FINAL) {
        keyCaps(*buttons);
        return;
    }
    const auto position = data::RecordList::number(text.get("cursorPosition"));
    // Only whole numbers from 1 to 14 pass: 3.5 is refused because cutting it to 3 changes it.
    if (!position || *position != static_cast<int>(*position) || *position < 1 || *position > PAST_LEFT)
        return refuse("the carriage stands on no slot");
    const auto snapshot = flagOf(text.get("isLastClick"));
    if (!snapshot) return refuse("the undo flag is no flag");
    const auto labels = labelsOf(text.get("saveText"), NUMBER_TEXT, isLetterLabel);
    if (!labels) return refuse("the paper is not twelve letters");
    const auto imprints = imprintsOf(text.get("saveBackText"));
    if (!imprints) return refuse("the imprints are not twelve short lists of letters");
    std::vector<std::string> reserveLabels;
    std::vector<std::vector<std::string>> reserveImprints;
    int reservePosition = 0;
    if (*snapshot) {
        const auto r = labelsOf(text.get("saveTextReserve"), NUMBER_TEXT, isLetterLabel);
        const auto ri = imprintsOf(text.get("saveBackTextReserve"));
        const auto rp = data::RecordList::number(text.get("currentPositionReserve"));
        // The snapshot's position must be a real slot, 1 to 12, since the lever sends the carriage
        // straight there.
        if (!r || !ri || !rp || *rp != static_cast<int>(*rp) || *rp < 1 || *rp > NUMBER_TEXT)
            return refuse("the undo's snapshot is damaged");
        reserveLabels = *r;
        reserveImprints = *ri;
        reservePosition = static_cast<int>(*rp);
    }
    // Everything has been checked by now, so the state is taken over completely or not at all.
    keyCaps(*buttons);
    const int p = static_cast<int>(*position);
    currentPosition = p == PAST_RIGHT ? NUMBER_TEXT : p == PAST_LEFT ? 1 : p;
    isLastClick = *snapshot;
    currentPositionReserve = reservePosition;
    for (size_t i = 0; i < labels->size(); ++i) setSlot(i, (*labels)[i]);
    // Replayed oldest first through createTextBack, which fills both the clips and aTextBack.
    for (size_t i = 0; i < imprints->size(); ++i)
        for (const std::string& label : (*imprints)[i]) createTextBack(label, static_cast<int>(i) + 1);
    aTextReserve = reserveLabels;
    aTextBackReserve = reserveImprints;
}

// --- closing ---

void TypewriterMG::stopWatchers() {
    keyWatch_.reset();
    enterWatch_.reset();
    wipeWatch_.reset();
    tick_.reset();
    if (textTimer) textTimer->stop();
    textTimer.reset();
    // Cleared before the animations are stopped, so that onValveEnd would find nothing to do if
    // stopping were to report an end.
    watchLeft_ = watchRight_ = false;
    if (valve && valveAnimating_) AnimationMgr::GetInstance().Stop(valve);
    if (textEffect && wipeAnimating_) AnimationMgr::GetInstance().Stop(textEffect);
    valveAnimating_ = wipeAnimating_ = false;
}

void TypewriterMG::closeView() {
    hintChanged_.reset();
    if (soundFontFire) sdk::managers::SoundMgr::GetInstance().StopSound(soundFontFire);
    soundFontFire.reset();
    videoFinished_.reset();
    keyWatch_.reset();
    enterWatch_.reset();
    // The win's bookkeeping and "mgWin" are the film's and the framework's: the closing adds
    // neither (the framework still tells an untold win).
    saveGame();
    // Comes after saveGame and before the clips are let go, as stopping needs the carriage and the
    // wipe clip and their running flags.
    stopWatchers();
    cacheChanged_.reset();
    updateButtonListeners(false);
    updateEnterListeners(false);
    // The listeners were taken off just above, while the keys could still be reached through this
    // list.
    aButton.clear();
    aText.clear();
    imprints_.clear();
    enter.reset();
    valve.reset();
    textEffect.reset();
    started_ = false;
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::typewriter
