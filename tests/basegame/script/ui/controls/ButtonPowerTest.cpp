/*
 * Checks the power button on the clip taken from the sample game panel: which powers the save
 * holds, when the button shows, and how the device sound and the animations start and stop. The
 * fixture loads the panel and finds the clip, and make() builds a button that reads its powers
 * from the fixture's save. A subclass that counts sounds replaces the starting of the device
 * sound, so overlaps can be detected without listening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/ui/controls/ButtonPower.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "puzzleAdventure/data/FullSave.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/data/SoundChannelData.h"
#include "sdk/support/Framework.h"

using basegame::script::ui::controls::ButtonPower;
using platform::MovieClip;
using platform::Value;
using puzzleAdventure::data::FullSave;
using SoundRecord = sdk::managers::SoundMgr::SoundRecord;

namespace {

// Counts the device sounds it starts and how many are held at once.
class HeardPower : public ButtonPower {
public:
    using ButtonPower::ButtonPower;
    int started = 0;
    int held = 0;
    int mostHeld = 0;

protected:
    SoundRecord playDeviceSound() override {
        ++started;
        // The count is raised before the maximum is taken, so a sound started while another is
        // held leaves 2 here, even if the first is stopped right afterwards.
        mostHeld = std::max(mostHeld, ++held);
        return std::make_shared<sdk::managers::data::SoundChannelData>("device_effect", nullptr, 0, 0);
    }
    void stopDeviceSound() override {
        // A stop may come with nothing playing, so only a held record counts. The check has to
        // precede the base call, after which the record is expected to be gone.
        if (getSoundEffect()) --held;
        ButtonPower::stopDeviceSound();
    }
};

// The sample panel's own button clip, "hidingContent.power", on the stage.
class ButtonPowerTest : public ::testing::Test {
protected:
    ButtonPowerTest() {
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(HOPA_SAMPLE_CONTENT);
        libraries.Load(platform::record({{"name", "gamePanel"}, {"url", "gamePanel.zip"}}));
        // Gives the package time to load before its definition is asked for.
        fw.run(50);
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            libraries.GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        fw.stage->addChild(art);
        auto hiding = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByName("hidingContent"));
        clip = std::dynamic_pointer_cast<MovieClip>(hiding->getChildByName("power"));
    }
    std::shared_ptr<HeardPower> make() {
        // The save is handed over as a function, so powers added to it after this call are still
        // seen by the button. Immediate creation makes the button usable on return, without
        // running a frame.
        button = sdk::ui::WindowBase::CreateWindow<HeardPower>(
            Value(clip), platform::record({{"createdImmediately", true}}), {}, {}, [this] { return save; });
        return button;
    }
    std::shared_ptr<MovieClip> child(const std::string& name) const {
        return std::dynamic_pointer_cast<MovieClip>(clip->getChildByName(name));
    }
    std::vector<std::string> powers() const {
        std::vector<std::string> out;
        // Keeps the returned value alive through the loop; as a temporary inside the range
        // expression it could be gone before the first pass.
        const Value held = save->getPowers();
        for (const auto& p : held.list()->items()) out.push_back(p.asString());
        return out;
    }

    test::Framework fw;
    std::shared_ptr<FullSave> save = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    std::shared_ptr<MovieClip> clip;
    std::shared_ptr<HeardPower> button;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(ButtonPowerTest, aNewProfileHidesItAndTheDeviceGivesEachPowerOnce) {
    ASSERT_TRUE(clip);
    make();
    EXPECT_FALSE(clip->visible());
    ASSERT_TRUE(child(ButtonPower::BRAIN));
    EXPECT_FALSE(child(ButtonPower::BRAIN)->visible());
    button->addPower("brain");
    // "brain" is already there and the call is made twice, yet each power must be listed once: six
    // entries, with "brain" still first.
    button->addAllPowers(false);
    button->addAllPowers(false);
    EXPECT_EQ(powers(), (V{"brain", "power1", "power2", "power3", "power4", "power5"}));
    EXPECT_TRUE(clip->visible());
    EXPECT_TRUE(button->isPower("power3"));
    EXPECT_FALSE(button->isPower("power6"));

    // A profile that holds a power shows it from the start.
    button->Destroy(false);
    // The new button reads the same save, now with six powers, and must leave the clip visible,
    // where the first one hid it.
    clip->setVisible(true);
    make();
    EXPECT_TRUE(clip->visible());
}

// One looping device sound in a mind room, whatever the case of "mind"; another mind room starts
// it again, never beside the first; any other room stops it.
TEST_F(ButtonPowerTest, mindRoomsPlayOneDeviceSoundAndTheAnimation) {
    make();
    button->checkBrain("tycoonsMind");
    EXPECT_EQ(button->started, 0) << "without power1 nothing happens";
    EXPECT_FALSE(child(ButtonPower::BRAIN)->visible());

    // Added to the save directly, past the button, which has to notice it at the next room.
    save->addPower("power1");
    button->checkBrain("tycoonsMIND");
    EXPECT_EQ(button->started, 1);
    EXPECT_TRUE(button->getSoundEffect());
    EXPECT_EQ(button->getSoundEffect()->loopsTotal(), 0u) << "endless";
    EXPECT_TRUE(child(ButtonPower::BRAIN)->visible());
    EXPECT_TRUE(child(ButtonPower::BRAIN)->isPlaying());
    button->checkBrain("actressesMind2");
    // Two starts but never two at once: the old sound must be stopped before the new one begins.
    // The other order would leave mostHeld at 2.
    EXPECT_EQ(button->started, 2);
    EXPECT_EQ(button->held, 1);
    EXPECT_EQ(button->mostHeld, 1);
    button->checkBrain("hallway");
    EXPECT_EQ(button->held, 0);
    EXPECT_FALSE(button->getSoundEffect());
    EXPECT_FALSE(child(ButtonPower::BRAIN)->visible());
    // Leaving the mind rooms also rewinds the animation, so the next one begins at its first
    // frame.
    EXPECT_EQ(child(ButtonPower::BRAIN)->currentFrame(), 1);
}

TEST_F(ButtonPowerTest, aPowerPulsesUnlessItIsDisabled) {
    make();
    auto power2 = child("power2");
    ASSERT_TRUE(power2);
    auto& animations = sdk::managers::AnimationMgr::GetInstance();
    button->playPowerAnim("power2");
    EXPECT_EQ(power2->currentLabel(), ButtonPower::ATTENTION_LABEL);
    fw.run(2000);
    EXPECT_EQ(power2->currentLabel(), ButtonPower::ATTENTION_LABEL) << "looping without end";
    button->stopPowerAnim("power2");
    // The return to the enabled label is checked only after some frames, as is the emptied
    // animation list.
    fw.run(200);
    EXPECT_EQ(power2->currentLabel(), ButtonPower::ENABLED_LABEL);
    EXPECT_TRUE(animations.GetAnimationsList().empty());

    // On a disabled clip neither call may act: playing starts no animation, and stopping must not
    // move it to the enabled label.
    power2->gotoAndStop(ButtonPower::DISABLED_LABEL);
    button->playPowerAnim("power2");
    EXPECT_TRUE(animations.GetAnimationsList().empty());
    button->stopPowerAnim("power2");
    EXPECT_EQ(power2->currentLabel(), ButtonPower::DISABLED_LABEL);
    button->playPowerAnim("");  // a state without a power names no clip
    button->playPowerAnim("power9");
    EXPECT_TRUE(animations.GetAnimationsList().empty());
}

TEST_F(ButtonPowerTest, theRollOutPlaysItsOwnLabel) {
    save->addPower("power1");
    make();
    platform::InputRouter input{*fw.stage};
    // A point on the clip, turned into stage coordinates for the router; (1, 1) further down lies
    // off the button.
    const auto at = clip->localToGlobal({50, 40});
    input.pointerMove(at.x, at.y);
    fw.run(100);
    EXPECT_EQ(button->currentLabelName(), "over");
    input.pointerMove(1, 1);
    fw.run(100);
    EXPECT_EQ(button->currentLabelName(), ButtonPower::OUT_LABEL);
    // The button's own state and the clip's label are compared separately, since the state could
    // change without the clip following.
    EXPECT_EQ(clip->currentLabel(), ButtonPower::OUT_LABEL);
}
