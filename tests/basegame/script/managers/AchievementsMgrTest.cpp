// Awards in a running game on the sample content, through the door the game's items and
// scenes use: the pop-up with its medal and sound, the record, the ids that give nothing,
// pop-ups in turn, the tap that freezes the location under the list, the game's end with
// pop-ups still to come, and awards with no game to show them in.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GameContainer.h"
#include "app/support/SampleStart.h"
#include "basegame/script/Game.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/AchievementsMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/ui/dialogs/AchievementMessageDlg.h"
#include "basegame/script/ui/dialogs/AchievementsDlg.h"
#include "platform/display/MovieClip.h"
#include "platform/sound/SoundFixtures.h"
#include "platform/store/RecordDatabase.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"

namespace {

namespace fs = std::filesystem;
using basegame::script::managers::AchievementsMgr;
using basegame::script::ui::dialogs::AchievementMessageDlg;
using puzzleAdventure::locations::GameFlowMgr;

// The pop-up sits inside the game panel while the list hangs directly under the game, so each is
// looked up on its own and the list can stay when the pop-up has gone.
constexpr const char* kPopup = "root.game.gameScreen.gamePanel.AchievementMessageDlg";
constexpr const char* kList = "root.game.AchievementsDlg";

class AchievementsMgrTest : public ::testing::Test {
protected:
    // The start-up happens here and not in a constructor because the ASSERT macros return from the
    // function, which a constructor does not allow. The order matters: the record is written
    // before the launch that reads it, the start screen must exist before start_game is
    // dispatched, and the room needs its view before a test gives an award.
    void SetUp() override {
        // A player whose tutorial is behind them, resuming in the hallway.
        started = std::make_unique<test::StartedGame>([](Container::Launch& launch,
                                                         platform::DesktopNativeLibrary::Options&) {
            launch.dataDir = HOPA_SAMPLE_CONTENT;
            test::addProfile(launch.userDataDir);
            auto db = platform::RecordDatabase::open((fs::path(launch.userDataDir) / "records.db").string());
            ASSERT_TRUE(db);
            db->write("settings0", 0,
                      "<data name=\"Tester\" firstTimePlayed=\"false\" tutorMainState=\"35\" location=\"hallway\"/>");
        });
        advanceUntil([this] { return started->root->gameContainer()->getStartScreen() != nullptr; });
        started->runtime->advance(600);
        basegame::script::events::GameContainerEvent start("start_game");
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(start);
        // exists() is asked first, so getInstance() is not called while there is no flow manager;
        // the room and its view are then checked in turn.
        advanceUntil([] {
            return GameFlowMgr::exists() && GameFlowMgr::getInstance().getActiveRoom() &&
                   GameFlowMgr::getInstance().getActiveRoom()->getView();
        });
        started->runtime->advance(2000);
        ASSERT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hallway");
    }
    // Tests the condition before each 10 ms step, so one that already holds costs no game time; a
    // limit of 6000 allows 600 steps. The condition is evaluated once more at the end, so it must
    // be repeatable. A failed ASSERT leaves only this helper and the calling test runs on, which
    // is why callers check again what they are about to dereference.
    void advanceUntil(const std::function<bool()>& done, int limitMs = 20000) {
        for (int i = 0; i < limitMs / 10 && !done(); ++i) started->runtime->advance(10);
        ASSERT_TRUE(done());
    }
    std::string logWith(const std::string& part) const {
        std::string text;
        for (const auto& line : started->log.lines)
            if (line.find(part) != std::string::npos) text += line + "\n";
        return text;
    }
    static void award(int id) { puzzleAdventure::tools::GameProbe::get().addAchievement(id); }
    std::shared_ptr<platform::DisplayObject> node(const std::string& path) const {
        return started->runtime->stage().findByPath(path);
    }
    // Null both when there is no manager and when the manager shows nothing. The pointer owns
    // nothing: tests that keep one across a wait only compare its address and never dereference it
    // afterwards.
    static AchievementMessageDlg* popup() {
        return AchievementsMgr::exists() ? AchievementsMgr::getInstance().achievmentsMsgDlg() : nullptr;
    }
    /// How many "Achievement" sounds the mixer holds now.
    static int awardSounds() {
        int n = 0;
        // Empty entries are skipped, and each match adds one through the bool's conversion to int.
        for (const auto& sound : sdk::managers::SoundMgr::GetInstance().heldSounds())
            n += sound && sound->soundName() == "Achievement";
        return n;
    }
    /// The running record's ids and flags, "9:1,4:0".
    static std::string running() {
        // Keeps the record's own order, which is the order of the awards and not of the ids. A
        // missing record gives "(none)", so it cannot be mistaken for a record without awards,
        // which gives an empty string.
        std::string out;
        const auto& record = GameFlowMgr::getInstance().profileRecord();
        if (!record) return "(none)";
        const platform::Value list = record->getAchievements();
        for (const platform::Value& e : list.list()->items())
            out += (out.empty() ? "" : ",") + std::to_string(int(FullSaveNumber(e.get("id")))) + ":" +
                   (puzzleAdventure::data::AbstractSave::flagOf(e.get("showAnim")) ? "1" : "0");
        return out;
    }
    static double FullSaveNumber(const platform::Value& v) { return puzzleAdventure::data::AbstractSave::numberOf(v); }
    // Aims at the centre of the target's bounds in stage coordinates. Move, press and release each
    // get a 40 ms step of their own, so a tap also uses up 120 ms of the pop-up's time. If the
    // path finds nothing, the failure is recorded and the test continues without a tap.
    void tap(const std::string& path) {
        auto target = node(path);
        ASSERT_TRUE(target) << path;
        platform::Rectangle b = target->getBounds(&started->runtime->stage());
        auto& input = started->runtime->input();
        input.pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        started->runtime->advance(40);
        input.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        started->runtime->advance(40);
        input.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        started->runtime->advance(40);
    }
    // Calls finishSaves() before reading, so the database is opened after the saves and not in the
    // middle of them. The result is also empty when there is no database, so callers assert on it
    // before use.
    std::optional<std::string> storedRecord() const {
        sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
        auto db = platform::RecordDatabase::openExisting((started->user.path() / "records.db").string());
        return db ? db->read("settings0", 0) : std::nullopt;
    }

    // Declared before the started game, so it is destroyed after it and the game never outlives
    // its sound device.
    test::SilentDevice sound{true};
    std::unique_ptr<test::StartedGame> started;
};

}  // namespace

// Follows one award from the pop-up to the stored record. Between the two, several awards are
// refused for different reasons, and the running record must read the same after each.
TEST_F(AchievementsMgrTest, anAwardShowsItsMedalWithItsSoundAndTheClosedLocationStoresIt) {
    award(AchievementsMgr::EAGLE_EYE);
    ASSERT_TRUE(popup());
    EXPECT_EQ(awardSounds(), 1);
    started->runtime->advance(100);
    auto medal = std::dynamic_pointer_cast<platform::MovieClip>(node(std::string(kPopup) + ".medal"));
    ASSERT_TRUE(medal);
    // The medal's frame label is built from the award's id: EAGLE_EYE is 9, hence "a_9".
    EXPECT_EQ(medal->currentLabel(), "a_9");
    auto name = std::dynamic_pointer_cast<platform::TextField>(
        node(std::string(kPopup) + ".mcAchievementName.achievementName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Eagle Eye");
    EXPECT_EQ(running(), "9:1");

    // A repeat, the three ids never given and an id past the last give nothing, not even a sound.
    for (int id : {9, 3, 8, 19, 21, -1}) award(id);
    EXPECT_EQ(running(), "9:1");
    // The queue holds only pop-ups that wait, so it is empty even though the one for id 9 is on
    // screen.
    EXPECT_TRUE(AchievementsMgr::getInstance().queue().empty());
    // The chapter awards nothing.
    basegame::script::managers::GameSettingsMgr::GetInstance().isExtraGame = true;
    award(AchievementsMgr::RESCUER);
    // Put back before the next award, because the settings belong to a shared manager and would go
    // on blocking awards.
    basegame::script::managers::GameSettingsMgr::GetInstance().isExtraGame = false;
    EXPECT_EQ(running(), "9:1");
    // A build without the bonus edition awards nothing.
    auto& data = sdk::managers::DataMgr::GetInstance();
    // Kept so that the real version data can be restored. The same RESCUER award is then accepted,
    // which shows that the two refusals left no mark against it.
    const platform::Value version = data.GetData("version");
    data.SetData("version", sdk::data::Xml::parse(R"(<version><component name="brimwald" value="false"/></version>)"));
    award(AchievementsMgr::RESCUER);
    data.SetData("version", version);
    EXPECT_EQ(running(), "9:1");
    award(AchievementsMgr::RESCUER);
    EXPECT_EQ(running(), "9:1,11:1") << "the same award in the bonus edition";
    EXPECT_EQ(AchievementsMgr::getInstance().queue().size(), 1u) << "behind the pop-up that shows";

    // The award writes nothing; the location's closing does, with the animation flag.
    auto before = storedRecord();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->find("achievements"), std::string::npos);
    GameFlowMgr::getInstance().getActiveRoom()->closeView();
    started->runtime->advance(3000);
    auto after = storedRecord();
    ASSERT_TRUE(after);
    EXPECT_NE(after->find("id=\"9\" showAnim=\"true\""), std::string::npos) << *after;

    // Meanwhile the pop-up has played its frames and faded over a second; the queued one followed.
    ASSERT_TRUE(popup());
    // 3100 ms have passed since the first award, enough for its pop-up to end and for the queued
    // one to take its place without another call.
    EXPECT_EQ(popup()->id(), AchievementsMgr::RESCUER);
    advanceUntil([] { return popup() == nullptr; }, 6000);
    EXPECT_FALSE(node(kPopup));
}

// The three awards arrive with no time between them, so the record must hold all of them while
// just one pop-up shows and two wait.
TEST_F(AchievementsMgrTest, quickAwardsShowTheirPopUpsOneAfterTheOtherEachWithItsSound) {
    award(AchievementsMgr::CLEAR_MIND);
    award(AchievementsMgr::LAB_RAT);
    award(AchievementsMgr::CANE_KEEPER);
    EXPECT_EQ(running(), "0:1,1:1,2:1") << "all three are recorded at once";
    std::vector<unsigned> shown;
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(popup()) << turn;
        shown.push_back(popup()->id());
        // A lower bound, since the count goes by name and a sound still held from an earlier turn
        // would be included.
        EXPECT_GE(awardSounds(), 1) << turn;
        // The queue shrinks as each pop-up takes its turn: 2, 1, then 0 waiting.
        EXPECT_EQ(AchievementsMgr::getInstance().queue().size(), size_t(2 - turn));
        AchievementMessageDlg* current = popup();
        // Ends when the manager shows a different pop-up or, on the last turn, none. The next turn
        // checks the sound with no further step, so a pop-up's sound must start together with it.
        advanceUntil([current] { return popup() != current; }, 6000);
    }
    EXPECT_EQ(shown, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_FALSE(popup());
}

// Compares each item's state before the tap, under the open list and after the list closes. The
// freeze belongs to the list and not to the pop-up, so the pop-up's end must not lift it.
TEST_F(AchievementsMgrTest, aTapOnThePopUpFreezesTheLocationBelowUntilTheListCloses) {
    auto hallway = GameFlowMgr::getInstance().getActiveRoom();
    const auto items = hallway->getItemsArrInstant();
    ASSERT_FALSE(items.empty());
    items.front()->setEnabled(false);  // disabled before the tap: it stays so
    std::vector<bool> before;
    for (const auto& item : items) before.push_back(item->getEnabled());
    // At least one item has to be enabled, or the freeze would have nothing to change and the
    // checks below would pass without proving it.
    ASSERT_GT(std::count(before.begin(), before.end(), true), 0);
    award(AchievementsMgr::EAGLE_EYE);
    started->runtime->advance(500);
    EXPECT_FALSE(popup()->clickable()) << "not in its first second";
    // Brings the total to 1100 ms, just past the second in which taps are ignored.
    started->runtime->advance(600);
    EXPECT_TRUE(popup()->clickable());
    tap(std::string(kPopup) + ".panel");
    started->runtime->advance(400);
    ASSERT_TRUE(node(kList));
    ASSERT_TRUE(popup()->openedList());
    for (const auto& item : items) EXPECT_FALSE(item->getEnabled()) << item->getName();

    // The pop-up goes on and closes; the list stays, and so does the freeze.
    advanceUntil([] { return popup() == nullptr; }, 6000);
    ASSERT_TRUE(node(kList));
    EXPECT_FALSE(items.back()->getEnabled());
    // The path lookup gives a display object; its window is reached through holderWindowOf and
    // then cast to the dialog whose close handler is called.
    auto* list = dynamic_cast<basegame::script::ui::dialogs::AchievementsDlg*>(
        sdk::ui::WindowBase::holderWindowOf(node(kList).get()));
    ASSERT_TRUE(list);
    list->onCloseClick();
    // Leaves time for the list's fade, after which its node must be gone and the items restored.
    started->runtime->advance(800);
    EXPECT_FALSE(node(kList));
    // Each item as it was: those disabled before the tap stay disabled.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->getEnabled(), before[i]) << items[i]->getName();
}

// Ends the game in two steps with the list open, one pop-up showing and two waiting. CLOSE_GAME
// must remove the list, and GAME_FINISH the manager with everything it still holds.
TEST_F(AchievementsMgrTest, closeGameTakesTheListAtOnceAndTheGamesEndDropsThePopUpAndItsQueue) {
    award(AchievementsMgr::EAGLE_EYE);
    started->runtime->advance(1100);
    tap(std::string(kPopup) + ".panel");
    started->runtime->advance(400);
    ASSERT_TRUE(node(kList));
    // A weak pointer, so the test itself does not keep the list alive and the later expired()
    // check can tell whether something else does.
    std::weak_ptr<basegame::script::ui::dialogs::AchievementsDlg> list = popup()->openedList();
    ASSERT_FALSE(list.expired());
    award(AchievementsMgr::LAB_RAT);
    award(AchievementsMgr::CANE_KEEPER);
    EXPECT_EQ(AchievementsMgr::getInstance().queue().size(), 2u);

    basegame::script::events::GameContainerEvent close(basegame::script::events::GameContainerEvent::CLOSE_GAME);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(close);
    // No time passes between the dispatch and this check, so a list that was still fading would be
    // found here.
    EXPECT_FALSE(node(kList)) << "at once, without its fade";
    basegame::script::events::GameContainerEvent finish(basegame::script::events::GameContainerEvent::GAME_FINISH);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(finish);
    EXPECT_FALSE(AchievementsMgr::exists()) << "neither the pop-up nor the queue outlives the game";
    EXPECT_FALSE(node(kPopup));
    // Gives any call still pending from the pop-ups time to run; none may bring one back after the
    // manager is gone.
    started->runtime->advance(3000);
    EXPECT_FALSE(node(kPopup)) << "the queued ones never show";
    EXPECT_TRUE(list.expired()) << "nothing holds the list once it is gone";
    auto stored = storedRecord();
    ASSERT_TRUE(stored);
    // Ids 1 and 2 were never shown and are stored all the same, because an award enters the record
    // when it is given and not when its pop-up appears.
    for (const char* id : {"id=\"9\"", "id=\"1\"", "id=\"2\""}) EXPECT_NE(stored->find(id), std::string::npos) << id;
}

// Covers two ways in which an award and its pop-up come apart: the pop-up is never made, or it is
// destroyed early. The record keeps the award in both.
TEST_F(AchievementsMgrTest, anAwardWithNoGameToShowItInIsOnlyRecorded) {
    // The game is ending: its panel takes no pop-up, the record still takes the award.
    basegame::script::Game::current()->setGameFinish(true);
    award(AchievementsMgr::FEARLESS);
    EXPECT_FALSE(popup());
    EXPECT_EQ(running(), "18:1");
    basegame::script::Game::current()->setGameFinish(false);

    // A pop-up gone before its first second: its delayed call finds nothing to do.
    award(AchievementsMgr::ALTRUIST);
    ASSERT_TRUE(popup());
    // Destroyed before any time has passed, so the call due after the first second is still
    // pending when its pop-up disappears. The 1500 ms that follow carry the clock beyond that
    // moment.
    AchievementsMgr::destroy();
    started->runtime->advance(1500);
    EXPECT_FALSE(node(kPopup));
    // In order of award, 18 before 12, and untouched by the manager's destruction.
    EXPECT_EQ(running(), "18:1,12:1");
}

// In this room the pop-up must stay closed to taps even after the second that normally opens it to
// them. The second award checks that the queue still works there.
TEST_F(AchievementsMgrTest, overTheFinalMinigameThePopUpNeverTakesTaps) {
    ASSERT_TRUE(GameFlowMgr::getInstance().setActiveRoom("mgBomb"));
    // The room change is not complete when setActiveRoom returns, so the test waits until the
    // active room reports the new id.
    advanceUntil([] { return GameFlowMgr::getInstance().getActiveRoom()->getId() == "mgBomb"; });
    started->runtime->advance(1500);
    award(AchievementsMgr::EXPERT_MINIGAMER);
    award(AchievementsMgr::PERFECTIONIST);
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->id(), AchievementsMgr::EXPERT_MINIGAMER);
    started->runtime->advance(1500);
    ASSERT_TRUE(popup());
    EXPECT_FALSE(popup()->clickable());
    AchievementMessageDlg* first = popup();
    advanceUntil([first] { return popup() != first; }, 6000);
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->id(), AchievementsMgr::PERFECTIONIST) << "in the order given";
}

// A pop-up normally leaves when its frames end; while the tutorial's bubble about it is up, it has
// to wait and may fade only after the bubble is hidden.
TEST_F(AchievementsMgrTest, theTutorialsBubbleAboutThePopUpHoldsItUntilTheBubbleGoes) {
    auto& tutorial = puzzleAdventure::gamePanel::TutorialMgr::getInstance();
    tutorial.enabled = true;
    // The player has said Yes to the tutorial's question (the sample's event 0): bubbles may come.
    started->root->gameContainer()->getCurSave()->setTutorialEventState(0);
    award(AchievementsMgr::EAGLE_EYE);
    started->runtime->advance(1100);
    ASSERT_TRUE(tutorial.isMessageShow());
    EXPECT_TRUE(tutorial.messageID("achievement"));
    started->runtime->advance(4000);  // its own frames have long ended
    ASSERT_TRUE(popup()) << "held by the bubble";
    tutorial.hideMessage();
    // The fade takes a second from the moment the bubble is hidden: at 500 ms the pop-up is still
    // there, at 1200 ms it is gone.
    started->runtime->advance(500);
    ASSERT_TRUE(popup()) << "fading";
    started->runtime->advance(700);
    EXPECT_FALSE(popup());
}

// Closes the list from outside, with neither a click on its close button nor the game's end, and
// expects the items to be released as well.
TEST_F(AchievementsMgrTest, aVideoStartingClosesTheListThatThePopUpOpened) {
    auto hallway = GameFlowMgr::getInstance().getActiveRoom();
    award(AchievementsMgr::EAGLE_EYE);
    started->runtime->advance(1100);
    tap(std::string(kPopup) + ".panel");
    started->runtime->advance(400);
    ASSERT_TRUE(node(kList));
    // What the video player asks when a video starts.
    puzzleAdventure::tools::GameProbe::get().achievmentsDlgExtraRemove();
    started->runtime->advance(800);
    EXPECT_FALSE(node(kList)) << "closed, with its fade";
    // One enabled item is enough here, since the open list had disabled them all.
    bool anyEnabled = false;
    for (const auto& item : hallway->getItemsArrInstant()) anyEnabled |= item->getEnabled();
    EXPECT_TRUE(anyEnabled) << "the location is unfrozen as on any closing of the list";
    // With no pop-up nothing happens.
    advanceUntil([] { return popup() == nullptr; }, 6000);
    // There is no expectation after this call: the test passes if it returns normally with no
    // pop-up to act on.
    puzzleAdventure::tools::GameProbe::get().achievmentsDlgExtraRemove();
}
