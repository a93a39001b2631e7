#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/fountain/FountainData.h"
#include "puzzleAdventure/minigames/fountain/FountainLayout.h"
#include "puzzleAdventure/minigames/fountain/FountainMG.h"
#include "puzzleAdventure/minigames/fountain/MosaicPart.h"
#include "sdk/managers/SaveMgr.h"

namespace fo = puzzleAdventure::minigames::fountain;
using fo::FountainMG;
using fo::MosaicPart;
using platform::Value;

namespace {

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Spot {
    int board, column, row;
    bool operator==(const Spot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Spot& s) {
    return out << "[" << s.board << "," << s.column << "," << s.row << "]";
}
const Spot kTable{-1, -1, -1};

std::vector<Spot> solution() {
    std::vector<Spot> out;
    for (const auto& piece : fo::PIECES) out.push_back({piece.board, piece.column, piece.row});
    return out;
}
/// The solution with the boards swapped: as good a mosaic, the cross on board 1.
std::vector<Spot> swappedSolution() {
    auto out = solution();
    for (auto& s : out) s.board = 1 - s.board;
    return out;
}
Value layoutValue(const std::vector<Spot>& spots) {
    Value entries = Value::newList();
    for (const Spot& s : spots) {
        Value entry = Value::newList();
        if (s.board < 0) {
            entry.list()->push(Value(-1));
        } else {
            entry.list()->push(Value(s.board));
            entry.list()->push(Value(s.column));
            entry.list()->push(Value(s.row));
        }
        entries.list()->push(entry);
    }
    Value v = Value::newRecord();
    v.set("savePosition", entries);
    return v;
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

// The garden around the real fountain: its room file and its art are the sample's.
class FountainMGTest : public ::testing::Test, public test::StoryGame {
protected:
    FountainMGTest() {
        withPanel();
        put("inventory", R"(<inventory><i><item name="mosaic"/><item name="spareKey"/></i></inventory>)");
        addRoom("garden", "puzzleAdventure.locations.LocationBase",
                stated("mgFontain", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)") +
                    R"(<item name="toFountainMG" class="puzzleAdventure.items.MinigameButton">
                         <target>mgFountain</target></item>)",
                {"mgFontain"}, {"toFountainMG"});
        addRoom("mgFountain", FountainMG::CLASS_NAME, "", {});
        dir.write("mgFountain/package.xml",
                  sourceFile("content/sample/packages/basegame/res/rooms/minigames/mgFountain/package.xml"));
        put("mgFountain", sourceFile("content/sample/basegame/xml/rooms/minigames/fountain.xml"));
        begin("garden");
        fw.run(200);
    }

    void again() {
        restart();
        GameFlowParts();
        fw.run(200);
    }
    std::shared_ptr<FountainMG> mg() const { return std::dynamic_pointer_cast<FountainMG>(room("mgFountain")); }
    fo::FountainData& data() const { return dynamic_cast<fo::FountainData&>(*mg()->getSaveData()); }

    /// The mosaic in and its start animation over, as a player left it.
    void filled() {
        data().setContainersFilled(true);
        putInto("mgFountain", "startAnim", "final");
    }
    std::shared_ptr<FountainMG> openIt() {
        auto fountain = mg();
        sounds = std::make_shared<Sounds>(*fountain);
        fountain->setServices(sounds);
        wins_ = fountain->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                                 [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgFountain");
        fw.run(1000);
        return fountain;
    }
    void closeIt() {
        mg()->closeView();
        fw.run(1500);
    }

    // --- the pointer, in the room clip's coordinates ---
    static MosaicPart& piece(const FountainMG& m, int n) { return *m.mosaicParts.at(static_cast<size_t>(n - 1)); }
    platform::Point at(const FountainMG& m, double x, double y) const { return m.room->localToGlobal({x, y}); }
    void press(const FountainMG& m, int n) {
        const auto& clip = piece(m, n).mc;
        pointer_ = at(m, clip->x() + clip->width() / 2, clip->y() + clip->height() / 2);
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
        down.stageX = pointer_.x, down.stageY = pointer_.y;
        clip->dispatchEvent(down);
    }
    /// The release of a short tap, on the piece itself.
    void releaseOn(const FountainMG& m, int n) {
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        up.stageX = pointer_.x, up.stageY = pointer_.y;
        piece(m, n).mc->dispatchEvent(up);
    }
    /// Moves the pointer so that piece n, carried, has its top-left corner at (x, y).
    void moveTo(const FountainMG& m, int n, double x, double y) {
        const auto& clip = piece(m, n).mc;
        pointer_ = at(m, x + clip->width() / 2, y + clip->height() / 2);
        platform::MouseEvent move(platform::MouseEvent::MOUSE_MOVE);
        move.stageX = pointer_.x, move.stageY = pointer_.y;
        fw.stage->dispatchEvent(move);
    }
    void release(const FountainMG& m) {
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        up.stageX = pointer_.x, up.stageY = pointer_.y;
        m.room->dispatchEvent(up);
    }
    /// A held drag of piece n to the room point (x, y) of its corner.
    void carry(const FountainMG& m, int n, double x, double y) {
        press(m, n);
        fw.run(90);
        moveTo(m, n, x, y);
        release(m);
        fw.run(20);
    }
    double cellX(const FountainMG& m, int board, int column) const {
        return m.boardsMC.at(static_cast<size_t>(board))->x() + fo::CELL_SIZE * column;
    }
    double cellY(const FountainMG& m, int board, int row) const {
        return m.boardsMC.at(static_cast<size_t>(board))->y() + fo::CELL_SIZE * row;
    }
    /// Piece n dragged onto a cell, let go a few pixels off its corner.
    void drop(const FountainMG& m, int n, Spot s) {
        carry(m, n, cellX(m, s.board, s.column) + 5, cellY(m, s.board, s.row) + 7);
    }
    void layAll(const FountainMG& m, const std::vector<Spot>& spots, size_t count = 12) {
        for (size_t i = 0; i < count; ++i) drop(m, static_cast<int>(i) + 1, spots[i]);
    }
    static std::vector<Spot> laid(const FountainMG& m) {
        std::vector<Spot> out;
        for (const auto& p : m.mosaicParts)
            out.push_back(p->currentBoardNumber < 0 ? kTable : Spot{p->currentBoardNumber, p->cellX, p->cellY});
        return out;
    }
    /// The stored layout, read as the profile gives it back (lists or maps, numbers or text).
    std::vector<Spot> stored() {
        std::vector<Spot> out;
        for (const Value& entry :
             puzzleAdventure::data::RecordList::entries(data().getPosition().get("savePosition"), 13)) {
            const auto cells = puzzleAdventure::data::RecordList::entries(entry, 4);
            std::vector<int> n;
            for (const Value& v : cells) n.push_back(static_cast<int>(*puzzleAdventure::data::RecordList::number(v)));
            out.push_back(n.size() == 3 ? Spot{n[0], n[1], n[2]} : kTable);
        }
        return out;
    }
    static std::vector<Spot> onTable() { return std::vector<Spot>(12, kTable); }
    static std::vector<Spot> only(int n, Spot s) {
        auto out = onTable();
        out[static_cast<size_t>(n - 1)] = s;
        return out;
    }

    std::shared_ptr<Sounds> sounds;
    platform::Point pointer_;
    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
};

}  // namespace

// --- the tables ---

// The pieces laid at their solution spots fill both boards exactly as the solution pictures them,
// and no two pieces of one colour share an edge there.
TEST(FountainTables, theSolutionFillsBothBoardsUnderTheColourRule) {
    const std::vector<std::vector<int>> expected[2] = {
        {{10, 10, 1, 12, 12}, {10, 1, 1, 12, 12}, {10, 1, 7, 9, 9}, {3, 7, 7, 7, 9}, {3, 3, 7, 9, 9}},
        {{4, 4, 4, 4, 2}, {6, 6, 11, 4, 2}, {6, 11, 11, 8, 2}, {6, 11, 8, 8, 8}, {6, 8, 8, 5, 5}}};
    std::vector<std::vector<int>> boards[2] = {std::vector<std::vector<int>>(5, std::vector<int>(5, 0)),
                                               std::vector<std::vector<int>>(5, std::vector<int>(5, 0))};
    int cells = 0;
    for (int n = 1; n <= 12; ++n) {
        const auto& p = fo::PIECES[static_cast<size_t>(n - 1)];
        const auto shape = FountainMG::shapeOf(n);
        ASSERT_TRUE(MosaicPart::fits(shape, boards[p.board], p.column, p.row)) << "piece " << n;
        for (size_t r = 0; r < shape.size(); ++r)
            for (size_t c = 0; c < shape[r].size(); ++c)
                if (shape[r][c]) boards[p.board][p.row + r][p.column + c] = shape[r][c], ++cells;
    }
    EXPECT_EQ(cells, 50);
    EXPECT_EQ(boards[0], expected[0]);
    EXPECT_EQ(boards[1], expected[1]);
    for (int n = 1; n <= 12; ++n) {
        const auto& p = fo::PIECES[static_cast<size_t>(n - 1)];
        for (int other : MosaicPart::neighbours(FountainMG::shapeOf(n), boards[p.board], p.column, p.row, n))
            EXPECT_NE(fo::PIECES[static_cast<size_t>(other - 1)].colour, p.colour) << n << " touches " << other;
    }
}

// The cell under a piece's corner is the nearest cell line: a corner less than 24 px past a line
// keeps its cell, 24 px past goes to the next; past the last line it is the last cell.
TEST(FountainTables, theCornerSnapsToTheNearestCellLine) {
    struct Case {
        double offset;
        int cell;
    } cases[] = {{-24, 0}, {0, 0}, {23, 0}, {23.9, 0}, {24, 1}, {70, 1}, {71, 2}, {188, 4}, {211, 4}, {212, 4}};
    for (const Case& c : cases) EXPECT_EQ(MosaicPart::cellFor(100 + c.offset, 100), c.cell) << c.offset;
}

// --- playing by the pointer ---

// The pieces dragged to the solution: the cross lies on board 0, so "finalAnim" plays; then the
// pieces go, the key is enabled, and only taking it wins and tells the garden.
TEST_F(FountainMGTest, theSolutionByDragsPlaysTheFinalAnimationAndTheKeyWins) {
    filled();
    auto m = openIt();
    layAll(*m, solution(), 11);
    EXPECT_EQ(label("mgFountain", "finalAnim"), "initial") << "one piece still on the table";
    drop(*m, 12, solution()[11]);
    EXPECT_EQ(laid(*m), solution());
    EXPECT_EQ(label("mgFountain", "finalAnim"), "act_1");
    EXPECT_EQ(label("mgFountain", "finalAnim1"), "initial");
    EXPECT_EQ(stored(), solution());
    fw.run(3000);
    EXPECT_EQ(label("mgFountain", "finalAnim"), "final");
    EXPECT_EQ(label("mgFountain", "cache"), "final");
    for (const auto& p : m->mosaicParts) EXPECT_FALSE(p->mc->visible());
    EXPECT_FALSE(m->shadow->visible());
    auto key = m->getItem("spareKey");
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->getEnabled());
    EXPECT_FALSE(data().isSolved()) << "won only by taking the key";
    EXPECT_FALSE(m->needHideInventory());
    EXPECT_FALSE(m->canShowSkipBtn());
    EXPECT_FALSE(m->isBtnReplay());
    key->onMouseAction();
    for (int i = 0; i < 100 && m->isOpen(); ++i) fw.run(50);
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(label("garden", "mgFontain"), "final");
}

// With the cross on board 1 the full boards play "finalAnim1"; its end readies the key as well.
TEST_F(FountainMGTest, theCrossOnTheSecondBoardPlaysTheOtherAnimation) {
    filled();
    auto m = openIt();
    layAll(*m, swappedSolution());
    EXPECT_EQ(label("mgFountain", "finalAnim"), "initial");
    EXPECT_EQ(label("mgFountain", "finalAnim1"), "act_1");
    fw.run(3000);
    EXPECT_EQ(label("mgFountain", "finalAnim1"), "final");
    EXPECT_TRUE(m->getItem("spareKey")->getEnabled());
}

// A piece let go so that it shares an edge with one of its own colour: both blink, the dropped one
// is carried again with its cells free and the panel stays locked; a corner contact is accepted.
TEST_F(FountainMGTest, aSameColourEdgeBlinksBothAndKeepsThePieceCarried) {
    filled();
    auto m = openIt();
    drop(*m, 1, {0, 1, 0});
    ASSERT_EQ(laid(*m), only(1, {0, 1, 0}));
    drop(*m, 9, {0, 3, 0});  // blue beside blue: (2, 0) and (3, 0)
    fw.run(250);
    EXPECT_LT(piece(*m, 1).mc->alpha(), 1) << "the neighbour blinks";
    EXPECT_TRUE(piece(*m, 1).blinking());
    EXPECT_TRUE(m->disabled());
    fw.run(800);
    EXPECT_FALSE(piece(*m, 1).blinking());
    EXPECT_EQ(piece(*m, 1).mc->alpha(), 1);
    EXPECT_TRUE(piece(*m, 9).IsMooving) << "carried again";
    EXPECT_EQ(piece(*m, 9).currentBoardNumber, -1);
    EXPECT_EQ(m->boardsMatrix[0][0][3], 0);
    EXPECT_EQ(m->boardsMatrix[0][0][4], 0);
    EXPECT_TRUE(m->disabled()) << "locked while the piece is in hand";
    // Let go at its solution spot, touching piece 1 only at a corner: it stays.
    moveTo(*m, 9, cellX(*m, 0, 3) + 5, cellY(*m, 0, 2) + 5);
    release(*m);
    fw.run(20);
    EXPECT_EQ(laid(*m)[8], (Spot{0, 3, 2}));
    EXPECT_FALSE(piece(*m, 9).IsMooving);
    EXPECT_FALSE(m->disabled());
}

// The spot test's boundaries, on both sides: 24 px out of the board still snaps in, 25 px out is
// refused; a shape reaching past the last row or column is refused (half transparent while over
// it, blinking at the release, then carried again).
TEST_F(FountainMGTest, theSpotTestsBoundariesOnBothSides) {
    struct Case {
        const char* what;
        int piece, board;
        double dx, dy;  // the corner from the board's cell (0, 0)
        bool accepted;
        int column, row;
    } cases[] = {
        {"24 px left and above", 1, 0, -24, -24, true, 0, 0},
        {"25 px left", 1, 0, -25, 0, false, 0, 0},
        {"25 px above", 1, 0, 0, -25, false, 0, 0},
        {"23 px past a line keeps its cell", 1, 0, 47 + 23, 0, true, 1, 0},
        {"24 px past a line goes on", 1, 0, 47 + 24, 0, true, 2, 0},
        {"a 2 x 3 shape over column 3", 1, 0, 3 * 47, 0, true, 3, 0},
        {"a 2 x 3 shape over column 4", 1, 0, 3 * 47 + 24, 0, false, 0, 0},
        {"a 2 x 3 shape over row 2", 1, 1, 0, 2 * 47, true, 0, 2},
        {"a 2 x 3 shape over row 3", 1, 1, 0, 2 * 47 + 24, false, 0, 0},
        {"a column of three at the right edge, 24 px out", 2, 1, 4 * 47 + 24, 0, true, 4, 0},
    };
    filled();
    auto m = openIt();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->replay();
        fw.run(50);
        press(*m, c.piece);
        fw.run(90);
        moveTo(*m, c.piece, cellX(*m, c.board, 0) + c.dx, cellY(*m, c.board, 0) + c.dy);
        EXPECT_EQ(piece(*m, c.piece).mc->alpha(), c.accepted ? 1 : 0.5);
        release(*m);
        fw.run(20);
        if (c.accepted) {
            EXPECT_EQ(laid(*m)[static_cast<size_t>(c.piece - 1)], (Spot{c.board, c.column, c.row}));
            continue;
        }
        EXPECT_TRUE(piece(*m, c.piece).blinking());
        fw.run(900);
        EXPECT_TRUE(piece(*m, c.piece).IsMooving) << "carried again";
        EXPECT_EQ(laid(*m)[static_cast<size_t>(c.piece - 1)], kTable);
        moveTo(*m, c.piece, 900, 600);  // beside the boards: back to the table
        release(*m);
        fw.run(20);
        EXPECT_FALSE(piece(*m, c.piece).IsMooving);
    }
}

// A piece let go beside the boards goes back to its own table place, not where it was let go; one
// taken from a board leaves its cells free.
TEST_F(FountainMGTest, besideTheBoardsAPieceGoesBackToItsTablePlace) {
    filled();
    auto m = openIt();
    const platform::Point table = piece(*m, 7).tablePosition();
    drop(*m, 7, {0, 1, 2});
    ASSERT_EQ(m->boardsMatrix[0][3][2], 7);
    carry(*m, 7, 700, 620);
    EXPECT_EQ(laid(*m)[6], kTable);
    EXPECT_EQ(piece(*m, 7).mc->x(), table.x);
    EXPECT_EQ(piece(*m, 7).mc->y(), table.y);
    EXPECT_EQ(piece(*m, 7).view(), MosaicPart::VIEW_ON_TABLE);
    for (const auto& row : m->boardsMatrix[0])
        for (int cell : row) EXPECT_EQ(cell, 0);
}

// A tap shorter than 80 ms picks the piece up 80 ms after the press, and it follows the pointer;
// the next tap puts it down. A press held past 80 ms and let go before the pointer moved, within
// 100 ms of the pick-up, leaves it in hand.
TEST_F(FountainMGTest, aShortTapPicksUpAndAnUnmovedReleaseKeepsItInHand) {
    filled();
    auto m = openIt();
    press(*m, 3);
    EXPECT_EQ(sounds->count("SND643"), 1u);
    fw.run(30);
    releaseOn(*m, 3);
    fw.run(30);
    EXPECT_FALSE(piece(*m, 3).IsMooving) << "60 ms after the press";
    fw.run(30);
    EXPECT_TRUE(piece(*m, 3).IsMooving) << "90 ms after the press";
    EXPECT_EQ(piece(*m, 3).view(), MosaicPart::VIEW_NORMAL);
    EXPECT_TRUE(m->disabled());
    moveTo(*m, 3, cellX(*m, 0, 0) + 3, cellY(*m, 0, 3) + 3);
    release(*m);
    fw.run(20);
    EXPECT_EQ(laid(*m)[2], (Spot{0, 0, 3}));
    EXPECT_FALSE(m->disabled());

    press(*m, 5);
    fw.run(90);
    release(*m);  // the pointer has not moved
    fw.run(20);
    EXPECT_TRUE(piece(*m, 5).IsMooving);
    moveTo(*m, 5, cellX(*m, 1, 3) + 3, cellY(*m, 1, 4) + 3);
    release(*m);
    fw.run(20);
    EXPECT_EQ(laid(*m)[4], (Spot{1, 3, 4}));
}

// Two presses within the 80 ms: the second is ignored, so never two pieces in hand.
TEST_F(FountainMGTest, aSecondPressDuringAPendingPickUpIsIgnored) {
    filled();
    auto m = openIt();
    press(*m, 1);
    fw.run(20);
    press(*m, 2);
    fw.run(150);
    EXPECT_TRUE(piece(*m, 1).IsMooving);
    EXPECT_FALSE(piece(*m, 2).IsMooving);
    EXPECT_FALSE(piece(*m, 2).pickUpPending());
    int carried = 0;
    for (const auto& p : m->mosaicParts) carried += p->IsMooving;
    EXPECT_EQ(carried, 1);
}

// --- the record ---

// The layout is kept after every drop (also one touching no piece and a return to the table), and
// at closing, where a piece still in hand counts where it was taken from; the stored value has
// exactly its shape, and it comes back after a restart.
TEST_F(FountainMGTest, everyDropAndTheClosingKeepTheLayout) {
    filled();
    auto m = openIt();
    drop(*m, 1, {0, 1, 0});  // touches no piece
    EXPECT_EQ(stored(), only(1, {0, 1, 0}));
    const Value value = data().getPosition();
    ASSERT_TRUE(value.isRecord());
    EXPECT_EQ(value.record()->size(), 1u);
    const Value entries = value.get("savePosition");
    ASSERT_TRUE(entries.isList());
    ASSERT_EQ(entries.list()->size(), 12u);
    EXPECT_EQ(entries.list()->at(0).list()->size(), 3u);
    EXPECT_EQ(entries.list()->at(1).list()->size(), 1u);
    EXPECT_EQ(entries.list()->at(1).list()->at(0).asNumber(), -1);

    drop(*m, 7, {0, 1, 2});
    carry(*m, 7, 700, 620);  // back to the table
    EXPECT_EQ(stored(), only(1, {0, 1, 0}));
    drop(*m, 5, {1, 3, 4});
    press(*m, 5);
    fw.run(90);
    moveTo(*m, 5, 500, 300);
    closeIt();
    auto expected = only(1, {0, 1, 0});
    expected[4] = {1, 3, 4};
    EXPECT_EQ(stored(), expected) << "the piece in hand kept where it was taken from";
    again();
    m = openIt();
    EXPECT_EQ(laid(*m), expected);
    EXPECT_EQ(piece(*m, 5).view(), MosaicPart::VIEW_NORMAL);
    EXPECT_EQ(piece(*m, 7).view(), MosaicPart::VIEW_ON_TABLE);
    EXPECT_EQ(m->boardsMatrix[1][4][3], 5);
}

// A damaged or foreign layout gives every piece on the table and a log line; a good one read back
// as maps of text loads.
TEST_F(FountainMGTest, aDamagedLayoutStartsOnTheTable) {
    auto withEntry = [](int n, Value entry) {
        Value v = layoutValue(onTable());
        Value entries = Value::newList();
        for (int i = 1; i <= 12; ++i)
            entries.list()->push(i == n ? entry : v.get("savePosition").list()->at(static_cast<size_t>(i - 1)));
        v.set("savePosition", entries);
        return v;
    };
    auto list = [](std::vector<Value> items) {
        Value l = Value::newList();
        for (auto& i : items) l.list()->push(i);
        return l;
    };
    auto eleven = layoutValue(onTable());
    {
        Value entries = Value::newList();
        for (int i = 0; i < 11; ++i) entries.list()->push(list({Value(-1)}));
        eleven.set("savePosition", entries);
    }
    auto touching = only(1, {0, 1, 0});
    touching[8] = {0, 3, 0};
    auto overlapping = only(1, {0, 1, 0});
    overlapping[6] = {0, 1, 1};
    struct Case {
        const char* what;
        Value stored;
    } cases[] = {
        {"no record", Value(3)},
        {"eleven entries", eleven},
        {"off its board", withEntry(1, list({Value(0), Value(4), Value(0)}))},
        {"no board 2", withEntry(1, list({Value(2), Value(0), Value(0)}))},
        {"between cells", withEntry(1, list({Value(0), Value(1.5), Value(0)}))},
        {"two numbers", withEntry(1, list({Value(0), Value(1)}))},
        {"a word", withEntry(1, list({Value("left")}))},
        {"overlapping", layoutValue(overlapping)},
        {"one colour touching", layoutValue(touching)},
    };
    filled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().setPosition(c.stored);
        auto m = openIt();
        EXPECT_EQ(laid(*m), onTable());
        for (const auto& board : m->boardsMatrix)
            for (const auto& row : board)
                for (int cell : row) EXPECT_EQ(cell, 0);
        closeIt();
    }
    // As the profile reads it back: lists as maps by index, numbers as text.
    Value entries = Value::newRecord();
    for (int i = 0; i < 12; ++i) {
        Value entry = Value::newRecord();
        if (i == 0) {
            entry.set("0", Value("0")), entry.set("1", Value("1")), entry.set("2", Value("0"));
        } else {
            entry.set("0", Value("-1"));
        }
        entries.set(std::to_string(i), entry);
    }
    Value v = Value::newRecord();
    v.set("savePosition", entries);
    data().setPosition(v);
    auto m = openIt();
    EXPECT_EQ(laid(*m), only(1, {0, 1, 0}));
}

// --- skip, replay, reopening ---

// The skip lays the solution and plays "finalAnim", stores nothing, and wins only by the key.
TEST_F(FountainMGTest, theSkipLaysTheSolutionButTheKeyWins) {
    filled();
    auto m = openIt();
    drop(*m, 2, {1, 4, 0});
    const auto before = stored();
    m->skipGame();
    EXPECT_EQ(laid(*m), solution());
    EXPECT_EQ(label("mgFountain", "finalAnim"), "act_1");
    EXPECT_EQ(stored(), before);
    fw.run(3000);
    EXPECT_FALSE(data().isSolved());
    auto key = m->getItem("spareKey");
    ASSERT_TRUE(key->getEnabled());
    key->onMouseAction();
    for (int i = 0; i < 100 && m->isOpen(); ++i) fw.run(50);
    EXPECT_TRUE(data().isSolved());
}

// The replay puts every piece back on the table and stores that.
TEST_F(FountainMGTest, theReplayPutsThePiecesBackAndStoresIt) {
    filled();
    auto m = openIt();
    drop(*m, 1, {0, 1, 0});
    drop(*m, 7, {0, 1, 2});
    m->replay();
    EXPECT_EQ(laid(*m), onTable());
    EXPECT_EQ(stored(), onTable());
    for (int n : {1, 7}) {
        EXPECT_EQ(piece(*m, n).view(), MosaicPart::VIEW_ON_TABLE);
        EXPECT_EQ(piece(*m, n).mc->x(), piece(*m, n).tablePosition().x);
    }
}

// Closed while "finalAnim1" played: the loaded full layout's win test completes it at the next
// opening, which shows the finished scene; the pieces take no press after the boards are full.
TEST_F(FountainMGTest, closedDuringTheOtherAnimationItEndsAtTheNextOpening) {
    filled();
    auto m = openIt();
    layAll(*m, swappedSolution());
    ASSERT_EQ(label("mgFountain", "finalAnim1"), "act_1");
    press(*m, 3);
    fw.run(90);
    EXPECT_FALSE(piece(*m, 3).IsMooving) << "no press once the boards are full";
    m->closeView();
    fw.run(50);
    m = openIt();
    EXPECT_EQ(label("mgFountain", "finalAnim1"), "final");
    for (const auto& p : m->mosaicParts) EXPECT_FALSE(p->mc->visible());
    EXPECT_TRUE(m->getItem("spareKey")->getEnabled());
    EXPECT_FALSE(m->canShowSkipBtn());
}

// Before the start animation has played the pieces are hidden and take no press; at its end they
// show and take presses.
TEST_F(FountainMGTest, thePiecesWaitForTheMosaic) {
    auto m = openIt();
    for (const auto& p : m->mosaicParts) EXPECT_FALSE(p->mc->visible());
    EXPECT_FALSE(m->started());
    data().setContainersFilled(true);
    putInto("mgFountain", "startAnim", "act_1");
    fw.run(3000);
    EXPECT_EQ(label("mgFountain", "startAnim"), "final");
    EXPECT_TRUE(m->started());
    for (const auto& p : m->mosaicParts) EXPECT_TRUE(p->mc->visible());
    drop(*m, 1, {0, 1, 0});
    EXPECT_EQ(laid(*m), only(1, {0, 1, 0}));
}

// --- presses at the wrong time ---

// While pieces blink after a refused drop no other piece takes a press; a press left pending at
// the closing picks nothing up afterwards, and the panel is not left locked.
TEST_F(FountainMGTest, pressesDuringABlinkOrAPendingClosingDoNothing) {
    filled();
    auto m = openIt();
    drop(*m, 1, {0, 1, 0});
    drop(*m, 9, {0, 3, 0});
    fw.run(100);
    ASSERT_TRUE(piece(*m, 9).blinking());
    press(*m, 12);
    fw.run(150);
    EXPECT_FALSE(piece(*m, 12).IsMooving);
    EXPECT_FALSE(piece(*m, 12).pickUpPending());
    fw.run(1000);
    moveTo(*m, 9, 900, 600);
    release(*m);
    fw.run(20);
    ASSERT_FALSE(piece(*m, 9).IsMooving);

    press(*m, 12);
    fw.run(30);
    auto twelve = m->mosaicParts[11];
    closeIt();
    EXPECT_FALSE(twelve->IsMooving) << "no pick-up after the closing";
    EXPECT_FALSE(twelve->pickUpPending());
    EXPECT_FALSE(m->disabled());
}

// A skip that becomes ready while a piece is in hand shows disabled; the drop enables it.
TEST_F(FountainMGTest, aSkipReadyWhileAPieceIsInHandShowsDisabled) {
    filled();
    auto m = openIt();
    press(*m, 1);
    fw.run(90);
    ASSERT_TRUE(piece(*m, 1).IsMooving);
    fw.run(46000);
    auto* skip = panel->getBtnSkip();
    ASSERT_TRUE(skip);
    EXPECT_TRUE(skip->visible());
    EXPECT_FALSE(skip->enabled());
    moveTo(*m, 1, 900, 600);
    release(*m);
    fw.run(20);
    EXPECT_TRUE(skip->enabled());
}

// Skipped (or won by the developer's key) before the start animation has ended, the fountain still
// ends in its finished scene with the key on top and enabled.
TEST_F(FountainMGTest, aSkipBeforeTheStartAnimationEndsStillReadiesTheKey) {
    data().setContainersFilled(true);
    auto m = openIt();
    ASSERT_EQ(label("mgFountain", "startAnim"), "initial");
    m->onWinCheatPressed();
    EXPECT_EQ(laid(*m), solution());
    fw.run(3000);
    EXPECT_EQ(label("mgFountain", "finalAnim"), "final");
    for (const auto& p : m->mosaicParts) EXPECT_FALSE(p->mc->visible());
    auto key = m->getItem("spareKey");
    EXPECT_TRUE(key->getEnabled());
    EXPECT_EQ(m->room->getChildAt(m->room->numChildren() - 1), key->content());
}
