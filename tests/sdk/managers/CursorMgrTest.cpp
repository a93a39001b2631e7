/*
 * Checks the two cursor managers against a real display tree and input router. The custom one
 * carries a sprite of its own under the root, moves it with the pointer, drags objects and can
 * hold back mouse events by type; the native one turns clips into cursors registered with the
 * platform's cursor backend. Cursors are added first and then selected by the id that AddCursor
 * returns. Stage and root coordinates differ on purpose, so a missing conversion shows up as a
 * wrong position.
 */
#include <gtest/gtest.h>

#include "platform/app/CursorBackend.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/NativeCursorMgr.h"
#include "sdk/support/ButtonClips.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using platform::MovieClip;
using platform::Point;
using platform::Sprite;
using platform::Value;
using sdk::managers::BaseCursorMgr;
using sdk::managers::CustomCursorMgr;
using sdk::managers::NativeCursorMgr;

namespace {

std::shared_ptr<Sprite> box(double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xff0000);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

/// A clip of `frames` frames whose red square grows by 4 pixels a frame, with a hot spot child at (5, 7).
std::shared_ptr<MovieClip> cursorClip(int frames, bool withHotSpot = true) {
    auto t = std::make_shared<platform::TimelineData>();
    t->totalFrames = frames;
    for (int f = 1; f <= frames; ++f) {
        platform::TimelinePlacement p;
        p.name = "art";
        // Each square lives for exactly one frame, so the art seen tells which frame was drawn.
        p.firstFrame = p.lastFrame = f;
        p.factory = [f] { return box(4.0 * f, 4.0 * f); };
        t->placements.push_back(p);
    }
    if (withHotSpot) {
        platform::TimelinePlacement spot;
        spot.name = "hotSpot";
        spot.lastFrame = frames;
        spot.factory = [] { return std::make_shared<Sprite>(); };
        // The single key at frame 1 puts the hot spot at (5, 7), and it stays there to the last
        // frame.
        spot.keys = {{1, 5, 7}};
        t->placements.push_back(spot);
    }
    t->normalise();
    return std::make_shared<MovieClip>(t);
}

class CursorMgrTest : public ::testing::Test {
protected:
    // The router needs the stage, so the framework member has to be declared before it. With the
    // scale and offset set here a stage point maps to the root as ((x - 100) * 2, y * 2); for
    // example (300, 200) becomes (400, 400).
    CursorMgrTest() : input(*fw.stage) {
        // Layout space at half scale, so stage and root coordinates differ.
        fw.root->setScale(0.5);
        fw.root->setPosition(100, 0);
    }
    CustomCursorMgr& custom() { return CustomCursorMgr::GetInstance(); }
    NativeCursorMgr& native() { return NativeCursorMgr::GetInstance(); }
    // Runs Init again on both managers, this time with a phone maker's name, which switches them
    // to touch behaviour. Tests call it before they add a cursor.
    void reinitAsPhone() {
        for (BaseCursorMgr* m : {static_cast<BaseCursorMgr*>(&custom()), static_cast<BaseCursorMgr*>(&native())})
            m->Init(platform::record(
                {{"stage", fw.stage}, {"cursorContainerParent", fw.root}, {"deviceManufacturer", "Android"}}));
    }

    test::Framework fw;
    platform::InputRouter input;
};

TEST_F(CursorMgrTest, IdsCountUpAndAreNeverReused) {
    for (int i = 0; i < 14; ++i) EXPECT_EQ(custom().AddCursor(Value(box(4, 4))), i);
    custom().RemoveCursor(5);
    custom().RemoveCursor(5);  // ignored
    // After the removal 13 cursors are left, with ids up to 13. An id taken from the count would
    // be 13 and clash with a living cursor, so the counter has to run on its own.
    EXPECT_EQ(custom().AddCursor(Value(box(4, 4))), 14);
    EXPECT_EQ(custom().cursorsCount(), 14);
    // A value of the wrong kind and an unknown symbol name raise different errors, and both must
    // fail before an id is used up.
    EXPECT_THROW(custom().AddCursor(Value(3)), sdk::core::ArgumentError);
    EXPECT_THROW(custom().AddCursor(Value("NoSuchSymbol")), std::runtime_error);
    EXPECT_EQ(custom().AddCursor(Value(box(4, 4))), 15) << "failed additions take no id";
}

TEST_F(CursorMgrTest, CustomCursorFollowsThePointerOnTopOfTheRoot) {
    auto arrow = box(10, 10);
    fw.root->addChild(box(300, 300));
    int id = custom().AddCursor(Value(arrow));
    // The pointer moves before the cursor is chosen, so SetCursor has to place the sprite from the
    // last known position and not wait for the next move.
    input.pointerMove(300, 200);
    custom().SetCursor(id);
    EXPECT_EQ(arrow->parent(), fw.root.get());
    EXPECT_EQ(fw.root->getChildIndex(arrow.get()), fw.root->numChildren() - 1);
    EXPECT_EQ(arrow->x(), 400) << "placed at once, in root coordinates";
    EXPECT_EQ(arrow->y(), 400);
    EXPECT_FALSE(platform::cursorBackend().pointerVisible());
    EXPECT_FALSE(arrow->mouseEnabled());

    input.pointerMove(150, 50);
    EXPECT_EQ(arrow->x(), 100);
    EXPECT_EQ(arrow->y(), 100);
    // (152, 52) is (104, 104) in the root, inside the 10 by 10 arrow now at (100, 100). Were the
    // arrow open to the mouse, it would cover whatever lies beneath the pointer.
    EXPECT_NE(input.targetAt(152, 52), arrow.get()) << "the cursor takes no pointer input";

    custom().HideCursor();
    EXPECT_FALSE(arrow->visible());
    EXPECT_FALSE(platform::cursorBackend().pointerVisible()) << "the system pointer is left alone";
    custom().ShowCursor();
    EXPECT_TRUE(arrow->visible());

    custom().SetCursor(BaseCursorMgr::STANDARD_CURSOR);
    EXPECT_EQ(arrow->parent(), nullptr);
    EXPECT_TRUE(platform::cursorBackend().pointerVisible());
    input.pointerMove(500, 500);
    EXPECT_EQ(arrow->x(), 100) << "no longer follows";

    // An id that was never given out is logged and not thrown.
    custom().SetCursor(42);
    EXPECT_TRUE(fw.log.contains("Can't load a cursor with Id 42."));
}

TEST_F(CursorMgrTest, RemovingTheCurrentCursorReturnsToTheStandardPointer) {
    auto arrow = box(10, 10);
    int id = custom().AddCursor(Value(arrow));
    custom().SetCursor(id);
    // Removing the cursor in use must also take its sprite off the root, or it would stay on
    // screen with nothing left to move it.
    custom().RemoveCursor(id);
    EXPECT_EQ(custom().cursorSprite(), nullptr);
    EXPECT_EQ(arrow->parent(), nullptr);
}

TEST_F(CursorMgrTest, OnAPhoneTheCursorIsInvisibleAndOffsetFromTheTouch) {
    reinitAsPhone();
    auto arrow = box(10, 10);
    int id = custom().AddCursor(Value(arrow));
    input.pointerMove(300, 200);
    custom().SetCursor(id);
    EXPECT_EQ(arrow->parent(), fw.root.get());
    EXPECT_FALSE(arrow->visible());
    // The shift of 60 is in root units and applies to both axes, up and to the left of the touch.
    EXPECT_EQ(arrow->x(), 400 - 60);
    EXPECT_EQ(arrow->y(), 400 - 60);
    custom().ShowCursor();
    EXPECT_TRUE(arrow->visible());
    custom().SetCursor(id, true);
    EXPECT_TRUE(arrow->visible());
}

TEST_F(CursorMgrTest, DraggingWithACurrentCursor) {
    int id = custom().AddCursor(Value(box(10, 10)));
    custom().SetCursor(id);
    auto item = box(100, 40);
    fw.root->addChild(item);
    input.pointerMove(300, 200);  // (400, 400) in the root
    custom().StartDrag(item, true);
    // With lockCenter the item's middle sits on the pointer: 400 - 100 / 2 = 350 and 400 - 40 / 2
    // = 380. The move below leads to (200, 200) in the root, hence 150 and 180.
    EXPECT_EQ(item->x(), 350);
    EXPECT_EQ(item->y(), 380);
    input.pointerMove(200, 100);
    EXPECT_EQ(item->x(), 150);
    EXPECT_EQ(item->y(), 180);

    // Passing false spares the dragged item; by default it is hidden along with the cursor and
    // comes back with ShowCursor.
    custom().HideCursor(false);
    EXPECT_TRUE(item->visible());
    custom().HideCursor();
    EXPECT_FALSE(item->visible());
    custom().ShowCursor();

    auto loose = box(10, 10);
    // The refused call must leave the running drag of the first item as it is.
    custom().StartDrag(loose);
    EXPECT_EQ(custom().draggedObject(), item) << "an object without a parent is not dragged";
    custom().StopDrag();
    input.pointerMove(300, 300);
    EXPECT_EQ(item->x(), 150);
}

TEST_F(CursorMgrTest, DraggingWithoutACurrentCursorMovesAtTheNextMove) {
    auto item = box(100, 40);
    fw.root->addChild(item);
    item->setPosition(10, 10);
    input.pointerMove(120, 20);  // (40, 40) in the root: (30, 30) inside the item
    custom().StartDrag(item, true);
    EXPECT_EQ(item->x(), 10) << "lockCenter has no effect and nothing moves yet";
    // The pointer is now at (240, 240) in the root, and keeping the grab point (30, 30) gives 210.
    // Centring would have given 190 and 220.
    input.pointerMove(220, 120);
    EXPECT_EQ(item->x(), 210);
    EXPECT_EQ(item->y(), 210);
}

TEST_F(CursorMgrTest, BlockedClicksSilenceButtonsUntilUnblocked) {
    auto button = box(100, 100);
    fw.root->addChild(button);
    int clicks = 0, rootClicks = 0;
    button->addEventListener(platform::MouseEvent::CLICK, platform::Handler::fn([&](platform::Event&) { ++clicks; }));
    fw.root->addEventListener(platform::MouseEvent::CLICK,
                              platform::Handler::fn([&](platform::Event&) { ++rootClicks; }));
    // (120, 20) on the stage is (40, 40) in the root, well inside the button.
    auto click = [&] {
        input.pointerMove(120, 20);
        input.pointerDown(120, 20);
        input.pointerUp(120, 20);
    };
    custom().BlockMouseEvents(platform::list({"click", "mouseDown"}));
    EXPECT_TRUE(custom().IsMouseEventBlocked("click"));
    click();
    EXPECT_EQ(clicks, 0);
    // The root's own listener hears nothing either, so a blocked event is stopped before it
    // reaches listeners on the root.
    EXPECT_EQ(rootClicks, 0);
    custom().UnblockMouseEvents("click");
    // The press is still blocked here, yet the click arrives: blocking withholds an event from
    // listeners but does not keep the router from forming a click out of down and up.
    click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rootClicks, 1);
    EXPECT_EQ(custom().blockedMouseEvents(), std::vector<std::string>{"mouseDown"});

    struct Misuse {
        bool block;
        Value arg;
        const char* line;
    };
    const Misuse misuses[] = {
        {true, Value(), "Wrong \"typeList\" - mouse event type can't be null."},
        {false, Value(), "Wrong \"typeList\" - value can't be null."},
        {false, "click", "Wrong \"typeList\" value - type is not blocked."},
        {true, 5, "Wrong \"typeList\" param type - instance of String or Array expected."},
    };
    for (const auto& m : misuses) {
        // Emptied for each case, so a line logged by an earlier one cannot satisfy the check.
        fw.log.lines.clear();
        if (m.block) custom().BlockMouseEvents(m.arg);
        else custom().UnblockMouseEvents(m.arg);
        EXPECT_TRUE(fw.log.contains(m.line)) << m.line;
    }
    // A bad kind in a list does not stop the others.
    custom().UnblockMouseEvents(platform::list({"click", "mouseDown"}));
    // "click" was released earlier and is refused here, while "mouseDown" after it in the same
    // list is still released.
    EXPECT_TRUE(custom().blockedMouseEvents().empty());
}

TEST_F(CursorMgrTest, BlockedClicksSilenceRealButtonsUntilUnblocked) {
    using sdk::ui::controls::ButtonBase;
    using sdk::ui::controls::ButtonEvent;
    // A button of the control library under the root: its hit zone covers (100..150, 0..20) on the stage.
    auto clip = test::makeButtonClip();
    fw.root->addChild(clip);
    auto button = sdk::ui::WindowBase::CreateWindow<ButtonBase>(
        Value(clip), platform::record({{"parentContent", fw.root}, {"createdImmediately", true}}));
    std::vector<std::string> heard;
    for (const char* type : {ButtonEvent::DOWN, ButtonEvent::CLICK})
        button->addEventListener(type,
                                 platform::Handler::fn([&heard](platform::Event& e) { heard.push_back(e.type()); }));
    // The pointer leaves the button at the end, so each press starts from outside and the button
    // can return to its resting look.
    auto press = [&] {
        input.pointerMove(120, 10);
        input.pointerDown(120, 10);
        input.pointerUp(120, 10);
        input.pointerMove(500, 500);
    };

    custom().BlockMouseEvents("click");
    press();
    press();
    // The second DOWN shows that a swallowed click does not leave the button stuck in its pressed
    // state.
    EXPECT_EQ(heard, (std::vector<std::string>{ButtonEvent::DOWN, ButtonEvent::DOWN}))
        << "only the clicks are swallowed";
    EXPECT_EQ(clip->currentLabel(), "up");

    heard.clear();
    custom().UnblockMouseEvents("click");
    press();
    EXPECT_EQ(heard, (std::vector<std::string>{ButtonEvent::DOWN, ButtonEvent::CLICK}));

    heard.clear();
    custom().BlockMouseEvents(platform::list({"mouseDown", "click"}));
    press();
    EXPECT_TRUE(heard.empty());
    custom().UnblockMouseEvents(platform::list({"mouseDown", "click"}));
    // With the block lifted, one press gives one DOWN and one CLICK; nothing held back earlier is
    // delivered late.
    press();
    EXPECT_EQ(heard, (std::vector<std::string>{ButtonEvent::DOWN, ButtonEvent::CLICK}));
}

TEST_F(CursorMgrTest, NativeCursorFromAClipHasAFrameEachAndAnimates) {
    auto& backend = platform::cursorBackend();
    fw.stage->setFrameRate(30);
    int animated = native().AddCursor(Value(cursorClip(3)));
    int fixed = native().AddCursor(Value(cursorClip(1, false)));
    auto given = cursorClip(2);
    // A rate set on the clip itself takes the place of the stage's 30.
    given->setProp("fps", 10);
    int slow = native().AddCursor(Value(given));

    const platform::CursorData* data = backend.cursor(native().cursorName(animated));
    ASSERT_TRUE(data);
    EXPECT_EQ(native().cursorName(animated), "cursor0");
    EXPECT_EQ(data->frames.size(), 3u);
    EXPECT_EQ(data->frameRate, 30) << "the stage's rate when none is given";
    EXPECT_EQ(data->hotSpot, (Point{5, 7}));
    // Frame 2's square is 8 wide, frame 3's 12: drawn in the clip's own coordinates.
    EXPECT_EQ(data->frames[1]->getPixel32(9, 1) >> 24, 0u);
    EXPECT_EQ(data->frames[2]->getPixel32(9, 1), 0xFFFF0000u);
    EXPECT_EQ(backend.cursor("cursor1")->hotSpot, (Point{0, 0}));
    EXPECT_EQ(backend.cursor("cursor1")->frames.size(), 1u);
    EXPECT_EQ(backend.cursor(native().cursorName(slow))->frameRate, 10);

    native().SetCursor(animated);
    EXPECT_EQ(backend.currentCursor(), "cursor0");
    EXPECT_EQ(native().customCursor(), "cursor0");
    double start = fw.time.now();
    // A frame lasts about 33.3 ms, so 34 ms is just enough for the second frame, which has index
    // 1.
    backend.update(start + 34);
    EXPECT_EQ(backend.currentFrame(), 1u);
    backend.update(start + 100);
    EXPECT_EQ(backend.currentFrame(), 0u) << "three frames at 30 fps wrap after 100 ms";

    native().SetCursor(99);
    EXPECT_TRUE(fw.log.contains("Can't load a cursor with Id 99."));
    // A failed SetCursor keeps the cursor that was in use.
    EXPECT_EQ(backend.currentCursor(), "cursor0");

    // Removing the current cursor has to undo both sides: the backend forgets its data and stops
    // using it, and the manager no longer names it as current.
    native().RemoveCursor(animated);
    EXPECT_FALSE(backend.hasCursor("cursor0"));
    EXPECT_EQ(backend.currentCursor(), "");
    EXPECT_EQ(native().customCursor(), "");
    native().RemoveCursor(fixed);
    native().RemoveCursor(slow);
    EXPECT_EQ(native().cursorsCount(), 0);
}

}  // namespace
