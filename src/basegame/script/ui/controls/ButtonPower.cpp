/*
 * Shows the powers held in the save and drives the clips and the sound that go with them. No list
 * of powers is kept here: each query and each addition calls save_ again, so a change of profile
 * is followed at once. The constructor hides the button when there are no powers and addPower
 * shows it. checkBrain ties the "activeBrain" clip and the device sound to the current location,
 * with soundEffect_ holding the one sound that has to be stopped before another starts or the
 * button is destroyed.
 */
#include "basegame/script/ui/controls/ButtonPower.h"

#include <algorithm>
#include <cctype>

#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace basegame::script::ui::controls {

using platform::MovieClip;
using sdk::managers::AnimationMgr;

namespace {
bool containsMind(const std::string& name) {
    std::string lower;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII letters.
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower.find("mind") != std::string::npos;
}

bool listHolds(const platform::Value& list, const std::string& name) {
    if (!list.list()) return false;
    for (const auto& entry : list.list()->items())
        if (entry.asString() == name) return true;
    return false;
}
}  // namespace

ButtonPower::ButtonPower(Content content, const platform::Value& params, SaveGetter save)
    : ButtonBase(std::move(content), params), save_(std::move(save)) {
    // The clip is looked up once and may be null, so later uses test it.
    brain_ = childClip(BRAIN);
    if (brain_) {
        brain_->gotoAndStop(1);
        brain_->setVisible(false);
    }
    auto record = save_ ? save_() : nullptr;
    auto powers = record ? record->getPowers() : platform::Value();
    if (!powers.list() || powers.list()->size() == 0) clip_->setVisible(false);
}

std::shared_ptr<MovieClip> ButtonPower::childClip(const std::string& name) const {
    return clip_ ? std::dynamic_pointer_cast<MovieClip>(clip_->getChildByName(name)) : nullptr;
}

void ButtonPower::addPower(const std::string& name, bool) {
    // Without a save record nothing is stored, yet the button is still shown.
    if (auto record = save_ ? save_() : nullptr) record->addPower(name);
    if (clip_) clip_->setVisible(true);
}

void ButtonPower::addAllPowers(bool flag) {
    for (int i = 1; i <= POWERS_COUNT; ++i) addPower(POWER_NAME + std::to_string(i), flag);
}

bool ButtonPower::isPower(const std::string& name) const {
    auto record = save_ ? save_() : nullptr;
    return record && listHolds(record->getPowers(), name);
}

void ButtonPower::playPowerAnim(const std::string& name) {
    auto power = name.empty() ? nullptr : childClip(name);
    if (!power || power->currentLabel() == DISABLED_LABEL) return;
    // Frame 0 means the label is absent, and then nothing plays. With "attention" at frame 10 of
    // 40 the range becomes "10..40", so the clip's earlier frames stay out of the animation.
    const int from = AnimationMgr::GetAnimationFrameByLabel(*power, ATTENTION_LABEL);
    if (from == 0) return;
    AnimationMgr::GetInstance().Play(
        power, platform::record(
                   {{"frames", std::to_string(from) + ".." + std::to_string(power->totalFrames())}, {"loops", 0}}));
}

void ButtonPower::stopPowerAnim(const std::string& name) {
    auto power = name.empty() ? nullptr : childClip(name);
    if (!power || power->currentLabel() == DISABLED_LABEL) return;
    AnimationMgr::GetInstance().Stop(power);
    // After the stop the clip would rest on some frame of the animation, so it is put back to its
    // enabled look if it has one.
    if (AnimationMgr::GetAnimationFrameByLabel(*power, ENABLED_LABEL) > 0) power->gotoAndStop(ENABLED_LABEL);
}

void ButtonPower::checkBrain(const std::string& locationName) {
    // Without "power1" the call changes nothing, not even a sound that is already playing.
    if (!isPower(POWER_NAME + std::string("1"))) return;
    // Stopped before the location is looked at, so going from one "mind" location to another
    // restarts the sound instead of layering a second one whose record would replace the first.
    stopDeviceSound();
    if (containsMind(locationName)) {
        if (brain_) brain_->setVisible(true);
        soundEffect_ = playDeviceSound();
        if (brain_) brain_->gotoAndPlay(1);
    } else if (brain_) {
        brain_->gotoAndStop(1);
        brain_->setVisible(false);
    }
}

sdk::managers::SoundMgr::SoundRecord ButtonPower::playDeviceSound() {
    return puzzleAdventure::sound::PlayersMgr::instance().playSound(puzzleAdventure::tools::SoundConstants::SND46, 0,
                                                                    0);
}

void ButtonPower::stopDeviceSound() {
    if (soundEffect_) sdk::managers::SoundMgr::GetInstance().StopSound(soundEffect_);
    // Dropping the record makes a repeated stop harmless; Destroy relies on this when no sound is
    // playing.
    soundEffect_.reset();
}

void ButtonPower::onMouseOverEvent(platform::Event& event) {
    ButtonBase::onMouseOverEvent(event);
    auto liquid = childClip(LIQUID);
    // With 40 frames, frame 21 or later restarts the clip, while frame 20 or earlier lets it run
    // on, so quick repeated roll-overs don't make it stutter.
    if (liquid && liquid->currentFrame() > liquid->totalFrames() / 2) liquid->gotoAndPlay(1);
}

void ButtonPower::onMouseOutEvent(platform::Event&) {
    react(OUT_LABEL, platform::MouseEvent::MOUSE_OUT, sdk::ui::controls::ButtonEvent::ROLL_OUT);
}

void ButtonPower::Destroy() {
    stopDeviceSound();
    ButtonBase::Destroy();
}

}  // namespace basegame::script::ui::controls
