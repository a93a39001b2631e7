// Every logic minigame's record over the sample's own room files and art (the treasure map,
// which the sample has no room for yet, over a scene of its own): a state played as a player
// plays it, the game started again over the same store, and the record read back in the
// store's form (a list comes back keyed "0", "1", ..., a number as its decimal text) with exactly
// the keys its minigame writes; reopened, the minigame shows the state it had.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/bulbs/Bulb.h"
#include "puzzleAdventure/minigames/bulbs/BulbsData.h"
#include "puzzleAdventure/minigames/bulbs/BulbsMG.h"
#include "puzzleAdventure/minigames/clock/ClockData.h"
#include "puzzleAdventure/minigames/clock/ClockMG.h"
#include "puzzleAdventure/minigames/clock/Part.h"
#include "puzzleAdventure/minigames/codePage/CodePageData.h"
#include "puzzleAdventure/minigames/codePage/CodePageMG.h"
#include "puzzleAdventure/minigames/codePage/CodeSymbol.h"
#include "puzzleAdventure/minigames/fountain/FountainData.h"
#include "puzzleAdventure/minigames/fountain/FountainMG.h"
#include "puzzleAdventure/minigames/fountain/MosaicPart.h"
#include "puzzleAdventure/minigames/treasureMap/Dice.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapData.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapMG.h"
#include "puzzleAdventure/minigames/tycoonBrain/BrainData.h"
#include "puzzleAdventure/minigames/tycoonBrain/Image.h"
#include "puzzleAdventure/minigames/tycoonBrain/TycoonBrainMG.h"
#include "puzzleAdventure/minigames/typewriter/Button.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterData.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterMG.h"
#include "puzzleAdventure/minigames/windvane/WindvaneData.h"
#include "puzzleAdventure/minigames/windvane/WindvaneMG.h"
#include "sdk/managers/SaveMgr.h"

namespace {

namespace mg = puzzleAdventure::minigames;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

// Reads the whole file relative to two levels above HOPA_TEST_DATA. A path that cannot be opened
// gives an empty string and no failure here, so a wrong path shows up only later, when the room
// fails to open or play.
std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Accepts a real number, or a string that stream extraction uses up completely: "12" and "-0.5"
// pass, while "12a" and "12 " do not. An empty string is refused before any parsing.
bool isNumber(const Value& v) {
    if (v.isNumber()) return true;
    if (!v.isString() || v.stringRef().empty()) return false;
    std::istringstream in(v.stringRef());
    double d = 0;
    in >> d;
    // Reaching the end of the stream is what rejects trailing text: for "12a" the extraction
    // succeeds with 12 but stops at the "a", so eof is not set.
    return !in.fail() && in.eof();
}

// A value's shape in one line: a record as {key:shape,...} by sorted key; a list, or a record
// keyed "0".."n-1" (a list as the store gives it back), as [shape,...] with equal neighbours
// folded to n*shape; a number or its decimal text "num", a flag "flag", another text "text".
std::string shapeOf(const Value& v) {
    // Folds a list by run length and calls shapeOf for each entry, so nested lists are folded too.
    // The entries 3, 4, "a" give the runs (num, 2) and (text, 1), printed as [2*num,text].
    auto listShape = [](const std::vector<Value>& entries) {
        std::vector<std::pair<std::string, int>> runs;
        for (const Value& e : entries) {
            const std::string s = shapeOf(e);
            // Only direct neighbours merge, so num, text, num stays three runs. The order of the
            // entries therefore remains visible in the shape.
            if (!runs.empty() && runs.back().first == s) ++runs.back().second;
            else runs.emplace_back(s, 1);
        }
        std::string out = "[";
        for (size_t i = 0; i < runs.size(); ++i) {
            if (i) out += ",";
            // A run of one is printed without a count, so a single entry reads [num] and not
            // [1*num].
            out += (runs[i].second > 1 ? std::to_string(runs[i].second) + "*" : "") + runs[i].first;
        }
        return out + "]";
    };
    if (v.list()) return listShape(v.list()->items());
    if (v.isRecord()) {
        std::vector<std::string> keys;
        for (const auto& entry : v.record()->entries()) keys.push_back(entry.first);
        // With n distinct keys, finding each of "0" to "n-1" proves there are no others. A record
        // without keys passes as well and prints as [], which is how the empty entries in the
        // typewriter's [12*[]] come out.
        bool keyedList = true;
        for (size_t i = 0; i < keys.size() && keyedList; ++i)
            keyedList = std::find(keys.begin(), keys.end(), std::to_string(i)) != keys.end();
        if (keyedList) {
            std::vector<Value> entries;
            // Entries are fetched by index and not in the record's own order, so "10" follows "9"
            // even if the store returns its keys sorted as text.
            for (size_t i = 0; i < keys.size(); ++i) entries.push_back(v.get(std::to_string(i)));
            return listShape(entries);
        }
        // The sort is by text, so b10 and b11 come between b1 and b2. The expected shapes in the
        // case table have to list their keys in this same order.
        std::sort(keys.begin(), keys.end());
        std::string out = "{";
        for (size_t i = 0; i < keys.size(); ++i) out += (i ? "," : "") + keys[i] + ":" + shapeOf(v.get(keys[i]));
        return out + "}";
    }
    if (v.isBool()) return "flag";
    // Numbers are tested before text because the store returns a number as a string: "12" must
    // read as num. A string that is not wholly a number, the empty one included, falls through to
    // text.
    if (isNumber(v)) return "num";
    if (v.isString()) return "text";
    return v.isNone() ? "none" : "?";
}

// Dispatches the click straight to the clip, with no pointer position or hit test involved. A null
// clip is a fatal failure, but that only leaves this helper; the test body checks for it after the
// play.
void click(const std::shared_ptr<platform::DisplayObject>& clip) {
    ASSERT_TRUE(clip);
    platform::MouseEvent event(platform::MouseEvent::CLICK);
    clip->dispatchEvent(event);
}

// Turns a state into one comparable string with a space after each value. Doubles are printed with
// the stream's default six significant digits, so 123.45678 becomes 123.457 and smaller
// differences do not count as a changed state.
template <class T>
std::string joined(const std::vector<T>& values) {
    std::ostringstream out;
    for (const auto& v : values) out << v << " ";
    return out.str();
}

// One logic minigame: its room in the list, its room file and art, what makes it playable, a
// state played, what the player sees of the state, and its record's value.
struct Case {
    // Serves as the room's id, as the folder of its art package and as the trace label when a
    // check fails.
    const char* id;
    const char* className;
    const char* roomFile;  // under the sample's basegame/xml/rooms/minigames/, unless `room` is given
    const char* key;       // the record's own key
    // Runs after the game has begun but before the minigame's room is opened, so the room opens
    // with its containers already filled.
    std::function<void(test::StoryGame&)> ready;
    std::function<void(LocationBase&, test::StoryGame&)> play;
    // The same function is called before the play, after it and after the restart. It must read
    // only what it finds in the room passed in, since that room is looked up anew after the
    // restart.
    std::function<std::string(LocationBase&)> state;
    // Reads the value through the minigame's own data class. The test also reads it by key from
    // the raw save data, so both routes are checked against one shape.
    std::function<Value(LocationBase&)> stored;
    const char* shape;           // the value's shape as the store gives it back
    bool writtenByPlay = false;  // written as it is played, not only at closing
    // Where the sample has no room for the minigame yet: its art and room file.
    std::function<std::string()> art = nullptr;
    // When set, this text is used and roomFile is never read, which is why roomFile may be null
    // for such a case.
    const char* room = nullptr;
};

// The treasure map's scene until the sample has its room: the three tracks, the dice, the token,
// the start button, the monsters and the two room animations already at their end.
std::string mapArt() {
    std::string children;
    auto child = [&children](const std::string& symbol, const std::string& name, int x, int y) {
        children += "<child symbol=\"" + symbol + "\" name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                    std::to_string(y) + "\"/>";
    };
    // The counts fix how many numbered tiles exist, with names running from 1: tileGreen_1 to
    // tileGreen_33, then ten red and ten yellow.
    const std::pair<const char*, int> tracks[] = {{"tileGreen_", 33}, {"tileRed_", 10}, {"tileYellow_", 10}};
    int row = 0;
    for (const auto& [prefix, count] : tracks) {
        // Tiles stand 30 px apart and tracks 100 px apart: tileGreen_33 lands at (990, 100) and
        // tileRed_1 at (30, 200).
        for (int k = 1; k <= count; ++k) child("TwoFrames", prefix + std::to_string(k), 30 * k, 100 + 100 * row);
        ++row;
    }
    for (int n = 1; n <= 5; ++n) child("Die", "dice_" + std::to_string(n), 100 * n, 600);
    child("Thing", "player", 0, 0);
    child("Button", "startButton", 900, 600);
    for (int n = 1; n <= 3; ++n) {
        child("Thing", "monster_" + std::to_string(n), 1100, 100 * n);
        child("TwoFrames", "monsterAnim_" + std::to_string(n), 1100, 100 * n);
    }
    child("Anim", "mapAnim", 0, 0);
    child("Anim", "diceAnim", 0, 0);
    child("Thing", "back", 0, 0);
    // The symbols used by the children above are defined here and must keep the same names. The
    // children go into the Room clip, which the root scene holds under the instance name "room".
    return "<package name=\"mgTreasureMap\" root=\"mgTreasureMapScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"TwoFrames\" frames=\"2\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Die\" frames=\"2\"><child symbol=\"Box\"/><child symbol=\"Thing\" name=\"shine\"/></clip>\n"
           "<clip class=\"Button\" frames=\"10\"><child symbol=\"Thing\" name=\"hit\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"2\"><label name=\"final\" frame=\"2\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           children +
           "</clip>\n"
           "<clip class=\"mgTreasureMapScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

// The two stated items carry the names of the Anim clips in mapArt. Each has "final" as its single
// state, so neither has an earlier state to play through.
constexpr const char* kMapRoom = R"(<items>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <items>
      <item name="mapAnim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="final"/></item>
      <item name="diceAnim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="final"/></item>
    </items>
  </items>)";

// The record's keys that are neither its bases' nor an item's record (stored under the item's
// number): a logic minigame's record has one of its own.
std::vector<std::string> ownKeys(const Value& record) {
    static const std::vector<std::string> bases = {
        "visited",  "musikParam",        "achievedVisit",   "hallucinationTimer",   "hint", "penalty", "solved", "skip",
        "skipTime", "containers_filled", "shouldShowGoals", "result_item_available"};
    std::vector<std::string> out;
    // A value that is not a record gives an empty list, which then fails the comparison with the
    // single expected key instead of passing unnoticed.
    if (!record.isRecord()) return out;
    for (const auto& [key, value] : record.record()->entries()) {
        // The check for an empty key is needed because all_of is true for an empty range; without
        // it an empty key would be dropped as if it were an item's number.
        const bool number =
            !key.empty() && std::all_of(key.begin(), key.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        if (!number && std::find(bases.begin(), bases.end(), key) == bases.end()) out.push_back(key);
    }
    return out;
}

// Builds a reader for the minigames whose data class offers getPosition. The room is passed at
// each call and not captured, so the reader also works on the room found after a restart. A room
// with another data class makes the reference cast throw std::bad_cast.
template <class Data>
std::function<Value(LocationBase&)> position() {
    return [](LocationBase& room) { return dynamic_cast<Data&>(*room.getSaveData()).getPosition(); };
}

// Marks the containers as filled in the save data and puts the listed items into the given states.
// The game must already have begun, since the room is looked up by id, and its data must derive
// from ActivatingMinigameData or the cast throws.
void fill(test::StoryGame&, const char* id, const std::vector<std::pair<std::string, std::string>>& items) {
    auto holder = test::StoryGame::room(id);
    ASSERT_TRUE(holder);
    dynamic_cast<puzzleAdventure::data::ActivatingMinigameData&>(*holder->getSaveData()).setContainersFilled(true);
    for (const auto& [name, label] : items) test::StoryGame::putInto(id, name, label);
}

// A strip's drag by `dy` px, the first draggable strip.
void dragStrip(LocationBase& room, test::StoryGame& game) {
    auto& brain = dynamic_cast<mg::tycoonBrain::TycoonBrainMG&>(room);
    for (const auto& strip : brain.getImages()) {
        // Fixed strips are passed over because the drag has to change the state: the test fails if
        // the played state equals the starting one.
        if (strip->isFixed()) continue;
        const double y = strip->mc1->y();
        strip->press();
        // The first move stays at the strip's own y, so the second one is a clean step of 37 px
        // from where the strip was pressed.
        strip->pointerMove(y);
        strip->pointerMove(y + 37);
        strip->release();
        game.fw.run(1500);
        return;
    }
    // Reached only when there are no strips or all of them are fixed, because a completed drag
    // returns from inside the loop.
    FAIL() << "no strip to drag";
}

// Positions are cut to whole pixels, so 136.7 reads as 136 and a fraction lost between playing and
// reopening does not count as a difference.
std::string stripYs(LocationBase& room) {
    std::vector<double> ys;
    for (const auto& strip : dynamic_cast<mg::tycoonBrain::TycoonBrainMG&>(room).getImages())
        ys.push_back(std::trunc(strip->mc1->y()));
    return joined(ys);
}

// The brain minigames differ only in id, class, file and key. They share the drag, the state
// reader and the data type, so each class named here must derive from TycoonBrainMG and keep its
// strips in BrainStripsData. The id is captured as a pointer, so it has to be a string literal or
// live as long as the table.
Case brainCase(const char* id, const char* className, const char* file, const char* key) {
    return {id,
            className,
            file,
            key,
            [id](test::StoryGame& g) { fill(g, id, {}); },
            dragStrip,
            stripYs,
            position<mg::tycoonBrain::BrainStripsData>(),
            "{savePosition:[10*num]}"};
}

// The stage point at an angle (degrees, clockwise from the x axis) about the clock's centre.
platform::Point around(const mg::clock::Part& part, double degrees) {
    // The point lies 150 units from the origin of the part's content: 0 degrees gives local (150,
    // 0) and 90 degrees gives (0, 150), which is below the centre because y grows downwards.
    const double r = degrees * std::numbers::pi / 180;
    return part.getContent()->localToGlobal({150 * std::cos(r), 150 * std::sin(r)});
}

// The stage point at (x, y) of the fountain's room clip.
platform::MouseEvent fountainPointer(const mg::fountain::FountainMG& fountain, const char* type, double x, double y) {
    // The stage coordinates are filled in by hand because the event is dispatched directly and
    // does not pass through real pointer input.
    const platform::Point at = fountain.room->localToGlobal({x, y});
    platform::MouseEvent e(type);
    e.stageX = at.x, e.stageY = at.y;
    return e;
}

// Piece n pressed, held past its pick-up, carried so that its top-left corner comes to (x, y) and
// let go over the room.
void carryPiece(mg::fountain::FountainMG& fountain, test::StoryGame& game, int n, double x, double y) {
    // Pieces are numbered from 1 here and stored from 0, so piece 1 is mosaicParts[0]. Checking
    // the count first keeps a short list from ending in an out-of-range exception.
    ASSERT_EQ(fountain.mosaicParts.size(), 12u);
    const auto& clip = fountain.mosaicParts.at(static_cast<size_t>(n - 1))->mc;
    // The piece is gripped at its centre, so the later pointer positions add half its size to the
    // wanted corner. A piece 40 px wide carried to x = 700 needs the pointer at 720.
    auto down = fountainPointer(fountain, platform::MouseEvent::MOUSE_DOWN, clip->x() + clip->width() / 2,
                                clip->y() + clip->height() / 2);
    clip->dispatchEvent(down);
    game.fw.run(90);
    auto move =
        fountainPointer(fountain, platform::MouseEvent::MOUSE_MOVE, x + clip->width() / 2, y + clip->height() / 2);
    // Each event goes to a different target: the press to the piece, the move to the stage and the
    // release to the room clip.
    game.fw.stage->dispatchEvent(move);
    auto up = fountainPointer(fountain, platform::MouseEvent::MOUSE_UP, x + clip->width() / 2, y + clip->height() / 2);
    fountain.room->dispatchEvent(up);
    game.fw.run(20);
}

// Piece n dropped on its solution's cell, a few pixels off the cell's corner.
void dropOnItsSpot(mg::fountain::FountainMG& fountain, test::StoryGame& game, int n) {
    // PIECES uses the same order as mosaicParts, so piece n takes entry n - 1. Its board field is
    // the index into boardsMC, and its column and row are multiplied by the cell size from that
    // board's corner.
    const auto& spot = mg::fountain::PIECES.at(static_cast<size_t>(n - 1));
    ASSERT_EQ(fountain.boardsMC.size(), 2u);
    const auto& board = fountain.boardsMC.at(static_cast<size_t>(spot.board));
    carryPiece(fountain, game, n, board->x() + mg::fountain::CELL_SIZE * spot.column + 5,
               board->y() + mg::fountain::CELL_SIZE * spot.row + 7);
}

// Built on the first call and kept for the rest of the run. The entries hold no game or room; both
// are passed to their functions, so one table serves a fresh game for each case.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"mgTypewriter", mg::typewriter::TypewriterMG::CLASS_NAME, "mgTypewriter.xml", "typewriterDt",
         [](test::StoryGame& g) {
             fill(g, "mgTypewriter",
                  {{"buttonContainer1", "final"},
                   {"buttonContainer2", "final"},
                   {"buttonContainer3", "final"},
                   {"buttonContainer4", "final"},
                   {"buttonContainer5", "final"},
                   {"cache", "final"}});
         },
         [](LocationBase& room, test::StoryGame& g) {
             auto& typewriter = dynamic_cast<mg::typewriter::TypewriterMG&>(room);
             // An assertion inside a case's function returns from that function alone. The test
             // body looks for fatal failures after the play so that it does not go on with a
             // half-played room.
             ASSERT_FALSE(typewriter.getButtons().empty());
             click(typewriter.getButtons().at(0)->content);
             g.fw.run(1700);
         },
         [](LocationBase& room) {
             // The cursor position is appended after "@", so a record that restores the text but
             // loses the cursor still fails the reopening check.
             auto& typewriter = dynamic_cast<mg::typewriter::TypewriterMG&>(room);
             return joined(typewriter.getText()) + "@" + std::to_string(typewriter.getCurrentPosition());
         },
         [](LocationBase& room) {
             return dynamic_cast<mg::typewriter::TypewriterData&>(*room.getSaveData()).getText();
         },
         "{currentPositionReserve:num,cursorPosition:num,isLastClick:flag,saveBackText:[12*[]],"
         "saveBackTextReserve:[12*[]],saveButton:[5*text],saveText:[12*text],saveTextReserve:[12*text]}"},
        brainCase("mgTycoonBrain", mg::tycoonBrain::TycoonBrainMG::CLASS_NAME, "tycoonBrain.xml", "tycoonBrainDt"),
        brainCase("mgActressBrain", "puzzleAdventure.minigames.actressBrain.ActressBrainMG", "actressBrain.xml",
                  "actressBrainDt"),
        brainCase("mgBoyBrain", "puzzleAdventure.minigames.boyBrain.BoyBrainMG", "boyBrain.xml", "boyBrainDt"),
        brainCase("mgPharmaBrain", "puzzleAdventure.minigames.pharmaBrain.PharmaBrainMG", "pharmaBrain.xml",
                  "pharmaBrainDt"),
        {"mgWindvane", mg::windvane::WindvaneMG::CLASS_NAME, "windvane.xml", "windvaneDt",
         [](test::StoryGame& g) { fill(g, "mgWindvane", {}); },
         [](LocationBase& room, test::StoryGame& g) {
             auto& windvane = dynamic_cast<mg::windvane::WindvaneMG&>(room);
             ASSERT_FALSE(windvane.getVanes().empty());
             const auto& vane = windvane.getVanes().at(0);
             // The vane is pressed by its index and then moved 40 px right and 30 px down from
             // where it stands, before the release and a wait of 1500 ms.
             windvane.pressVane(0);
             windvane.pointerMove({vane->x() + 40, vane->y() + 30});
             windvane.release();
             g.fw.run(1500);
         },
         [](LocationBase& room) {
             std::vector<double> places;
             for (const auto& vane : dynamic_cast<mg::windvane::WindvaneMG&>(room).getVanes()) {
                 // Coordinates are rounded to whole pixels, so fractions of a pixel do not decide
                 // whether the reopened board matches.
                 places.push_back(std::round(vane->x()));
                 places.push_back(std::round(vane->y()));
             }
             return joined(places);
         },
         position<mg::windvane::WindvaneData>(), "[15*{x:num,y:num}]"},
        {"mgTreasureMap", mg::treasureMap::TreasureMapMG::CLASS_NAME, nullptr, "treasureMapDt",
         [](test::StoryGame& g) { fill(g, "mgTreasureMap", {}); },
         [](LocationBase& room, test::StoryGame& g) {
             auto& map = dynamic_cast<mg::treasureMap::TreasureMapMG&>(room);
             ASSERT_EQ(map.dices.size(), 5u);
             // The third die is pressed and released with 20 ms between the two, so the press is
             // in force for a moment of game time before it ends.
             map.dices[2]->onPress();
             g.fw.run(20);
             map.dices[2]->onRelease();
             g.fw.run(500);
         },
         [](LocationBase& room) {
             std::vector<int> row;
             // Both the index and the state of each die are listed, so a change in either one
             // shows as a changed state.
             for (const auto* die : dynamic_cast<mg::treasureMap::TreasureMapMG&>(room).dices) {
                 row.push_back(die->index());
                 row.push_back(die->state());
             }
             return joined(row);
         },
         position<mg::treasureMap::TreasureMapData>(), "{savePosition:[5*[2*num]]}", false, mapArt, kMapRoom},
        {"mgClock", mg::clock::ClockMG::CLASS_NAME, "clock.xml", "clockDt",
         [](test::StoryGame& g) { fill(g, "mgClock", {}); },
         [](LocationBase& room, test::StoryGame& g) {
             auto& clock = dynamic_cast<mg::clock::ClockMG&>(room);
             ASSERT_EQ(clock.getParts().size(), 5u);
             auto& part = *clock.getParts()[4];
             // The drag starts 90 degrees back from the part's grip angle, and the steps below are
             // measured from this same start.
             const double from = part.gripAngle() - 90;
             part.press(around(part, from));
             // Ten steps of 12 degrees carry the pointer 120 degrees anticlockwise in all. The
             // game's time does not run in this loop, so followFrame is called by hand after each
             // pointer step.
             for (int f = 1; f <= 10; ++f) {
                 part.pointerAt(around(part, from - 12.0 * f));
                 part.followFrame();
             }
             part.release();
             g.fw.run(900);  // the settling writes; no closing is needed
         },
         [](LocationBase& room) {
             std::vector<double> angles;
             for (const auto& part : dynamic_cast<mg::clock::ClockMG&>(room).getParts())
                 angles.push_back(part->angle());
             return joined(angles);
         },
         position<mg::clock::ClockData>(), "{rotations:[5*num]}", true},
        {"mgCodePage", mg::codePage::CodePageMG::CLASS_NAME, "codePage.xml", "codePagesDt",
         [](test::StoryGame& g) {
             fill(g, "mgCodePage", {{"startAnim", "final"}});
         },
         [](LocationBase& room, test::StoryGame& g) {
             auto& page = dynamic_cast<mg::codePage::CodePageMG&>(room);
             ASSERT_EQ(page.symbols().size(), 25u);
             // Index 12 is the middle one of the 25 symbols; the count asserted above makes the
             // index valid.
             click(page.symbols()[12]->symbolClip());
             g.fw.run(1000);
         },
         [](LocationBase& room) { return joined(dynamic_cast<mg::codePage::CodePageMG&>(room).board()); },
         position<mg::codePage::CodePageData>(),
         "{s0:num,s1:num,s10:num,s11:num,s12:num,s13:num,s14:num,s15:num,s16:num,s17:num,s18:num,s19:num,"
         "s2:num,s20:num,s21:num,s22:num,s23:num,s24:num,s3:num,s4:num,s5:num,s6:num,s7:num,s8:num,s9:num}"},
        {"mgBulbs", mg::bulbs::BulbsMG::CLASS_NAME, "mgBulbs.xml", "bulbsDt",
         [](test::StoryGame& g) {
             fill(g, "mgBulbs",
                  {{"cache1", "final"},
                   {"cache2", "final"},
                   {"cache3", "final"},
                   {"cache4", "final"},
                   {"cacheStart", "final"},
                   {"pathSparks", "final"}});
         },
         [](LocationBase& room, test::StoryGame& g) {
             auto& bulbs = dynamic_cast<mg::bulbs::BulbsMG&>(room);
             ASSERT_EQ(bulbs.bulbs().size(), 12u);
             // The click goes to the bulb's hit child and not to its content clip. If that child
             // were absent, click would report the null clip as a fatal failure.
             click(bulbs.bulbs()[1]->content()->getChildByName(mg::bulbs::Bulb::NAME_HIT));
             g.fw.run(1500);  // the move's end writes
         },
         [](LocationBase& room) { return joined(dynamic_cast<mg::bulbs::BulbsMG&>(room).lamps()); },
         position<mg::bulbs::BulbsData>(),
         "{b0:flag,b1:flag,b10:flag,b11:flag,b2:flag,b3:flag,b4:flag,b5:flag,"
         "b6:flag,b7:flag,b8:flag,b9:flag}",
         true},
        // Two pieces laid, one laid and carried back to the table: what the player sees is each
        // piece's board and cell, or the table.
        {"mgFountain", mg::fountain::FountainMG::CLASS_NAME, "fountain.xml", "fountainDt",
         [](test::StoryGame& g) {
             fill(g, "mgFountain", {{"startAnim", "final"}});
         },
         [](LocationBase& room, test::StoryGame& g) {
             // ready has put startAnim into its final state, and the assertion confirms that the
             // game has started before any piece is carried.
             auto& fountain = dynamic_cast<mg::fountain::FountainMG&>(room);
             ASSERT_TRUE(fountain.started());
             dropOnItsSpot(fountain, g, 1);
             dropOnItsSpot(fountain, g, 2);
             dropOnItsSpot(fountain, g, 3);
             // Confirms that piece 2 really lies on its board. Otherwise the carry back to the
             // table would prove nothing about clearing a laid piece.
             ASSERT_EQ(fountain.mosaicParts[1]->currentBoardNumber, mg::fountain::PIECES[1].board);
             // Well beside the boards: back to its table place.
             carryPiece(fountain, g, 2, 700, 600);
             g.fw.run(500);
         },
         [](LocationBase& room) {
             // Three numbers are listed for each piece, laid or not. The stored value differs:
             // pieces 1 and 3 have three numbers, while piece 2 and the nine untouched ones have
             // one each, making 12 entries in all.
             std::vector<int> spots;
             for (const auto& piece : dynamic_cast<mg::fountain::FountainMG&>(room).mosaicParts) {
                 spots.push_back(piece->currentBoardNumber);
                 spots.push_back(piece->cellX);
                 spots.push_back(piece->cellY);
             }
             return joined(spots);
         },
         position<mg::fountain::FountainData>(), "{savePosition:[[3*num],[num],[3*num],9*[num]]}", true},
    };
    return all;
}

// Holds no shared state, because each case builds its own game inside the loop.
class LogicRecordsTest : public ::testing::Test {};

}  // namespace

// Played, closed and started again: each record comes back from the store in its own shape under
// its own key, and the reopened minigame stands as it was left.
TEST_F(LogicRecordsTest, eachRecordComesBackInItsShapeAfterARestart) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.id);
        // Declared inside the loop so that each case starts with a game of its own and nothing
        // saved by one minigame reaches the next.
        test::StoryGame game;
        game.withPanel();
        game.put("inventory", "<inventory><i/></inventory>");
        game.addRoom("hall", "puzzleAdventure.locations.LocationBase", "", {});
        // Registered here with no items; the art package and the room file follow under the same
        // id, and all of it has to be in place before the game begins.
        game.addRoom(c.id, c.className, "", {});
        const std::string package = std::string("content/sample/packages/basegame/res/rooms/minigames/") + c.id;
        game.dir.write(std::string(c.id) + "/package.xml", c.art ? c.art() : sourceFile(package + "/package.xml"));
        game.put(c.id, c.room ? std::string(c.room)
                              : sourceFile(std::string("content/sample/basegame/xml/rooms/minigames/") + c.roomFile));
        // The game starts in the hall so that the minigame's save data can be prepared while its
        // room is still closed.
        game.begin("hall");
        c.ready(game);
        // Used for the first opening and for the one after the restart. Its check does not stop
        // the test, and the returned room may be null, so callers test it before use.
        auto open = [&] {
            puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom(c.id);
            game.fw.run(1500);
            auto room = test::StoryGame::room(c.id);
            EXPECT_TRUE(room && room->isOpen());
            return room;
        };
        auto room = open();
        // A missing room has already been recorded as a failure, so only this case is skipped and
        // the remaining ones still run.
        if (!room) continue;
        const std::string start = c.state(*room);
        c.play(*room, game);
        // Also catches a fatal failure from ready, since it covers the whole test so far. It ends
        // the test, so the cases after this one do not run.
        if (::testing::Test::HasFatalFailure()) return;
        const std::string played = c.state(*room);
        EXPECT_NE(played, start) << "the play changed nothing";
        // This has to come before the room is closed, because closing writes the record too and
        // would hide a minigame that failed to write during play.
        if (c.writtenByPlay) {
            EXPECT_EQ(shapeOf(c.stored(*room)), c.shape) << "written before the closing";
        }
        room->closeView();
        game.fw.run(1500);
        // The shape is taken before the restart, while the value is still the one written in this
        // session. It may hold real lists where the store later returns keyed records; shapeOf
        // prints both alike.
        const std::string written = shapeOf(c.stored(*room));

        game.restart();
        game.GameFlowParts();
        // The room is looked up again so that the checks below read the restarted game and not the
        // room held from before.
        room = test::StoryGame::room(c.id);
        ASSERT_TRUE(room);
        const Value stored = c.stored(*room);
        EXPECT_EQ(shapeOf(stored), c.shape) << "as the store gives it back";
        EXPECT_EQ(shapeOf(room->getSaveData()->getSaveData().get(c.key)), c.shape) << "under its own key";
        // Comparing the whole list catches a stray extra key as well as a missing one.
        EXPECT_EQ(ownKeys(room->getSaveData()->getSaveData()), std::vector<std::string>{c.key});
        EXPECT_EQ(written, c.shape) << "as written";
        room = open();
        if (!room) continue;
        // The comparison is with the state after the play, which is already known to differ from
        // the start, so a minigame that simply resets itself cannot pass.
        EXPECT_EQ(c.state(*room), played) << "reopened";
        room->closeView();
        game.fw.run(1500);
    }
}
