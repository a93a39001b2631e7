/*
 * Drives the slider kit without the surrounding game: eight clips built in code stand on a stage,
 * GameLogic is initialised with their room, and mouse events are dispatched at knob, stage and
 * room. A press holds a knob, moves carry it along its track, and letting go picks a direction,
 * applies the step to the state table, snaps the knob to a place and runs the win test. The view
 * announces that test on each release, while the facade passes on only a solved row. The later
 * tests cover the init and destroy guards, argument errors, incomplete rooms and the deep copy of
 * tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/plane/game/GameLogic.h"
#include "Brimwald/script/minigames/plane/game/controller/Controllers.h"
#include "Brimwald/script/minigames/plane/game/model/Models.h"
#include "Brimwald/script/minigames/plane/game/view/Views.h"
#include "Brimwald/script/minigames/plane/utils/CopyObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

namespace plane = Brimwald::script::minigames::plane;
using plane::GameLogic;
using platform::Value;

namespace {

constexpr double kTrack = 350;  // place p at 50 p

// The knob's face spans -10 to 10 by 0 to 10, so its point (0, 5) can be pressed and its x is its
// middle. With complete false only the track is left out; the knob is still there, which gives a
// clip that is present but unusable.
std::shared_ptr<platform::MovieClip> sliderClip(int k, bool complete = true) {
    auto slider = std::make_shared<platform::MovieClip>();
    slider->setName("slider" + std::to_string(k));
    slider->setPosition(100, 40 + 60 * k);
    auto track = std::make_shared<platform::Shape>();
    track->setName("limiter");
    track->graphics().beginFill(0x444444);
    track->graphics().drawRect(0, 0, kTrack, 10);
    if (complete) slider->addChild(track);
    auto knob = std::make_shared<platform::MovieClip>();
    knob->setName("gadget");
    auto face = std::make_shared<platform::Shape>();
    face->graphics().beginFill(0xffffff);
    face->graphics().drawRect(-10, 0, 20, 10);
    knob->addChild(face);
    slider->addChild(knob);
    return slider;
}

// Leaves out the slider with the given index; -1 matches none and keeps all eight.
std::shared_ptr<platform::MovieClip> roomClip(int missing = -1) {
    auto room = std::make_shared<platform::MovieClip>();
    for (int k = 0; k < 8; ++k)
        if (k != missing) room->addChild(sliderClip(k));
    return room;
}

// The entry at index k goes under the key "s" + k with its flag on. Taking Values and not ints
// lets a test store places as text.
Value table(const std::vector<Value>& positions) {
    Value t = Value::newRecord();
    for (size_t k = 0; k < positions.size(); ++k) {
        Value s = Value::newRecord();
        s.set("position", positions[k]);
        s.set("enabled", true);
        t.set("s" + std::to_string(k), s);
    }
    return t;
}

Value table(const std::vector<int>& positions) {
    std::vector<Value> values;
    for (int p : positions) values.emplace_back(p);
    return table(values);
}

// Turns a thrown error into its text. A call that throws nothing gives "(no error)", so success
// and failure are compared in the same way.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

class SliderKitTest : public ::testing::Test {
protected:
    // The room is on the stage before the kit is built. The counter listens on the facade and not
    // on the view, so it counts wins and not win tests.
    SliderKitTest() {
        stage->addChild(room);
        logic->init({std::shared_ptr<platform::DisplayObject>(room)});
        win_ = logic->addEventListener(GameLogic::WIN_GAME, owner, [this](platform::Event&) { ++wins; });
    }
    plane::SliderUI& slider(int k) const { return *logic->getView()->sliderList().at(k); }
    std::vector<int> positions() const {
        std::vector<int> out;
        for (int k = 0; k < 8; ++k) out.push_back(static_cast<int>(slider(k).position()));
        return out;
    }
    // Reads the state table, whereas positions() asks the sliders; comparing both shows that view
    // and table agree. A place that is not a whole number throws from value() and fails the test.
    std::vector<int> stored() const {
        std::vector<int> out;
        for (int k = 0; k < 8; ++k)
            out.push_back(plane::wholePosition(logic->state().get("s" + std::to_string(k)).get("position")).value());
        return out;
    }
    platform::Point onTrack(int k, double x) const { return slider(k).getContent()->localToGlobal({x, 5}); }
    // No hit test is made: the event starts at the given target and bubbles from there, so the
    // target matters as much as the point.
    static void send(platform::EventDispatcher& target, const char* type, platform::Point at) {
        platform::MouseEvent e(type, true);
        e.stageX = at.x, e.stageY = at.y;
        target.dispatchEvent(e);
    }
    /// Presses slider k's knob, carries it to x on its track and lets it go over the room.
    void drag(int k, double x) {
        auto& knob = *slider(k).getView()->knob();
        send(knob, platform::MouseEvent::MOUSE_DOWN, knob.localToGlobal({0, 5}));
        send(*stage, platform::MouseEvent::MOUSE_MOVE, onTrack(k, x));
        send(*room, platform::MouseEvent::MOUSE_UP, onTrack(k, x));
    }
    // Carries the knob 40 past the right end. It is held at 350, place 7, so this asks for a step
    // to the right from any place below 7.
    void up(int k) { drag(k, kTrack + 40); }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1024, 768);
    std::shared_ptr<platform::MovieClip> room = roomClip();
    std::shared_ptr<GameLogic> logic = std::make_shared<GameLogic>();
    platform::EventDispatcher owner;
    platform::ListenerHandle win_;
    int wins = 0;
};

}  // namespace

// The thirteen drags of the shortest solution, each let go past the track's right end.
TEST_F(SliderKitTest, theThirteenDragsSolveFromTheStartTable) {
    ASSERT_EQ(positions(), (std::vector<int>{1, 1, 1, 0, 3, 1, 4, 0}));
    // Sliders 4 and 6 do not appear: the drags of 3 and 5 push slider 4 from 3 to 7, and those of
    // 5 push slider 6 from 4 to 7.
    const std::vector<int> order = {0, 0, 0, 1, 2, 3, 3, 3, 5, 5, 5, 7, 7};
    for (size_t i = 0; i < order.size(); ++i) {
        up(order[i]);
        if (i == 0) {
            EXPECT_EQ(positions(), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
        }
        if (i == 7) {
            EXPECT_EQ(positions(), (std::vector<int>{7, 7, 7, 7, 6, 1, 4, 3}));
        }
        // Checked after each drag, so a win announced too early fails at the drag that caused it.
        EXPECT_EQ(wins, i + 1 == order.size() ? 1 : 0) << "after drag " << i + 1;
    }
    EXPECT_EQ(positions(), std::vector<int>(8, 7));
    EXPECT_EQ(stored(), std::vector<int>(8, 7));
    // Every knob stands on its place: 7 at the track's end.
    for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(slider(k).getView()->knob()->x(), kTrack);
    // The start table itself was never touched.
    EXPECT_EQ(GameLogic::START_POSITION().get("s0").get("position").asInt(), 1);
}

// Where a knob let go sends its slider: halves round up, any distance is one step of two, and
// a step past an end is refused (neighbours unmoved) but the win test still runs.
TEST_F(SliderKitTest, theReleasePlaceDecidesTheStep) {
    struct Case {
        const char* what;
        std::vector<int> start;
        int k;
        double x;
        std::vector<int> after;
        int wins;
    };
    // Let go at 174.9 the knob is at 3.498 places and rounds to 3, its own place, so nothing
    // moves; at 175 it is at 3.5 and rounds to 4, so slider 3 steps to 5 and both neighbours from
    // 2 to 3. The distance gives only the direction. From 6 a step right would reach 8, and from 1
    // a step left -1, so both are refused whole, while a neighbour already at 0 or 7 just stays.
    const std::vector<Case> cases = {
        {"just right of place 3, nearer 3", {0, 0, 2, 3, 2, 0, 0, 0}, 3, 174.9, {0, 0, 2, 3, 2, 0, 0, 0}, 0},
        {"half-way between 3 and 4", {0, 0, 2, 3, 2, 0, 0, 0}, 3, 175, {0, 0, 3, 5, 3, 0, 0, 0}, 0},
        {"one place left", {0, 0, 2, 3, 2, 0, 0, 0}, 3, 100, {0, 0, 1, 1, 1, 0, 0, 0}, 0},
        {"6 to the right is refused", {0, 0, 0, 0, 0, 5, 6, 2}, 6, kTrack, {0, 0, 0, 0, 0, 5, 6, 2}, 0},
        {"7 to the right is refused and wins", {7, 7, 7, 7, 7, 7, 7, 7}, 2, kTrack, {7, 7, 7, 7, 7, 7, 7, 7}, 1},
        {"1 to the left is refused", {3, 1, 3, 0, 0, 0, 0, 0}, 1, 0, {3, 1, 3, 0, 0, 0, 0, 0}, 0},
        {"a neighbour at 7 stays", {7, 0, 0, 0, 0, 0, 4, 5}, 7, kTrack, {7, 0, 0, 0, 0, 0, 5, 7}, 0},
        {"a neighbour at 0 stays", {0, 2, 2, 2, 0, 6, 2, 2}, 5, 0, {0, 2, 2, 2, 0, 4, 1, 2}, 0},
        {"slider 7's neighbours are 6 and 0", {2, 2, 2, 2, 2, 2, 2, 4}, 7, 0, {1, 2, 2, 2, 2, 2, 1, 2}, 0},
        {"slider 0's neighbours are 1 and 7", {1, 3, 3, 3, 3, 3, 3, 3}, 0, kTrack, {3, 4, 3, 3, 3, 3, 3, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One kit serves all the cases, so the count and the table are set anew for each.
        wins = 0;
        logic->setState(table(c.start));
        ASSERT_EQ(positions(), c.start);
        int told = 0;
        // Listens on the view, which announces the win test on each release, solved or not. The
        // facade's count in wins rises only for the row of 7s.
        auto relay = logic->getView()->addEventListener(GameLogic::WIN_GAME, owner, [&](platform::Event&) { ++told; });
        drag(c.k, c.x);
        EXPECT_EQ(positions(), c.after);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(told, 1);  // the win test ran
        EXPECT_EQ(wins, c.wins);
        // The knob snapped back to a place.
        EXPECT_DOUBLE_EQ(slider(c.k).getView()->knob()->x(), c.after[c.k] * kTrack / 7);
    }
}

// The knob follows the pointer only along its track, and a press on its face is all it takes.
TEST_F(SliderKitTest, theKnobRunsAlongItsTrackOnly) {
    auto& view = *slider(4).getView();
    auto& knob = *view.knob();
    send(knob, platform::MouseEvent::MOUSE_DOWN, knob.localToGlobal({0, 5}));
    ASSERT_TRUE(view.isDraged());
    // Far off the track in both directions: x is held at the right end, and y stays 0 whatever the
    // pointer's height.
    const auto far = slider(4).getContent()->localToGlobal({kTrack + 300, 400});
    send(*stage, platform::MouseEvent::MOUSE_MOVE, far);
    EXPECT_DOUBLE_EQ(knob.x(), kTrack);
    EXPECT_DOUBLE_EQ(knob.y(), 0);
    send(*stage, platform::MouseEvent::MOUSE_MOVE, slider(4).getContent()->localToGlobal({-80, -50}));
    EXPECT_DOUBLE_EQ(knob.x(), 0);
    // Other sliders' knobs and the pointer up elsewhere leave the held knob held... until the room's.
    send(*stage, platform::MouseEvent::MOUSE_UP, {0, 0});
    EXPECT_TRUE(view.isDraged());
    send(*room, platform::MouseEvent::MOUSE_UP, {0, 0});
    EXPECT_FALSE(view.isDraged());
    // Let go at x 0, slider 4 steps from 3 to 1, not to 0. Slider 5 goes from 1 to 0, and slider 3
    // stays at 0.
    EXPECT_EQ(positions(), (std::vector<int>{1, 1, 1, 0, 1, 0, 4, 0}));
}

// The pointer leaving the window lets the knob go there, with the rules; later moves and ups do
// nothing more.
TEST_F(SliderKitTest, thePointerLeavingTheWindowEndsTheDrag) {
    auto& view = *slider(0).getView();
    auto& knob = *view.knob();
    send(knob, platform::MouseEvent::MOUSE_DOWN, knob.localToGlobal({0, 5}));
    send(*stage, platform::MouseEvent::MOUSE_MOVE, onTrack(0, kTrack));
    // This event is given no coordinates, so the step has to come from where the last move left
    // the knob, at the right end.
    platform::MouseEvent leave(platform::MouseEvent::MOUSE_LEAVE, false);
    stage->dispatchEvent(leave);
    EXPECT_FALSE(view.isDraged());
    EXPECT_EQ(positions(), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
    // A drag still alive would follow this move to the left end and step slider 0 back from 3 to 1
    // on the release.
    send(*stage, platform::MouseEvent::MOUSE_MOVE, onTrack(0, 0));
    send(*room, platform::MouseEvent::MOUSE_UP, onTrack(0, 0));
    EXPECT_EQ(positions(), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
    EXPECT_DOUBLE_EQ(knob.x(), 3 * kTrack / 7);
}

// Setting the state lays every knob out without a rule or a win test; replay lets a held knob
// go where it stands, so after the start table is set again nothing moves.
TEST_F(SliderKitTest, settingTheStateAndReplayRunNoRule) {
    int told = 0;
    auto relay = logic->getView()->addEventListener(GameLogic::WIN_GAME, owner, [&](platform::Event&) { ++told; });
    // A solved row set from outside must not win by itself: no release took place, so neither
    // counter moves.
    logic->setState(table(std::vector<int>(8, 7)));
    EXPECT_EQ(positions(), std::vector<int>(8, 7));
    EXPECT_EQ(told, 0);
    EXPECT_EQ(wins, 0);
    auto& knob = *slider(2).getView()->knob();
    send(knob, platform::MouseEvent::MOUSE_DOWN, knob.localToGlobal({0, 5}));
    // At x 20 the knob is nearest to place 0, so letting go now would step slider 2 from 7 to 5
    // and push both neighbours to 6.
    send(*stage, platform::MouseEvent::MOUSE_MOVE, onTrack(2, 20));
    // Hands over a deep copy, so that play on this state can't reach the shared start table.
    // Setting it also puts the held knob at place 1, x 50.
    logic->setState(plane::copyObject(GameLogic::START_POSITION()));
    // Has to follow the new state. The held knob is let go at 50, its own place, so there is no
    // step; in the other order the release would still be judged against the row of 7s.
    logic->replay();
    EXPECT_FALSE(slider(2).getView()->isDraged());
    EXPECT_EQ(positions(), (std::vector<int>{1, 1, 1, 0, 3, 1, 4, 0}));
    // The one announcement is from the release that replay makes; setting the state twice added
    // none.
    EXPECT_EQ(told, 1);
}

// A restored table holds its positions as text: moves still step the neighbours by one.
TEST_F(SliderKitTest, aTableOfTextPositionsPlaysTheSame) {
    // Adding to text could join digits, "1" and 1 into "11"; the results below show that numbers
    // are reckoned.
    logic->setState(table(std::vector<Value>{Value("1"), Value("1"), Value("1"), Value("0"), Value("3"), Value("1"),
                                             Value("4"), Value("0")}));
    EXPECT_EQ(positions(), (std::vector<int>{1, 1, 1, 0, 3, 1, 4, 0}));
    up(0);
    EXPECT_EQ(stored(), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
    // A second drag steps sliders the first left alone, so these are still text: 5 goes from 1 to
    // 3, 4 from 3 to 4 and 6 from 4 to 5.
    up(5);
    EXPECT_EQ(stored(), (std::vector<int>{3, 2, 1, 0, 4, 3, 5, 1}));
}

// The lifecycle guards and the argument checks, with their own texts.
TEST(SliderKit, lifecycleAndArgumentErrors) {
    auto room = roomClip();
    auto logic = std::make_shared<GameLogic>();
    const std::shared_ptr<platform::DisplayObject> roomArg = room;
    logic->init({roomArg});
    // A refused second init leaves the first one standing, so the destroy() that follows still
    // succeeds.
    EXPECT_EQ(errorOf([&] { logic->init({roomArg}); }), "You must destroy object first!");
    logic->destroy();
    EXPECT_EQ(errorOf([&] { (void)logic->state(); }), "You must init object first!");
    EXPECT_EQ(errorOf([&] { logic->destroy(); }), "You must init object first!");
    // After destroy() the same object takes the same room again; the guard asks whether it is
    // initialised now, not whether it once was.
    EXPECT_EQ(errorOf([&] { logic->init({roomArg}); }), "(no error)");
    logic->destroy();

    // The model and controllers have the same guard as the facade. They are initialised here
    // because the cases below pass them as sound arguments.
    auto model = std::make_shared<plane::GameLogicModel>();
    EXPECT_EQ(errorOf([&] { model->update(); }), "You must init object first!");
    model->init();
    auto sliderModel = std::make_shared<plane::SliderModel>();
    sliderModel->init();
    auto controller = std::make_shared<plane::GameChangeNeighborController>();
    controller->init({model});
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string error;
    };
    // A null clip pointer, as opposed to the std::monostate used for an argument left empty; both
    // are refused with the same text.
    const std::shared_ptr<platform::DisplayObject> none;
    // The arguments before the faulty one are sound, so the text names that one with its index and
    // type. A wrong type and a negative number read just like a missing argument: -1.0 does not
    // pass as a uint.
    const std::vector<Case> cases = {
        {"no arguments", [] { GameLogic().init(); }, "arguments array is empty or null"},
        {"no room", [] { GameLogic().init({std::monostate{}}); },
         "room (0) argument must be non-null (type MovieClip)"},
        {"a shape for the room", [] { GameLogic().init({std::make_shared<platform::Shape>()}); },
         "room (0) argument must be non-null (type MovieClip)"},
        {"no number", [&] { plane::SliderUI().init({roomArg}); }, "num (1) argument must be non-null (type uint)"},
        {"a negative number",
         [&] {
             plane::SliderUI().init({roomArg, -1.0});
         },
         "num (1) argument must be non-null (type uint)"},
        {"no model", [] { plane::GameChangeNeighborController().init({std::monostate{}}); },
         "model (0) argument must be non-null (type Object)"},
        {"no controller for the game view",
         [&] {
             plane::GameView().init({model, std::monostate{}, roomArg});
         },
         "controller (1) argument must be non-null (type Object)"},
        {"no room for the game view",
         [&] {
             plane::GameView().init({model, controller, none});
         },
         "room (2) argument must be non-null (type MovieClip)"},
        {"no slider clip",
         [&] {
             plane::SliderViewComponent().init({sliderModel, controller, none, roomArg});
         },
         "content (2) argument must be non-null (type MovieClip)"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.error) << c.what;
}

// A room without one slider clip fails the whole build with the content error and leaves the
// facade uninitialised, so it can be built again once the clip is there.
TEST(SliderKit, aMissingSliderClipFailsTheBuild) {
    auto room = roomClip(5);
    auto logic = std::make_shared<GameLogic>();
    const std::shared_ptr<platform::DisplayObject> roomArg = room;
    EXPECT_EQ(errorOf([&] { logic->init({roomArg}); }), "content (2) argument must be non-null (type MovieClip)");
    // The build fails at slider 5, after clips for 0 to 4 were found, and still has to count as
    // not initialised, or the second init would be refused.
    EXPECT_FALSE(logic->isInited());
    // The clip is added behind the other children, so sliders must be found by name and not by
    // their order in the room.
    room->addChild(sliderClip(5));
    EXPECT_EQ(errorOf([&] { logic->init({roomArg}); }), "(no error)");
    logic->destroy();
    // Here the clip exists but has no track, which is told apart from a missing clip by a
    // different text.
    auto broken = roomClip(2);
    broken->addChild(sliderClip(2, false));
    EXPECT_EQ(errorOf([&] { logic->init({std::shared_ptr<platform::DisplayObject>(broken)}); }),
              "content (2) argument must hold \"gadget\" and \"limiter\" (type MovieClip)");
}

// The deep copy shares nothing and survives its own buffer; a cut buffer reads as nothing.
TEST(SliderKit, copyObjectIsDeep) {
    Value original = table(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0});
    original.set("name", Value("plane"));
    Value copy = plane::copyObject(original);
    ASSERT_TRUE(copy.isRecord());
    // Eight slider entries and the name make nine.
    EXPECT_EQ(copy.record()->size(), 9u);
    EXPECT_EQ(copy.get("name").asString(), "plane");
    EXPECT_EQ(copy.get("s6").get("position").asInt(), 7);
    EXPECT_TRUE(copy.get("s6").get("enabled").isBool());
    // Writes through the copy's nested record. Had the copy shared its inner records, the
    // original's place would change from 1 to 6 as well.
    copy.get("s0").set("position", Value(6));
    EXPECT_EQ(original.get("s0").get("position").asInt(), 1);
    // One byte short is enough for the reader to give no value at all, not a table with its last
    // entry missing.
    auto bytes = plane::writeObject(original);
    bytes.pop_back();
    EXPECT_FALSE(plane::readObject(bytes).has_value());
    Value deep = Value::newList();
    // Both handles refer to one list, so pushing through inner grows deep while inner walks down
    // to the newest level.
    Value inner = deep;
    for (int i = 0; i < 100; ++i) {
        Value next = Value::newList();
        inner.list()->push(next);
        inner = next;
    }
    // A hundred levels of nesting have to pass through the writer and the reader; a lower depth
    // limit in either would fail here.
    EXPECT_TRUE(plane::copyObject(deep).isList());
}
