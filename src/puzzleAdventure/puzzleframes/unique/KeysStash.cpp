/*
 * Runs a keypad whose right code lets a handle be opened. Presses are collected in `combinat`,
 * each key plays its way down, and the code is judged when it is full and no key is moving any
 * more. A wrong code throws the keys back up; the right one only sets `isWin`, and the handle's
 * next pull then moves it to final. The keys work only while `isLive` holds, which depends on two
 * containers here and on an item in another room.
 */
#include "puzzleAdventure/puzzleframes/unique/KeysStash.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpParts.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/AnimationMgr.h"

namespace puzzleAdventure::puzzleframes::unique {

using items::StatedItem;
using sdk::managers::AnimationMgr;

namespace {
// `UP` also serves as the first state's name for the handle and the stamp.
constexpr const char* UP = "initial";
constexpr const char* DOWN = "act_2";

// Builds a frame range from where the clip stands now to the label, with both ends at least 1.
// From frame 1 to a label on frame 8 it gives "1..8", and the way back from there gives "8..1".
std::string range(const platform::MovieClip& clip, const std::string& toLabel) {
    const int to = std::max(1, AnimationMgr::GetAnimationFrameByLabel(clip, toLabel));
    return std::to_string(std::max(1, clip.currentFrame())) + ".." + std::to_string(to);
}
}  // namespace

void KeysStash::initGraphics() {
    PuzzleFrameBase::initGraphics();
    auto room = roomClip();
    navigationHintEffect.create(*this, room);
    buttons.clear();
    // Names count from 1 and the vector from 0, so "button1" is index 0. A missing key is kept as
    // null to hold the later ones in place.
    for (size_t i = 1; i <= BUTTONS_VALUE; ++i) {
        auto clip =
            room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("button" + std::to_string(i)))
                 : nullptr;
        if (clip) clip->gotoAndStop(1);
        else LogError("Close-up \"" + id + "\": its picture has no key \"button" + std::to_string(i) + "\".");
        buttons.push_back(clip);
    }
    containerStamp = statedItem(*this, "containerStamp");
    buttonsContainer = statedItem(*this, "buttonsContainer");
    cacheVentCode = statedItem(*this, "cacheVentCode");
    if (!containerStamp || !buttonsContainer || !cacheVentCode)
        LogError("Close-up \"" + id +
                 "\": its file lacks one of \"containerStamp\", \"buttonsContainer\", \"cacheVentCode\".");
    if (containerStamp)
        stampChanged_ = containerStamp->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                               [this](platform::Event&) { onContainerChanged(); });
    if (buttonsContainer)
        buttonsChanged_ = buttonsContainer->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                                   [this](platform::Event&) { onContainerChanged(); });
    if (isLive()) enableButtons(true);
    if (cacheVentCode) {
        // A handle left in mid-pull goes back before the listener below is attached, so this move
        // is not taken for a new pull.
        if (labelOf(cacheVentCode) == "act_1") moveTo(cacheVentCode, UP);
        handleChanged_ = cacheVentCode->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                               [this](platform::Event&) { onHandleChanged(); });
    }
}

bool KeysStash::isLive() const {
    auto table = roomOf(*this, MAIN_TABLE_ID);
    // The members are null until `initGraphics` has run, and the hint rule may ask earlier, so the
    // items are then found by name.
    auto stamp = containerStamp ? containerStamp : statedItem(*this, "containerStamp");
    auto keys = buttonsContainer ? buttonsContainer : statedItem(*this, "buttonsContainer");
    return labelOf(stamp) == "final" && labelOf(keys) == "final" && table &&
           labelOf(statedItem(*table, "codeStash")) == "final";
}

void KeysStash::enableButtons(bool enable) {
    if (enable) presses_.enable(*this, buttons, [this](size_t index) { pressButton(index); });
    else presses_.disable();
}

void KeysStash::pressButton(size_t index) {
    // A full code waits for its judgement, and keys going back up take no press.
    if (throwing_ > 0 || combinat.size() >= COMBINATION.size()) return;
    if (index >= buttons.size() || !buttons[index]) return;
    // The press is recorded before the key's position is looked at, so a key that is already down
    // can be entered again as a further digit.
    combinat.push_back(index);
    const auto& button = buttons[index];
    // A key on its way down counts as down: its running press is not played again.
    if (button->currentLabel() != UP || pressing_ & (1u << index)) {
        // With no animation running there is no end callback to wait for, so the code is judged at
        // once; otherwise the last key to land does it.
        if (pressing_ == 0) judgeCode();
        return;
    }
    // Each moving key has its own bit. Keys 0 and 2 together give 1 + 4 = 5; when key 0 lands 4
    // remains, and when key 2 lands the mask is 0 and the code is judged.
    pressing_ |= 1u << index;
    AnimationMgr::GetInstance().Play(button, platform::record({{"frames", range(*button, DOWN)}}),
                                     [this, index](const AnimationMgr::Clip&) { onPressEnd(index); });
    // One click sound plays at a time; presses made before it ends are silent.
    if (soundMouseClick) return;
    soundMouseClick = sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND386);
    if (soundMouseClick)
        soundEnd_ = soundMouseClick->listen(sdk::events::SoundChannelDataEvent::PLAYBACK_COMPLETE, *this,
                                            [this](platform::Event&) {
                                                soundEnd_.reset();
                                                soundMouseClick.reset();
                                            });
}

void KeysStash::onPressEnd(size_t index) {
    pressing_ &= ~(1u << index);
    if (pressing_ == 0) judgeCode();
}

void KeysStash::judgeCode() {
    if (combinat.size() != COMBINATION.size()) return;
    for (size_t k = 0; k < COMBINATION.size(); ++k) {
        // The code is written with keys counted from 1, so index 0 matches the digit 1.
        if (static_cast<int>(combinat[k]) + 1 != COMBINATION[k]) {
            combinat.clear();
            throwBack();
            return;
        }
    }
    enableButtons(false);
    isWin = true;
}

// Counts the keys on their way up; `pressButton` refuses presses until the count is back to 0.
// Keys already up are passed over and add nothing.
void KeysStash::throwBack() {
    for (const auto& button : buttons) {
        if (!button || button->currentLabel() == UP) continue;
        ++throwing_;
        AnimationMgr::GetInstance().Play(button, platform::record({{"frames", range(*button, UP)}}),
                                         [this](const AnimationMgr::Clip&) {
                                             // Closing sets the count to 0, so a late callback
                                             // must not take it below that.
                                             if (throwing_ > 0) --throwing_;
                                         });
    }
}

// Called by both containers; the change that completes the conditions of `isLive` switches the
// keys on.
void KeysStash::onContainerChanged() {
    if (!isLive()) return;
    enableButtons(true);
    stampChanged_.reset();
}

void KeysStash::onHandleChanged() {
    // The moves made below can raise this event again; their labels are not act_1, so they end
    // here.
    if (labelOf(cacheVentCode) != "act_1") return;
    if (isWin) {
        moveTo(cacheVentCode, "final");
        return;
    }
    closeUpItems::remarkNoItemUsed(*this, "handle", "m1");
    moveTo(cacheVentCode, UP);
}

void KeysStash::onEnabledHintClick() {
    // While the keypad is live the hint is the pointer at a fixed point, and the base hint is not
    // asked.
    if (isLive()) {
        navigationHintEffect.show(*this, HINT_X, HINT_Y);
        return;
    }
    PuzzleFrameBase::onEnabledHintClick();
}

bool KeysStash::canDoAnything() const {
    if (isLive()) return true;
    return PuzzleFrameBase::canDoAnything();
}

// Skips the code and sends the handle straight to final, but only once the stamp has left its
// first state.
void KeysStash::onWinCheatPressed() {
    auto handle = cacheVentCode ? cacheVentCode : statedItem(*this, "cacheVentCode");
    auto stamp = containerStamp ? containerStamp : statedItem(*this, "containerStamp");
    if (handle && labelOf(handle) != "final" && stamp && labelOf(stamp) != UP) moveTo(handle, "final");
}

void KeysStash::closeView() {
    navigationHintEffect.remove();
    enableButtons(false);
    // The code is emptied before the clips are stopped, so an end callback run at that moment
    // finds no full code to judge. `buttons` is cleared last, as the loop needs it.
    combinat.clear();
    for (const auto& button : buttons)
        if (button) AnimationMgr::GetInstance().Stop(button);
    pressing_ = throwing_ = 0;
    handleChanged_.reset();
    buttonsChanged_.reset();
    stampChanged_.reset();
    buttons.clear();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
