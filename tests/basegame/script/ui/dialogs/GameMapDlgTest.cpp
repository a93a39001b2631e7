/*
 * Drives the map dialog over a small game of four rooms and checks how the rooms' saved state
 * shows in the marks, arrows, circle and popup, and what the dialog asks of the services around
 * it. MapGame writes the rooms and the map's art, starts the game, marks rooms as visited and then
 * opens the map with services that record their calls. A test has to give the fake window a layer
 * before startGame, which puts that layer on the stage. Anything the map reads while opening, such
 * as goals, visits or the forum flag, has to be set before openMap. Mouse events go straight to
 * the named clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "basegame/script/ui/dialogs/CMapItem.h"
#include "basegame/script/ui/dialogs/GameMapDlg.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/items/ItemTutorial.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"

using basegame::script::ui::dialogs::CMapItem;
using basegame::script::ui::dialogs::GameMapDlg;

namespace {

// Four marks, one in each quarter of the 1024 × 768 map; arrows for the mind pair and the
// cellar; one circle round the pair.
const char* kMapPackage = R"(<package name="map" root="mcMapDlg">
  <shape class="Bg"><rect x="0" y="0" width="1024" height="768" fill="#000000"/></shape>
  <shape class="Dot"><rect x="0" y="0" width="40" height="40" fill="#ffffff"/></shape>
  <text class="Field" font="DejaVu Sans" size="12" color="#ffffff" width="100" height="18"> </text>
  <clip class="Marker" frames="2"><child symbol="Dot"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>
  <clip class="Mark" frames="3"><label name="enabledLoc" frame="1"/><label name="currentLoc" frame="2"/>
    <label name="completedLoc" frame="3"/><child symbol="Dot"/><child symbol="Marker" name="currentLocMarker"/>
    <action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/></clip>
  <clip class="Arrow" frames="2"><child symbol="Dot"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>
  <clip class="Circle" frames="4"><child symbol="Dot"/><action frame="1" do="stop"/></clip>
  <clip class="Popup" frames="4"><label name="agentsWard" frame="1"/><label name="tycoonsMind" frame="2"/>
    <label name="tycoonsMind2" frame="3"/><label name="cellar" frame="4"/><child symbol="Dot"/>
    <action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/><action frame="4" do="stop"/></clip>
  <clip class="Buttons"><child symbol="Mark" name="agentsWard" x="100" y="100"/><child symbol="Mark" name="tycoonsMind" x="700" y="100"/>
    <child symbol="Mark" name="tycoonsMind2" x="700" y="600"/><child symbol="Mark" name="cellar" x="100" y="600"/></clip>
  <clip class="Arrows"><child symbol="Arrow" name="tycoonsMind_arrow"/><child symbol="Arrow" name="tycoonsMind2_arrow"/>
    <child symbol="Arrow" name="cellar_arrow"/></clip>
  <clip class="Circles"><child symbol="Circle" name="tycoonsMind_circle"/></clip>
  <clip class="Holder"/>
  <clip class="Note"><child symbol="Field" name="goalsTitle"/><child symbol="Holder" name="goalsContainer"/></clip>
  <clip class="Pages" frames="2"><child symbol="Field" name="curentLocation"/><child symbol="Note" name="goalsNote"/>
    <child symbol="Arrows" name="arrows"/><child symbol="Buttons" name="buttons"/><child symbol="Circles" name="circles"/>
    <child symbol="Popup" name="popup"/><action frame="1" do="stop"/><action frame="2" do="stop"/></clip>
  <clip class="Btn"><child symbol="Dot"/><child symbol="Field" name="text"/></clip>
  <clip class="mcMapDlg"><child symbol="Bg"/><child symbol="Pages" name="mapPages"/>
    <child symbol="Btn" name="back" x="900" y="700"/><child symbol="Btn" name="btnForum" x="800" y="700"/></clip>
</package>)";

// Stands in for the tutorial and keeps a list of what it was asked, in order, so that tests can
// compare whole sequences. It also tracks whether a bubble is up, since the map's behaviour
// depends on that.
class FakeTutorial : public puzzleAdventure::items::ItemTutorial {
public:
    bool tutorialEnabled() const override { return enabled; }
    bool showMessage(const std::string& kind, const std::string& key) override {
        // Recorded as kind and key joined by a colon, for example "manualEvent:legend".
        asked.push_back(kind + ":" + key);
        shown = true;
        return true;
    }
    void hideBubble() override {
        asked.push_back("hide");
        shown = false;
    }
    // Follows the last call, but a test may also set the field itself to pretend that an older
    // bubble is up.
    bool messageShown() const override { return shown; }
    bool isMessageItem(const std::string&) const override { return true; }

    bool enabled = true, shown = false;
    std::vector<std::string> asked;
};

// A game over four plain rooms, the map's art loaded, a fake game window and tutorial.
struct MapGame {
    /// `tycoonsMind2Held`: a coin not yet taken keeps the pair's second room unfinished.
    void startGame(const std::vector<std::string>& visits, bool tycoonsMind2Held = false) {
        // Each room gets a minimal package of its own: a scene with a room clip that holds a
        // single "coin". The coin is only art until the room's item list names it.
        for (const char* id : {"agentsWard", "tycoonsMind", "tycoonsMind2", "cellar"})
            game.dir.write(
                std::string(id) + "/package.xml",
                std::string("<package name=\"") + id + "\" root=\"scene\"><shape class=\"Box\"><rect x=\"0\" " +
                    "y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape><clip class=\"Thing\">" +
                    "<child symbol=\"Box\"/></clip><clip class=\"Room\"><child symbol=\"Thing\" " +
                    "name=\"coin\"/></clip><clip class=\"scene\"><child symbol=\"Room\" name=\"room\"/></clip>" +
                    "</package>");
        game.dir.write("map/package.xml", kMapPackage);
        game.put("inventory", "<inventory/>");
        std::string rooms = "<rooms default=\"agentsWard\">";
        for (const char* id : {"agentsWard", "tycoonsMind", "tycoonsMind2", "cellar"}) {
            rooms += std::string("<room id=\"") + id + "\" swfPath=\"" + id +
                     "\" class=\"puzzleAdventure.locations.LocationBase\"/>";
            // Only the pair's second room can hold an item. A room with an empty item list counts
            // as finished from the start, so without the coin both rooms of the pair are finished.
            const bool held = tycoonsMind2Held && std::string(id) == "tycoonsMind2";
            test::RoomsGame::put(id, held ? R"(<items><items><item name="coin"
                class="puzzleAdventure.items.MovedToInventoryItem"/></items></items>)"
                                          : "<items/>");
        }
        game.put("gameConfig", rooms + "</rooms>");
        // The packages, the inventory and the room list must all be written by now, because the
        // game reads them as it starts.
        game.start();
        // Visits go into the rooms' save data, which can be reached only once the game is running.
        for (const auto& id : visits) test::RoomsGame::room(id)->getSaveData()->setVisited(true);
        // The map's art is loaded after the game's start and given 50 ms to arrive before a test
        // opens the dialog.
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "map"}, {"url", "map"}}));
        game.fw.run(50);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", dialogs}}));
        game.fw.stage->addChild(dialogs);
        // Uses the layer the test has put into the fake window. It is added after the dialogs, so
        // what is drawn there, such as the pause blur, lies over the map.
        game.fw.stage->addChild(window.layer);
        // The window and the running game share one record, so goals and tutorial states set on it
        // by a test are what the map sees.
        window.save = game.record;
    }

    // Opens the map with services that either record the call or give a predictable answer, then
    // runs 20 ms so the dialog is set up when it is returned. With `chapter` set, the map shows
    // the chapter's pages.
    std::shared_ptr<GameMapDlg> openMap(bool chapter = false) {
        GameMapDlg::Services services;
        services.chapter = chapter;
        // Keeps every switch of the panel in order: false on opening, true once the map has gone.
        services.enablePanel = [this](bool on) { panelCalls.push_back(on); };
        // Returns the key in brackets, so a field's text shows which string was asked for without
        // any string table.
        services.getString = [](const std::string& key) { return "[" + key + "]"; };
        services.window = &window;
        services.tutorial = [this] { return &tutorial; };
        services.owner = &owner;
        services.rooms = &puzzleAdventure::locations::GameFlowMgr::getInstance();
        auto map = GameMapDlg::open(std::move(services));
        game.fw.run(20);
        return map;
    }

    // Returns a reference and therefore can't report a missing mark as null. It throws instead,
    // which fails the test with the mark's name.
    static const CMapItem& mark(const GameMapDlg& map, const std::string& id) {
        const CMapItem* found = map.markOf(id);
        if (!found) throw std::runtime_error("no mark " + id);
        return *found;
    }
    // Follows a dotted path down from the map's content. Gives null when a step is missing, when a
    // step on the way holds no children, or when the last object is no movie clip.
    static std::shared_ptr<platform::MovieClip> clip(const GameMapDlg& map, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = map.content();
        size_t from = 0;
        while (at && from <= path.size()) {
            const size_t dot = path.find('.', from);
            auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
            // For "mapPages.popup" the first pass takes the 8 characters before the dot and the
            // second starts at 9. With no dot left, the length comes out far too large and substr
            // cuts it at the end of the string.
            at = holder ? holder->getChildByName(path.substr(from, dot - from)) : nullptr;
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        return std::dynamic_pointer_cast<platform::MovieClip>(at);
    }

    test::RoomsGame game;
    testsupport::FakeGameWindow window{};
    std::shared_ptr<platform::Sprite> dialogs = std::make_shared<platform::Sprite>();
    FakeTutorial tutorial;
    platform::Lifetime owner;
    std::vector<bool> panelCalls;
};

// MapGame is a plain struct so that it can serve as this fixture and also be built several times
// within one test.
class GameMapDlgTest : public testing::Test, public MapGame {};

}  // namespace

// Not a fixture test, because every case needs a new game with its own visits and items.
TEST(GameMapDlgMindPairTest, aFinishedMindPairIsDimmedAndUnreachableAndOnlyThen) {
    // The pair is dimmed when both rooms are finished and at least the first has been visited. The
    // second case shows that one visit is enough, and the last that finished rooms without a visit
    // are not dimmed.
    struct Case {
        const char* name;
        std::vector<std::string> visits;
        bool secondHeld;
        bool dimmed;
        bool circleShown;
    } cases[] = {
        {"both finished and visited", {"agentsWard", "tycoonsMind", "tycoonsMind2"}, false, true, true},
        {"only the first visited, both finished", {"agentsWard", "tycoonsMind"}, false, true, true},
        {"the second still holds a coin", {"agentsWard", "tycoonsMind", "tycoonsMind2"}, true, false, true},
        {"neither visited", {"agentsWard"}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built and destroyed within one pass, so no room state or open map is carried into the
        // next case.
        auto fixture = std::make_unique<MapGame>();
        fixture->window.layer = std::make_shared<platform::Sprite>();
        fixture->startGame(c.visits, c.secondHeld);
        auto map = fixture->openMap();
        ASSERT_TRUE(map);
        for (const char* id : {"tycoonsMind", "tycoonsMind2"}) {
            SCOPED_TRACE(id);
            const CMapItem& m = MapGame::mark(*map, id);
            EXPECT_EQ(m.content()->alpha(), c.dimmed ? GameMapDlg::MIND_PAIR_ALPHA : 1.0);
            const bool visited = std::find(c.visits.begin(), c.visits.end(), id) != c.visits.end();
            // A mark needs a visit and an undimmed pair. In the second case tycoonsMind2 fails on
            // both counts, while in the third both marks are enabled.
            EXPECT_EQ(m.enabled(), visited && !c.dimmed);
            // The arrow's frame follows the pair while its visibility follows the single room. In
            // the second case the arrow of tycoonsMind2 is therefore already on frame 2 but
            // hidden.
            EXPECT_EQ(MapGame::clip(*map, std::string("mapPages.arrows.") + id + "_arrow")->currentFrame(),
                      c.dimmed ? 2 : 1);
            EXPECT_EQ(MapGame::clip(*map, std::string("mapPages.arrows.") + id + "_arrow")->visible(), visited);
        }
        auto circle = MapGame::clip(*map, "mapPages.circles.tycoonsMind_circle");
        EXPECT_EQ(circle->visible(), c.circleShown);
        if (c.circleShown) {
            // The circle keeps moving only while something is left to do in the pair. It stays
            // visible but stands still once the pair is dimmed.
            EXPECT_EQ(circle->isPlaying(), !c.dimmed);
        }
        EXPECT_FALSE(MapGame::clip(*map, "mapPages.arrows.cellar_arrow")->visible()) << "the cellar is not visited";
        // A dimmed mark's tap goes nowhere.
        MapGame::clip(*map, "mapPages.buttons.tycoonsMind")
            ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK));
        // Leaves time for the travel and its change of room. With a shorter run, a tap that works
        // could look like one that was ignored.
        fixture->game.fw.run(1000);
        const bool travelled =
            puzzleAdventure::locations::GameFlowMgr::getInstance().getOpenLocations().front()->getId() == "tycoonsMind";
        // Only the third case travels: the first two are dimmed, and in the last the room has not
        // been visited, which its hidden circle stands for here.
        EXPECT_EQ(travelled, !c.dimmed && c.circleShown);
    }
}

TEST_F(GameMapDlgTest, thePopupStandsTowardsTheCentreWithTheMarksFrame) {
    window.layer = std::make_shared<platform::Sprite>();
    // The coin keeps the pair unfinished. Otherwise both marks would be dimmed and disabled, and
    // could not stand for the right half of the map.
    startGame({"agentsWard", "tycoonsMind", "tycoonsMind2", "cellar"}, true);
    auto map = openMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->content()->parent(), dialogs.get()) << "no running game: the map stays a dialog";
    EXPECT_EQ(map->content()->x(), 0) << "the map fills the layout space";
    EXPECT_EQ(map->content()->y(), 0);
    auto popup = clip(*map, "mapPages.popup");
    EXPECT_FALSE(popup->visible());
    struct Case {
        const char* id;
        // The popup stands 30 px from the mark's position, on the side facing the middle of the
        // map at 512, 384. A mark at x 700 lies right of it, so the popup's own width of 40 comes
        // off as well: 700 - 30 - 40 = 630. A mark at x 100 gives 130.
        double x, y;  // the popup's place, 40 × 40
    } cases[] = {
        {"agentsWard", 100 + 30, 100 + 30},
        {"tycoonsMind", 700 - 30 - 40, 100 + 30},
        {"tycoonsMind2", 700 - 30 - 40, 600 - 30 - 40},
        {"cellar", 100 + 30, 600 - 30 - 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        clip(*map, std::string("mapPages.buttons.") + c.id)
            ->dispatchEvent(platform::Event(platform::MouseEvent::ROLL_OVER));
        EXPECT_TRUE(popup->visible());
        // The popup's frame labels are the room ids, so the label shows that the frame belongs to
        // the mark under the pointer.
        EXPECT_EQ(popup->currentLabel(), c.id);
        EXPECT_EQ(popup->x(), c.x);
        EXPECT_EQ(popup->y(), c.y);
        clip(*map, std::string("mapPages.buttons.") + c.id)
            ->dispatchEvent(platform::Event(platform::MouseEvent::ROLL_OUT));
        // Hidden again before the next mark is tried, so each pass has to show the popup anew.
        EXPECT_FALSE(popup->visible());
    }
}

TEST_F(GameMapDlgTest, openingWritesTheTextsAndTurnsThePanelOffUntilTheMapGoes) {
    window.layer = std::make_shared<platform::Sprite>();
    startGame({"agentsWard"});
    // One goal open, one reached: the note lists the open one.
    game.dir.write("gameMap/package.xml", R"(<package name="gameMap" root="goalsTxt">
        <text class="Line" font="DejaVu Sans" size="12" color="#000000" width="180" height="18"> </text>
        <clip class="goalsTxt"><child symbol="Line" name="txt"/></clip></package>)");
    // The package with the line symbol must be loaded before the map opens, because the note
    // builds one line from it for each open goal.
    sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "gameMap"}, {"url", "gameMap"}}));
    game.fw.run(50);
    test::RoomsGame::put("goalsString", R"(<goalsString><goals><item id="GOAL3" display_name="Open the box."/>
        <item id="GOAL4" display_name="Climb the stairs."/></goals></goalsString>)");
    auto goal = [](const char* id, bool reached) { return platform::record({{"goalId", id}, {"goalState", reached}}); };
    // A goalState of false means the goal is still open. GOAL4 is already reached and must leave
    // no line, not even an empty one.
    game.record->setBookGoals(platform::list({goal("GOAL3", false), goal("GOAL4", true)}));
    auto map = openMap();
    ASSERT_TRUE(map);
    // Finds a text field that sits directly on the map's pages. Fields inside the note are one
    // level deeper and are looked up separately below.
    auto field = [&](const char* path) {
        auto* holder =
            dynamic_cast<platform::DisplayObjectContainer*>(map->content()->getChildByName("mapPages").get());
        return std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName(path));
    };
    EXPECT_EQ(field("curentLocation")->text(), "[curentLocation]");
    auto note = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(map->content()->getChildByName("mapPages"))
            ->getChildByName("goalsNote"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(note->getChildByName("goalsTitle"))->text(),
              "[goalsTitle]");
    auto list = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(note->getChildByName("goalsContainer"));
    ASSERT_TRUE(list);
    // Two goals are stored and one line is expected, so a list that ignored the goals' state would
    // fail here.
    ASSERT_EQ(list->numChildren(), 1);
    auto line = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(list->getChildAt(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(line->getChildByName("txt"))->text(),
              "\u2022 Open the box.");
    EXPECT_EQ(clip(*map, "mapPages")->currentFrame(), 1);
    EXPECT_FALSE(clip(*map, "btnForum")->visible()) << "no forum service";
    // At this point the panel has been switched off exactly once. It must not come back before the
    // map is gone.
    EXPECT_EQ(panelCalls, std::vector<bool>{false});
    clip(*map, "back")->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
    game.fw.run(50);
    EXPECT_TRUE(map->destroyed());
    EXPECT_EQ(panelCalls, (std::vector<bool>{false, true}));

    // A second opening in the same game, which also shows that the first closing left nothing in
    // the way of a new map.
    map = openMap(true);
    ASSERT_TRUE(map);
    EXPECT_EQ(clip(*map, "mapPages")->currentFrame(), 2) << "the chapter's pages";
    // Closes the second map and lets the closing run before the game under it is taken down.
    map->onCloseClick();
    game.fw.run(50);
}

TEST_F(GameMapDlgTest, theForumButtonShowsTheForumWhereTheShellHasOne) {
    window.layer = std::make_shared<platform::Sprite>();
    // Set before the map opens, because the button's visibility is decided then.
    window.fakeShell.forum = true;
    startGame({"agentsWard"});
    auto map = openMap();
    ASSERT_TRUE(map);
    auto forum = clip(*map, "btnForum");
    EXPECT_TRUE(forum->visible());
    // Calls the handler directly, so this checks what the button leads to and not how the click
    // reaches it.
    map->onForumClick();
    EXPECT_EQ(window.fakeShell.calls, std::vector<std::string>{"showForum"});
}

TEST_F(GameMapDlgTest, aPauseBlursTheMapOnceAndTheResumeTakesTheBlurAway) {
    window.layer = std::make_shared<platform::Sprite>();
    startGame({"agentsWard"});
    auto map = openMap();
    ASSERT_TRUE(map);
    // Sends a pause or a resume as the game does, through the global event manager, with true for
    // a pause.
    auto pause = [](bool on) {
        sdk::events::EventTrans event("game_pause", platform::Value(on));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    };
    pause(true);
    ASSERT_TRUE(map->blurred());
    // The newest child of the window's layer is the blur picture. It is kept here to compare after
    // the second pause.
    auto overlay = window.layer->getChildAt(window.layer->numChildren() - 1);
    pause(true);
    // The same object must still be on top. A second picture would be left behind when the resume
    // takes one away.
    EXPECT_EQ(window.layer->getChildAt(window.layer->numChildren() - 1), overlay) << "one picture a pause";
    pause(false);
    // The blur is not gone at once, so the check waits 400 ms after the resume.
    game.fw.run(400);
    EXPECT_FALSE(map->blurred());
    // The map is closed while still paused, so no resume comes to remove the blur and the closing
    // itself has to do it.
    pause(true);
    map->onCloseClick();
    game.fw.run(50);
    EXPECT_EQ(window.layer->numChildren(), 0) << "the blur goes with the map";
}

TEST_F(GameMapDlgTest, theTutorialShowsTheLegendOnceAndTheCollectablesAfterClosingInTheAgentsWard) {
    window.layer = std::make_shared<platform::Sprite>();
    startGame({"agentsWard"});
    // Makes the map hide the older bubble before it asks for the legend, which gives the "hide" at
    // the head of the expected list.
    tutorial.shown = true;  // an older bubble is up
    auto map = openMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(tutorial.asked, (std::vector<std::string>{"hide", "manualEvent:legend"}));
    // A press anywhere on the map's content is enough; it needn't hit a button.
    map->content()->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(tutorial.asked.back(), "hide") << "the first press hides the legend";
    map->onCloseClick();
    // The message about the collectables is delayed: 400 ms after the closing it has not been
    // asked for yet, and by 600 ms it has.
    game.fw.run(400);
    EXPECT_EQ(tutorial.asked.back(), "hide");
    game.fw.run(200);
    EXPECT_EQ(tutorial.asked.back(), "manualEvent:collectebles");

    // Once the legend's event is done, the map asks for it no more.
    tutorial.asked.clear();
    // Marks the legend as done in the record the map reads, so it must be set before the next
    // opening.
    game.record->setTutorialEventState(GameMapDlg::LEGEND_EVENT);
    map = openMap();
    ASSERT_TRUE(map);
    // The collectables bubble still counts as shown here, yet there is no "hide" either: a map
    // without a legend to show leaves an open bubble alone.
    EXPECT_TRUE(tutorial.asked.empty());
    map->onCloseClick();
    game.fw.run(50);
}
