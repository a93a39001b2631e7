/*
 * Fires triggers at the tutorial driver, a kind and a key looked up in a small events file, and
 * checks which question or bubble comes up and what the save record keeps of it. make() builds a
 * driver over the current record, so a test plays a load by swapping the record and calling it
 * again; answered() also takes the driver past its opening question. Global events the driver
 * sends are gathered in sent, and the texts of opened questions in questions. Driver and game mode
 * are shared by the process, so the destructor resets both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/support/TempDir.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

using puzzleAdventure::data::FullSave;
using puzzleAdventure::gamePanel::TutorialMgr;
using puzzleAdventure::tools::GameModeMgr;

namespace {

// A small events file: the question, a chain of two bubbles, one bubble on an item, a bubble
// with a follow-up of its own, and bubbles any click ends or that name no target.
constexpr const char* kEvents = R"(<events>
  <locationVisit><item eventId="0" eventItemName="hall" messageItemName="confirmDlg" messageStringId="confirmDlg"/></locationVisit>
  <closeTutorialDlg><item eventId="1" eventItemName="0" bubbleMovieName="mc_tutorial_07" bubblePositionX="830"
      bubblePositionY="440" bubblePositionOffsetY="540" messageItemName="notNecessaryItem" messageStringId="objective"/></closeTutorialDlg>
  <closeTutorialDlg><item eventId="2" eventItemName="1" bubbleMovieName="mc_tutorial_04" bubblePositionX="535"
      bubblePositionY="515" messageItemName="key" messageStringId="key" messageStringIdAM="key_advanced"/></closeTutorialDlg>
  <itemFound><item eventId="3" eventItemName="key" bubbleMovieName="mc_tutorial_10" messageItemName="key,door"
      messageStringId="door"/></itemFound>
  <closeTutorialDlg><item eventId="4" eventItemName="3" bubbleMovieName="mc_tutorial_08" messageStringId="free"/></closeTutorialDlg>
  <manualEvent><item eventId="5" eventItemName="cart" bubbleMovieName="mc_tutorial_07" messageItemName="notNecessaryItem"
      messageStringId="cart"/></manualEvent>
  <locationFinish><item eventId="6" eventItemName="mgLock" bubbleMovieName="mc_tutorial_07"/></locationFinish>
  <manualEvent><item eventId="99" eventItemName="tooFar" bubbleMovieName="mc_tutorial_07"/></manualEvent>
</events>)";

// Events name these entries by messageStringId. Some ids in the events, such as door and cart,
// have no entry here, and their bubbles show all the same.
constexpr const char* kTexts = R"(<tutorialString>
  <confirmDlg><message>Play the tutorial?</message></confirmDlg>
  <objective><main>Goals %%color%% here.</main><help>Tap on</help></objective>
  <key><main>Take the key.</main><help>Tap it</help></key>
  <key_advanced><main>Look around.</main><help>Tap</help></key_advanced>
</tutorialString>)";

// The Yes/No box as the game opens it: a window whose removal carries the answer.
class FakeBox : public sdk::ui::WindowBase {
public:
    using WindowBase::WindowBase;
    // The driver has reacted by the time this returns, so a test can check the next bubble
    // straight after answer().
    void answer(const std::string& button) { RemoveWindow(platform::Value(button)); }
};

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        // Set before a driver is made, since hardcore mode ends the tutorial as soon as one is
        // created.
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/tutorial.zip", dir / "tutorial.zip");
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(dir.path().string());
        libraries.Load(platform::record({{"name", "tutorial"}, {"url", "tutorial.zip"}}));
        fw.run(50);
        put(TutorialMgr::EVENTS_DATA, kEvents);
        put(TutorialMgr::STRINGS_DATA, kTexts);
        fw.root->addChild(gameContent);
        for (const char* type : {TutorialMgr::TUTORIAL_MSG_SHOWN_EVENT, TutorialMgr::TUTORIAL_MSG_REMOVED_EVENT,
                                 TutorialMgr::TUTORIAL_SKIPPED_EVENT, TutorialMgr::CONFIRM_DLG_REMOVED})
            listeners.push_back(sdk::managers::GlobalEventMgr::GetInstance().listen(
                type, owner, [this, type](platform::Event&) { sent.push_back(type); }));
    }
    ~TutorialTest() override {
        // The driver keeps callbacks into this fixture, so it must not outlive it. The mode is put
        // back because some tests leave it on advanced or hardcore.
        if (TutorialMgr::exists()) TutorialMgr::getInstance().destroy();
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
    }
    // Replaces what stands under the name, so a test that needs other events puts them in before
    // make().
    static void put(const std::string& name, const std::string& text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }
    /// A fresh driver for the record, as the panel makes one at each game start.
    TutorialMgr& make() {
        TutorialMgr::Services services;
        // Reads the member at each call, so the driver follows whichever record the test has put
        // in place.
        services.save = [this] { return record; };
        services.gameContent = gameContent;
        // Stands for opening the Yes/No box: keeps the question's text and the window, so that a
        // test can count the questions and answer the latest one.
        services.confirm = [this](const std::string& message) -> std::shared_ptr<sdk::ui::WindowBase> {
            questions.push_back(message);
            auto clip = std::make_shared<platform::MovieClip>();
            fw.root->addChild(clip);
            box = sdk::ui::WindowBase::CreateWindow<FakeBox>(platform::Value(clip),
                                                             platform::record({{"createdImmediately", true}}));
            return box;
        };
        services.paused = [this] { return paused; };
        // Gives back the keys themselves, so a test can tell which text was asked for, as in
        // GamePanel.btn_skipTutorial.
        services.getString = [](const std::string& section, const std::string& key) { return section + "." + key; };
        // Takes the place of an earlier driver, so a reference from an earlier make() must not be
        // used after this.
        auto& tutorial = TutorialMgr::create(services);
        tutorial.setBaseMovie(baseMovie);
        return tutorial;
    }
    /// The bubbles on screen.
    std::vector<std::string> bubbles() const {
        std::vector<std::string> names;
        // The holder may have other children, so bubbles are picked by the start of their name;
        // rfind with position 0 matches a prefix alone.
        for (const auto& child : gameContent->children())
            if (child->name().rfind("mc_tutorial_", 0) == 0) names.push_back(child->name());
        return names;
    }
    /// Yes or No to the question of a new game.
    TutorialMgr& answered(const std::string& button) {
        auto& tutorial = make();
        EXPECT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_VISIT, "hall"));
        box->answer(button);
        return TutorialMgr::getInstance();
    }
    static void difficulty(unsigned mode) {
        // The mode is switched before the event goes out, so a listener that asks the mode manager
        // finds the new one.
        GameModeMgr::instance().setMode(mode);
        sdk::events::EventTrans changed("game_difficult_changed", platform::Value(static_cast<double>(mode)));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
    }

    test::TempDir dir;
    test::Framework fw;
    platform::EventDispatcher owner;
    std::vector<platform::ListenerHandle> listeners;
    std::vector<std::string> sent, questions;
    std::shared_ptr<platform::Sprite> gameContent = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> baseMovie = std::make_shared<platform::Sprite>();
    std::shared_ptr<FullSave> record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    std::shared_ptr<FakeBox> box;
    bool paused = false;
};

}  // namespace

TEST_F(TutorialTest, theFirstTriggerAsksAndYesLeadsToTheFirstBubbleThroughItsFollowUp) {
    auto& tutorial = make();
    ASSERT_TRUE(tutorial.enabled);
    EXPECT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_VISIT, "hall"));
    EXPECT_EQ(questions, std::vector<std::string>{"Play the tutorial?"});
    // messageShown() also counts the open question, while isMessageShow() counts a bubble alone.
    EXPECT_TRUE(tutorial.messageShown());
    EXPECT_FALSE(tutorial.isMessageShow()) << "the question is no bubble";
    EXPECT_EQ(tutorial.state(), 0);
    EXPECT_TRUE(sent.empty());

    // Yes closes event 0, and that fires closeTutorialDlg with the key 0, which is event 1. So the
    // first bubble comes as a follow-up, not from the visit itself.
    box->answer("btnYes");
    EXPECT_EQ(tutorial.eventId(), 1);
    EXPECT_EQ(bubbles(), std::vector<std::string>{"mc_tutorial_07"});
    EXPECT_TRUE(tutorial.isMessageShow());
    // The state counts bubbles, and this is the first; the question left it at 0.
    EXPECT_EQ(tutorial.state(), 1);
    EXPECT_TRUE(record->getTutorialEventState(0));
    EXPECT_EQ(record->getTutorialMainState(), 1) << "kept with the bubble";
    EXPECT_EQ(sent.back(), TutorialMgr::CONFIRM_DLG_REMOVED);
    // The offset pair is the place used, less the margins.
    EXPECT_EQ(tutorial.bubble()->x(), 830 - 128);
    // Event 1 has an offset for y alone: 540 is used instead of 440, giving 508, while x falls
    // back to the plain 830, giving 702.
    EXPECT_EQ(tutorial.bubble()->y(), 540 - 32);
    auto main = std::dynamic_pointer_cast<platform::TextField>(tutorial.bubble()->getChildByName("text"));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->text(), "Goals fffffff here.");
    EXPECT_EQ(tutorial.skipButton()->text(), "GamePanel.btn_skipTutorial");
}

TEST_F(TutorialTest, noBubbleShowsBeforeTheQuestionIsAnsweredWhicheverTriggerComesFirst) {
    struct Case {
        const char* kind;
        const char* key;
    };
    // Once the question is answered, each of these would show a bubble; the third is a follow-up
    // key that no closed bubble has fired.
    for (const Case& first : {Case{TutorialMgr::EVENT_MANUAL_EVENT, "cart"}, Case{TutorialMgr::EVENT_ITEM_FOUND, "key"},
                              Case{TutorialMgr::EVENT_CLOSE_TUTORIAL_DLG, "1"}}) {
        SCOPED_TRACE(std::string(first.kind) + " " + first.key);
        // A fresh record for each turn, since the answer marks the question as done and it would
        // not be asked again.
        record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
        questions.clear();
        auto& tutorial = make();
        EXPECT_TRUE(tutorial.showMessage(first.kind, first.key));
        EXPECT_EQ(questions, std::vector<std::string>{"Play the tutorial?"});
        EXPECT_TRUE(bubbles().empty());
        EXPECT_FALSE(tutorial.isMessageShow());
        // A bubble up at the last save, from before the question was asked, asks too.
        EXPECT_EQ(record->getTutorialMsgEvent(), TutorialMgr::EVENT_LOCATION_VISIT);
        EXPECT_EQ(record->getTutorialMsgItem(), "hall");

        // While it is open, nothing else shows or ends it, and its answer still counts.
        EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "cart"));
        // A finish would end a bubble and the visit would raise the question; while the question
        // is open both are turned down.
        EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_FINISH, "mgLock"));
        EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_VISIT, "hall"));
        EXPECT_TRUE(bubbles().empty());
        EXPECT_EQ(questions.size(), 1u);
        // Event 0 is marked as done by the answer, not by the asking.
        EXPECT_FALSE(record->getTutorialEventState(0));
        EXPECT_EQ(tutorial.state(), 0);
        box->answer("btnYes");
        EXPECT_EQ(tutorial.eventId(), 1) << "the answer leads on as the question's own trigger would";
        EXPECT_EQ(bubbles(), std::vector<std::string>{"mc_tutorial_07"});
        // The first trigger's bubble was not used up by the question.
        EXPECT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "cart"));
        EXPECT_EQ(tutorial.eventId(), 5);
        tutorial.destroy();
    }
}

TEST_F(TutorialTest, aBubbleSavedBeforeTheQuestionWasAskedAsksOnTheNextStart) {
    // Written by hand to give a record in which the cart's bubble was on show though event 0 is
    // not yet done. Restoring it has to lead to the question, not to the bubble.
    record->setTutorialMsgShown(true);
    record->setTutorialMsgEvent(TutorialMgr::EVENT_MANUAL_EVENT);
    record->setTutorialMsgItem("cart");
    auto& tutorial = make();
    EXPECT_TRUE(tutorial.showSavedMessage());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(TutorialTest, noAfterATriggerDuringTheQuestionStillEndsTheTutorial) {
    auto& tutorial = make();
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_VISIT, "hall"));
    // A finish ends the bubble on show; the question's stand-in must not count as one.
    tutorial.showMessage(TutorialMgr::EVENT_LOCATION_FINISH, "mgLock");
    // Still true, because the finish found no bubble to end; No must then reach the driver as the
    // answer.
    EXPECT_TRUE(tutorial.messageShown());
    box->answer("btnNo");
    EXPECT_FALSE(tutorial.enabled);
    EXPECT_TRUE(record->getTutorialEventState(TutorialMgr::MAX_STATE));
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(TutorialTest, noEndsTheTutorialForGoodAndTheProfileKeepsItOff) {
    auto& tutorial = answered("btnNo");
    EXPECT_FALSE(tutorial.enabled);
    // MAX_STATE is the mark of an ended tutorial. It is kept twice, as the main state and as an
    // event of its own, and both are checked.
    EXPECT_EQ(tutorial.state(), TutorialMgr::MAX_STATE);
    EXPECT_TRUE(record->getTutorialEventState(TutorialMgr::MAX_STATE));
    EXPECT_EQ(record->getTutorialMainState(), TutorialMgr::MAX_STATE);
    EXPECT_FALSE(record->getTutorialMsgShown());
    EXPECT_TRUE(bubbles().empty());
    EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_ITEM_FOUND, "key"));

    // The next game of the profile, on the record as stored and read back.
    auto stored = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    // Passing through the saved form shows that the mark is stored, not merely held in the object.
    stored->parseSaveData(record->getSaveData());
    record = stored;
    auto& again = make();
    EXPECT_FALSE(again.enabled);
    EXPECT_FALSE(again.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "cart"));
}

TEST_F(TutorialTest, aBubbleLetsOnlyItsTargetsThroughAndATargetChainsToTheNext) {
    auto& tutorial = answered("btnYes");
    // Event 1 carries notNecessaryItem, so it has no target and hideMessage() ends it without an
    // item name.
    ASSERT_TRUE(tutorial.isNotNecessaryItem());
    EXPECT_FALSE(tutorial.isMessageItem("anything")) << "callers ask isNotNecessaryItem first";
    EXPECT_TRUE(tutorial.hideMessage());
    // Event 1's follow-up: a bubble on the key.
    EXPECT_EQ(tutorial.eventId(), 2);
    EXPECT_FALSE(tutorial.isNotNecessaryItem());
    EXPECT_FALSE(tutorial.isMessageItem("door"));
    EXPECT_FALSE(tutorial.hideMessage("door"));
    EXPECT_TRUE(tutorial.isMessageShow()) << "a click on another item leaves it up";
    EXPECT_TRUE(tutorial.hideMessage("key"));
    EXPECT_FALSE(tutorial.messageShown());
    EXPECT_TRUE(record->getTutorialEventState(2));

    // Two targets, then a bubble without any: it accepts every item.
    EXPECT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_ITEM_FOUND, "key"));
    // The target list "key,door" is split at the comma, and either name ends the bubble.
    EXPECT_TRUE(tutorial.isCheckItem("door"));
    EXPECT_TRUE(tutorial.hideMessage("door"));
    EXPECT_EQ(tutorial.eventId(), 4);
    // Event 4 has no messageItemName. isMessageItem() then lets any item through, while
    // isCheckItem() wants a name that the event lists.
    EXPECT_TRUE(tutorial.isMessageItem("whatever"));
    EXPECT_FALSE(tutorial.isCheckItem("whatever"));
    EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_ITEM_FOUND, "key")) << "a done event shows nothing";
}

TEST_F(TutorialTest, aTriggerWhileABubbleIsUpRemovesItWithoutShowingItsFollowUp) {
    auto& tutorial = answered("btnYes");
    tutorial.hideMessage();
    ASSERT_EQ(tutorial.eventId(), 2);  // its follow-up, event 3, comes only by the item
    // Event 3 up: its follow-up is event 4. A manual trigger comes meanwhile.
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_ITEM_FOUND, "key"));
    ASSERT_EQ(tutorial.eventId(), 3);
    EXPECT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "cart"));
    EXPECT_EQ(tutorial.eventId(), 5);
    EXPECT_EQ(bubbles(), std::vector<std::string>{"mc_tutorial_07"}) << "one bubble, the one the driver tracks";
    // The bubble pushed aside counts as done, but its follow-up does not fire; otherwise event 4
    // would come up along with event 5.
    EXPECT_TRUE(record->getTutorialEventState(3));
    EXPECT_FALSE(record->getTutorialEventState(4));
    EXPECT_EQ(tutorial.state(), 4) << "bubbles 1, 2, 3 and 5";
}

TEST_F(TutorialTest, aBubbleShownAgainAfterEveryLoadIsCountedOnce) {
    answered("btnYes");
    ASSERT_EQ(record->getTutorialMainState(), 1);
    // Each turn saves, reads back and shows the same bubble. If showing it counted again, the
    // state would be 2 at load 0 and would in the end reach MAX_STATE, which switches the tutorial
    // off.
    for (int load = 0; load < 40; ++load) {
        auto stored = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
        stored->parseSaveData(record->getSaveData());
        record = stored;
        auto& tutorial = make();
        ASSERT_TRUE(tutorial.enabled) << "load " << load;
        ASSERT_TRUE(tutorial.showSavedMessage());
        ASSERT_EQ(tutorial.eventId(), 1);
        ASSERT_EQ(tutorial.state(), 1) << "load " << load;
    }
    // Dismissed at last, it goes on from there.
    TutorialMgr::getInstance().hideMessage();
    EXPECT_EQ(TutorialMgr::getInstance().state(), 2);
}

TEST_F(TutorialTest, aDifficultyChangeDuringTheQuestionClosesTheBoxAndDeclines) {
    auto& tutorial = make();
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_VISIT, "hall"));
    int removals = 0;
    // The listener is set while the test still has its pointer to the box. The pointer is dropped
    // next, so the box that closes is one the test no longer holds.
    auto removed = box->listen(sdk::events::WindowEvent::REMOVE, owner, [&removals](platform::Event&) { ++removals; });
    box.reset();
    difficulty(GameModeMgr::GAME_MODE_ADVANCED);
    EXPECT_EQ(removals, 1) << "the box leaves the screen";
    EXPECT_FALSE(tutorial.confirmDialog());
    EXPECT_FALSE(tutorial.enabled);
    // A change of mode counts as No here: the question is marked as answered and the tutorial as
    // ended.
    EXPECT_TRUE(record->getTutorialEventState(0));
    EXPECT_TRUE(record->getTutorialEventState(TutorialMgr::MAX_STATE));
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), TutorialMgr::CONFIRM_DLG_REMOVED), 1);
}

TEST_F(TutorialTest, hardcoreTurnsItOffAtOnceAndAtTheStart) {
    auto& tutorial = answered("btnYes");
    ASSERT_TRUE(tutorial.isMessageShow());
    difficulty(GameModeMgr::GAME_MODE_HARDCORE);
    EXPECT_FALSE(tutorial.enabled);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(record->getTutorialMainState(), TutorialMgr::MAX_STATE);

    // The mode is still hardcore, so creating the driver is enough to end the tutorial in a new
    // record, before any trigger.
    record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    auto& fresh = make();
    EXPECT_FALSE(fresh.enabled);
    EXPECT_TRUE(record->getTutorialEventState(TutorialMgr::MAX_STATE));
    EXPECT_FALSE(fresh.showMessage(TutorialMgr::EVENT_LOCATION_VISIT, "hall"));
}

TEST_F(TutorialTest, advancedModeShowsTheAdvancedTextButAnswersToTheOrdinaryId) {
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_ADVANCED);
    auto& tutorial = answered("btnYes");
    tutorial.hideMessage();
    ASSERT_EQ(tutorial.eventId(), 2);
    auto main = std::dynamic_pointer_cast<platform::TextField>(tutorial.bubble()->getChildByName("text"));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->text(), "Look around.");
    // Event 2 has two texts, key and key_advanced. The mode picks the text on show, but code that
    // asks by id keeps using the plain one.
    EXPECT_TRUE(tutorial.messageID("key"));
    EXPECT_FALSE(tutorial.messageID("key_advanced"));
}

TEST_F(TutorialTest, theSkipButtonAndALocationFinishEndBubbles) {
    auto& tutorial = answered("btnYes");
    tutorial.hideMessage();
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_ITEM_FOUND, "key"));
    // The file gives this finish a bubble of its own, event 6, yet none is shown and the call
    // returns false. Event 4, which follows event 3, stays away too.
    EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_FINISH, "mgLock"));
    EXPECT_FALSE(tutorial.messageShown()) << "a finish only ends the bubble up";
    EXPECT_TRUE(record->getTutorialEventState(3));
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "cart"));
    sdk::ui::controls::ButtonEvent click(sdk::ui::controls::ButtonEvent::CLICK);
    tutorial.skipButton()->dispatchEvent(click);
    EXPECT_FALSE(tutorial.enabled);
    EXPECT_EQ(tutorial.state(), TutorialMgr::MAX_STATE);
    EXPECT_EQ(sent.back(), TutorialMgr::TUTORIAL_SKIPPED_EVENT);
    EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "cart"));
}

TEST_F(TutorialTest, theQuestionWaitsForThePauseToEnd) {
    auto& tutorial = make();
    paused = true;
    // True although nothing is on screen yet: the trigger is taken and the question put off.
    EXPECT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_LOCATION_VISIT, "hall"));
    EXPECT_TRUE(questions.empty());
    // The flag is cleared before the event goes out, so services.paused already answers false when
    // the driver hears of the resume.
    paused = false;
    sdk::events::EventTrans resume("game_pause", platform::Value(false));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(resume);
    EXPECT_EQ(questions.size(), 1u);
}

TEST_F(TutorialTest, eventIdsOutsideTheTutorialAndStoredIndexesOutOfBoundsCountAsAbsent) {
    auto& tutorial = make();
    // The id of this event, 99, lies outside the known range, so the entry is treated as missing.
    EXPECT_FALSE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "tooFar"));
    EXPECT_TRUE(bubbles().empty());

    struct Case {
        const char* stored;
        double mainState;
    };
    // A number below the range becomes 0 and one above it MAX_STATE, a fraction is cut off, and
    // text that is no number gives 0.
    for (const Case& c : {Case{"-3", 0}, Case{"1e300", TutorialMgr::MAX_STATE}, Case{"7.5", 7}, Case{"abc", 0}}) {
        SCOPED_TRACE(c.stored);
        FullSave read(FullSave::MODE_FULL, 0, false);
        platform::Value states = platform::Value::newRecord();
        // Two of the six survive: 2, and 07 read as 7. 4294967297 is 2 to the power 32 plus 1 and
        // would turn into 1 if it were cut to 32 bits, so the size check below guards against that
        // too.
        for (const char* index : {"-1", "abc", "36", "4294967297", "07", "2"}) states.set(index, true);
        read.parseSaveData(platform::record({{"tutorMainState", c.stored}, {"tutorialState", states}}));
        EXPECT_EQ(read.getTutorialMainState(), c.mainState);
        EXPECT_TRUE(read.getTutorialEventState(2));
        EXPECT_TRUE(read.getTutorialEventState(7));
        EXPECT_FALSE(read.getTutorialEventState(36));
        EXPECT_EQ(read.getTutorialStates().record()->size(), 2u) << "only the known indexes are kept";
        read.setTutorialEventState(1000);
        EXPECT_FALSE(read.getTutorialEventState(1000));
    }
}

TEST(TutorialPlacement, aBubbleMovesTheLeastThatKeepsItOnTheScreen) {
    struct Case {
        const char* what;
        platform::Point wanted;
        platform::Rectangle bounds;  // in the bubble's own coordinates
        platform::Point expected;
    };
    const platform::Rectangle screen{0, 0, 1024, 768};
    // A tail makes the bounds start at -35, left of or above the bubble's own origin, so the place
    // has to be pushed that much further in.
    const platform::Rectangle bubble{0, 0, 320, 185}, tailLeft{-35, 0, 355, 150}, tailUp{0, -35, 320, 185};
    // The far limits are the screen less the bubble: 1024 - 320 = 704 and 768 - 185 = 583. With
    // its tail on the left, a bubble wanted at x 10 would start at -25 and is moved to 35. One too
    // big for the screen is set against the left or top edge, so bounds that start at -20 give y
    // 20.
    const Case cases[] = {
        {"inside", {300, 200}, bubble, {300, 200}},
        {"touching the far corner", {704, 583}, bubble, {704, 583}},
        {"over the right edge", {1062, 200}, bubble, {704, 200}},
        {"over the bottom", {300, 700}, bubble, {300, 583}},
        {"over both far edges", {1100, 760}, bubble, {704, 583}},
        {"over the left edge by its tail", {10, 300}, tailLeft, {35, 300}},
        {"over the top by its tail", {300, 10}, tailUp, {300, 35}},
        {"left of the screen", {-400, -90}, bubble, {0, 0}},
        {"wider than the screen", {200, 100}, {0, 0, 1200, 100}, {0, 100}},
        {"taller than the screen, its tail above", {200, 100}, {0, -20, 300, 900}, {200, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Point at = TutorialMgr::keepOnScreen(c.wanted, c.bounds, screen);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

TEST_F(TutorialTest, aBubbleTheFileSetsOffTheScreenShowsOnItWhole) {
    // Replaces the fixture's events before the driver is made. There is no question among them, so
    // the trigger shows the bubble at once. Less the margin of 128, the x asked for is 1062,
    // beyond the right edge.
    put(TutorialMgr::EVENTS_DATA, R"(<events><manualEvent><item eventId="9" eventItemName="cart2"
        bubbleMovieName="mc_tutorial_10" bubblePositionX="1190" bubblePositionY="730"
        messageItemName="notNecessaryItem" messageStringId="cart2"/></manualEvent></events>)");
    auto& tutorial = make();
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "cart2"));
    const platform::Rectangle shown = tutorial.bubble()->getBounds(gameContent.get());
    EXPECT_GE(shown.x, 0);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.right(), TutorialMgr::SCREEN_WIDTH);
    EXPECT_LE(shown.bottom(), TutorialMgr::SCREEN_HEIGHT);
    EXPECT_TRUE(fw.log.contains("Tutorial bubble \"mc_tutorial_10\" is moved to stay on the screen."));
}
