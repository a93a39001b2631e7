/*
 * Builds a one-room game with two hidden-object entries and checks how they bind to their clips,
 * take or refuse taps and report hit tests while being inspected. The necklace's clip has named
 * children for the full picture, the hit zone and the caption; the ring has none of them and shows
 * what an entry falls back to. The fixture turns the three cheat events into strings in one list,
 * so their order and text are compared together. The last test needs no game and looks only at the
 * points of a flight path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text/TextField.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

using puzzleAdventure::items::FindableItem2;
using puzzleAdventure::items::HiddenObjItem;

namespace {

// The using line puts getObjectBySuffix in the public part so a test can call it directly, and the
// sound override records ids without passing them on to the base.
class ProbeEntry : public HiddenObjItem {
public:
    std::vector<std::string> sounds;
    using HiddenObjItem::getObjectBySuffix;

protected:
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
};

// "necklace" has a picture, its full picture "necklace_F", a hit zone "necklace_H" and a
// caption; "ring" is a bare shape with a found segment.
constexpr const char* kPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <shape class="Zone"><rect x="0" y="0" width="60" height="60" fill="#000000"/></shape>
    <text class="Cap" font="DejaVu Sans" size="12" color="#ffffff" width="100" height="20">x</text>
    <clip class="Necklace">
      <child symbol="Box" name="picture"/>
      <child symbol="Box" name="necklace_F" x="5"/>
      <child symbol="Zone" name="necklace_H" x="-10" y="-10"/>
      <child symbol="Cap" name="caption" y="44"/>
    </clip>
    <clip class="Ring" frames="8"><label name="notFound" frame="1"/><label name="found" frame="2"/>
      <child symbol="Box"/><action frame="1" do="stop"/></clip>
    <clip class="Room">
      <child symbol="Necklace" name="necklace" x="100" y="100"/>
      <child symbol="Ring" name="ring" x="300" y="100"/>
    </clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

class HiddenObjItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    HiddenObjItemTest() {
        sdk::core::ClassRegistry::instance().add("test.Entry", [] { return std::make_shared<ProbeEntry>(); });
        dir.write("hall/package.xml", kPackage);
        put("inventory", "<inventory/>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
        // Only the necklace has a disappearBehaviour and a display name. The ring leaves both out,
        // so the same binding code is seen with and without them.
        put("hall", R"(<items><items>
            <item name="necklace" class="test.Entry" disappearBehaviour="hint.btnMirror">
              <proof_display_name>Pearl necklace</proof_display_name></item>
            <item name="ring" class="test.Entry"/>
          </items></items>)");
        for (const char* type :
             {HiddenObjItem::SHOW_CHEAT_TEXT, HiddenObjItem::UPDATE_CHEAT_TEXT, HiddenObjItem::HIDE_CHEAT_TEXT})
            cheat_.push_back(
                sdk::managers::GlobalEventMgr::GetInstance().listen(type, listener_, [this, type](platform::Event& e) {
                    // The text is added only when the event carries a record, so an event without
                    // one is kept as its bare type, while an update reads like "update_cheat_text
                    // necklace hitTest: true".
                    auto* t = e.as<sdk::events::EventTrans>();
                    cheatEvents.push_back(std::string(type) +
                                          (t && t->data().isRecord() ? " " + t->data().get("text").asString() : ""));
                }));
    }
    std::shared_ptr<ProbeEntry> entry(const std::string& name) {
        return std::dynamic_pointer_cast<ProbeEntry>(room("hall")->getItem(name));
    }

    std::vector<std::string> cheatEvents;
    // Stands before cheat_, so the listener handles are destroyed first and this object is still
    // there when they go.
    sdk::core::BaseObject listener_;
    std::vector<platform::ListenerHandle> cheat_;
};

}  // namespace

TEST_F(HiddenObjItemTest, bindingShowsTheDisplayNameHidesTheFullPictureAndUsesTheFaintHitZone) {
    start();
    auto necklace = entry("necklace");
    ASSERT_TRUE(necklace && necklace->content());
    auto clip = necklace->content();
    auto caption = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("caption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Pearl necklace");
    EXPECT_FALSE(clip->getChildByName("necklace_F")->visible());
    EXPECT_DOUBLE_EQ(clip->getChildByName("necklace_H")->alpha(), HiddenObjItem::HIT_ZONE_ALPHA);
    EXPECT_EQ(necklace->getActiveMovie(), clip->getChildByName("necklace_H"));
    // The zone starts at -10 and is 60 wide, so it covers -10 to 50 in the clip, whereas the
    // picture starts at 0. The point (-5, -5) can only be hit through the zone.
    EXPECT_TRUE(necklace->checkHitTest(clip->localToGlobal({-5, -5}))) << "the zone reaches past the picture";
    EXPECT_EQ(necklace->getAnimType(), "hint.btnMirror");
    auto ring = entry("ring");
    EXPECT_EQ(ring->getAnimType(), "object_dissapears") << "without disappearBehaviour";
    EXPECT_TRUE(ring->getObjectBySuffix("_F")) << "an empty stand-in clip";
    // Without a parent the clip is not on the display list, so a caller can work with it like a
    // real picture and nothing appears.
    EXPECT_FALSE(ring->getObjectBySuffix("_F")->parent());
}

TEST_F(HiddenObjItemTest, aFoundEntryShowsOnlyItsFullPictureAndPlaysTheCorrectClick) {
    start();
    auto necklace = entry("necklace");
    auto clip = necklace->content();
    EXPECT_TRUE(necklace->onMouseUpEvent());
    EXPECT_FALSE(necklace->getEnabled());
    // The expected value is worked out per child, true for "necklace_F" alone, so the plain
    // picture, the hit zone and the caption must all be hidden.
    for (const auto& child : clip->children())
        EXPECT_EQ(child->visible(), child->name() == "necklace_F") << child->name();
    EXPECT_EQ(necklace->sounds.front(), HiddenObjItem::CLICK_SOUND);
}

TEST_F(HiddenObjItemTest, tapsAreRefusedWhileTheSegmentPlaysOrWhileInspected) {
    start();
    auto ring = entry("ring");
    // The segment is started directly, not by a tap, so the refusal below comes from the running
    // segment and not from an earlier tap.
    ring->getLabelsLogic()->activateLabel("found");
    EXPECT_FALSE(ring->onMouseUpEvent()) << "its segment plays";
    fw.run(500);
    auto necklace = entry("necklace");
    necklace->setCheatMode(true);
    // Switching the mode on twice must announce it once: the expected list holds a single
    // "show_cheat_text" and a single "unknown" line.
    necklace->setCheatMode(true);
    EXPECT_FALSE(necklace->onMouseUpEvent());
    necklace->checkHitTest(necklace->content()->localToGlobal({5, 5}));
    // Global coordinates far outside the clip, so this check reports false after the true of the
    // line before.
    necklace->checkHitTest({900, 700});
    necklace->setCheatMode(false);
    EXPECT_EQ(cheatEvents, (std::vector<std::string>{"show_cheat_text", "update_cheat_text necklace hitTest: unknown",
                                                     "update_cheat_text necklace hitTest: true",
                                                     "update_cheat_text necklace hitTest: false", "hide_cheat_text"}));
    // Leaving the mode makes the entry tappable again, so the refusal above did not use the entry
    // up.
    EXPECT_TRUE(necklace->onMouseUpEvent());
}

TEST(FindableItem2PathTest, theFlightToASlotTakesTwentyPointsStoppingOneStepShort) {
    auto path = FindableItem2::buildParabolaPoints2(500, 400, 100, 700);
    ASSERT_EQ(path.X().size(), 20u);
    EXPECT_EQ(path.steps(), 20u);
    EXPECT_FALSE(path.whenGlowNeed());
    EXPECT_FALSE(path.whenToolbarOpen());
    EXPECT_DOUBLE_EQ(path.X().front(), 500);
    EXPECT_DOUBLE_EQ(path.Y().front(), 400);
    EXPECT_NE(path.X().back(), 100) << "the end point itself is not a point of the path";
    // Twenty steps over a distance of 400 average 20 in x, so a path that stops one step short
    // ends near 120, within the 40 allowed here.
    EXPECT_LT(std::abs(path.X().back() - 100), 40);
    for (double s : path.scaleX()) EXPECT_EQ(s, 1);
}
