/*
 * Plays a small game of one hall and the journal, and checks what the journal stores, shows and
 * holds back. Most cases send page or goal events through the global event manager, or write lists
 * straight into the save record, then let game time run and read the record, the view or the film
 * player. The goal list on the map's note is built without a game, and the time format and the
 * shipped trigger table are checked alone. The flow manager, the tweens and the film player are
 * shared instances, so a case that changes a flag or a missing film sets it back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"
#include "puzzleAdventure/items/CloseLocationButton.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/book/BookLogic.h"
#include "puzzleAdventure/minigames/book/BookView.h"
#include "puzzleAdventure/minigames/book/GoalsLogic.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/TweenerBase.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::minigames::book::BookLogic;
using puzzleAdventure::minigames::book::BookPages;
using puzzleAdventure::minigames::book::BookView;
using puzzleAdventure::minigames::book::GoalsLogic;

namespace {

// A file that cannot be opened gives an empty string, not an error here, so a wrong path shows up
// later, for example as XML that does not load.
std::string sampleFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../content/sample/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The cases read the record straight after this call with no time run in between, so they count on
// the journal handling the event before the dispatch returns.
void send(const char* type, const std::string& text) {
    sdk::events::EventTrans event(type, platform::Value(text));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

// A hall and the journal over the sample's journal art.
class BookLogicTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The room table names its logic and view classes as strings, so the classes are registered
    // first. The packages and tables are all in place before start(), which comes last.
    BookLogicTest() {
        puzzleAdventure::minigames::registerMinigameClasses();
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("book/package.xml", sampleFile("packages/basegame/res/rooms/minigames/book/package.xml"));
        put("hall", "<items/>");
        put("mgBook", sampleFile("basegame/xml/rooms/minigames/mgBook.xml"));
        put("inventory", "<inventory><i/></inventory>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgBook" swfPath="book" class="puzzleAdventure.minigames.book.BookLogic"
                      viewClass="puzzleAdventure.minigames.book.BookView"/>
          </rooms>)");
        // Two pages have texts here. Cases that use higher page numbers, up to page8, compare page
        // ids and not texts.
        put("bookString", "<book><page1>Day one.</page1><page2>Day two.</page2></book>");
        withPanel();
        start();
    }
    // The cast is to a reference, so a room of another class throws std::bad_cast at once and no
    // null pointer is carried on into the checks.
    BookLogic& book() { return dynamic_cast<BookLogic&>(*room(GameFlowMgr::BOOK_ID)); }
    // Dereferences the view, so it belongs after openBook(), which checks that there is one.
    BookView& view() { return dynamic_cast<BookView&>(*book().getView()); }
    // Opens through the flow manager and runs long enough for the opening to finish. ASSERT_NE
    // needs a function returning void, and on failure it leaves this helper, not the calling test.
    void openBook() {
        GameFlowMgr::getInstance().setBookActive(true);
        fw.run(1500);
        ASSERT_NE(book().getView(), nullptr);
    }
    // Closing also writes the spread on show into the record, so a check of the stored index has
    // to come after this call.
    void closeBook() {
        GameFlowMgr::getInstance().setBookActive(false);
        fw.run(1500);
    }
    // Keeps the order of the list, so comparing the result checks order and duplicates as well as
    // content.
    std::vector<std::string> stored(const platform::Value& list) {
        std::vector<std::string> out;
        for (const auto& v : list.list()->items()) out.push_back(v.asString());
        return out;
    }
    // Writes the goals in stored order with a space after each one, the last included: GOAL6 open
    // and GOAL5 done read "GOAL6- GOAL5+ ". An empty list gives an empty string.
    std::string goals() {
        std::string out;
        const platform::Value list = record->getBookGoals();
        for (const auto& g : list.list()->items())
            out += puzzleAdventure::data::FullSave::textOf(g.get("goalId")) +
                   (puzzleAdventure::data::FullSave::flagOf(g.get("goalState")) ? "+ " : "- ");
        return out;
    }
    // A null button and one of another class both give "(none)", which keeps them apart from a
    // button whose text is empty.
    static std::string buttonText(const std::shared_ptr<sdk::ui::WindowBase>& button) {
        auto* b = dynamic_cast<sdk::ui::controls::ButtonInscribed*>(button.get());
        return b ? b->text() : "(none)";
    }
    static void pauseGame(bool paused) {
        sdk::events::EventTrans pause(puzzleAdventure::tools::GameTimer::PAUSE_EVENT, platform::Value(paused));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(pause);
    }
};

}  // namespace

// Goal events in order and the goals they leave: "-" open, "+" done.
TEST_F(BookLogicTest, goalsOnlyGoFromOpenToDone) {
    struct Case {
        std::vector<std::string> events;
        std::string goals;
    };
    // The text before the bar lists goals to open, the text after it goals to finish, and without
    // a bar all of it opens. "GOAL6|GOAL5" leaves GOAL5 done although it was never open, and a
    // later "GOAL13|" does not reopen a goal already done. Empty names between commas are dropped.
    const Case cases[] = {
        {{"GOAL3,GOAL4,GOAL5|"}, "GOAL3- GOAL4- GOAL5- "},
        {{"GOAL6|GOAL5"}, "GOAL6- GOAL5+ "},
        {{"|GOAL13", "GOAL13|"}, "GOAL13+ "},
        {{"GOAL1|", "|GOAL1", "GOAL1|"}, "GOAL1+ "},
        {{"GOAL2"}, "GOAL2- "},
        {{",GOAL2,,|,"}, "GOAL2- "},
    };
    for (const Case& c : cases) {
        // The record outlives the round, so each case starts from an empty list; otherwise goals
        // done earlier would still be there.
        record->setBookGoals(platform::Value::newList());
        for (const std::string& e : c.events) send(BookLogic::ADD_GOAL, e);
        EXPECT_EQ(goals(), c.goals) << c.events.front();
    }
}

TEST_F(BookLogicTest, pagesAndDocumentsAreKeptOnceAndLightTheButtonOnlyWhenNew) {
    // A spread other than -1 is planted so that the reset by the new story page can be seen.
    record->setBookCurIndex(2);
    // One event carries both kinds: page5 goes to the story list and vTycoonsMind_01 to the
    // documents.
    send(BookLogic::ADD_PAGE, "page5,vTycoonsMind_01");
    EXPECT_EQ(stored(record->getBookPages()), std::vector<std::string>{"page5"});
    EXPECT_EQ(stored(record->getDocsPages()), std::vector<std::string>{"vTycoonsMind_01"});
    EXPECT_TRUE(record->getBookOpened());
    EXPECT_EQ(record->getBookCurIndex(), -1) << "a new story page reopens at the newest spread";

    // The light is put out and another spread planted, so a repeated page that still counted as
    // new would show in either value.
    record->setBookOpened(false);
    record->setBookCurIndex(1);
    send(BookLogic::ADD_PAGE, "page5,vTycoonsMind_01");
    send(BookLogic::ADD_GOAL, "");
    EXPECT_FALSE(record->getBookOpened()) << "nothing new: the button does not light";
    EXPECT_EQ(record->getBookCurIndex(), 1);
    // Pages were added, a document among them, yet no diary waits: vTycoonsMind_01 does not start
    // the wait that vDiary_01 does.
    EXPECT_FALSE(book().diaryPending());
}

TEST_F(BookLogicTest, aNewDiaryOpensTheJournalOnItsDocumentsOnceAfterASecondOfPlay) {
    send(BookLogic::ADD_PAGE, "vDiary_01");
    EXPECT_TRUE(book().diaryPending());
    fw.run(600);
    // Another page while the diary waits starts the one wait again.
    send(BookLogic::ADD_PAGE, "page2");
    send(BookLogic::ADD_PAGE, "page2");
    // Now 1200 ms have gone by since the diary came but 600 since the wait was restarted, so the
    // second is not yet up.
    fw.run(600);
    EXPECT_FALSE(GameFlowMgr::getInstance().isBookOpen());
    pauseGame(true);
    fw.run(2000);
    EXPECT_FALSE(GameFlowMgr::getInstance().isBookOpen()) << "the wait stands still while the game is paused";
    pauseGame(false);
    // The 600 ms before the pause and these 500 make 1100 ms of play, just past the second. Had
    // the paused 2000 ms counted, the journal would have opened earlier.
    fw.run(500);
    EXPECT_TRUE(GameFlowMgr::getInstance().isBookOpen());
    EXPECT_FALSE(book().diaryTimerRunning());
    fw.run(1500);
    // An opening caused by a diary lands on the documents tab, where an ordinary opening shows the
    // story.
    EXPECT_FALSE(book().storyTabShown());
    EXPECT_FALSE(view().storySpinner()->content()->visible());
    EXPECT_TRUE(view().docsSpinner()->content()->visible());
}

// Story spreads for a number of pages and a stored spread.
TEST_F(BookLogicTest, theStorySpreadsAndTheStoredSpread) {
    struct Case {
        int pages;
        double stored;
        int spreads, shown;
        std::string left, right, dec, inc;
    };
    // Two pages fill a spread and there is at least one spread, so five pages give three, the last
    // with an EMPTY right side. A stored -1 or NAN means the newest spread; other values are
    // clamped, so with four pages 7 becomes 1 and -5 becomes 0. The buttons carry the page numbers
    // of the spread shown: spread 2 reads 5 and 6.
    const Case cases[] = {
        {0, -1, 1, 0, "EMPTY", "EMPTY", "1", "2"},  {5, -1, 3, 2, "page5", "EMPTY", "5", "6"},
        {4, 1, 2, 1, "page3", "page4", "3", "4"},   {4, 7, 2, 1, "page3", "page4", "3", "4"},
        {4, 0, 2, 0, "page1", "page2", "1", "2"},   {4, -5, 2, 0, "page1", "page2", "1", "2"},
        {8, NAN, 4, 3, "page7", "page8", "7", "8"},
    };
    for (const Case& c : cases) {
        platform::Value pages = platform::Value::newList();
        for (int i = 1; i <= c.pages; ++i) pages.list()->push("page" + std::to_string(i));
        // Pages and spread are written directly because a new page sent as an event would set the
        // stored spread back to -1.
        record->setBookPages(pages);
        record->setBookCurIndex(c.stored);
        openBook();
        auto* spinner = view().storySpinner();
        ASSERT_NE(spinner, nullptr);
        const std::string label = std::to_string(c.pages) + " pages, stored " + std::to_string(c.stored);
        EXPECT_EQ(int(spinner->range().list()->size()), c.spreads) << label;
        EXPECT_EQ(view().getCurrentStoryPageIndex(), c.shown) << label;
        EXPECT_EQ(view().storySpread()->left()->pageId(), c.left) << label;
        EXPECT_EQ(view().storySpread()->right()->pageId(), c.right) << label;
        EXPECT_EQ(buttonText(spinner->decButton()), c.dec) << label;
        EXPECT_EQ(buttonText(spinner->incButton()), c.inc) << label;
        // With a single empty spread there is nowhere to turn to, so both buttons are off though
        // they still read 1 and 2.
        if (c.pages == 0) {
            EXPECT_FALSE(spinner->decButton()->enabled());
            EXPECT_FALSE(spinner->incButton()->enabled());
        }
        closeBook();
        // What is stored is the spread after clamping: 7 with four pages comes back as 1, and -1
        // with five pages as 2.
        EXPECT_EQ(record->getBookCurIndex(), c.shown) << "the spread shown is stored at closing";
    }
}

TEST_F(BookLogicTest, pagesShowTheirTextsAndTheTabsSwitch) {
    send(BookLogic::ADD_PAGE, "page1");
    // The documents go straight into the record, so vDiary_01 starts no wait here and the opening
    // stays an ordinary one. Three documents make two spreads, the newer holding vDiary_01 and an
    // empty page.
    platform::Value docs = platform::Value::newList();
    for (const char* id : {"vIntro", "vTycoonsWard_01", "vDiary_01"}) docs.list()->push(id);
    record->setDocsPages(docs);
    openBook();
    EXPECT_TRUE(book().storyTabShown()) << "an ordinary opening shows the story";
    auto* left = view().storySpread()->left();
    auto* page = dynamic_cast<platform::DisplayObjectContainer*>(left->content().get());
    auto* text = dynamic_cast<platform::TextField*>(page->getChildByName("txtPage").get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Day one.");
    // The documents always open on their newest spread, which has a replay button per page.
    EXPECT_EQ(view().docsSpread()->left()->pageId(), "vDiary_01");
    EXPECT_TRUE(view().docsSpread()->left()->hasVideoButton());
    EXPECT_FALSE(view().docsSpread()->right()->hasVideoButton()) << "an empty page has none";
    // The tab handlers are called directly. Each tab has its own spinner, and switching hides one
    // and shows the other.
    book().onDocsClick();
    EXPECT_FALSE(view().storySpinner()->content()->visible());
    EXPECT_TRUE(view().docsSpinner()->content()->visible());
    book().onStoryClick();
    EXPECT_TRUE(view().storySpinner()->content()->visible());
}

TEST_F(BookLogicTest, theJournalSurvivesASaveAndReload) {
    send(BookLogic::ADD_PAGE, "page1,vIntro");
    send(BookLogic::ADD_GOAL, "GOAL1,GOAL2|GOAL1");
    record->save();
    fw.run(100);
    // The old flow and panel go before start() builds new ones. The panel may already have been
    // destroyed by then, hence the check before destroying it.
    GameFlowMgr::getInstance().destroy();
    if (panel && !panel->destroyed()) panel->Destroy();
    panel.reset();
    start();
    EXPECT_EQ(stored(record->getBookPages()), std::vector<std::string>{"page1"});
    EXPECT_EQ(stored(record->getDocsPages()), std::vector<std::string>{"vIntro"});
    // GOAL1 was opened and finished by the same event and keeps its place ahead of GOAL2, so the
    // order survives the reload too.
    EXPECT_EQ(goals(), "GOAL1+ GOAL2- ");
}

TEST(BookViewTest, thePlayTimeReadsHoursMinutesAndSeconds) {
    // 3909 seconds are 1 hour, 5 minutes and 9 seconds. Hours do not wrap at a day, so 90000 reads
    // 25, and negative or NAN times read as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"}, {3909, "01:05:09"}, {90000, "25:00:00"}, {-4, "00:00:00"}, {NAN, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BookView::formatGameTime(seconds), text) << seconds;
}

// The open goals on the map's note, newest on top.
class GoalsLogicTest : public ::testing::Test {
protected:
    // The two tables share GOAL3 under different names, which shows which one was read. GOAL6 has
    // an empty name and GOAL9 has no row, for the cases that leave goals out.
    GoalsLogicTest() {
        test::RoomsGame::put("goalsString", R"(<goalsString><goals>
            <item id="GOAL1" display_name="Find the key."/>
            <item id="GOAL3" display_name="Open the box."/><item id="GOAL4" display_name="Climb the stairs."/>
            <item id="GOAL5" display_name="Read the letter."/><item id="GOAL6" display_name=""/>
          </goals></goalsString>)");
        test::RoomsGame::put("goalsStringBW", R"(<goalsStringBW><goals>
            <item id="GOAL3" display_name="Reach the shore."/></goals></goalsStringBW>)");
        note->addChild(container);
        // GoalsLogic is handed the note and not the container, so the container has to carry this
        // name to be found.
        container->setName(GoalsLogic::CONTAINER);
    }
    // Builds records with the same two fields, goalId and goalState, that the journal's goals have
    // in the save record.
    static platform::Value goals(std::vector<std::pair<std::string, bool>> list) {
        platform::Value out = platform::Value::newList();
        for (const auto& [id, done] : list) out.list()->push(platform::record({{"goalId", id}, {"goalState", done}}));
        return out;
    }
    // Stands in for the clip the art would give. The field must be called "txt", the name textOf()
    // looks up.
    static std::shared_ptr<platform::MovieClip> makeText(double height) {
        auto clip = std::make_shared<platform::MovieClip>();
        auto field = std::make_shared<platform::TextField>();
        field->setName("txt");
        field->setWidth(200);
        field->setHeight(height);
        clip->addChild(field);
        return clip;
    }
    static std::string textOf(const std::shared_ptr<platform::MovieClip>& clip) {
        return dynamic_cast<platform::TextField&>(*clip->getChildByName("txt")).text();
    }
    // Both sprites are created by these initialisers before the constructor body links them, and
    // they outlive a list built in a test, so the container can still be counted after Destroy().
    std::shared_ptr<platform::Sprite> note = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
};

TEST_F(GoalsLogicTest, theNewestOpenGoalStandsOnTopAndTheOthersFiveApartBelow) {
    // Of the six goals, GOAL9 has no row, GOAL6 no name and GOAL1 is done. The texts keep the
    // order of the goals, so index 0 is GOAL3, the oldest, and index 2 is GOAL5, the newest.
    GoalsLogic list(note,
                    goals({{"GOAL3", false},
                           {"GOAL9", false},
                           {"GOAL4", false},
                           {"GOAL6", false},
                           {"GOAL1", true},
                           {"GOAL5", false}}),
                    false, [] { return makeText(20); });
    ASSERT_EQ(list.texts().size(), 3u) << "done, unknown and unnamed goals are left out";
    const auto& t = list.texts();
    EXPECT_NE(textOf(t[2]).find("Read the letter."), std::string::npos);
    EXPECT_NE(textOf(t[0]).find("Open the box."), std::string::npos);
    for (const auto& text : t) EXPECT_EQ(textOf(text).find("Find the key."), std::string::npos) << "a done goal";
    // Positions build up from the newest: with texts 20 high they would be 0, 25 and 50. The
    // heights are read from the clips, so the check holds if a text changes its own size.
    EXPECT_EQ(t[2]->y(), 0);
    EXPECT_DOUBLE_EQ(t[1]->y(), t[2]->y() + t[2]->height() + 5);
    EXPECT_DOUBLE_EQ(t[0]->y(), t[1]->y() + t[1]->height() + 5);
    EXPECT_EQ(container->numChildren(), 3);
    // Destroy() takes the clips out of the container, so another list can be built on the same
    // note.
    list.Destroy();
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(GoalsLogicTest, theChapterReadsItsOwnTableAndNoGoalsLeaveTheNoteEmpty) {
    // The true flag picks the chapter's table. GOAL4 has a row in the main table but none there,
    // and it is left out, not looked up in the main one.
    GoalsLogic chapter(note, goals({{"GOAL3", false}, {"GOAL4", false}}), true, [] { return makeText(20); });
    ASSERT_EQ(chapter.texts().size(), 1u);
    EXPECT_NE(textOf(chapter.texts()[0]).find("Reach the shore."), std::string::npos);
    chapter.Destroy();
    GoalsLogic none(note, platform::Value::newList(), false, [] { return makeText(20); });
    EXPECT_TRUE(none.texts().empty());
    EXPECT_EQ(container->numChildren(), 0);
}

// The shipped goal triggers: only the first row of equal matched values counts, so no row may
// stand behind another, and each goal opens at most once and is done at most once.
TEST(GoalTriggersTest, eachShippedGoalOpensOnceAndIsDoneOnce) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(sampleFile("basegame/xml/goalsEvents.xml").c_str()));
    // These counts run over all sections, while the set of seen rows starts anew for each section,
    // so the same key may stand in two different sections.
    std::map<std::string, int> opened, done;
    for (pugi::xml_node section : doc.child("events").children()) {
        std::set<std::string> seen;
        for (pugi::xml_node row : section.children()) {
            const std::string key = std::string(row.attribute("id").value()) + "/" + row.attribute("name").value() +
                                    "/" + row.attribute("label").value() + "/" + row.attribute("locationId").value();
            EXPECT_TRUE(seen.insert(key).second) << section.name() << " " << key << " stands behind an earlier row";
            // A missing attribute reads as an empty string, which yields no ids at all.
            // "GOAL1,GOAL2" would count one for each.
            std::stringstream added(row.attribute("addedGoalId").value()),
                deleted(row.attribute("deletedGoalId").value());
            for (std::string id; std::getline(added, id, ',');) ++opened[id];
            for (std::string id; std::getline(deleted, id, ',');) ++done[id];
        }
    }
    for (const auto& [id, n] : opened) EXPECT_EQ(n, 1) << id << " opens more than once";
    for (const auto& [id, n] : done) EXPECT_EQ(n, 1) << id << " is done more than once";
    // The loops above check the ids they find and would pass over one that is absent, so these
    // goals are asked for by name.
    EXPECT_EQ(opened.count("GOAL11"), 1u);
    EXPECT_EQ(done.count("GOAL11"), 1u);
    EXPECT_EQ(opened.count("GOAL12"), 1u);
}

// A document replayed from its page: the journal's way out is held until the film has ended.
TEST_F(BookLogicTest, aReplayedDocumentHoldsTheJournalOpenUntilItEnds) {
    platform::Value docs = platform::Value::newList();
    docs.list()->push("vIntro");
    record->setDocsPages(docs);
    openBook();
    book().onDocsClick();
    auto close = book().getItem("btnClose");
    ASSERT_NE(close, nullptr);
    // Checked before the replay so that the change seen afterwards comes from the film.
    EXPECT_TRUE(close->getEnabled());
    view().docsSpread()->left()->pressVideoButton();
    fw.run(500);
    EXPECT_FALSE(close->getEnabled());
    EXPECT_TRUE(book().presentation().isVideoAttached());
}

// The journal's labels: the story tab's size follows the language, a tab's label field the art
// puts back is written again on the next frame, and the way out carries its own text.
TEST_F(BookLogicTest, theLabelsFollowTheLanguage) {
    const std::pair<const char*, double> cases[] = {{"", 16}, {"FR/", 26}, {"DE/", 20}};
    for (const auto& [prefix, storySize] : cases) {
        // The language has to be set before start(), so each round tears the whole game down and
        // builds it again.
        GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        panel.reset();
        language = prefix;
        start();
        openBook();
        // Gives null when the tab or its text field is missing, which the assertion below turns
        // into a failure naming the language.
        auto labelOf = [&](const char* tab) {
            auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                view().getLocationMov()->getChildByName(tab));
            return clip ? std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("text")) : nullptr;
        };
        auto story = labelOf("btn_story"), docs = labelOf("btn_docs");
        ASSERT_TRUE(story && docs) << prefix;
        EXPECT_EQ(story->text(), "Book.btnStory") << prefix;
        EXPECT_EQ(story->getTextFormat().size, storySize) << prefix;
        EXPECT_EQ(docs->text(), "Book.btnDocs") << prefix;
        EXPECT_EQ(docs->getTextFormat().size, 16) << prefix << ": the documents tab keeps its drawn size";
        auto close = book().getItem("btnClose")->content();
        auto closeLabel = std::dynamic_pointer_cast<platform::TextField>(close->getChildByName("label"));
        ASSERT_NE(closeLabel, nullptr);
        EXPECT_EQ(closeLabel->text(), "Book.btnClose");
        // The last child of a container is drawn above its siblings.
        EXPECT_EQ(close->parent()->getChildIndex(close.get()), close->parent()->numChildren() - 1)
            << "the way out stands above the rest";
        // Overwrites the label as the art would. The short run lets a frame pass, in which the
        // view writes its own text again.
        story->setText("STORY");
        fw.run(50);
        EXPECT_EQ(story->text(), "Book.btnStory") << prefix;
        closeBook();
    }
}

// A diary opening the journal: nothing of it is seen before the film starts, and from the
// start on it is seen whole, with no fade; a film that cannot play leaves it seen all the same.
TEST_F(BookLogicTest, aDiaryKeepsTheJournalHiddenUntilItsFilmStarts) {
    auto& videos = testSupport::FakeVideoPlayer::getInstance();
    for (const bool playable : {true, false}) {
        videos.setMissing(playable ? "" : "vDiary_02");
        // Starts as true, so a film that never starts fails the check below. The listener turns it
        // false only if the view is hidden and still waiting at the moment playback starts.
        bool seenBeforeStart = true;
        platform::ListenerHandle started = videos.listen(
            testSupport::FakeVideoPlayer::VideoPlaybackEvent::PLAYBACK_STARTED, *panel, [&](platform::Event&) {
                seenBeforeStart = book().getView()->content()->visible() || !book().viewWaitsForDiary();
            });
        // The second round needs another diary: vDiary_01 is already stored by then and would not
        // count as new.
        send(BookLogic::ADD_PAGE, playable ? "vDiary_01" : "vDiary_02");
        // Time moves in steps of 10 ms so that the checks come right after the opening. Together
        // with the next 40 ms that leaves little room for a fade, so a normal state here means the
        // view was shown at once.
        for (int t = 0; t < 1500 && !GameFlowMgr::getInstance().isBookOpen(); t += 10) fw.run(10);
        ASSERT_TRUE(GameFlowMgr::getInstance().isBookOpen());
        fw.run(40);
        const auto& shown = book().getView();
        ASSERT_NE(shown, nullptr);
        if (playable) {
            EXPECT_FALSE(seenBeforeStart);
            EXPECT_EQ(videos.videoId(), "vDiary_01");
            EXPECT_EQ(shown->getState(), puzzleAdventure::locations::LocationViewBase::STATE_NORMAL)
                << "shown at once as the film starts";
            // Ends the film before the journal is closed.
            videos.finish();
        } else {
            fw.run(1000);
            EXPECT_EQ(shown->getState(), puzzleAdventure::locations::LocationViewBase::STATE_NORMAL);
        }
        EXPECT_TRUE(shown->content()->visible());
        EXPECT_FALSE(book().viewWaitsForDiary());
        EXPECT_FALSE(book().diaryPending());
        // The listener writes to a variable of this round, so it is dropped before the round ends.
        started.reset();
        closeBook();
    }
    // The film player is shared, and a film left marked as missing would carry over into later
    // tests.
    videos.setMissing("");
}

// Closing gives the tutorial's skip button back to the panel and leaves a hidden-object list
// shown again but taking no taps.
TEST_F(BookLogicTest, closingGivesBackTheTutorialClipAndLeavesAListUntappable) {
    panel->setPanelContentClass(
        puzzleAdventure::gamePanel::PanelContentClass::of<puzzleAdventure::gamePanel::hiddenObject::HiddenItemsList>());
    fw.run(500);
    auto list = panel->getPanelContent()->getContent();
    ASSERT_NE(list, nullptr);
    // Made visible first, so that finding it hidden below is the journal's doing.
    list->setVisible(true);
    openBook();
    EXPECT_NE(dynamic_cast<puzzleAdventure::gamePanel::hiddenObject::HiddenItemsList*>(panel->getPanelContent()),
              nullptr)
        << "the journal keeps the scene's list";
    EXPECT_FALSE(list->visible()) << "the journal covers the list";
    // Taps are switched on and the tutorial is moved to another sprite, the opposite of what
    // closing should leave, so the checks below cannot pass on values left from before.
    list->setMouseEnabled(true);
    list->setMouseChildren(true);
    auto elsewhere = std::make_shared<platform::Sprite>();
    auto& tutorial = puzzleAdventure::gamePanel::TutorialMgr::getInstance();
    tutorial.setBaseMovie(elsewhere);
    closeBook();
    EXPECT_EQ(tutorial.baseMovie(), panel->content());
    EXPECT_TRUE(list->visible());
    EXPECT_FALSE(list->mouseEnabled());
    EXPECT_FALSE(list->mouseChildren());
}

// The journal's own way out closes it as the panel's button does: a film the hall asked for
// while the journal was open plays once it has closed, and the tweens' journal flag goes off.
TEST_F(BookLogicTest, theCloseButtonClosesThroughTheFlow) {
    auto& videos = testSupport::FakeVideoPlayer::getInstance();
    auto& tweens = puzzleAdventure::tools::PropertyChanger::getInstance();
    test::FakeGameProbe probe;
    probe.running = true;
    // Declared after the probe, so it is destroyed before the probe it was given.
    test::InstalledProbe installed(probe);
    openBook();
    EXPECT_TRUE(tweens.isFlagSet(puzzleAdventure::tools::TweenerBase::FLAG_BOOK));
    room("hall")->presentation().playSplashVideo("vHall");
    EXPECT_EQ(videos.videoId(), "") << "held while the journal is open";
    auto close = std::dynamic_pointer_cast<puzzleAdventure::items::CloseLocationButton>(book().getItem("btnClose"));
    ASSERT_NE(close, nullptr);
    // The button is pressed directly and the flow manager is not called by the test, so the checks
    // below show that the button reaches it.
    close->onMouseAction();
    fw.run(1500);
    EXPECT_FALSE(GameFlowMgr::getInstance().isBookOpen());
    EXPECT_FALSE(tweens.isFlagSet(puzzleAdventure::tools::TweenerBase::FLAG_BOOK));
    EXPECT_EQ(videos.videoId(), "vHall");
    // Ends the hall's film so that the shared player is not left playing.
    videos.finish();
}

// The journal's fades run while the game's own tweens are held.
TEST_F(BookLogicTest, theJournalOpensWhileTheGamesTweensAreHeld) {
    auto& tweens = puzzleAdventure::tools::PropertyChanger::getInstance();
    // With this flag off the game's tweens stand still. Had the journal's fade stood still too,
    // the view would not reach its normal state within the time openBook() runs.
    tweens.setFlag(puzzleAdventure::tools::TweenerBase::FLAG_IN_GAME, false);
    openBook();
    EXPECT_EQ(view().getState(), puzzleAdventure::locations::LocationViewBase::STATE_NORMAL);
    // The flag lives in the shared tween manager and is set back for the tests that follow.
    tweens.setFlag(puzzleAdventure::tools::TweenerBase::FLAG_IN_GAME, true);
}
