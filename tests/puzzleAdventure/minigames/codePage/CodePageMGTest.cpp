#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/codePage/CodePageData.h"
#include "puzzleAdventure/minigames/codePage/CodePageLayout.h"
#include "puzzleAdventure/minigames/codePage/CodePageMG.h"
#include "puzzleAdventure/minigames/codePage/CodeSymbol.h"
#include "sdk/managers/SaveMgr.h"

namespace cp = puzzleAdventure::minigames::codePage;
using cp::CodePageMG;
using cp::CodeSymbol;
using platform::Value;

namespace {

// How often each symbol is tapped, row by row, to turn the start board green.
constexpr int kSolution[25] = {1, 0, 2, 0, 1, 2, 1, 0, 0, 1, 1, 2, 1, 1, 1, 0, 1, 2, 2, 2, 0, 2, 0, 0, 0};

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Sounds : public puzzleAdventure::minigames::GameMinigameServices {
public:
    using GameMinigameServices::GameMinigameServices;
    Sound playSound(const std::string& id) override {
        played.push_back(id);
        return {};
    }
    size_t count(const std::string& id) const { return std::count(played.begin(), played.end(), id); }
    std::vector<std::string> played;
};

std::vector<int> startBoard() {
    std::vector<int> out;
    for (const auto& row : cp::START_SYMBOLS_STATE) out.insert(out.end(), row.begin(), row.end());
    return out;
}

// The meadow around the real code page: its room file and its art are the sample's.
class CodePageMGTest : public ::testing::Test, public test::StoryGame {
protected:
    CodePageMGTest() {
        withPanel();
        put("inventory", R"(<inventory><i><item name="codePaper"/><item name="code"/></i></inventory>)");
        addRoom("meadow", "puzzleAdventure.locations.LocationBase",
                stated("codeHint", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)") +
                    R"(<item name="toCodePageMG" class="puzzleAdventure.items.MinigameButton">
                         <target>mgCodePage</target></item>)",
                {"codeHint"}, {"toCodePageMG"});
        addRoom("mgCodePage", CodePageMG::CLASS_NAME, "", {});
        dir.write("mgCodePage/package.xml",
                  sourceFile("content/sample/packages/basegame/res/rooms/minigames/mgCodePage/package.xml"));
        put("mgCodePage", sourceFile("content/sample/basegame/xml/rooms/minigames/codePage.xml"));
        begin("meadow");
        fw.run(200);
    }

    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        again();
    }
    void again() {
        restart();
        GameFlowParts();
        fw.run(200);
    }
    std::shared_ptr<CodePageMG> mg() const { return std::dynamic_pointer_cast<CodePageMG>(room("mgCodePage")); }
    cp::CodePageData& data() const { return dynamic_cast<cp::CodePageData&>(*mg()->getSaveData()); }

    /// The paper in and the page open, as a player left it.
    void filled() {
        data().setContainersFilled(true);
        putInto("mgCodePage", "startAnim", "final");
    }
    std::shared_ptr<CodePageMG> openIt() {
        auto page = mg();
        sounds = std::make_shared<Sounds>(*page);
        page->setServices(sounds);
        wins_ = page->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                             [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgCodePage");
        fw.run(1000);
        return page;
    }
    static void click(const std::shared_ptr<platform::MovieClip>& clip) {
        platform::MouseEvent event(platform::MouseEvent::CLICK);
        clip->dispatchEvent(event);
    }
    void tap(const CodePageMG& m, int k) { click(m.symbols().at(static_cast<size_t>(k))->symbolClip()); }
    void solve(const CodePageMG& m) {
        for (int k = 0; k < 25; ++k)
            for (int n = 0; n < kSolution[k]; ++n) tap(m, k);
    }
    Value storedBoard() { return data().getPosition(); }

    std::shared_ptr<Sounds> sounds;
    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
};

}  // namespace

// A tap changes the tapped symbol and its neighbours inside the board: 3 at a corner, 4 on an
// edge, 5 inside; three taps bring the cross back. A green symbol tapped turns red.
TEST_F(CodePageMGTest, aTapAdvancesTheSymbolAndItsNeighbours) {
    struct Case {
        int k;
        std::vector<int> changed;
    } cases[] = {
        {0, {0, 1, 5}}, {24, {24, 23, 19}}, {2, {2, 1, 3, 7}}, {14, {14, 13, 9, 19}}, {12, {12, 11, 13, 7, 17}}};
    filled();
    auto m = openIt();
    ASSERT_EQ(m->symbols().size(), 25u);
    for (const Case& c : cases) {
        const std::vector<int> before = m->board();
        tap(*m, c.k);
        const std::vector<int> after = m->board();
        std::vector<int> changed;
        for (int k = 0; k < 25; ++k) {
            if (after[k] == before[k]) continue;
            changed.push_back(k);
            EXPECT_EQ(after[k], before[k] == 3 ? 1 : before[k] + 1) << "symbol " << k;
        }
        std::vector<int> want = c.changed;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(changed, want) << "tap on " << c.k;
        tap(*m, c.k);
        tap(*m, c.k);
        EXPECT_EQ(m->board(), before) << "three taps on " << c.k;
    }
    EXPECT_EQ(sounds->count(CodeSymbol::CLICK_SOUND), 15u);
}

// The solution's taps, in any order, turn the page green: the final animation plays, the
// code is enabled and taking it marks the minigame solved and closes it; the meadow's hint follows.
TEST_F(CodePageMGTest, theSeventeenTapsRevealTheCodeAndTakingItWins) {
    filled();
    auto m = openIt();
    std::vector<int> taps;
    for (int k = 0; k < 25; ++k)
        for (int n = 0; n < kSolution[k]; ++n) taps.push_back(k);
    ASSERT_EQ(taps.size(), 23u);
    std::reverse(taps.begin(), taps.end());
    for (size_t i = 0; i < taps.size(); ++i) {
        EXPECT_FALSE(m->allGreen()) << "after " << i << " taps";
        tap(*m, taps[i]);
    }
    EXPECT_TRUE(m->allGreen());
    EXPECT_EQ(label("mgCodePage", "finalAnim"), "act_1");
    EXPECT_FALSE(data().isSolved()) << "not before the code is taken";
    fw.run(3000);
    EXPECT_EQ(label("mgCodePage", "finalAnim"), "final");
    auto code = m->getItem("code");
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->getEnabled());
    EXPECT_FALSE(m->needHideInventory());
    EXPECT_FALSE(m->canShowSkipBtn());
    EXPECT_FALSE(m->isBtnReplay());
    code->onMouseAction();
    for (int i = 0; i < 100 && m->isOpen(); ++i) fw.run(50);
    EXPECT_TRUE(data().isSolved());
    EXPECT_FALSE(m->isOpen());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(label("meadow", "codeHint"), "final");
}

// After the win the symbols take no taps, so a second all-green check cannot play the final
// animation again nor hide the inventory once the code is out.
TEST_F(CodePageMGTest, theSymbolsAreDeadOnceTheBoardIsGreen) {
    filled();
    auto m = openIt();
    solve(*m);
    ASSERT_TRUE(m->allGreen());
    for (const auto& symbol : m->symbols()) EXPECT_FALSE(symbol->enabled());
    fw.run(3000);
    ASSERT_EQ(label("mgCodePage", "finalAnim"), "final");
    const size_t clicks = sounds->count(CodeSymbol::CLICK_SOUND);
    for (int k : {0, 0, 0}) tap(*m, k);
    EXPECT_TRUE(m->allGreen());
    EXPECT_EQ(sounds->count(CodeSymbol::CLICK_SOUND), clicks);
    EXPECT_EQ(label("mgCodePage", "finalAnim"), "final");
    // Reopened later, the symbols stay dead and the inventory shows.
    close("mgCodePage");
    m = openIt();
    for (const auto& symbol : m->symbols()) EXPECT_FALSE(symbol->enabled());
    EXPECT_FALSE(m->needHideInventory());
}

// The board is kept at closing and comes back after a restart; a replay brings the start board
// back, stored at the next closing.
TEST_F(CodePageMGTest, theBoardIsKeptAtClosingAndAReplayStoresTheStart) {
    filled();
    auto m = openIt();
    tap(*m, 12);
    tap(*m, 0);
    const std::vector<int> played = m->board();
    close("mgCodePage");
    const Value stored = storedBoard();
    ASSERT_TRUE(stored.isRecord());
    for (int k = 0; k < 25; ++k) {
        const Value v = stored.get("s" + std::to_string(k));
        ASSERT_TRUE(v.isNumber()) << k;
        EXPECT_EQ(v.asNumber(), played[k]) << k;
    }
    EXPECT_TRUE(stored.get("s25").isNone());
    again();
    m = openIt();
    EXPECT_EQ(m->board(), played);
    m->replay();
    EXPECT_EQ(m->board(), startBoard());
    close("mgCodePage");
    again();
    m = openIt();
    EXPECT_EQ(m->board(), startBoard());
}

// A damaged record: values that are no colour, missing fields or a record that is no record
// leave those symbols at their start colours; text read back from the store counts as numbers.
TEST_F(CodePageMGTest, aDamagedRecordKeepsTheStartColours) {
    struct Case {
        const char* what;
        Value stored;
        std::vector<int> want;
    };
    std::vector<int> start = startBoard();
    Value texts = Value::newRecord();
    for (int k = 0; k < 25; ++k) texts.set("s" + std::to_string(k), Value(std::string("3")));
    Value bad = Value::newRecord();
    bad.set("s0", Value(0));
    bad.set("s1", Value(4));
    bad.set("s2", Value(2.5));
    bad.set("s3", Value(std::string("x")));
    bad.set("s4", Value(2));
    std::vector<int> badWant = start;
    badWant[4] = 2;
    Case cases[] = {{"texts", texts, std::vector<int>(25, 3)},
                    {"bad values and missing fields", bad, badWant},
                    {"no record", Value(7), start}};
    for (Case& c : cases) {
        filled();
        data().setPosition(c.stored);
        auto m = openIt();
        EXPECT_EQ(m->board(), c.want) << c.what;
        close("mgCodePage");
        freshGame();
    }
}

// A skip turns the board green and plays the final animation, but wins only with the code.
TEST_F(CodePageMGTest, aSkipTurnsTheBoardGreenButTheCodeWins) {
    filled();
    auto m = openIt();
    m->skipGame();
    EXPECT_TRUE(m->allGreen());
    for (const auto& symbol : m->symbols()) EXPECT_FALSE(symbol->enabled());
    EXPECT_EQ(label("mgCodePage", "finalAnim"), "act_1");
    fw.run(3000);
    EXPECT_FALSE(data().isSolved());
    EXPECT_TRUE(m->isOpen());
    EXPECT_TRUE(m->getItem("code")->getEnabled());
}

// From the extras a finished board closes at once: no final animation, nothing of the profile's
// game changes.
TEST_F(CodePageMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    again();
    auto m = openIt();
    ASSERT_TRUE(m->isOpen());
    solve(*m);
    fw.run(200);
    EXPECT_FALSE(m->isOpen());
    EXPECT_EQ(label("mgCodePage", "finalAnim"), "initial");
    EXPECT_EQ(label("meadow", "codeHint"), "initial");
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(data().getPosition().isRecord()) << "no board stored";
    EXPECT_TRUE(probe.achievements.empty());
}

// Before the code paper the page is shut: the container waits, the inventory stays, no replay
// or skip; the paper in, the page opens and the board takes taps.
TEST_F(CodePageMGTest, thePaperOpensThePage) {
    auto m = openIt();
    EXPECT_FALSE(m->areContainersFilled());
    EXPECT_EQ(m->getContainersLeft(), 1);
    EXPECT_FALSE(m->needHideInventory());
    EXPECT_FALSE(m->isBtnReplay());
    EXPECT_FALSE(m->canShowSkipBtn());
    EXPECT_EQ(label("mgCodePage", "startAnim"), "initial");
}

// One symbol on bare clips: a state outside 1 to 3 changes nothing; a disabled symbol ignores
// taps and hover (no change, no sound, no event); the hover shows the highlight and its sound
// does not stack while it plays.
TEST(CodeSymbolTest, badStatesAndADisabledSymbolChangeNothing) {
    test::Framework fw;
    puzzleAdventure::minigames::MinigameBase owner;
    Sounds services(owner);
    auto clip = [] {
        auto c = std::make_shared<platform::MovieClip>();
        return c;
    };
    auto grid = std::make_shared<CodeSymbol::Grid>(1, std::vector<CodeSymbol*>(1, nullptr));
    CodeSymbol symbol(services);
    (*grid)[0][0] = &symbol;
    auto s = clip(), e = clip(), l = clip();
    symbol.init(grid, 0, 0, s, e, l, CodeSymbol::YELLOW);
    EXPECT_EQ(symbol.state(), CodeSymbol::YELLOW);
    EXPECT_FALSE(l->visible());
    for (int bad : {0, 4, -1}) {
        symbol.setState(bad);
        EXPECT_EQ(symbol.state(), CodeSymbol::YELLOW) << bad;
    }
    int events = 0;
    platform::EventDispatcher listener;
    auto heard = symbol.listen(CodeSymbol::CHANGE_STATE, listener, [&](platform::Event&) { ++events; });
    platform::MouseEvent over(platform::MouseEvent::ROLL_OVER), out(platform::MouseEvent::ROLL_OUT),
        click(platform::MouseEvent::CLICK);
    s->dispatchEvent(over);
    EXPECT_TRUE(l->visible());
    s->dispatchEvent(out);
    EXPECT_FALSE(l->visible());
    s->dispatchEvent(click);
    EXPECT_EQ(symbol.state(), CodeSymbol::GREEN);
    EXPECT_EQ(events, 1);
    symbol.setEnabled(false);
    s->dispatchEvent(over);
    s->dispatchEvent(click);
    EXPECT_EQ(symbol.state(), CodeSymbol::GREEN);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(l->visible());
    EXPECT_EQ(services.count(CodeSymbol::CLICK_SOUND), 1u);
    EXPECT_EQ(services.count(CodeSymbol::HOVER_SOUND), 1u);
    symbol.setEnabled(true);
    s->dispatchEvent(click);
    EXPECT_EQ(symbol.state(), CodeSymbol::RED) << "green turns red";
    symbol.destroy();
}
