/*
 * Drives the cards minigame through a small but complete game: packages and room XML are generated
 * in code, the fixture starts a game on them, and the tests click card clips and advance the clock
 * with fw.run(). The scene helpers and the item names in the room XML have to agree, since items
 * are looked up by name. Results are read from the controller, the card clips, the stored record,
 * the sounds kept by CardsServices and the counters in the fixture. Most tests write a record with
 * setPosition() first and then call openCards(), because the record is read at opening. Time
 * matters throughout: the third open card starts a 500 ms delay, and the waits are picked to end
 * just before or after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/cards/Card.h"
#include "Brimwald/script/minigames/cards/CardController.h"
#include "Brimwald/script/minigames/cards/CardsData.h"
#include "Brimwald/script/minigames/cards/CardsMG.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace cards = Brimwald::script::minigames::cards;
using cards::Card;
using cards::CardController;
using cards::CardsMG;
using platform::Value;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::LocationBase;

namespace {

// Achievement id that the win tests look for in probe.achievements, where it has to occur exactly
// once.
constexpr int kMinigamer = 5;
constexpr const char* kTrioSound = "SND426_cards_trueClick";
constexpr const char* kClickSound = "SND425_cards_clicks";

// The game's own services with the sounds recorded.
class CardsServices : public puzzleAdventure::minigames::MinigameServices {
public:
    // The real services are built on the room passed in, so an instance belongs to that room
    // object. After a restart the tests drop it and let openCards() build another.
    explicit CardsServices(const LocationBase& owner) : real_(owner) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override { return real_.room(id); }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    // Recording takes the place of playback: the id is appended and an empty Sound goes back,
    // without reaching real_. Repeated ids stay as separate entries, which count() relies on.
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return real_.profile(); }
    void addAchievement(int id) override { real_.addAchievement(id); }
    // Fixed to false instead of being asked of real_, so the minigame is told that no award is
    // showing whatever achievements were added before.
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override {
        real_.reportGameEvent(eventId, param);
    }
    bool gameRunning() const override { return real_.gameRunning(); }
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        real_.callLater(delayMs, std::move(fn), guard);
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override { return real_.tweens(); }

    size_t count(const std::string& id) const { return std::count(sounds.begin(), sounds.end(), id); }

    std::vector<std::string> sounds;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

// The cards' scene: thirty card clips of a back, ten faces and a highlight, and a clip for
// every item of the room file.
std::string cardsPackage() {
    // Cards are placed on a grid, 100 apart in a row and 200 between rows, so the 40 wide boxes
    // don't overlap. The name is the row's prefix plus the index: y4, for example, lies at x 400,
    // y 400. storedGame() uses the same names as its keys.
    std::string children;
    const char* prefixes[] = {"r", "g", "y"};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 10; ++i)
            children += std::string("<child symbol=\"Card\" name=\"") + prefixes[row] + std::to_string(i) + "\" x=\"" +
                        std::to_string(100 * i) + "\" y=\"" + std::to_string(200 * row) + "\"/>";
    for (const char* item : {"back", "mgContainer1", "mgContainer2", "mgContainer3", "cache", "ropeLump", "bkg",
                             "startAnim1", "startAnim2", "startAnim3"})
        children += std::string("<child symbol=\"Anim\" name=\"") + item + "\"/>";
    // The labels in Anim cover the states that the room XML gives its items, such as "act_1" on
    // frame 2 and "final" on frame 7. Faces has ten frames, one for each number, so a card's face
    // can be checked by comparing currentFrame() with its number. The child names "back", "cards"
    // and "select" are the ones the tests look up.
    return "<package name=\"mgCards\" root=\"mgCardsScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"act_2\" frame=\"3\"/><label name=\"used\" frame=\"4\"/><label name=\"final\" frame=\"7\"/>"
           "<child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Faces\" frames=\"10\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Card\" frames=\"1\"><child symbol=\"Thing\" name=\"back\"/>"
           "<child symbol=\"Faces\" name=\"cards\"/><child symbol=\"Thing\" name=\"select\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           children +
           "</clip>\n"
           "<clip class=\"mgCardsScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

// Builds the XML of one deck holder. For n = 1 the item is mgContainer1 and its activator cards1,
// which is also the activator listed in the state "used"; the inventory in the fixture must offer
// an item of that same name.
std::string container(int n) {
    const std::string deck = "cards" + std::to_string(n);
    return "<item name=\"mgContainer" + std::to_string(n) +
           "\" class=\"puzzleAdventure.items.ActivatedItem\"><activator>" + deck +
           "</activator><state label=\"initial\" activators=\"\"/><state label=\"used\" activators=\"" + deck +
           "\"/></item>";
}

// The cache ties the room together: its onFound actions enable the three containers, so their
// enabled flag tells the tests whether the cache was really completed. Its state "act_1" waits for
// rope1, which gives it two steps from "initial" to "final".
std::string cardsRoom() {
    return R"(<items><map>false</map>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <containers>)" +
           container(1) + container(2) + container(3) + R"(</containers>
    <items>
      <item name="cache" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial"/>
        <state label="act_1" nextStateActivator="rope1"/><state label="final"/>
        <onFound><action type="enable" target="mgContainer1"/><action type="enable" target="mgContainer2"/>
          <action type="enable" target="mgContainer3"/></onFound></item>
      <item name="ropeLump" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial"/>
        <state label="final"/></item>
      <item name="bkg" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
    </items>
    <items/>
  </items>)";
}

// The ladder has five states, so a single activateNextState() takes it from "initial" to "act_1"
// and leaves it short of "final". The tests need only that it has left "initial".
constexpr const char* kLadderRoom = R"(<items><items>
    <item name="ledderContainer" class="puzzleAdventure.items.StatedItem" showHint="false">
      <state label="initial" nextStateActivator="rope1"/><state label="act_1"/><state label="act_2"/>
      <state label="act_3"/><state label="final"/></item>
  </items></items>)";

// With just two states, one activateNextState() already brings the coil to "final".
constexpr const char* kSupportRoom = R"(<items><items>
    <item name="coilContainer" class="puzzleAdventure.items.StatedItem" showHint="false">
      <state label="initial"/><state label="final"/></item>
  </items></items>)";

// Where each face lies in the deal: the index of number n in each row.
int indexOf(unsigned row, unsigned number) {
    // The position comes from the fixed deal and not from the live cards, so it holds as long as
    // the cards keep their places. The number has to be one that the row contains: for any other,
    // find() stops at the end and the result is the row's size, which is no valid index.
    const auto& cells = CardsMG::START_STATE[row];
    return static_cast<int>(std::find(cells.begin(), cells.end(), number) - cells.begin());
}

// A stored game in the record's own form: `matched` trios of faces 1.. face up and disabled,
// every other card face down, no row open.
Value storedGame(unsigned matched, bool won = false) {
    // With matched = 3, the cards numbered 1 to 3 get enable and back false in all three rows, the
    // others get both true, and numUn becomes 3. The count and the disabled cards agree this way,
    // which a record must satisfy to be accepted. A matched value of 10 leaves no card face down.
    Value state = Value::newRecord();
    const char* prefixes[] = {"r", "g", "y"};
    for (unsigned row = 0; row < 3; ++row) {
        for (unsigned i = 0; i < 10; ++i) {
            const unsigned number = CardsMG::START_STATE[row][i];
            Value card = Value::newRecord();
            card.set("enable", Value(number > matched));
            card.set("number", Value(static_cast<double>(number)));
            card.set("back", Value(number > matched));
            card.set("selection", Value(false));
            state.set(prefixes[row] + std::to_string(i), card);
        }
    }
    // An index of -1 means that the row has no open card, in keeping with selection being false on
    // every card above.
    state.set("indR", Value(-1.0));
    state.set("indG", Value(-1.0));
    state.set("indY", Value(-1.0));
    state.set("numUn", Value(static_cast<double>(matched)));
    state.set("isWin", Value(won));
    return state;
}

// The same as the record store hands it back: every number and flag as text.
Value asText(const Value& v) {
    // Records are rebuilt entry by entry, so the nested card records are turned into text as well
    // and the value passed in keeps its own types.
    if (v.isRecord()) {
        Value out = Value::newRecord();
        for (const auto& [key, entry] : v.record()->entries()) out.set(key, asText(entry));
        return out;
    }
    if (v.isBool()) return Value(std::string(v.asBool() ? "true" : "false"));
    // The cast drops any fraction, which loses nothing here because the record holds whole numbers
    // only; an index of -1 becomes "-1".
    if (v.isNumber()) return Value(std::to_string(static_cast<long>(v.asNumber())));
    return v;
}

class CardsMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    // GoogleTest builds a new fixture for each test, so all of this runs again every time.
    // Classes, packages and XML are set up before start() at the end, as the rooms in gameConfig
    // name classes and packages that must be known by then.
    CardsMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        sdk::core::ClassRegistry::instance().add(CardsMG::CLASS_NAME, [] { return std::make_shared<CardsMG>(); });
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("ladderBW/package.xml", test::scenePackage("ladderBW", {"ledderContainer"}));
        dir.write("pfSupport/package.xml", test::scenePackage("pfSupport", {"coilContainer"}));
        dir.write("mgCards/package.xml", cardsPackage());
        put("hall", "<items/>");
        put("ladderBW", kLadderRoom);
        put("pfSupport", kSupportRoom);
        put("mgCards", cardsRoom());
        put("inventory",
            R"(<inventory><i><item name="rope1"/><item name="cards1"/><item name="cards2"/><item name="cards3"/></i></inventory>)");
        // The room ids here are the keys that room(), stated() and label() are called with, and
        // swfPath names the directory written above. The class given for mgCards has to match the
        // one registered under CardsMG::CLASS_NAME.
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="ladderBW" swfPath="ladderBW" class="puzzleAdventure.locations.LocationBase"/>
            <room id="pfSupport" swfPath="pfSupport" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgCards" swfPath="mgCards" class="Brimwald.script.minigames.cards.CardsMG"/>
          </rooms>)");
        // Completing mgCards is mapped to a book page, which gives the tests an outside sign of
        // the win: the listener below counts the resulting events in pages.
        put("bookEvents",
            R"(<events><minigameComplete><location id="mgCards" pageId="pCards"/></minigameComplete></events>)");
        // Listening begins before the game starts, so pages covers the whole test. The handle is
        // kept in a member because the subscription has to last as long as the fixture.
        pages_ = sdk::managers::GlobalEventMgr::GetInstance().listen("add_book_page", owner_,
                                                                     [this](platform::Event&) { ++pages; });
        withPanel();
        start();
    }

    /// A new game on a new profile.
    void freshGame() {
        // The storage is removed before the restart; in the other order the new game could pick up
        // the states left by the previous case.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    static long dealtAgain(const test::RecordedLog& log) {
        // Counts log lines containing the message, not exact lines, so text around it does not
        // matter. The tests expect 1 for a refused record and 0 for an accepted one.
        return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
            return l.find("the cards are dealt again") != std::string::npos;
        });
    }
    std::shared_ptr<CardsMG> theCards() const { return std::dynamic_pointer_cast<CardsMG>(room("mgCards")); }
    // Casting to a reference makes a save data object of another type throw std::bad_cast, so a
    // wrong setup fails right here instead of through a null pointer later.
    cards::CardsData& data() const { return dynamic_cast<cards::CardsData&>(*theCards()->getSaveData()); }
    std::shared_ptr<StatedItem> stated(const std::string& roomId, const std::string& name) const {
        return std::dynamic_pointer_cast<StatedItem>(room(roomId)->getItem(name));
    }
    std::string label(const std::string& roomId, const std::string& name) const {
        auto item = stated(roomId, name);
        // An item that is absent or not a StatedItem reads as "(none)", so a comparison fails with
        // a readable label. The room itself has to exist, since it is used unchecked.
        return item ? item->getCurrentLabelName() : "(none)";
    }

    /// Hands the minigame the test's services and opens it, its decks placed unless told not.
    std::shared_ptr<CardsMG> openCards(bool filled = true) {
        auto mg = theCards();
        // Services are built once and kept across reopenings, so sound counts add up over a test
        // unless it clears sounds itself. Resetting the pointer beforehand makes this line build
        // them for the current room object.
        if (!services) services = std::make_shared<CardsServices>(*mg);
        mg->setServices(services);
        // The flag has to be set before the room becomes active, since the opening decides by it
        // whether the cards are dealt. The tests of the cache pass false to stay in the stage
        // before that.
        if (filled) data().setContainersFilled(true);
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgCards");
        // One second lets the opening finish. It is also longer than the 500 ms delay, so tests
        // that measure the delay start their taps only after this call.
        fw.run(1000);
        return mg;
    }
    void closeCards() {
        theCards()->closeView();
        fw.run(100);
    }
    void pause(bool on) {
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", on));
    }
    // Both the controller and the card are dereferenced unchecked, so the minigame must be open
    // with its cards dealt and the index below 10. Tests where that is itself in question assert
    // it first.
    Card& card(unsigned row, unsigned index) const { return *theCards()->controller()->card(row, index); }
    /// A click on the card of `row` that shows `number` in the deal.
    void tapFace(unsigned row, unsigned number, double wait = 0) { tap(row, indexOf(row, number), wait); }
    void tap(unsigned row, int index, double wait = 0) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        // The event goes straight to the card's clip, so position and overlap play no part. With
        // wait left at 0 no time passes, and three taps in a row fall at the same moment.
        card(row, static_cast<unsigned>(index)).clip()->dispatchEvent(click);
        if (wait > 0) fw.run(wait);
    }
    /// Face up ('U'), face up and highlighted ('S'), face down ('D'), matched ('M') for a row.
    std::string row(unsigned r) const {
        std::string out;
        for (unsigned i = 0; i < 10; ++i) {
            const Card& c = card(r, i);
            // The order of the checks sets the priority: a disabled card reads 'M' whatever its
            // other flags say, and a face-down card reads 'D' even if it were selected. Tests that
            // care about those flags check them directly or through clipsShow().
            out += !c.enabled() ? 'M' : c.backSide() ? 'D' : c.selection() ? 'S' : 'U';
        }
        return out;
    }
    bool clipsShow(const Card& c) const {
        auto back = c.clip()->getChildByName("back");
        auto select = c.clip()->getChildByName("select");
        // Compares the clip with the model in both directions, so a highlight left on after a card
        // was turned back fails just as a missing one does.
        return back->visible() == c.backSide() && select->visible() == c.selection();
    }

    test::FakeGameProbe probe;
    // Declared after probe because it is built from it; members are destroyed in reverse order, so
    // probe outlives it. The same holds for pages_ and owner_ below.
    test::InstalledProbe installed{probe};
    std::shared_ptr<CardsServices> services;
    int pages = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle pages_;
};

}  // namespace

// The deal lies face down in the fixed order; each card's clip shows its face and its back.
TEST_F(CardsMGTest, theDealLiesFaceDownInItsFixedOrder) {
    auto mg = openCards();
    ASSERT_TRUE(mg->controller() && mg->controller()->card(2, 9));
    for (unsigned r = 0; r < 3; ++r) {
        EXPECT_EQ(row(r), "DDDDDDDDDD");
        for (unsigned i = 0; i < 10; ++i) {
            EXPECT_EQ(card(r, i).number(), CardsMG::START_STATE[r][i]);
            auto faces = std::dynamic_pointer_cast<platform::MovieClip>(card(r, i).clip()->getChildByName("cards"));
            EXPECT_EQ(faces->currentFrame(), static_cast<int>(CardsMG::START_STATE[r][i]));
            EXPECT_TRUE(clipsShow(card(r, i)));
            // With mouseChildren off, a click on the back or the face inside a card counts as a
            // click on the card's own clip.
            EXPECT_FALSE(card(r, i).clip()->mouseChildren());
        }
    }
}

// One open card a row: its own card again turns it back, another card of the row starts the try
// again from that card, turning back the other rows' open cards.
TEST_F(CardsMGTest, eachRowHoldsOneOpenCard) {
    struct Tap {
        unsigned row;
        int index;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        std::string red, green;
    } cases[] = {
        {"one card", {{0, 2}}, "DDSDDDDDDD", "DDDDDDDDDD"},
        {"the same card again", {{0, 2}, {0, 2}}, "DDDDDDDDDD", "DDDDDDDDDD"},
        {"the open red again keeps green", {{0, 2}, {1, 4}, {0, 2}}, "DDDDDDDDDD", "DDDDSDDDDD"},
        {"another red turns all back", {{0, 2}, {1, 4}, {0, 5}}, "DDDDDSDDDD", "DDDDDDDDDD"},
    };
    for (const Case& c : cases) {
        auto mg = openCards();
        for (const Tap& t : c.taps) tap(t.row, t.index);
        EXPECT_EQ(row(0), c.red) << c.name;
        EXPECT_EQ(row(1), c.green) << c.name;
        EXPECT_EQ(row(2), "DDDDDDDDDD") << c.name;
        for (unsigned i = 0; i < 10; ++i) EXPECT_TRUE(clipsShow(card(0, i))) << c.name;
        // The cases share one game, so the deal is reset before closing; otherwise a card left
        // open here would be restored when the next case opens the minigame.
        mg->replay();
        closeCards();
    }
}

// A trio of one number sounds at once and, 500 ms later, stays face up for good: disabled, its
// clicks only sound. A miss turns back after 500 ms, and clicks in between change nothing.
TEST_F(CardsMGTest, aTrioStaysOrTurnsBackAfterTheDelay) {
    auto mg = openCards();
    tapFace(0, 7);
    tapFace(1, 7);
    tapFace(2, 7);
    EXPECT_EQ(services->count(kTrioSound), 1u);
    // 499 ms and then 2 more put the two checks on either side of the 500 ms mark: the card is
    // still highlighted at 499 and settled by 501.
    fw.run(499, 1);
    EXPECT_TRUE(card(0, indexOf(0, 7)).selection());
    fw.run(2, 1);
    EXPECT_EQ(mg->controller()->matched(), 1u);
    for (unsigned r = 0; r < 3; ++r) {
        const Card& c = card(r, indexOf(r, 7));
        EXPECT_FALSE(c.enabled());
        EXPECT_FALSE(c.backSide());
        EXPECT_FALSE(c.selection());
        EXPECT_TRUE(clipsShow(c));
    }
    const size_t clicks = services->count(kClickSound);
    tapFace(0, 7);
    EXPECT_EQ(services->count(kClickSound), clicks + 1) << "a matched card still sounds";
    EXPECT_EQ(row(0)[indexOf(0, 7)], 'M');
    // The click on the matched card made its sound but did not open it, so the red row is free for
    // the next try.
    EXPECT_EQ(mg->controller()->openCard(0), nullptr);

    tapFace(0, 1);
    tapFace(1, 2);
    tapFace(2, 3);
    EXPECT_EQ(services->count(kTrioSound), 1u) << "a miss is silent";
    // Red 4 would restart the try and green 1 would replace green 2 if clicks were taken now.
    // While the delay runs both are ignored, and the three cards stay as they were.
    tapFace(0, 4);
    tapFace(1, 1);
    EXPECT_EQ(row(0)[indexOf(0, 1)], 'S') << "clicks wait for the delay";
    EXPECT_EQ(row(0)[indexOf(0, 4)], 'D');
    fw.run(499, 1);
    EXPECT_EQ(row(1)[indexOf(1, 2)], 'S');
    fw.run(2, 1);
    // The expected row is ten 'D' with an 'M' at the place of number 7, so the miss turned back
    // its own three cards and left the earlier trio alone.
    for (unsigned r = 0; r < 3; ++r) EXPECT_EQ(row(r), std::string(10, 'D').replace(indexOf(r, 7), 1, "M")) << r;
    EXPECT_EQ(mg->controller()->matched(), 1u);
}

// A pause during the delay lengthens it by exactly its own length.
TEST_F(CardsMGTest, aPauseLengthensTheDelayByItsLength) {
    openCards();
    tapFace(0, 1);
    tapFace(1, 2);
    // This wait separates the second card from the third. If the delay counted from the second, it
    // would be over before the check at 299 ms below, so the test also fixes its start at the
    // third card.
    fw.run(100);
    tapFace(2, 3);
    fw.run(200, 1);
    pause(true);
    fw.run(1234, 1);
    pause(false);
    // 200 ms before the pause and 299 after it make 499 of play, so the card is still open; the
    // next 2 ms pass the 500. The 1234 ms in between don't count.
    fw.run(299, 1);
    EXPECT_EQ(row(0)[indexOf(0, 1)], 'S');
    fw.run(2, 1);
    EXPECT_EQ(row(0)[indexOf(0, 1)], 'D');
}

// Closed during the delay and reopened, the trio is settled at once and silently, either way.
TEST_F(CardsMGTest, aTrioLeftOpenIsSettledAtOnceOnReopening) {
    struct Case {
        unsigned green;
        char expected;
        unsigned matched;
    } cases[] = {{7, 'M', 1}, {2, 'D', 0}};
    for (const Case& c : cases) {
        // An empty record gives each case a new deal. Without it the second case would start with
        // the sevens already matched by the first.
        data().setPosition(Value());
        openCards();
        tapFace(0, 7);
        tapFace(1, c.green);
        tapFace(2, 7);
        fw.run(100);
        closeCards();
        // Cleared after closing, so the check below sees only what the reopening plays; the first
        // case did sound its trio when it was opened.
        services->sounds.clear();
        auto mg = openCards();
        EXPECT_EQ(row(0)[indexOf(0, 7)], c.expected) << c.green;
        EXPECT_EQ(row(1)[indexOf(1, c.green)], c.expected) << c.green;
        EXPECT_EQ(mg->controller()->matched(), c.matched);
        EXPECT_FALSE(mg->controller()->delayRunning());
        EXPECT_EQ(services->count(kTrioSound), 0u);
        closeCards();
    }
}

// The record's exact shape, and a game restored from it as the store hands it back (texts).
TEST_F(CardsMGTest, theRecordKeepsEveryCardAndTheOpenRows) {
    openCards();
    tapFace(0, 1);
    tapFace(1, 1);
    tapFace(2, 1);
    // 600 ms is past the delay, so the ones are matched before the next two cards are opened. The
    // record then holds all kinds of card at once: matched, open and face down.
    fw.run(600);
    tapFace(0, 5);
    tapFace(2, 9);
    closeCards();
    const Value stored = data().getPosition();
    ASSERT_TRUE(stored.isRecord());
    // Thirty cards, three open indices, numUn and isWin make 35 entries, so an added or a lost key
    // shows up here.
    EXPECT_EQ(stored.record()->size(), 35u);
    const Value r = stored.get("r" + std::to_string(indexOf(0, 5)));
    EXPECT_EQ(r.get("number").asNumber(), 5);
    EXPECT_TRUE(r.get("enable").asBool());
    EXPECT_FALSE(r.get("back").asBool());
    EXPECT_TRUE(r.get("selection").asBool());
    EXPECT_EQ(stored.get("indR").asNumber(), indexOf(0, 5));
    EXPECT_EQ(stored.get("indG").asNumber(), -1);
    EXPECT_EQ(stored.get("indY").asNumber(), indexOf(2, 9));
    EXPECT_EQ(stored.get("numUn").asNumber(), 1);
    EXPECT_FALSE(stored.get("isWin").asBool());

    // From here on the minigame has to read "true", "5" and "-1" as flags and numbers. Green 5
    // then completes a try with the restored red 5 and yellow 9, which shows that the restored
    // cards really count as open.
    data().setPosition(asText(stored));
    auto mg = openCards();
    EXPECT_EQ(mg->controller()->matched(), 1u);
    EXPECT_EQ(row(0)[indexOf(0, 1)], 'M');
    EXPECT_EQ(row(0)[indexOf(0, 5)], 'S');
    EXPECT_EQ(mg->controller()->openCard(2), &card(2, indexOf(2, 9)));
    tapFace(1, 5);
    fw.run(600);
    EXPECT_EQ(mg->controller()->matched(), 1u) << "5, 5 and 9 miss";
}

// A damaged or foreign record gives the start deal and one clear log line.
TEST_F(CardsMGTest, aDamagedRecordGivesTheStartDeal) {
    struct Case {
        const char* name;
        std::function<void(Value&)> damage;
    } cases[] = {
        {"a card missing", [](Value& s) { s.set("g3", Value()); }},
        {"a face out of range", [](Value& s) { s.get("r0").set("number", Value(11.0)); }},
        {"a face twice in a row", [](Value& s) { s.get("r0").set("number", Value(3.0)); }},
        {"a count out of range", [](Value& s) { s.set("numUn", Value(12.0)); }},
        {"a count beside the matched cards", [](Value& s) { s.set("numUn", Value(4.0)); }},
        {"matched cards of other numbers",
         [](Value& s) { s.get("r" + std::to_string(indexOf(0, 9))).set("enable", Value(false)); }},
        {"an open index out of range", [](Value& s) { s.set("indG", Value(10.0)); }},
        {"an open index on a face-down card", [](Value& s) { s.set("indG", Value(4.0)); }},
        {"no record", [](Value& s) { s = Value(std::string("cards")); }},
    };
    for (const Case& c : cases) {
        // Every case damages its own copy of a record that is valid with three matched trios, so
        // the one change is the only reason to refuse it. The same record undamaged is accepted
        // after the loop.
        Value state = storedGame(3);
        c.damage(state);
        data().setPosition(state);
        // Created inside the loop, so the count of 1 belongs to this case alone.
        test::RecordedLog log;
        auto mg = openCards();
        EXPECT_EQ(dealtAgain(log), 1) << c.name;
        EXPECT_EQ(mg->controller()->matched(), 0u) << c.name;
        for (unsigned r = 0; r < 3; ++r) EXPECT_EQ(row(r), "DDDDDDDDDD") << c.name;
        closeCards();
    }
    data().setPosition(storedGame(3));
    test::RecordedLog log;
    auto mg = openCards();
    EXPECT_EQ(dealtAgain(log), 0) << "the sound record passes";
    EXPECT_EQ(mg->controller()->matched(), 3u);
}

// The tenth trio opened gives the story back at once; closing within the 500 ms still records
// the win, and its bookkeeping runs once.
TEST_F(CardsMGTest, theTenthTrioCountsWhenClosedWithinTheDelay) {
    // Nine trios are matched already and only the tens are left, so three taps bring the win.
    data().setPosition(storedGame(9));
    auto mg = openCards();
    tapFace(0, 10);
    tapFace(1, 10);
    EXPECT_FALSE(mg->isWon());
    tapFace(2, 10);
    EXPECT_TRUE(mg->isWon());
    // Won and solved are separate steps: isWon() is true with the third card, while isSolved()
    // waits for the end of the delay or, as here, for the closing.
    EXPECT_FALSE(mg->isSolved());
    fw.run(200);
    closeCards();
    EXPECT_TRUE(mg->isSolved());
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(std::count(probe.achievements.begin(), probe.achievements.end(), kMinigamer), 1);
    EXPECT_TRUE(data().getPosition().get("isWin").asBool());
    // Runs well past the moment when the delay would have ended; a timer still alive would book
    // the win a second time.
    fw.run(1000);
    EXPECT_EQ(pages, 1) << "no timer fires after the closing";
}

// The tenth trio's delay ends in the win, which closes the minigame; the closing books nothing
// a second time.
TEST_F(CardsMGTest, theWinIsBookedOnce) {
    data().setPosition(storedGame(9));
    auto mg = openCards();
    tapFace(0, 10);
    tapFace(1, 10);
    tapFace(2, 10);
    // No call to closeCards() here: the end of the delay must close the minigame by itself.
    fw.run(600);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(mg->isSolved());
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(std::count(probe.achievements.begin(), probe.achievements.end(), kMinigamer), 1);
}

// A record holding the win closes the minigame as soon as it opens.
TEST_F(CardsMGTest, aStoredWinClosesAtOnce) {
    data().setPosition(storedGame(10, true));
    auto mg = openCards();
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(mg->isSolved());
}

// Replay deals the start again, all face down, nothing matched, and stores it.
TEST_F(CardsMGTest, replayDealsAgain) {
    data().setPosition(storedGame(4));
    auto mg = openCards();
    tapFace(0, 8);
    tapFace(1, 8);
    tapFace(2, 8);
    // Called while the trio of eights is still waiting for its delay, so replay has to stop that
    // delay as well as reset the cards. The later 600 ms would show a trio settled into the new
    // deal.
    mg->replay();
    EXPECT_EQ(mg->controller()->matched(), 0u);
    for (unsigned r = 0; r < 3; ++r) EXPECT_EQ(row(r), "DDDDDDDDDD");
    fw.run(600);
    EXPECT_EQ(row(0), "DDDDDDDDDD") << "the pending trio was dropped";
    EXPECT_EQ(data().getPosition().get("numUn").asNumber(), 0);
}

// The chain with the ladder and the support: both past "initial" move the cache to "final" at
// opening, which enables the containers; the ladder alone readies the rope lump.
TEST_F(CardsMGTest, theLadderAndTheCoilReadyTheCache) {
    struct Case {
        bool ladder, coil;
        const char* cache;
        const char* lump;
    } cases[] = {
        {false, false, "initial", "initial"},
        {true, false, "initial", "final"},
        {false, true, "initial", "initial"},
        {true, true, "final", "final"},
    };
    for (const Case& c : cases) {
        // Ladder, coil and cache keep their states within a game, so every combination needs a new
        // one.
        freshGame();
        // Both are moved before the minigame opens, since the check of the two happens at its
        // opening.
        if (c.ladder) stated("ladderBW", "ledderContainer")->activateNextState();
        if (c.coil) stated("pfSupport", "coilContainer")->activateNextState();
        fw.run(100);
        // The restart calls for services built on the room of the new game, and openCards() builds
        // them only when this pointer is empty.
        services.reset();
        openCards(false);
        EXPECT_EQ(label("mgCards", "cache"), c.cache) << c.ladder << c.coil;
        EXPECT_EQ(label("mgCards", "ropeLump"), c.lump) << c.ladder << c.coil;
        EXPECT_EQ(room("mgCards")->getItem("mgContainer1")->getEnabled(), std::string(c.cache) == "final");
        closeCards();
    }
}

// The rope on the cache with the ladder at "initial" closes the minigame, moves the ladder on
// and takes the rope 300 ms later; with the ladder moved on already the minigame stays open.
TEST_F(CardsMGTest, theRopeOnTheCacheMovesTheLadder) {
    record->getInventoryData()->addItem("rope1");
    auto mg = openCards(false);
    auto cache = stated("mgCards", "cache");
    cache->activateNextState();  // the story's first step readies it for the rope
    fw.run(100);
    ASSERT_EQ(label("mgCards", "cache"), "act_1");
    cache->activateNextState();
    // 50 ms is enough for the closing and the ladder, but less than the 300 ms after which the
    // rope is taken. The rope is therefore still in the inventory here and gone after the next
    // wait.
    fw.run(50);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(label("ladderBW", "ledderContainer"), "act_1");
    EXPECT_TRUE(record->getInventoryData()->isItemInInventory("rope1"));
    fw.run(300);
    EXPECT_FALSE(record->getInventoryData()->isItemInInventory("rope1"));
}

TEST_F(CardsMGTest, theRopeLeavesAnOpenMinigameWhenTheLadderMovedOn) {
    record->getInventoryData()->addItem("rope1");
    stated("ladderBW", "ledderContainer")->activateNextState();
    fw.run(100);
    auto mg = openCards(false);
    auto cache = stated("mgCards", "cache");
    // The coil has not moved, so the opening left the cache at "initial", and the two steps below
    // take it through "act_1" to "final".
    ASSERT_EQ(label("mgCards", "cache"), "initial");
    cache->activateNextState();
    cache->activateNextState();
    // Longer than the 300 ms after which the rope would be taken, so finding it still in the
    // inventory means that no removal was started.
    fw.run(400);
    EXPECT_TRUE(mg->isOpen());
    EXPECT_EQ(label("ladderBW", "ledderContainer"), "act_1");
    EXPECT_TRUE(record->getInventoryData()->isItemInInventory("rope1"));
}

// From the extras the ten trios win and close the minigame, and nothing of the game changes:
// no record, no award, no page, and the ladder's chain is left alone.
TEST_F(CardsMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    // In a normal game these two steps would bring the cache and the rope lump to "final" at
    // opening. Both staying at "initial" shows that free mode skips that chain.
    stated("ladderBW", "ledderContainer")->activateNextState();
    stated("pfSupport", "coilContainer")->activateNextState();
    fw.run(100);
    auto mg = openCards(false);
    ASSERT_TRUE(mg->isOpen());
    ASSERT_TRUE(mg->controller() && mg->controller()->card(0, 0)) << "free mode plays the cards at once";
    EXPECT_EQ(label("mgCards", "cache"), "initial");
    EXPECT_EQ(label("mgCards", "ropeLump"), "initial");
    for (unsigned n = 1; n <= 10; ++n) {
        tapFace(0, n);
        tapFace(1, n);
        tapFace(2, n);
        // Each trio has to be settled before the next is tapped, as clicks during the delay are
        // ignored. In the last round this wait also covers the win.
        fw.run(600);
    }
    fw.run(100);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(probe.achievements.empty());
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(mg->isSolved());
    EXPECT_TRUE(data().getPosition().isNone());
    EXPECT_EQ(label("ladderBW", "ledderContainer"), "act_1");
}

// The hint's search puts the cache right first once the ladder and the coil have moved on while
// the minigame stood open.
TEST_F(CardsMGTest, theHintsRepairReadiesTheCache) {
    auto mg = openCards(false);
    // With neither the ladder nor the coil moved, the repair must leave the cache alone.
    mg->repairBeforeHint();
    EXPECT_EQ(label("mgCards", "cache"), "initial");
    stated("ladderBW", "ledderContainer")->activateNextState();
    stated("pfSupport", "coilContainer")->activateNextState();
    fw.run(100);
    // Moving the two while the minigame is open does not change the cache by itself; only the
    // repair below brings it to "final", and the enabled container shows that its onFound actions
    // ran too.
    ASSERT_EQ(label("mgCards", "cache"), "initial");
    mg->repairBeforeHint();
    fw.run(100);
    EXPECT_EQ(label("mgCards", "cache"), "final");
    EXPECT_TRUE(room("mgCards")->getItem("mgContainer3")->getEnabled());
}
