// The minigame replay on the sample content, opened from the extras menu as a player opens it:
// a replay won or left leaves every record as it was and the list back; the keys and buttons
// that wait while a minigame loads or runs; a replay list or file that fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/support/PackedSample.h"
#include "app/support/SampleStart.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/ui/dialogs/MinigamesDlg.h"
#include "basegame/script/ui/dialogs/StartScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/store/RecordDatabase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/bomb/BombLayout.h"
#include "sdk/data/KeyCode.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using basegame::script::managers::GameSettingsMgr;
using basegame::script::ui::dialogs::MinigamesDlg;
using sdk::data::KeyCode;
namespace fs = std::filesystem;

namespace {

// The dialog's place in the display tree. A running minigame hangs below it under its own id, as
// in "root.dialogs.MinigamesDlg.mgBomb".
constexpr const char* DLG = "root.dialogs.MinigamesDlg";

class MinigamesDlgTest : public ::testing::Test {
protected:
    /// The profile "Tester" has finished the story and holds some progress; `list` replaces
    /// the replay list when given.
    void start(const std::optional<std::string>& list = std::nullopt) {
        // The list has to be replaced before the game is launched on this folder. The old file is
        // removed first, so the stream makes a new one instead of writing into the old.
        if (list) {
            const fs::path file = content.dir.path() / "Brimwald/xml/extrasMinigames.xml";
            fs::remove(file);
            std::ofstream(file) << *list;
        }
        // This runs with the launch settings, before the game does, so the profile and its records
        // are in the store when the game opens it. An ASSERT in here leaves just the lambda, and
        // start() goes on.
        started.emplace([this](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
            launch.dataDir = content.dir.path().string();
            test::addProfile(launch.userDataDir);
            userDir = launch.userDataDir;
            auto db = platform::RecordDatabase::open(platform::RecordDatabase::pathIn(launch.userDataDir));
            ASSERT_TRUE(db);
            // Record 0 carries the finished story, and record 5 stands for a location's progress,
            // so there is something a replay could spoil.
            db->write("settings0", 0, "<data name=\"Tester\" gcoml=\"1\" state=\"7\" hints=\"3\"/>");
            db->write("settings0", 5, "<data custom=\"a location's record\"/>");
        });
        // Polls in steps of 10 milliseconds for up to 10 seconds of game time, since the length of
        // the start is not fixed.
        for (int i = 0; i < 1000 && !started->log.has("Start version"); ++i) advance(10);
        advance(500);
        key(KeyCode::ENTER);  // the notice about the missing sound device
        for (int i = 0; i < 1000 && !started->root->gameContainer()->getStartScreen(); ++i) advance(10);
        advance(600);
        // Takes the player's way through the extras menu. The ASSERT at the end leaves only
        // start(), so a test still runs on after a failure here.
        click("root.dialogs.StartScreen.btnExtras");
        advance(400);
        click("root.dialogs.ExtrasDlg.btnMinigames");
        advance(400);
        ASSERT_TRUE(dialog());
    }
    void advance(int ms) { started->runtime->advance(ms); }
    // The short advance lets the game handle the key before the next check. A test that must not
    // let time pass sends the key to the input itself.
    void key(unsigned code) {
        started->runtime->input().keyDown(code);
        started->runtime->input().keyUp(code);
        advance(10);
    }
    // Gives null when nothing stands at the path, which the tests use to check that a minigame or
    // a panel has gone.
    std::shared_ptr<platform::DisplayObject> node(const std::string& path) const {
        return started->runtime->stage().findByPath(path);
    }
    /// A button's click, with no time after it.
    void press(const std::string& path) {
        auto* window = sdk::ui::WindowBase::holderWindowOf(node(path).get());
        ASSERT_TRUE(window) << path;
        // The event goes straight to the button's window, so neither the pointer nor anything
        // lying over the button plays a part. tap() is the way that includes them.
        sdk::ui::controls::ButtonEvent click(sdk::ui::controls::ButtonEvent::CLICK);
        window->dispatchEvent(click);
    }
    void click(const std::string& path) {
        press(path);
        advance(10);
    }
    /// A tap with the pointer at the middle of the node, as the player taps.
    /// The bomb's start layout solved by its plates, as a player clicks them.
    void solveBomb() {
        // These twenty clicks solve the start layout in this order only as a whole, so the room
        // has to be untouched. The wait after a click lets the plates come to rest before the next
        // one.
        for (int plate : {6, 7, 5, 0, 1, 5, 3, 4, 0, 3, 4, 2, 7, 4, 5, 1, 3, 5, 2, 7}) {
            tap(std::string(DLG) + ".mgBomb.room.gameContainer.item" + std::to_string(plate));
            advance(600);
        }
    }
    /// The fourteen swaps of the glass tiles that win from their start layout.
    void solveNumbers() {
        // The order counts, because swaps that share a tile cannot be exchanged: 23, for example,
        // takes part in three of them.
        const std::pair<int, int> swaps[] = {{2, 21},  {3, 17},  {5, 7},  {6, 20},  {8, 14}, {9, 22},  {0, 9},
                                             {11, 20}, {12, 18}, {1, 12}, {13, 23}, {4, 23}, {10, 23}, {15, 16}};
        for (auto [a, b] : swaps) {
            // Two taps make one swap, the first choosing a tile and the second its partner. The
            // long wait after the pair lets the swap finish before another tile is touched.
            for (int tile : {a, b}) tap(std::string(DLG) + ".mgNumbers.room.t" + std::to_string(tile) + ".glass");
            advance(3500);
        }
    }
    void tap(const std::string& path) {
        auto target = node(path);
        ASSERT_TRUE(target) << path;
        // The bounds are taken in stage coordinates, which the pointer uses: a box at x 100 with a
        // width of 40 is tapped at x 120. The pauses let the game see the move, the press and the
        // release one after another.
        const platform::Rectangle box = target->getBounds(&started->runtime->stage());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        auto& input = started->runtime->input();
        input.pointerMove(x, y);
        advance(20);
        input.pointerDown(x, y);
        advance(20);
        input.pointerUp(x, y);
        advance(20);
    }
    // Looked up afresh at each call and null once the dialog has closed. A pointer from an earlier
    // call should not be kept across a step that may close it.
    MinigamesDlg* dialog() const {
        return dynamic_cast<MinigamesDlg*>(sdk::ui::WindowBase::holderWindowOf(node(DLG).get()));
    }
    /// Waits up to two seconds for the minigame to show: the bomb's field, the glass tiles, another's
    /// way back.
    bool runs(const std::string& id) {
        // Picks a node that belongs to the minigame's built room, because the rooms have no common
        // node that fits them all: "mgBomb" waits for its field, "mgNumbers" for its first tile.
        const std::string shown = std::string(DLG) + "." + id +
                                  (id == "mgBomb"      ? ".room.gameContainer"
                                   : id == "mgNumbers" ? ".room.t0"
                                                       : ".room.back");
        for (int i = 0; i < 200 && !node(shown); ++i) advance(10);
        advance(100);
        // The node alone is not enough: the dialog must also hold the minigame and report it open,
        // so a room that is there but not started does not pass.
        return dialog() && dialog()->minigame() && dialog()->minigame()->isOpen() && node(shown);
    }
    /// Every record of the profile's and the settings' stores, as text.
    std::map<std::pair<std::string, int>, std::string> records() const {
        std::map<std::pair<std::string, int>, std::string> out;
        // Opened for reading, so that taking the picture does not itself change the store or the
        // number of commits.
        auto db = platform::RecordDatabase::openForReading(platform::RecordDatabase::pathIn(userDir));
        if (!db) return out;
        // Tries the types 0 to 199 in each of the three stores and keeps those that exist. A
        // record that is added or lost therefore changes the map just as an altered text does.
        for (const char* store : {"settings", "settings0", "bw_settings0"})
            for (int type = 0; type < 200; ++type)
                if (auto text = db->read(store, std::uint32_t(type))) out[{store, type}] = *text;
        return out;
    }
    size_t count(const std::string& part) const {
        size_t n = 0;
        // Counts lines and not occurrences: a line that holds the text twice adds one.
        for (const auto& line : started->log.lines) n += line.find(part) != std::string::npos;
        return n;
    }

    // Declared before the game, so it is destroyed after it, and the game does not lose its data
    // folder while it is still running.
    test::PackedSample content;
    // Optional because the game cannot start with the fixture: the replay list may have to be
    // replaced first, and some tests start several games in turn.
    std::optional<test::StartedGame> started;
    std::string userDir;
};

}  // namespace

TEST_F(MinigamesDlgTest, aReplayWonOrLeftChangesNoRecordGrantsNothingAndGivesTheListBack) {
    start();
    ASSERT_EQ(dialog()->entries().size(), size_t(MinigamesDlg::BUTTONS_COUNT));
    EXPECT_EQ(dialog()->entries()[1].id, "mgBomb");
    EXPECT_EQ(dialog()->entries()[5].className, "puzzleAdventure.minigames.frogs.FrogsMG");
    EXPECT_TRUE(GameSettingsMgr::GetInstance().isFreeMode);
    // Taken once the list is open, so whatever the start of the game wrote is already in it and
    // later differences come from the replays.
    const auto before = records();
    ASSERT_EQ(before.at({"settings0", 0}).find("gcoml=\"1\"") != std::string::npos, true);
    // The commit count notices a write that puts back the same text, which comparing the records
    // would miss.
    const auto commits = platform::RecordDatabase::commits();
    auto* menu = started->root->gameContainer()->getStartScreen();
    ASSERT_TRUE(menu);
    // Remembered and not assumed to be true, so the check after each replay asks for the same
    // state as before it.
    const bool music = menu->musicPlaying();

    // The button's number is the entry's index, so btn1 starts entries()[1], the bomb. Playing it
    // twice shows that a win does not keep it from being replayed.
    struct Case {
        const char* name;
        const char* button;
        const char* id;
        bool win;  // else the free-mode panel's menu leaves it
    } cases[] = {
        {"the final minigame won", "btn1", "mgBomb", true},
        {"the same again, left by the menu", "btn1", "mgBomb", false},
        {"another one, won", "btn4", "mgNumbers", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap(std::string(DLG) + "." + c.button + ".hit");
        ASSERT_TRUE(runs(c.id));
        EXPECT_TRUE(node("root.dialogs.GamePanel")) << "over the free-mode panel";
        EXPECT_FALSE(menu->musicPlaying());
        // The fixed solutions work from the start layout alone, so a win also shows that the
        // replay began from it.
        if (c.win && std::string(c.id) == "mgBomb") solveBomb();
        else if (c.win && std::string(c.id) == "mgNumbers") solveNumbers();
        else tap("root.dialogs.GamePanel.hidingContent.menu");
        advance(200);
        EXPECT_FALSE(dialog()->minigame()) << "the list is back";
        EXPECT_FALSE(node(std::string(DLG) + "." + c.id));
        EXPECT_FALSE(node("root.dialogs.GamePanel")) << "the panel goes with it";
        EXPECT_EQ(menu->musicPlaying(), music) << "the menu's music again";
    }
    EXPECT_EQ(count("granted"), 0u) << "no award";

    // With no minigame running, Escape closes the list itself, and the free mode has to end with
    // it.
    key(KeyCode::ESCAPE);
    advance(600);
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(GameSettingsMgr::GetInstance().isFreeMode) << "a game started now saves normally";
    EXPECT_TRUE(records() == before);
    EXPECT_EQ(platform::RecordDatabase::commits(), commits) << "nothing written at all";
}

// The panel under a replay is the game panel in its free mode: only its menu and its hint button
// (with the minigame's question mark) show; the hint button opens the minigame's instructions,
// the menu leaves it, and none of it writes a record.
TEST_F(MinigamesDlgTest, theFreeModePanelShowsItsMenuAndHintButtonWhoseTapOpensTheMinigamesHelp) {
    start();
    const auto before = records();
    const auto commits = platform::RecordDatabase::commits();
    tap(std::string(DLG) + ".btn1.hit");
    ASSERT_TRUE(runs("mgBomb"));
    const std::string panel = "root.dialogs.GamePanel";
    // The paths are relative to the panel and cover both what the free mode shows and what it
    // hides.
    const struct {
        const char* child;
        bool shown;
    } parts[] = {
        {".hidingContent.menu", true},
        {".hidingContent.hint.btnMirror", true},
        {".hidingContent.hint.hintCounter", true},
        {".hidingContent.book", false},
        {".hidingContent.folder", false},
        {".hidingContent.power", false},
        {".hidingContent.mapBtn", false},
        {".hidingContent.show_skip", false},
        {".hidingContent.inventoryAnim", false},
        {".btnIngameBacktrack", false},
    };
    for (const auto& part : parts) {
        auto shown = node(panel + part.child);
        // The hidden parts must still be in the tree: without this check a misspelt path would
        // look the same as a part that is not shown.
        ASSERT_TRUE(shown) << part.child;
        EXPECT_EQ(shown->visible(), part.shown) << part.child;
    }
    auto counter = std::dynamic_pointer_cast<platform::MovieClip>(node(panel + ".hidingContent.hint.hintCounter"));
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->currentLabel(), "question") << "the hint button opens the minigame's help";

    tap(panel + ".hidingContent.hint.btnMirror");
    advance(600);
    EXPECT_EQ(count("Minigame \"mgBomb\" shows its help."), 1u);
    ASSERT_TRUE(node("root.dialogs.HelpMgScreen")) << "the instructions over the replay";
    // A second tap while the help is open must not open another, so the count of the log line
    // stays at one.
    tap(panel + ".hidingContent.hint.btnMirror");
    advance(600);
    EXPECT_EQ(count("Minigame \"mgBomb\" shows its help."), 1u) << "one help at a time";
    key(KeyCode::ENTER);  // the help's close, not the list's
    advance(600);
    EXPECT_FALSE(node("root.dialogs.HelpMgScreen"));
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->minigame() && dialog()->minigame()->isOpen()) << "the replay goes on";

    tap(panel + ".hidingContent.menu");
    advance(600);
    EXPECT_FALSE(dialog()->minigame());
    EXPECT_FALSE(node(panel));
    // A second replay gets a panel of its own, whose hint button answers that minigame.
    tap(std::string(DLG) + ".btn4.hit");
    ASSERT_TRUE(runs("mgNumbers"));
    tap(panel + ".hidingContent.hint.btnMirror");
    advance(600);
    EXPECT_EQ(count("Minigame \"mgNumbers\" shows its help."), 1u);
    EXPECT_EQ(count("Minigame \"mgBomb\" shows its help."), 1u) << "the left replay hears no more clicks";
    // The three steps close one layer each: Enter the help, the menu button the replay, Escape the
    // list.
    key(KeyCode::ENTER);
    advance(600);
    tap(panel + ".hidingContent.menu");
    advance(600);
    key(KeyCode::ESCAPE);
    advance(600);
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(records() == before);
    EXPECT_EQ(platform::RecordDatabase::commits(), commits) << "nothing written at all";
}

// The replayed bomb stands where the story's location layer puts it: the same picture as in
// play, its field and its way back inside the window.
TEST_F(MinigamesDlgTest, theReplayedSceneStandsWhereThePlayedOneDoes) {
    using puzzleAdventure::locations::GameFlowMgr;
    namespace bomb = puzzleAdventure::minigames::bomb;
    start();
    press(std::string(DLG) + ".btn1");
    ASSERT_TRUE(runs("mgBomb"));
    auto& stage = started->runtime->stage();
    auto room = node(std::string(DLG) + ".mgBomb.room");
    ASSERT_TRUE(room && room->parent());
    // The origin of the room's parent, turned into stage coordinates, is where the location layer
    // would stand in the story.
    const platform::Point origin = room->parent()->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(origin.x, GameFlowMgr::LAYER_X);
    EXPECT_DOUBLE_EQ(origin.y, GameFlowMgr::LAYER_Y);
    const platform::Rectangle field = node(std::string(DLG) + ".mgBomb.room.gameContainer")->getBounds(&stage);
    // The field's place is the sum of three offsets, the layer's, the room's and the field's own,
    // so an error in any one of them moves the picture and fails here.
    EXPECT_DOUBLE_EQ(field.x, GameFlowMgr::LAYER_X + bomb::ROOM_X + bomb::FIELD_X);
    EXPECT_DOUBLE_EQ(field.y, GameFlowMgr::LAYER_Y + bomb::ROOM_Y + bomb::FIELD_Y);
    const platform::Rectangle back = node(std::string(DLG) + ".mgBomb.room.back")->getBounds(&stage);
    EXPECT_GE(back.x, 0);
    EXPECT_GE(back.y, 0);
    EXPECT_LE(back.right(), 1024);
    EXPECT_LE(back.bottom(), 768);
}

TEST_F(MinigamesDlgTest, theCloseKeysAndTheOtherButtonsWaitWhileAMinigameLoadsOrRuns) {
    start();
    // press() lets no time pass, so the dialog is still loading when the next lines test it.
    press(std::string(DLG) + ".btn1");
    ASSERT_TRUE(dialog()->loading());
    press(std::string(DLG) + ".btn4");  // a second button while loading
    // The keys go to the input directly because key() would advance the game by 10 milliseconds,
    // and the loading might end before it is checked.
    for (unsigned code : {KeyCode::ESCAPE, KeyCode::ENTER}) {
        started->runtime->input().keyDown(code);
        started->runtime->input().keyUp(code);
    }
    EXPECT_TRUE(dialog()->loading());
    ASSERT_TRUE(runs("mgBomb"));
    EXPECT_EQ(dialog()->minigame()->getId(), "mgBomb");
    // The second button's press is dropped and not kept for later: once the bomb runs, the log
    // holds no replay of the other minigame.
    EXPECT_EQ(count("Replay of \"mgNumbers\""), 0u);
    key(KeyCode::ENTER);
    advance(600);
    ASSERT_TRUE(dialog()) << "Enter does not close it while a minigame runs";
    EXPECT_TRUE(dialog()->minigame()->isOpen());
    // Escape is the way back out of the minigame, not out of the list.
    key(KeyCode::ESCAPE);
    advance(600);
    ASSERT_TRUE(dialog()) << "Escape leaves the minigame, not the list";
    EXPECT_FALSE(dialog()->minigame());
    EXPECT_EQ(count("Replay of \"mgBomb\" left by Escape"), 1u);
    // Its own way out, then Enter closes the list.
    press(std::string(DLG) + ".btn1");
    ASSERT_TRUE(runs("mgBomb"));
    tap("root.dialogs.GamePanel.hidingContent.menu");
    advance(600);
    EXPECT_FALSE(dialog()->minigame());
    key(KeyCode::ENTER);
    advance(600);
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(GameSettingsMgr::GetInstance().isFreeMode);
}

TEST_F(MinigamesDlgTest, aReplayWhoseFilesFailIsToldAndTheListStaysUsable) {
    // Stands first in each list, so a bad second entry can be seen to leave it alone.
    const std::string good =
        R"(<minigame id="mgBomb" swfPath="basegame/res/rooms/minigames/mgBomb.zip" )"
        R"(xmlPath="basegame/xml/rooms/minigames/bomb.xml" class="puzzleAdventure.minigames.bomb.BombMG"/>)";
    // A bad entry is refused at one of two moments. An unknown class, an id already in use or a
    // path outside the game's folder is left out when the list is read. A missing file, or a known
    // class that is no minigame, shows when the replay is started, and the player is told.
    const struct {
        const char* name;
        std::string entry;
        bool offered;  // else the list leaves it out and its button is off
    } cases[] = {
        {"a package that is not there",
         R"(<minigame id="mgFrogs" swfPath="basegame/res/rooms/minigames/none.zip" )"
         R"(xmlPath="basegame/xml/rooms/minigames/frogs.xml" class="puzzleAdventure.minigames.frogs.FrogsMG"/>)",
         true},
        {"a file that is not there",
         R"(<minigame id="mgFrogs" swfPath="basegame/res/rooms/minigames/mgFrogs.zip" )"
         R"(xmlPath="basegame/xml/rooms/minigames/none.xml" class="puzzleAdventure.minigames.frogs.FrogsMG"/>)",
         true},
        {"a class the program lacks",
         R"(<minigame id="mgFrogs" swfPath="basegame/res/rooms/minigames/mgFrogs.zip" )"
         R"(xmlPath="basegame/xml/rooms/minigames/frogs.xml" class="some.Elsewhere"/>)",
         false},
        {"a class that is no minigame",
         R"(<minigame id="mgFrogs" swfPath="basegame/res/rooms/minigames/mgFrogs.zip" )"
         R"(xmlPath="basegame/xml/rooms/minigames/frogs.xml" class="puzzleAdventure.locations.LocationBase"/>)",
         true},
        {"a path out of the game's folder",
         R"(<minigame id="mgFrogs" swfPath="../../mgFrogs.zip" )"
         R"(xmlPath="basegame/xml/rooms/minigames/frogs.xml" class="puzzleAdventure.minigames.frogs.FrogsMG"/>)",
         false},
        {"an id that names another document",
         R"(<minigame id="strings" swfPath="basegame/res/rooms/minigames/mgFrogs.zip" )"
         R"(xmlPath="basegame/xml/rooms/minigames/frogs.xml" class="puzzleAdventure.minigames.frogs.FrogsMG"/>)",
         false},
        {"an absolute file",
         R"(<minigame id="mgFrogs" swfPath="basegame/res/rooms/minigames/mgFrogs.zip" )"
         R"(xmlPath="/etc/passwd" class="puzzleAdventure.minigames.frogs.FrogsMG"/>)",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the old game before start() touches the list. Left to emplace(), the old game would
        // still be running while its file is replaced.
        started.reset();
        start("<minigames>" + good + c.entry + "</minigames>");
        EXPECT_EQ(dialog()->entries()[0].id, "mgBomb");
        // An entry left out keeps its place as an empty one, so the buttons after it do not move
        // up.
        EXPECT_EQ(dialog()->entries()[1].id, c.offered ? "mgFrogs" : "");
        EXPECT_EQ(dialog()->entries()[2].id, "") << "a shorter list leaves the rest empty";
        auto unused = std::dynamic_pointer_cast<platform::MovieClip>(node(std::string(DLG) + ".btn2"));
        ASSERT_TRUE(unused);
        EXPECT_EQ(unused->currentLabel(), "dis") << "a button with nothing to start is off";
        // Tapped in both kinds of case: an offered entry has to fail with one message box, and a
        // switched-off button has to do nothing at all.
        tap(std::string(DLG) + ".btn1.hit");
        advance(1000);
        EXPECT_FALSE(dialog()->minigame());
        EXPECT_FALSE(dialog()->loading());
        EXPECT_FALSE(node("root.dialogs.GamePanel"));
        EXPECT_FALSE(node(std::string(DLG) + ".mgFrogs"));
        EXPECT_EQ(count("Message box OK (confirmMinigameFailed)"), c.offered ? 1u : 0u);
        if (c.offered) {
            key(KeyCode::ENTER);  // the box's OK, not the list's close
            advance(600);
            ASSERT_TRUE(dialog());
        }
        // The list still replays the good one, and its keys close it.
        tap(std::string(DLG) + ".btn0.hit");
        // Played through to the win, so the failure before it has left neither a half-loaded
        // minigame nor a blocked button behind.
        ASSERT_TRUE(runs("mgBomb"));
        solveBomb();
        advance(200);
        key(KeyCode::ESCAPE);
        advance(600);
        EXPECT_FALSE(dialog());
    }
}

TEST_F(MinigamesDlgTest, aListNotLoadedOffersNothingAndALongOneOnlyItsFirstSix) {
    // Seven entries with ids of their own, "mg0" to "mg6", but the same files, so the one thing
    // wrong with the list is its length.
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += "<minigame id=\"mg" + std::to_string(i) +
                 "\" swfPath=\"basegame/res/rooms/minigames/mgBomb.zip\" "
                 "xmlPath=\"basegame/xml/rooms/minigames/bomb.xml\" class=\"puzzleAdventure.minigames.bomb.BombMG\"/>";
    const struct {
        const char* name;
        std::string list;
        int offered;
        const char* logged;
    } cases[] = {
        {"a document of another kind", "<rooms/>", 0, "is not loaded; no minigame can be replayed"},
        {"seven entries", "<minigames>" + seven + "</minigames>", 6, "holds more than 6 minigames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        started.reset();
        start(c.list);
        EXPECT_EQ(count(c.logged), 1u);
        for (int i = 0; i < MinigamesDlg::BUTTONS_COUNT; ++i) {
            auto button =
                std::dynamic_pointer_cast<platform::MovieClip>(node(std::string(DLG) + ".btn" + std::to_string(i)));
            ASSERT_TRUE(button);
            // With six offered all the buttons are on, and with none offered all are off. The
            // seventh entry has no button and shows in the log line alone.
            EXPECT_EQ(button->currentLabel() != "dis", i < c.offered) << "button " << i;
        }
        tap(std::string(DLG) + ".btn0.hit");
        advance(1000);
        EXPECT_EQ(dialog()->minigame() != nullptr, c.offered > 0);
        // The replay has to be left first: Escape during a minigame leaves that minigame, and the
        // list would still be open at the last check.
        if (c.offered) tap("root.dialogs.GamePanel.hidingContent.menu");
        advance(200);
        key(KeyCode::ESCAPE);
        advance(600);
        EXPECT_FALSE(dialog());
    }
}
