#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/books/Book.h"
#include "Brimwald/script/minigames/books/BooksData.h"
#include "Brimwald/script/minigames/books/BooksMG.h"
#include "Brimwald/script/minigames/books/Shelve.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace booksmg = Brimwald::script::minigames::books;
using booksmg::Book;
using booksmg::BooksMG;
using platform::Value;

namespace {

constexpr double kShelf0Y = 200, kShelf1Y = 400;

// Two shelves centred at x 400 (their zone reaches 110 px above the plank) and 24 books standing
// on them, each centred on its origin with a 4 px "hitTouch" in its middle and its number field.
std::string booksPackage(int shelfWidth, const std::vector<int>& widths) {
    const std::string w = std::to_string(shelfWidth);
    std::string out =
        "<package name=\"mgBooks\" root=\"mgBooksScene\">\n"
        "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
        "<shape class=\"Wide\"><rect x=\"0\" y=\"0\" width=\"1024\" height=\"768\" fill=\"#000000\"/></shape>\n"
        "<shape class=\"Plank\"><rect x=\"-" +
        std::to_string(shelfWidth / 2) + "\" y=\"-110\" width=\"" + w +
        "\" height=\"120\" fill=\"#8a5a2b\"/></shape>\n"
        "<shape class=\"Touch\"><rect x=\"-2\" y=\"-2\" width=\"4\" height=\"4\" fill=\"#ffffff\"/></shape>\n"
        "<text class=\"Num\" font=\"DejaVu Sans\" size=\"8\" width=\"10\" height=\"12\">0</text>\n"
        "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
        "<clip class=\"Backdrop\" frames=\"1\"><child symbol=\"Wide\"/></clip>\n"
        "<clip class=\"Shelf\" frames=\"1\"><child symbol=\"Plank\"/></clip>\n"
        "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" "
        "frame=\"2\"/><label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n";
    std::string books;
    for (int i = 0; i < 24; ++i) {
        const std::string n = std::to_string(i), bw = std::to_string(widths[i]);
        out += "<shape class=\"Face" + n + "\"><rect x=\"-" + std::to_string(widths[i] / 2) + "\" y=\"-50\" width=\"" +
               bw + "\" height=\"100\" fill=\"#336699\"/></shape>\n";
        out += "<clip class=\"Book" + n + "\" frames=\"1\"><child symbol=\"Face" + n +
               "\" name=\"face\"/><child symbol=\"Touch\" name=\"hitTouch\"/><child symbol=\"Num\" name=\"text\" "
               "x=\"-5\" y=\"-6\"/></clip>\n";
        books += "<child symbol=\"Book" + n + "\" name=\"book" + n + "\"/>";
    }
    out +=
        "<clip class=\"Room\" frames=\"1\"><child symbol=\"Backdrop\" name=\"backdrop\"/>"
        "<child symbol=\"Shelf\" name=\"shelve0\" x=\"400\" y=\"200\"/>"
        "<child symbol=\"Shelf\" name=\"shelve1\" x=\"400\" y=\"400\"/>" +
        books +
        "<child symbol=\"Thing\" name=\"finalPosition\" x=\"700\" y=\"600\"/><child symbol=\"Thing\" name=\"back\" "
        "x=\"40\" y=\"600\"/><child symbol=\"Thing\" name=\"activateCont1\" x=\"900\" y=\"500\"/>"
        "<child symbol=\"Thing\" name=\"activateCont2\" x=\"900\" y=\"200\"/>"
        "<child symbol=\"Anim\" name=\"bookHint\" x=\"900\" y=\"50\"/></clip>\n"
        "<clip class=\"mgBooksScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
        "</package>\n";
    return out;
}

std::string container(const std::string& name, const std::string& item) {
    return "<item name=\"" + name +
           "\" class=\"puzzleAdventure.items.ActivatedItem\" itemText=\"bookHint\"><activator>" + item +
           "</activator><state label=\"initial\" activators=\"\"/><state label=\"used\" activators=\"" + item +
           "\"/></item>";
}

std::string booksRoom() {
    return "<items><buttons><item name=\"back\" class=\"puzzleAdventure.items.CloseLocationButton\"/></buttons>"
           "<containers>" +
           container("activateCont1", "drBook1") + container("activateCont2", "drBook2") +
           "</containers><items><item name=\"bookHint\" class=\"puzzleAdventure.items.StatedItem\" "
           "showHint=\"false\"><state label=\"initial\" nextStateActivator=\"unknown\"/><state label=\"act_1\" "
           "nextStateActivator=\"unknown\"/><state label=\"final\"/></item></items></items>";
}

std::vector<int> evens() { return {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}; }
std::vector<int> odds() { return {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}; }

class BooksMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    explicit BooksMGTest(int shelfWidth = 300, std::vector<int> widths = std::vector<int>(24, 20)) {
        puzzleAdventure::minigames::registerMinigameClasses();
        sdk::core::ClassRegistry::instance().add(BooksMG::CLASS_NAME, [] { return std::make_shared<BooksMG>(); });
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgBooks/package.xml", booksPackage(shelfWidth, widths));
        put("hall", "<items/>");
        put("mgBooks", booksRoom());
        put("inventory", R"(<inventory><i><item name="drBook1"/><item name="drBook2"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgBooks" swfPath="mgBooks" class="Brimwald.script.minigames.books.BooksMG"/>
          </rooms>)");
        withPanel();
        start();
    }
    std::shared_ptr<BooksMG> theBooks() const { return std::dynamic_pointer_cast<BooksMG>(room("mgBooks")); }
    booksmg::BooksData& data() const { return dynamic_cast<booksmg::BooksData&>(*theBooks()->getSaveData()); }
    std::shared_ptr<BooksMG> openBooks(bool filled = true) {
        if (filled) data().setContainersFilled(true);
        auto mg = open<BooksMG>("mgBooks");
        wins_ = mg->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                           [this](platform::Event&) { ++wins; });
        return mg;
    }
    static Book& book(const BooksMG& mg, int index) { return *mg.getBooks().at(index); }
    static Book& bookWithId(const BooksMG& mg, int id) {
        for (const auto& b : mg.getBooks())
            if (b->id() == id) return *b;
        throw std::runtime_error("no book " + std::to_string(id));
    }
    static std::vector<int> shelf(const BooksMG& mg, int s) {
        std::vector<int> ids;
        for (const Book* b : mg.shelveAt(s).allBooks()) ids.push_back(b->id());
        return ids;
    }
    void send(const BooksMG& mg, platform::EventDispatcher& target, const char* type, double x, double y) {
        platform::MouseEvent e(type, true);
        const auto at = mg.getView()->getLocationMov()->localToGlobal({x, y});
        e.stageX = at.x, e.stageY = at.y;
        target.dispatchEvent(e);
    }
    /// A click on the book with this id, `dx` right of its middle.
    void pick(const BooksMG& mg, int id, double dx = 0) {
        Book& b = bookWithId(mg, id);
        send(mg, *b.mc(), platform::MouseEvent::CLICK, b.mc()->x() + dx, b.mc()->y());
    }
    void moveTo(const BooksMG& mg, double x, double y) {
        send(mg, *mg.getView()->getLocationMov(), platform::MouseEvent::MOUSE_MOVE, x, y);
    }
    void clickAt(const BooksMG& mg, double x, double y) {
        moveTo(mg, x, y);
        send(mg, *mg.getView()->getLocationMov(), platform::MouseEvent::CLICK, x, y);
    }
    /// The book with `id` carried to `dx` right of the middle of the book `target` and put down.
    void carry(const BooksMG& mg, int id, int target, double dx) {
        pick(mg, id);
        const Book& t = bookWithId(mg, target);
        clickAt(mg, t.mc()->x() + dx, t.mc()->y());
    }
    /// A stored value of the three lists, per book index.
    static Value stored(const std::vector<int>& ids, const std::vector<int>& shelves, const std::vector<int>& places) {
        const auto list = [](const std::vector<int>& v) {
            Value l = Value::newList();
            for (int x : v) l.list()->push(Value(x));
            return l;
        };
        Value p = Value::newRecord();
        p.set("id", list(ids));
        p.set("shelve", list(shelves));
        p.set("shelvePosition", list(places));
        return p;
    }
    /// Shelf 0 holds the ids 0 .. split - 1 but `missing`, shelf 1 the rest and `missing` last.
    static Value oneMoveFromTheEnd(int split, int missing) {
        std::vector<int> ids(24), shelves(24), places(24);
        std::vector<int> first, second;
        for (int k = 0; k < 24; ++k)
            if (k != missing) (k < split ? first : second).push_back(k);
        second.push_back(missing);
        for (int i = 0; i < 24; ++i) {
            ids[i] = BooksMG::START_IDS[i];
            const auto at = std::find(first.begin(), first.end(), ids[i]);
            if (at != first.end()) {
                shelves[i] = 0, places[i] = static_cast<int>(at - first.begin());
            } else {
                shelves[i] = 1;
                places[i] = static_cast<int>(std::find(second.begin(), second.end(), ids[i]) - second.begin());
            }
        }
        return stored(ids, shelves, places);
    }
    std::vector<int> storedList(const char* key) const {
        std::vector<int> out;
        const Value list = data().getPosition().get(key);
        for (int i = 0; i < 24; ++i) out.push_back(list.list() ? list.list()->at(i).asInt(-9) : -9);
        return out;
    }
    static void pause(bool on) {
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", on));
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
    int wins = 0;
};

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> without(std::vector<int> v, int id) {
    v.erase(std::find(v.begin(), v.end(), id));
    return v;
}

std::vector<int> insertedAt(std::vector<int> v, size_t at, int id) {
    v.insert(v.begin() + static_cast<long>(at), id);
    return v;
}

}  // namespace

// Filled and with nothing stored: the even ids rise along shelf 0, the odd along shelf 1, each
// from the shelf's left end (x 250), side by side, standing on the plank.
TEST_F(BooksMGTest, theStartLayout) {
    auto mg = openBooks();
    ASSERT_TRUE(mg && mg->isOpen());
    EXPECT_EQ(shelf(*mg, 0), evens());
    EXPECT_EQ(shelf(*mg, 1), odds());
    struct Case {
        int id;
        double x, y;
    };
    for (const Case& c : {Case{0, 260, kShelf0Y - 50}, Case{22, 480, kShelf0Y - 50}, Case{1, 260, kShelf1Y - 50},
                          Case{13, 380, kShelf1Y - 50}, Case{23, 480, kShelf1Y - 50}}) {
        SCOPED_TRACE(c.id);
        EXPECT_DOUBLE_EQ(bookWithId(*mg, c.id).mc()->x(), c.x);
        EXPECT_DOUBLE_EQ(bookWithId(*mg, c.id).mc()->y(), c.y);
    }
    auto text = std::dynamic_pointer_cast<platform::TextField>(bookWithId(*mg, 13).mc()->getChildByName("text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "13");
    EXPECT_EQ(mg->capacity(), 300);
}

// A pick-up and a second click where it was: the book goes into its first gap, beside the book of
// the previous index (book 1 for book 0, itself for book 23), before or after it by the side of
// the pointer.
TEST_F(BooksMGTest, aClickAgainPutsTheBookInItsFirstGap) {
    struct Case {
        const char* what;
        int id;
        double dx;
        std::vector<int> shelf0, shelf1;
    };
    const std::vector<Case> cases = {
        {"book 0 beside book 1, left of it", 0, 8, evens(), odds()},
        {"book 5 after book 4", 10, -8, evens(), odds()},
        {"book 12 before book 11, the last of shelf 0", 1, 0, insertedAt(evens(), 11, 1), without(odds(), 1)},
        {"book 23 back in its place", 23, 0, evens(), odds()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        auto mg = openBooks();
        pick(*mg, c.id, c.dx);
        ASSERT_EQ(mg->movedBook(), &bookWithId(*mg, c.id));
        // The pick-up click itself is only counted: the book is still carried.
        EXPECT_EQ(mg->movedBook(), &bookWithId(*mg, c.id));
        const Book& carried = bookWithId(*mg, c.id);
        send(*mg, *mg->getView()->getLocationMov(), platform::MouseEvent::CLICK, carried.mc()->x(), carried.mc()->y());
        EXPECT_EQ(mg->movedBook(), nullptr);
        EXPECT_EQ(shelf(*mg, 0), c.shelf0);
        EXPECT_EQ(shelf(*mg, 1), c.shelf1);
        close("mgBooks");
    }
}

// The gap opens before a book under the left half of the carried book's middle, after it under
// the right half, and always before the last book of a shelf; the put-down keeps it.
TEST_F(BooksMGTest, theGapFollowsTheHalfUnderThePointer) {
    struct Case {
        const char* what;
        double x;
        std::vector<int> shelf0;
    };
    const std::vector<Case> cases = {
        {"left half of 4", 295, {0, 2, 23, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}},
        {"right half of 4", 305, {0, 2, 4, 23, 6, 8, 10, 12, 14, 16, 18, 20, 22}},
        {"left half of the last", 475, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 23, 22}},
        {"right half of the last", 485, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 23, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        auto mg = openBooks();
        pick(*mg, 23);
        moveTo(*mg, c.x, kShelf0Y - 50);
        EXPECT_EQ(shelf(*mg, 0), c.shelf0);
        // The other books make room: the one after the gap moved on by the carried book's width.
        const auto& list = mg->shelveAt(0).allBooks();
        const auto gap = std::find(list.begin(), list.end(), &bookWithId(*mg, 23)) - list.begin();
        EXPECT_DOUBLE_EQ(list[gap + 1]->mc()->x(), 260 + 20.0 * static_cast<double>(gap + 1));
        send(*mg, *mg->getView()->getLocationMov(), platform::MouseEvent::CLICK, c.x, kShelf0Y - 50);
        EXPECT_EQ(mg->movedBook(), nullptr);
        EXPECT_EQ(shelf(*mg, 0), c.shelf0);
        EXPECT_EQ(shelf(*mg, 1), without(odds(), 23));
        EXPECT_DOUBLE_EQ(bookWithId(*mg, 23).mc()->x(), 260 + 20.0 * static_cast<double>(gap));
        close("mgBooks");
    }
}

// Off both shelves and all books the arrangement at the pick-up comes back and a click does
// nothing; back over a book the gap opens again and a click puts the book there.
TEST_F(BooksMGTest, offTheShelvesNothingIsPlaced) {
    auto mg = openBooks();
    pick(*mg, 23);
    moveTo(*mg, 295, kShelf0Y - 50);
    ASSERT_EQ(shelf(*mg, 0).size(), 13u);
    moveTo(*mg, 800, 300);
    EXPECT_EQ(shelf(*mg, 0), evens());
    EXPECT_EQ(shelf(*mg, 1), without(odds(), 23));
    EXPECT_EQ(mg->bookUnderMovedBook(), nullptr);
    EXPECT_DOUBLE_EQ(bookWithId(*mg, 4).mc()->x(), 300);
    send(*mg, *mg->getView()->getLocationMov(), platform::MouseEvent::CLICK, 800, 300);
    EXPECT_EQ(mg->movedBook(), &bookWithId(*mg, 23));
    EXPECT_DOUBLE_EQ(bookWithId(*mg, 23).mc()->x(), 800);
    clickAt(*mg, 305, kShelf0Y - 50);
    EXPECT_EQ(mg->movedBook(), nullptr);
    EXPECT_EQ(shelf(*mg, 0), (std::vector<int>{0, 2, 4, 23, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
}

// Past the last book of a shelf, over the shelf but no book, the gap before it closes; a click
// there appends the carried book to that shelf.
TEST_F(BooksMGTest, pastTheLastBookAClickAppends) {
    auto mg = openBooks();
    pick(*mg, 1);
    moveTo(*mg, 485, kShelf0Y - 50);
    ASSERT_EQ(shelf(*mg, 0), insertedAt(evens(), 11, 1));
    moveTo(*mg, 530, kShelf0Y - 50);
    EXPECT_EQ(shelf(*mg, 0), evens());
    EXPECT_EQ(mg->bookUnderMovedBook(), nullptr);
    send(*mg, *mg->getView()->getLocationMov(), platform::MouseEvent::CLICK, 530, kShelf0Y - 50);
    EXPECT_EQ(mg->movedBook(), nullptr);
    EXPECT_EQ(shelf(*mg, 0), concat(evens(), {1}));
    EXPECT_DOUBLE_EQ(bookWithId(*mg, 1).mc()->x(), 500);
    // Over a shelf but no book, with a gap beside a book that is not the last, the gap stays.
    pick(*mg, 0);
    clickAt(*mg, 530, kShelf1Y - 50);
    EXPECT_EQ(shelf(*mg, 0), concat(evens(), {1}));
    EXPECT_EQ(shelf(*mg, 1), without(odds(), 1));
}

// While one book is carried the others do not listen and the way back is off; a click on another
// book puts the carried one down and picks nothing up; then all listen again.
TEST_F(BooksMGTest, aCarryLocksTheOtherBooksAndThePanel) {
    auto mg = openBooks();
    pick(*mg, 3);
    ASSERT_EQ(mg->movedBook(), &bookWithId(*mg, 3));
    for (const auto& b : mg->getBooks()) EXPECT_FALSE(b->listening()) << b->id();
    EXPECT_FALSE(mg->getItem("back")->getEnabled());
    pick(*mg, 8);
    EXPECT_EQ(mg->movedBook(), nullptr);
    EXPECT_EQ(shelf(*mg, 1), odds());
    for (const auto& b : mg->getBooks()) EXPECT_TRUE(b->listening()) << b->id();
    EXPECT_TRUE(mg->getItem("back")->getEnabled());
}

class BooksChainTest : public BooksMGTest {
protected:
    // The last books of both shelves are 70 px wide, the rest 20: each shelf holds 290 of 300.
    static std::vector<int> widths() {
        std::vector<int> w(24, 20);
        w[11] = w[23] = 70;
        return w;
    }
    BooksChainTest() : BooksMGTest(300, widths()) {}
};

// A placement that makes a shelf too wide hands its last book to the front of the other shelf;
// when that one is then too wide, its last book comes back to the front of the first, and so on
// until a shelf holds what it got.
TEST_F(BooksChainTest, anOverflowHandsTheLastBookOn) {
    auto mg = openBooks();
    auto& second = mg->shelveAt(1);
    Book* one = second.allBooks().front();
    ASSERT_EQ(one->id(), 1);
    second.deleteBookFromPosition(0);
    mg->shelveAt(0).addBookToPosition(1, one);
    // 22 went over, 23 came back, 20 went over and shelf 1 holds 290 again.
    EXPECT_EQ(shelf(*mg, 0), (std::vector<int>{23, 0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(shelf(*mg, 1), (std::vector<int>{20, 22, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
    for (int s = 0; s < 2; ++s)
        for (size_t i = 0; i < mg->shelveAt(s).allBooks().size(); ++i) {
            EXPECT_EQ(mg->shelveAt(s).allBooks()[i]->shelve(), s);
            EXPECT_EQ(mg->shelveAt(s).allBooks()[i]->shelvePosition(), static_cast<int>(i));
        }
}

class BooksTooWideTest : public BooksMGTest {
protected:
    // 24 books of 20 px on two shelves of 100.
    BooksTooWideTest() : BooksMGTest(100) {}
};

// Books wider than both shelves would hand one another on without end: the building and every
// placement stop after 24 hand-overs, say so once, and the books stay playable.
TEST_F(BooksTooWideTest, theHandOverEnds) {
    test::RecordedLog log;
    auto mg = openBooks();
    ASSERT_TRUE(mg && mg->isOpen());
    EXPECT_EQ(shelf(*mg, 0).size() + shelf(*mg, 1).size(), 24u);
    const auto told = [&log] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
            return l.find("wider than both shelves") != std::string::npos;
        });
    };
    EXPECT_EQ(told(), 1);
    Book& first = *mg->shelveAt(0).allBooks().front();
    const int id = first.id();
    pick(*mg, id);
    ASSERT_EQ(mg->movedBook(), &first);
    send(*mg, *mg->getView()->getLocationMov(), platform::MouseEvent::CLICK, first.mc()->x(), first.mc()->y());
    EXPECT_EQ(mg->movedBook(), nullptr);
    EXPECT_EQ(shelf(*mg, 0).size() + shelf(*mg, 1).size(), 24u);
    EXPECT_EQ(told(), 1);
}

// The order 0 to 23 along both shelves wins wherever shelf 0 ends; one book out of place does not.
TEST_F(BooksMGTest, theOrderWinsWhereverTheSplitLies) {
    struct Case {
        int split, missing, target;
        double dx;
        bool wins;
    };
    const std::vector<Case> cases = {
        {12, 11, 12, -5, true}, {14, 13, 14, -5, true}, {10, 4, 5, -5, true},
        {12, 11, 12, 5, false}, {10, 4, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.split) + " " + std::to_string(c.missing) + " " + std::to_string(c.wins));
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        data().setPosition(oneMoveFromTheEnd(c.split, c.missing));
        auto mg = openBooks();
        carry(*mg, c.missing, c.target, c.dx);
        EXPECT_EQ(mg->finalPauseRuns(), c.wins);
        EXPECT_EQ(mg->getView()->getLocationMov()->getChildByName("finalPosition")->visible(), c.wins);
        EXPECT_EQ(bookWithId(*mg, 0).mc()->visible(), !c.wins);
        fw.run(2000);
        EXPECT_EQ(mg->isOpen(), !c.wins);
        EXPECT_EQ(data().isSolved(), c.wins);
        if (mg->isOpen()) close("mgBooks");
    }
}

// The final pause is 1.5 s of play: a game pause lengthens it by its own length.
TEST_F(BooksMGTest, theFinalPauseWaitsOutAGamePause) {
    struct Case {
        double before, paused;
    };
    for (const Case& c : {Case{0, 0}, Case{500, 2000}}) {
        SCOPED_TRACE(c.paused);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        data().setPosition(oneMoveFromTheEnd(12, 11));
        wins = 0;
        auto mg = openBooks();
        carry(*mg, 11, 12, -5);
        ASSERT_TRUE(mg->finalPauseRuns());
        if (c.paused > 0) {
            fw.run(c.before);
            pause(true);
            fw.run(c.paused);
            pause(false);
        }
        fw.run(1500 - c.before - 60);
        EXPECT_TRUE(mg->isOpen());
        EXPECT_EQ(wins, 0);
        fw.run(120);
        EXPECT_EQ(wins, 1);
        fw.run(1000);
        EXPECT_FALSE(mg->isOpen());
        EXPECT_TRUE(data().isSolved());
    }
}

// Closed during the final pause, the minigame still records the win, once, and closes once.
TEST_F(BooksMGTest, closingInTheFinalPauseStillWins) {
    data().setPosition(oneMoveFromTheEnd(12, 11));
    auto mg = openBooks();
    carry(*mg, 11, 12, -5);
    fw.run(700);
    ASSERT_TRUE(mg->isOpen());
    test::RecordedLog log;
    close("mgBooks");
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
    EXPECT_FALSE(mg->finalPauseRuns());
    fw.run(2000);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(log.has("ERROR"));
}

// The put-down that wins turns the panel back on, but the replay stays off through the final
// pause, and a replay asked for then changes nothing.
TEST_F(BooksMGTest, theFinalPauseKeepsTheReplayOff) {
    data().setPosition(oneMoveFromTheEnd(12, 11));
    auto mg = openBooks();
    ASSERT_TRUE(mg->getBtnReplay());
    EXPECT_TRUE(mg->getBtnReplay()->enabled());
    carry(*mg, 11, 12, -5);
    ASSERT_TRUE(mg->finalPauseRuns());
    EXPECT_FALSE(mg->getBtnReplay()->enabled());
    EXPECT_TRUE(mg->getItem("back")->getEnabled());
    mg->replay();
    EXPECT_FALSE(bookWithId(*mg, 0).mc()->visible());
    EXPECT_FALSE(data().getPosition().isNone());
    fw.run(2000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
}

// The skip and the developer win key start the final sequence whatever the arrangement.
TEST_F(BooksMGTest, theSkipEndsWithTheFinalSequence) {
    for (bool cheat : {false, true}) {
        SCOPED_TRACE(cheat);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        auto mg = openBooks();
        if (cheat) mg->onWinCheatPressed();
        else mg->skipGame();
        EXPECT_TRUE(mg->finalPauseRuns());
        EXPECT_FALSE(bookWithId(*mg, 7).mc()->visible());
        fw.run(2000);
        EXPECT_FALSE(mg->isOpen());
        EXPECT_TRUE(data().isSolved());
        EXPECT_EQ(wins, 1);
        wins = 0;
    }
}

// Stored at every put-down, in the record's exact shape; restarted and reopened, each book stands
// at its stored shelf and place. A closing does not store.
TEST_F(BooksMGTest, theLastPutDownSurvivesARestart) {
    auto mg = openBooks();
    carry(*mg, 1, 0, 5);
    carry(*mg, 23, 4, -5);
    const std::vector<int> first = {0, 1, 2, 23, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22};
    ASSERT_EQ(shelf(*mg, 0), first);
    EXPECT_EQ(storedList("id"), (std::vector<int>(BooksMG::START_IDS.begin(), BooksMG::START_IDS.end())));
    std::vector<int> shelves(24, 0), places(24);
    for (int i = 0; i < 24; ++i) {
        const int id = BooksMG::START_IDS[i];
        const auto at = std::find(first.begin(), first.end(), id);
        if (at != first.end()) {
            places[i] = static_cast<int>(at - first.begin());
        } else {
            shelves[i] = 1;
            const auto rest = without(without(odds(), 1), 23);
            places[i] = static_cast<int>(std::find(rest.begin(), rest.end(), id) - rest.begin());
        }
    }
    EXPECT_EQ(storedList("shelve"), shelves);
    EXPECT_EQ(storedList("shelvePosition"), places);
    // A pick-up that the closing interrupts is not stored.
    pick(*mg, 22);
    close("mgBooks");
    EXPECT_FALSE(puzzleAdventure::tools::CursorController::isCursorHidden());
    restart();
    mg = openBooks();
    EXPECT_EQ(mg->movedBook(), nullptr);
    EXPECT_EQ(shelf(*mg, 0), first);
    EXPECT_EQ(shelf(*mg, 1), without(without(odds(), 1), 23));
    EXPECT_DOUBLE_EQ(bookWithId(*mg, 23).mc()->x(), 320);
}

// A damaged or foreign arrangement gives the start layout and one log line; the books play on.
TEST_F(BooksMGTest, aDamagedArrangementGivesTheStartLayout) {
    const std::vector<int> ids(BooksMG::START_IDS.begin(), BooksMG::START_IDS.end());
    const std::vector<int> shelves(BooksMG::START_SHELVES.begin(), BooksMG::START_SHELVES.end());
    const std::vector<int> places(BooksMG::START_POSITIONS.begin(), BooksMG::START_POSITIONS.end());
    {
        // As the store hands it back: texts, lists as records keyed by index.
        Value asText = Value::newRecord();
        for (const char* key : {"id", "shelve", "shelvePosition"}) {
            Value list = Value::newRecord();
            const auto& v = std::string(key) == "id" ? ids : std::string(key) == "shelve" ? shelves : places;
            for (int i = 0; i < 24; ++i) list.set(std::to_string(i), Value(std::to_string(v[i])));
            asText.set(key, list);
        }
        const auto read = BooksMG::readArrangement(asText);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ((*read)[13], (BooksMG::BookPlace{3, 1, 2}));
    }
    struct Case {
        const char* what;
        Value value;
    };
    auto twice = ids;
    twice[1] = 0;
    auto third = shelves;
    third[4] = 2;
    auto far = places;
    far[4] = 24;
    const std::vector<Case> cases = {
        {"a list", Value::newList()},
        {"23 ids", stored(std::vector<int>(ids.begin(), ids.end() - 1), shelves, places)},
        {"an id twice", stored(twice, shelves, places)},
        {"a third shelf", stored(ids, third, places)},
        {"a place past 23", stored(ids, shelves, far)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        data().setPosition(c.value);
        test::RecordedLog log;
        auto mg = openBooks();
        EXPECT_EQ(shelf(*mg, 0), evens());
        EXPECT_EQ(shelf(*mg, 1), odds());
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored arrangement") != std::string::npos; }),
                  1);
        carry(*mg, 1, 0, 5);
        EXPECT_EQ(shelf(*mg, 0)[1], 1);
        close("mgBooks");
    }
}

// Before both containers are filled no book reacts, and books 18 and 5 stay invisible until their
// book is placed; the last container lets the books play.
TEST_F(BooksMGTest, beforeTheContainersNoBookMoves) {
    auto mg = openBooks(false);
    EXPECT_EQ(book(*mg, 18).mc()->alpha(), 0);
    EXPECT_EQ(book(*mg, 5).mc()->alpha(), 0);
    EXPECT_EQ(book(*mg, 4).mc()->alpha(), 1);
    pick(*mg, 3);
    EXPECT_EQ(mg->movedBook(), nullptr);
    mg->onItemUsed("drbook1");
    EXPECT_EQ(book(*mg, 18).mc()->alpha(), 1);
    EXPECT_EQ(book(*mg, 5).mc()->alpha(), 0);
    mg->onAllContainersFilled();
    EXPECT_EQ(book(*mg, 5).mc()->alpha(), 1);
    pick(*mg, 3);
    EXPECT_EQ(mg->movedBook(), &bookWithId(*mg, 3));
}

// Replay sets the start table out again and clears the stored arrangement.
TEST_F(BooksMGTest, replayRestoresTheStart) {
    auto mg = openBooks();
    carry(*mg, 1, 0, 5);
    ASSERT_FALSE(data().getPosition().isNone());
    mg->replay();
    EXPECT_TRUE(data().getPosition().isNone());
    EXPECT_EQ(shelf(*mg, 0), evens());
    EXPECT_EQ(shelf(*mg, 1), odds());
    EXPECT_DOUBLE_EQ(bookWithId(*mg, 1).mc()->x(), 260);
    carry(*mg, 3, 0, 5);
    EXPECT_EQ(shelf(*mg, 0)[1], 3);
}

// Replayed from the extras, the books play at once; the win closes and leaves the profile's
// record as it was.
TEST_F(BooksMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = open<BooksMG>("mgBooks");
    ASSERT_TRUE(mg && mg->isOpen());
    EXPECT_EQ(book(*mg, 18).mc()->alpha(), 1);
    carry(*mg, 1, 0, 5);
    mg->onWinCheatPressed();
    fw.run(2000);
    EXPECT_FALSE(mg->isOpen());
    probe.free = false;
    probe.running = true;
    restart();
    EXPECT_FALSE(data().isSolved());
    EXPECT_TRUE(data().getPosition().isNone());
}
