#include <gtest/gtest.h>

#include <functional>

#include "platform/app/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// A window that counts what it is shown and can be minimised.
class CountingWindow : public NullVideoBackend {
public:
    bool headless() const override { return false; }
    bool showing() const override { return *visible; }
    void present(const BitmapData&, const std::vector<PixelRect>*) override { ++*presents; }
    // Held through shared pointers because the window is moved into the runtime: the fixture keeps
    // copies and can still read the count and switch the visibility.
    std::shared_ptr<int> presents = std::make_shared<int>(0);
    std::shared_ptr<bool> visible = std::make_shared<bool>(true);
};

class PresentFrameTest : public ::testing::Test {
public:
    PresentFrameTest() {
        auto window = std::make_unique<CountingWindow>();
        // These copies have to be taken before the window is moved away below.
        presents = window->presents;
        visible = window->visible;
        RuntimeOptions o;
        o.fakeClock = true;
        o.width = 200, o.height = 100;
        runtime = std::make_unique<Runtime>(o, std::move(window));
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 10, 10);
        runtime->stage().addChild(box);
        runtime->stage().addChild(picture);
        runtime->stage().addChild(label);
        // The first present draws the newly built stage. It is run here and its count wiped, so it
        // is not charged to the first change under test.
        runtime->presentFrame();
        *presents = 0;
    }
    int framesAfter(const std::function<void()>& change) {
        int before = *presents;
        change();
        // Three presents tell the outcomes apart: 0 for no redraw, 1 for a change drawn once and
        // then settled, 3 for drawing without end.
        for (int i = 0; i < 3; ++i) runtime->presentFrame();
        return *presents - before;
    }

    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<int> presents;
    std::shared_ptr<bool> visible;
    std::shared_ptr<Shape> box = std::make_shared<Shape>();
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4, true, 0));
    std::shared_ptr<TextField> label = std::make_shared<TextField>();
};

// The cases run in order on one fixture and build on each other: "hiding the hidden" needs the
// hiding before it. From then on the box is invisible, yet a drawing command on it still costs one
// frame.
TEST_F(PresentFrameTest, aStillPictureIsDrawnOnceAndEveryChangeOnceMore) {
    struct Case {
        const char* what;
        std::function<void(PresentFrameTest&)> change;
        int frames;
    } cases[] = {
        {"nothing", [](PresentFrameTest&) {}, 0},
        {"a move", [](PresentFrameTest& t) { t.box->setX(5); }, 1},
        {"a move to where it is", [](PresentFrameTest& t) { t.box->setX(t.box->x()); }, 0},
        {"a turn", [](PresentFrameTest& t) { t.box->setRotation(30); }, 1},
        {"hiding", [](PresentFrameTest& t) { t.box->setVisible(false); }, 1},
        {"hiding the hidden", [](PresentFrameTest& t) { t.box->setVisible(false); }, 0},
        {"a drawing command", [](PresentFrameTest& t) { t.box->graphics().drawCircle(5, 5, 3); }, 1},
        {"a pixel", [](PresentFrameTest& t) { t.picture->bitmapData()->setPixel32(1, 1, 0xFF00FF00); }, 1},
        {"pixels written directly", [](PresentFrameTest& t) { t.picture->bitmapData()->markDirty(); }, 1},
        {"a text", [](PresentFrameTest& t) { t.label->setText("hello"); }, 1},
        {"a new child", [](PresentFrameTest& t) { t.runtime->stage().addChild(std::make_shared<Shape>()); }, 1},
        {"a child taken away", [](PresentFrameTest& t) { t.runtime->stage().removeChild(t.picture.get()); }, 1},
        {"a stage resize", [](PresentFrameTest& t) { t.runtime->stage().setSize(300, 100); }, 1},
    };
    // The runtime's own count already includes the frame from setup, so it is taken as the
    // starting point and not assumed to be 0.
    std::uint64_t shown = runtime->framesShown();
    for (const auto& c : cases) {
        EXPECT_EQ(framesAfter([&] { c.change(*this); }), c.frames) << c.what;
        shown += c.frames;
    }
    // The runtime must count only frames it really showed: presents skipped for lack of change may
    // not raise this number.
    EXPECT_EQ(runtime->framesShown(), shown);
}

TEST_F(PresentFrameTest, nothingIsDrawnWhileTheWindowCannotBeSeen) {
    *visible = false;
    // The move is not lost while the window is hidden. It stays pending through three skipped
    // presents and is drawn once when the window shows again.
    EXPECT_EQ(framesAfter([&] { box->setX(40); }), 0);
    *visible = true;
    EXPECT_EQ(framesAfter([] {}), 1) << "what changed while minimised shows once the window is back";
}

TEST_F(PresentFrameTest, aFieldWithTheKeyboardIsDrawnEveryFrameForItsCaret) {
    label->setType(TextFieldType::Input);
    runtime->stage().setTextFocus(label.get());
    // Nothing changes between these presents, yet all three draw because the field holds the text
    // focus.
    EXPECT_EQ(framesAfter([] {}), 3);
    // Dropping the focus is itself a change that needs one more frame; without it the last caret
    // would stay on screen.
    EXPECT_EQ(framesAfter([&] { runtime->stage().setTextFocus(nullptr); }), 1) << "the caret goes in the next frame";
    EXPECT_EQ(framesAfter([] {}), 0);
}

}  // namespace
