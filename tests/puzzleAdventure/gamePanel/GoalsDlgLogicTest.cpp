/*
 * Runs the goals banner on a real clip from the sample package and checks which goals it
 * announces, in what order, and what it leaves in the save record. The fixture loads the library,
 * supplies a small goal table and hands the banner its services as lambdas over fixture members. A
 * test first records goals with open(), then feeds the banner an event string and advances the
 * simulated time with fw.run() or watch(). Flags are read either from the shared record, through
 * shown(), or from a second FullSave loaded from storage, which sees just what was really written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/TempDir.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GoalsDlgLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::data::FullSave;
using puzzleAdventure::gamePanel::GoalsDlgLogic;
using puzzleAdventure::gamePanel::TutorialMgr;

namespace {

class GoalsBannerTest : public ::testing::Test {
protected:
    GoalsBannerTest() {
        // Storage is emptied before load(), so that goals and flags stored by an earlier test
        // cannot reach this record.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        record->load();  // as in a game: a record is read before it is written
        // The library entry below gives a relative url, so the archive has to lie in the package
        // root, which here is the test's own temporary directory.
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gamePanel.zip", dir / "gamePanel.zip");
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(dir.path().string());
        libraries.Load(platform::record({{"name", "gamePanel"}, {"url", "gamePanel.zip"}}));
        // Lets the load started above finish; the definition is fetched from the library only
        // after these 50 ms.
        fw.run(50);
        sdk::managers::DataMgr::GetInstance().SetData("goalsString", sdk::data::Xml::parse(R"(<goalsString><goals>
            <item id="GOAL1" display_name="One"/><item id="GOAL2" display_name="Two"/>
            <item id="GOAL3" display_name="Three"/><item id="GOAL4" display_name="Four"/>
            <item id="GOAL5" display_name="Five"/><item id="GOAL13" display_name="Thirteen"/>
            <item id="GOAL14" display_name="Fourteen"/></goals></goalsString>)"));
        clip = std::dynamic_pointer_cast<platform::MovieClip>(
            libraries.GetDefinitionFromLibrary("GoalsBanner", "gamePanel").create());
        fw.root->addChild(clip);
        GoalsDlgLogic::Services services;
        services.save = [this] { return record; };
        // Returns the key itself instead of a translation, so a test can tell which caption was
        // asked for: section "GoalsDlg" and key "title" give "GoalsDlg.title".
        services.getString = [](const std::string& section, const std::string& key) { return section + "." + key; };
        // Reads the member at the time of the call, so a test can set video after the banner has
        // been built.
        services.videoAttached = [this] { return video; };
        banner = std::make_unique<GoalsDlgLogic>(clip, services);
    }
    // The banner goes first, while the clip, the record and the members its lambdas reach through
    // this still exist. exists() is asked before getInstance(), so teardown touches the tutorial
    // manager only if there is one.
    ~GoalsBannerTest() override {
        banner.reset();
        if (TutorialMgr::exists()) TutorialMgr::getInstance().destroy();
    }

    /// The goals the journal has recorded as open, as it does before the banner hears them.
    void open(std::initializer_list<const char*> ids) {
        for (const char* id : ids) record->addBookGoal(id, false);
    }
    // A goal that is not in the record also gives false, so an EXPECT_FALSE on this proves
    // something only for a goal that open() has added.
    bool shown(const std::string& id) {
        const platform::Value goals = record->getBookGoals();
        for (const auto& goal : goals.list()->items())
            if (FullSave::textOf(goal.get("goalId")) == id) return FullSave::flagOf(goal.get("goalShow"));
        return false;
    }
    // Both captions lie inside a child that is itself named "text". A missing holder or field
    // gives "(none)", which fails the comparison readably instead of dereferencing null.
    std::string text(const char* field) const {
        auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName("text"));
        auto f = holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName(field)) : nullptr;
        return f ? f->text() : "(none)";
    }
    /// The goals shown while the banner runs to its end, in order.
    std::vector<std::string> watch(double ms = 8000) {
        std::vector<std::string> seen;
        // Runs the whole period even when the banner has ended earlier, so a goal that came up
        // late would still be recorded. With the default this is 400 steps of 20 ms.
        for (double t = 0; t < ms; t += 20) {
            fw.run(20);
            // Notes a goal only when it differs from the last one noted: samples 13, 13, 14, 14
            // give two entries, while a goal that returned after another would be listed again.
            if (banner->isAnimationGoals() && (seen.empty() || seen.back() != banner->shownGoal()))
                seen.push_back(banner->shownGoal());
        }
        return seen;
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<FullSave> record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    std::shared_ptr<platform::MovieClip> clip;
    std::unique_ptr<GoalsDlgLogic> banner;
    bool video = false;
};

}  // namespace

TEST_F(GoalsBannerTest, twoNewGoalsComeInTurnAreSavedAsShownAndTheBannerHides) {
    open({"GOAL13", "GOAL14"});
    // Ids before the bar are the ones to announce; those after it bring up no banner, as the
    // events "|GOAL1" and "...|GOAL2" in later tests show.
    banner->onGoalsUpdated("GOAL13,GOAL14|");
    EXPECT_TRUE(banner->isAnimationGoals());
    EXPECT_EQ(text("text"), "Thirteen");
    EXPECT_EQ(text("text1"), "GoalsDlg.title");
    EXPECT_TRUE(shown("GOAL13"));
    EXPECT_FALSE(shown("GOAL14")) << "not before its turn";
    EXPECT_EQ(watch(), (std::vector<std::string>{"GOAL13", "GOAL14"}));
    EXPECT_TRUE(shown("GOAL14"));
    EXPECT_FALSE(banner->isAnimationGoals());
    EXPECT_EQ(clip->currentFrame(), 1);
    // Loads a separate FullSave from storage, because the shared record already holds the flags in
    // memory. Each true flag adds one, so the result is the number of goals stored as shown.
    const auto storedFlags = [] {
        FullSave stored(FullSave::MODE_FULL, 0, false);
        stored.load();
        int flagged = 0;
        const platform::Value goals = stored.getBookGoals();
        for (const auto& goal : goals.list()->items()) flagged += FullSave::flagOf(goal.get("goalShow"));
        return flagged;
    };
    // Outside a room change the banner writes no transaction of its own: both flags go with the
    // profile's next save.
    EXPECT_EQ(storedFlags(), 0);
    record->save();
    EXPECT_EQ(storedFlags(), 2);
}

TEST_F(GoalsBannerTest, aGoalShownDuringARoomChangeIsStoredWithIt) {
    open({"GOAL13"});
    {
        // The block ends the group before storage is read below. The test never calls
        // record->save() itself, so the flag can reach storage only through what happens inside
        // this scope.
        sdk::managers::SaveMgr::Group change;
        banner->onGoalsUpdated("GOAL13|");
    }
    FullSave stored(FullSave::MODE_FULL, 0, false);
    stored.load();
    const platform::Value goals = stored.getBookGoals();
    // Has to be fatal, since the next line indexes the first element.
    ASSERT_EQ(goals.list()->items().size(), 1u);
    EXPECT_TRUE(FullSave::flagOf(goals.list()->items()[0].get("goalShow")));
}

TEST_F(GoalsBannerTest, aGoalAnnouncedBeforeIsPassedOverAndTheNewOnesBehindItStillShow) {
    open({"GOAL3", "GOAL4", "GOAL5"});
    // Announces GOAL4 alone and lets it run out, so that it carries the shown flag when it turns
    // up between two new goals in the next event.
    banner->onGoalsUpdated("GOAL4|");
    watch();
    banner->onGoalsUpdated("GOAL3,GOAL4,GOAL5|GOAL2");
    EXPECT_EQ(watch(), (std::vector<std::string>{"GOAL3", "GOAL5"}));
    EXPECT_TRUE(shown("GOAL5"));
    EXPECT_FALSE(banner->isAnimationGoals());
}

TEST_F(GoalsBannerTest, eventsWithNothingNewShowNothing) {
    open({"GOAL1"});
    banner->onGoalsUpdated("GOAL1|");
    watch();
    // In turn: an id only after the bar, an empty event, a goal already shown, and a list of two
    // empty ids. The banner must stay idle for each.
    for (const char* event : {"|GOAL1", "", "GOAL1|", ",|"}) {
        SCOPED_TRACE(event);
        banner->onGoalsUpdated(event);
        EXPECT_FALSE(banner->isAnimationGoals());
    }
}

TEST_F(GoalsBannerTest, aGoalDuringAVideoIsMarkedButNotShown) {
    open({"GOAL2"});
    video = true;
    banner->onGoalsUpdated("GOAL2|");
    EXPECT_FALSE(banner->isAnimationGoals());
    EXPECT_TRUE(shown("GOAL2"));
}

TEST_F(GoalsBannerTest, theReplayShowsTheLastOpenGoalWithTheSecondCaptionAndNoOutSegment) {
    record->addBookGoal("GOAL1", false);
    record->addBookGoal("GOAL2", false);
    record->addBookGoal("GOAL3", false);
    // Closes GOAL1 again, which leaves GOAL2 and GOAL3 open, so the replay has to pick GOAL3.
    record->addBookGoal("GOAL1", true);
    banner->restarShowtGoal();
    EXPECT_TRUE(banner->isAnimationGoals());
    EXPECT_EQ(text("text"), "Three");
    EXPECT_EQ(text("text1"), "GoalsDlg.title2");
    // The first-goal segment only: frames 1 to the one before "act_2_1" at 25 a second.
    fw.run(61 * 40 + 100);
    // 61 frames of 40 ms take 2440 ms, and the extra 100 ms is slack for the end of the segment.
    EXPECT_FALSE(banner->isAnimationGoals());
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(GoalsBannerTest, aTapHidesTheBannerAtOnce) {
    open({"GOAL1", "GOAL2"});
    banner->onGoalsUpdated("GOAL1,GOAL2|");
    // Stops 200 ms into GOAL1, with GOAL2 still waiting. No time passes between the tap and the
    // checks below, so the banner has to rewind within the event itself.
    fw.run(200);
    platform::MouseEvent tap(platform::MouseEvent::CLICK);
    clip->dispatchEvent(tap);
    EXPECT_FALSE(banner->isAnimationGoals());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(watch(3000).empty());
    EXPECT_FALSE(shown("GOAL2")) << "an interrupted event leaves the rest unannounced";
}
