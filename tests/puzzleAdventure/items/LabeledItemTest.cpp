/*
 * Checks how a labelled item plays the "enabled" and "disabled" segments of its clip, when it
 * accepts hits, and how its glow follows the upper message panel. An item is given its name first,
 * setRoom then binds it to the matching clip in the room, and onLocationWasClosed lets that clip
 * go. Two tests answer for the message bar through a subclass, while the last one connects two
 * items to the real hint manager through their location's world. Playback moves on through the
 * frames helper, which advances the clock and ticks the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetPackage.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/items/LabeledItem.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/FakeItemWorld.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using platform::MovieClip;
using platform::Sprite;
using puzzleAdventure::items::LabeledItem;
using puzzleAdventure::tools::GameModeMgr;

namespace {

// Stands in for the message bar's answers.
class PanelItem : public LabeledItem {
public:
    // Tests flip this directly; the item gets the current value whenever it asks whether the upper
    // panel is showing.
    bool upperShowing = false;
    // Calls the item's own handler with a fresh event, so no message bar has to dispatch one.
    void hintShowed() {
        platform::Event e("hintShowed");
        onHintWasShowed(e);
    }
    void hintHided() {
        platform::Event e("hintHided");
        onHintWasHided(e);
    }

protected:
    int currentHintPanel() const override { return PANEL_UPPER_ID; }
    bool isHintFromMirrorShowed() const override { return upperShowing; }
};

class LabeledItemTest : public ::testing::Test {
protected:
    LabeledItemTest() {
        room->setName("room");
        fw.stage->addChild(room);
    }
    // The mode lives in a singleton, so a mode set by one test would otherwise carry over into the
    // next.
    ~LabeledItemTest() override { GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL); }

    /// A 40 × 40 clip: "enabled" on frames 1–5, "disabled" on 6–10.
    std::shared_ptr<MovieClip> labelled(const std::string& name) {
        auto t = std::make_shared<platform::TimelineData>();
        t->totalFrames = 10;
        // A segment runs from its label to the frame before the next label, or to the last frame:
        // "enabled" ends on 5 and "disabled" on 10.
        t->labels = {{"enabled", 1}, {"disabled", 6}};
        auto c = std::make_shared<MovieClip>(t);
        c->setName(name);
        auto art = std::make_shared<Sprite>();
        art->graphics().beginFill(0x00ff00);
        art->graphics().drawRect(0, 0, 40, 40);
        art->graphics().endFill();
        c->addChild(art);
        // The glow tests look this child up by its name "effect". It has no drawing, since only
        // its visible flag is checked.
        auto glow = std::make_shared<MovieClip>();
        glow->setName("effect");
        c->addChild(glow);
        room->addChild(c);
        return c;
    }
    // The clock moves before each tick, by 40 a frame, so frames(6) advances it by 240 in all.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            fw.time.advance(40);
            fw.stage->tickFrame();
        }
    }

    test::Framework fw;
    std::shared_ptr<MovieClip> room = std::make_shared<MovieClip>();
};

}  // namespace

TEST_F(LabeledItemTest, bindingShowsTheEndOfTheFlagsLabelAtOnce) {
    struct Case {
        bool enabledBefore;
        int frame;
    } cases[] = {{true, 5}, {false, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabledBefore);
        auto clip = labelled(c.enabledBefore ? "on" : "off");
        LabeledItem item;
        item.setName(clip->name());
        // The flag is set before setRoom, so binding already finds it and goes straight to the
        // segment's last frame, 5 or 10, instead of playing up to it.
        item.setEnabled(c.enabledBefore);  // not bound yet: plays nothing
        item.setRoom(room);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_FALSE(item.getLabelsLogic()->isAnimPlayed());
        // Holds for the disabled case too: a disabled item at rest still takes hits.
        EXPECT_TRUE(item.checkHitTest({20, 20}));
        item.setEnabled(c.enabledBefore);  // the flag it has: nothing either
        EXPECT_FALSE(item.getLabelsLogic()->isAnimPlayed());
    }
}

TEST_F(LabeledItemTest, disablingABoundItemPlaysDisabledAndRefusesHitsMeanwhile) {
    auto clip = labelled("door");
    LabeledItem item;
    item.setName("door");
    item.setRoom(room);
    item.setEnabled(false);
    // The call itself moves the clip to the first frame of "disabled", before any tick.
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_TRUE(item.getLabelsLogic()->isAnimPlayed());
    // Hits are refused because the segment is playing, not because the flag is off: further down,
    // the same disabled item is hit again once the segment has ended.
    EXPECT_FALSE(item.checkHitTest({20, 20}));

    // A pause holds the segment where it is.
    frames(2);
    const int held = clip->currentFrame();
    item.pause(true);
    frames(5);
    EXPECT_EQ(clip->currentFrame(), held);
    item.pause(false);
    // With the two frames before the pause this makes eight ticks, more than the four steps from 6
    // to 10, so it also shows that the clip stops at 10 and does not run on.
    frames(6);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(item.getLabelsLogic()->isAnimPlayed());
    EXPECT_TRUE(item.checkHitTest({20, 20}));

    // The view closed: the player forgets the clip, and a flag change plays nothing.
    item.onLocationWasClosed();
    // Closing keeps the player object but empties it; destroy, below, removes the player as well.
    EXPECT_FALSE(item.getLabelsLogic()->getContent());
    item.setEnabled(true);
    // Had the flag change been played, the clip would have jumped to 1, the start of "enabled".
    EXPECT_EQ(clip->currentFrame(), 10);
    item.destroy();
    EXPECT_FALSE(item.getLabelsLogic());
}

TEST_F(LabeledItemTest, whileTheUpperPanelSpeaksOnlyTheWayBackIsHitUnlessInFreeMode) {
    struct Case {
        const char* name;
        bool hit;
    } cases[] = {{"door", false}, {"back", true}, {"BACK", true}, {"Back", true}};
    for (bool freeMode : {false, true}) {
        test::FakeGameProbe probe;
        probe.free = freeMode;
        test::InstalledProbe installed(probe);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (freeMode ? " free" : ""));
            auto clip = labelled("back");
            PanelItem item;
            // The second argument names the clip, the same in every case. "door" is refused even
            // on the clip called "back", so the item's own name decides.
            item.setName(c.name, "back");
            item.setRoom(room);
            item.upperShowing = true;
            // Just one combination fails to hit while the panel speaks: "door" outside free mode.
            EXPECT_EQ(item.checkHitTest({20, 20}), c.hit || freeMode);
            item.upperShowing = false;
            EXPECT_TRUE(item.checkHitTest({20, 20}));
            item.onLocationWasClosed();
            // Each round adds another clip called "back". The old one has to leave the room first,
            // or the next item could bind to it by name.
            room->removeChild(clip.get());
        }
    }
}

TEST_F(LabeledItemTest, theGlowComesBackAfterTheUpperPanelInCasualModeOnly) {
    struct Case {
        unsigned mode;
        bool visibleAfter;
    } cases[] = {{GameModeMgr::GAME_MODE_CASUAL, true},
                 {GameModeMgr::GAME_MODE_ADVANCED, false},
                 {GameModeMgr::GAME_MODE_HARDCORE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each round starts in casual mode with the glow showing. The mode under test is set
        // between showing and hiding the hint, so it is the mode at the time of hiding that
        // decides whether the glow returns.
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        auto clip = labelled("lamp");
        PanelItem item;
        item.setName("lamp");
        item.setRoom(room);
        auto glow = clip->getChildByName("effect");
        ASSERT_TRUE(glow->visible());
        item.hintShowed();
        EXPECT_FALSE(glow->visible());
        GameModeMgr::instance().setMode(c.mode);
        item.hintHided();
        EXPECT_EQ(glow->visible(), c.visibleAfter);
        item.onLocationWasClosed();
        room->removeChild(clip.get());
    }
}

TEST_F(LabeledItemTest, roomFilesMakeEachClassByNameAndTheKindsNotBuiltAsTheInteractiveItem) {
    puzzleAdventure::items::registerItemClasses();
    auto& registry = sdk::core::ClassRegistry::instance();
    using puzzleAdventure::items::InteractiveItem;
    using puzzleAdventure::items::ItemBase;
    EXPECT_TRUE(std::dynamic_pointer_cast<LabeledItem>(registry.create<ItemBase>("puzzleAdventure.items.LabeledItem")));
    auto base = registry.create<ItemBase>("puzzleAdventure.items.ItemBase");
    // A cast of a null pointer is null as well, so without this check the next line would also
    // pass if nothing had been created.
    ASSERT_TRUE(base);
    EXPECT_FALSE(std::dynamic_pointer_cast<LabeledItem>(base));
    // A kind not built yet still answers the pointer and shows its room-file cursor.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<InteractiveItem>(registry.create<ItemBase>("puzzleAdventure.items.StatedItem")));
}

// The message bar itself: while its upper panel speaks, items hide their glow and take no taps
// (the way back excepted).
TEST_F(LabeledItemTest, itemsFollowTheMessageBarsUpperPanel) {
    using puzzleAdventure::data::HintData;
    using puzzleAdventure::gamePanel::HintMgr;
    // The message is filed under the room "hall" and the id "m", the same pair the hint below
    // carries in loc and msgID.
    sdk::managers::DataMgr::GetInstance().SetData(
        "hintMessages",
        sdk::data::Xml::parse("<hintMessages><hall><msg id=\"m\" source=\"Mirror\" "
                              "showAutomatically=\"true\"><str>Up here.</str></msg></hall></hintMessages>"));
    auto package = platform::AssetPackage::load(HOPA_SAMPLE_CONTENT "/gamePanel.zip");
    // Every call instantiates a new clip, so the manager gets two separate panels.
    auto panel = [&] { return std::dynamic_pointer_cast<MovieClip>(package->instantiate("mc_hint_panel")); };
    HintMgr::getInstance().setMovies(panel(), panel());
    HintMgr::getInstance().setRooms(test::runningPanelRooms());
    auto lampClip = labelled("lamp");
    auto backClip = labelled("back");
    // Moves the second clip clear of the lamp, which covers x 0 to 40; its middle is then hit at
    // (120, 20).
    backClip->setX(100);
    // The items reach the bar through their location's world.
    test::FakeItemWorld world;
    // Plain pointers connect the hall to this world and the world to the manager. The world is
    // declared before the hall and the items, so it is destroyed after them.
    world.hintsPart = &HintMgr::getInstance();
    puzzleAdventure::locations::LocationBase hall;
    hall.setItemWorld(&world);
    LabeledItem lamp, back;
    lamp.setName("lamp");
    back.setName("back");
    lamp.load(hall);
    back.load(hall);
    lamp.setRoom(room);
    back.setRoom(room);
    frames(10);
    auto hint = std::make_shared<HintData>();
    hint->loc = "hall";
    hint->msgID = "m";
    HintData::send(hint);
    // Sending the hint was enough to bring up the upper panel. The checks below mean nothing
    // without it, hence the assert.
    ASSERT_TRUE(HintMgr::getInstance().isHintFromMirrorShowed());
    EXPECT_FALSE(lampClip->getChildByName("effect")->visible());
    EXPECT_FALSE(lamp.checkHitTest({20, 20}));
    EXPECT_TRUE(back.checkHitTest({120, 20})) << "the way back";
    // Hiding the hint reaches the items too: the glow returns and the lamp takes hits, without a
    // call to either item.
    HintMgr::getInstance().hideHint();
    EXPECT_TRUE(lampClip->getChildByName("effect")->visible());
    EXPECT_TRUE(lamp.checkHitTest({20, 20}));
    lamp.onLocationWasClosed();
    back.onLocationWasClosed();
}
