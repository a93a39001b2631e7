// What reaches the window when a frame is shown, on SDL's dummy driver: its only renderer
// draws in software, so the window surface is chosen, and the surface's pixels are the window's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/app/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/sdl/SdlVideoBackend.h"
#include "platform/support/PixelDifference.h"

using namespace platform;

namespace {

using Presenting = SdlVideoBackend::Presenting;

// Holds a backend, the runtime that owns it and two shapes that tests move about. The plain
// pointer to the backend stays good only as long as the runtime lives. The shapes belong to the
// fixture, so a second open() puts the same two on a new stage.
class SdlPresentTest : public ::testing::Test {
public:
    // A 400 × 300 stage: a grey floor, a red box and a small striped clip over it.
    void open(Presenting presenting = Presenting::Automatic) {
        auto sdl = std::make_unique<SdlVideoBackend>(presenting);
        // The pointer is taken before ownership moves into the runtime, as the tests still need to
        // ask the backend what it sent.
        backend = sdl.get();
        if (!sdl->open(400, 300, "test")) GTEST_SKIP() << "no SDL video: " << sdl->error();
        RuntimeOptions o;
        o.fakeClock = true;
        o.width = 400, o.height = 300;
        runtime = std::make_unique<Runtime>(o, std::move(sdl));
        auto floor = std::make_shared<Shape>();
        floor->graphics().beginFill(0x808080);
        floor->graphics().drawRect(0, 0, 400, 300);
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 40, 30);
        box->setPosition(100, 100);
        // Five stripes, each 3 wide, make a clip of 15 × 9 that begins with blue; a later test
        // looks for that blue just inside its corner.
        for (int i = 0; i < 5; ++i) {
            spark->graphics().beginFill(i % 2 ? 0x00FF00 : 0x0000FF);
            spark->graphics().drawRect(i * 3, 0, 3, 9);
        }
        spark->setPosition(300, 200);
        for (auto node : {floor, box, spark}) runtime->stage().addChild(node);
    }
    // Presents without saying what changed, so the backend has to find out by comparing with the
    // frame it holds.
    void show() { backend->present(runtime->renderFrame()); }
    // Changes the window's size and hands the matching event straight to the backend, so the test
    // does not depend on when SDL would deliver its own.
    void resize(int w, int h) {
        SDL_SetWindowSize(backend->window(), w, h);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        backend->handleEvent(e, *runtime);
    }
    // The window's pixels as RGB.
    std::vector<std::uint32_t> windowPixels() const {
        // The surface is asked for each time because SDL replaces it when the window changes size.
        SDL_Surface* s = SDL_GetWindowSurface(backend->window());
        std::vector<std::uint32_t> out;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) out.push_back(windowPixel(x, y));
        return out;
    }
    std::uint32_t windowPixel(int x, int y) const {
        SDL_Surface* s = SDL_GetWindowSurface(backend->window());
        // Rows are pitch bytes apart, which may be more than the width needs.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        std::uint32_t p = 0;
        // Copies just the bytes of one pixel into a cleared value, whatever the surface's depth.
        // SDL_GetRGB then turns it into plain colours, so tests can compare with 0xRRGGBB.
        std::memcpy(&p, row + static_cast<size_t>(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }

    SdlVideoBackend* backend = nullptr;
    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<Shape> box = std::make_shared<Shape>();
    std::shared_ptr<Shape> spark = std::make_shared<Shape>();
};

TEST_F(SdlPresentTest, aSoftwareRendererIsPassedByForTheWindowSurfaceUnlessTheRendererIsAsked) {
    open();
    EXPECT_EQ(backend->presenting(), Presenting::WindowSurface);
    // The runtime owns the backend, so the pointer is dropped together with it before open()
    // builds another pair.
    backend = nullptr;
    runtime.reset();
    open(Presenting::Renderer);
    EXPECT_EQ(backend->presenting(), Presenting::Renderer);
}

TEST_F(SdlPresentTest, onlyWhatChangedIsSentToTheWindow) {
    // The cases build on one another. Moving the box from x 100 to 110 changes x 100 to 150, so
    // one 50 × 30 rectangle is sent. Moving it up from y 100 to 90 leaves red over red in the
    // middle, so only the strips at 90 and 120, each 10 high, are sent. The 15 wide clip shifted
    // by one pixel touches 16 columns.
    struct Case {
        const char* what;
        std::function<void(SdlPresentTest&)> change;
        std::vector<PixelRect> surfaceSent, textureSent;
    } cases[] = {
        {"the first frame", [](SdlPresentTest&) {}, {{0, 0, 400, 300}}, {{0, 0, 400, 300}}},
        {"nothing", [](SdlPresentTest&) {}, {}, {}},
        {"a change drawn the same", [](SdlPresentTest& t) { t.box->setX(t.box->x() + 0.001); }, {}, {}},
        {"a move", [](SdlPresentTest& t) { t.box->setX(110); }, {{100, 100, 50, 30}}, {{100, 100, 50, 30}}},
        {"two places apart",
         [](SdlPresentTest& t) { t.box->setY(90), t.spark->setX(301); },
         {{110, 90, 40, 10}, {110, 120, 40, 10}, {300, 200, 16, 9}},
         {{110, 90, 40, 10}, {110, 120, 40, 10}, {300, 200, 16, 9}}},
    };
    for (Presenting presenting : {Presenting::Automatic, Presenting::Renderer}) {
        open(presenting);
        if (!backend) return;
        for (const auto& c : cases) {
            c.change(*this);
            show();
            EXPECT_EQ(backend->lastSent(), presenting == Presenting::Automatic ? c.surfaceSent : c.textureSent)
                << c.what;
        }
        // Puts the shapes back so that the second way of presenting starts from the same picture.
        box->setPosition(100, 100);
        spark->setPosition(300, 200);
    }
}

TEST_F(SdlPresentTest, theRuntimeSendsOnlyWhatTheTreeChangedAndTheWindowShowsEveryFrameWhole) {
    // Here the runtime itself tells the backend what changed, worked out from the display tree.
    // The steps cover moving, turning, fading, adding, reordering, filtering, hiding and removing,
    // with a step that changes nothing at both ends.
    open();
    if (!backend) return;
    auto extra = std::make_shared<Shape>();
    extra->graphics().beginFill(0x00FFFF);
    extra->graphics().drawEllipse(0, 0, 30, 20);
    std::function<void()> steps[] = {
        [] {},
        [&] { box->setPosition(130, 90); },
        [&] { spark->setRotation(25); },
        [&] { spark->setRotation(50), box->setAlpha(0.5); },
        [&] { runtime->stage().addChild(extra)->setPosition(120, 95); },
        [&] { runtime->stage().swapChildren(extra.get(), box.get()); },
        [&] {
            // A glow paints outside the ellipse's own bounds, so the area to be sent must be
            // larger than the drawing.
            extra->setFilters({GlowFilter{0xFFFF00, 1, 8, 8, 2, 1}});
        },
        [&] { extra->setX(200); },
        [&] { runtime->stage().removeChild(box.get()); },
        [&] { spark->setVisible(false); },
        [] {},
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        runtime->presentFrame();
        // The first frame is sent whole.
        for (const PixelRect& r : backend->lastSent()) {
            if (step > 0) {
                // A quarter of the window, 30000 of its 120000 pixels, is the bound; reaching it
                // would mean that a small change had repainted far too much.
                EXPECT_LT(r.width * r.height, 400 * 300 / 4) << "step " << step;
            }
        }
        // Drawn again to compare: a drawing now painted from a raster kept differs by a few levels.
        std::vector<std::uint32_t> shown = windowPixels();
        // Read the window first: this draws the frame anew, and the result is what the window
        // should be showing.
        const BitmapData& frame = runtime->renderFrame();
        int differing = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                differing += test::pixelDifference(shown[size_t(y) * 400 + x], frame.getPixel32(x, y) & 0xFFFFFF) > 4;
        EXPECT_EQ(differing, 0) << "step " << step;
        ++step;
    }
    // What the window shows, presented again to be compared: nothing differs from the frame
    // the window keeps, however the frames before reached it; a redraw shows the same.
    std::vector<std::uint32_t> shown = windowPixels();
    // Rebuilds the frame from the window's own pixels. Presented without a list it is compared
    // with the kept copy, so a copy that had fallen behind would show up as something sent.
    BitmapData same(400, 300, false, 0xFF000000);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) same.setPixel32(x, y, 0xFF000000u | shown[size_t(y) * 400 + x]);
    backend->present(same);
    EXPECT_TRUE(backend->lastSent().empty());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    backend->handleEvent(e, *runtime);
    EXPECT_TRUE(windowPixels() == shown);
}

TEST_F(SdlPresentTest, aWindowScaledOrResizedShowsAfterPartialFramesWhatAWholeRedrawShows) {
    open();
    if (!backend) return;
    show();
    // The picture fits exactly, then scaled by 1.5, then unscaled with 50 pixel bars at the sides,
    // and last shrunk by an uneven factor with bars above and below.
    struct Size {
        int w, h;
    } sizes[] = {{400, 300}, {600, 450}, {500, 300}, {247, 311}};
    for (const Size& size : sizes) {
        resize(size.w, size.h);
        Letterbox b = backend->letterbox();
        EXPECT_EQ(backend->lastSent(), (std::vector<PixelRect>{{0, 0, size.w, size.h}})) << "a resize redraws it all";
        for (int step = 1; step <= 6; ++step) {
            // The half pixels and the turning give edges that do not fall on whole pixels, where a
            // piece scaled alone could differ from the same piece in a whole picture.
            box->setPosition(100 + step * 7.5, 100 - step * 3);
            spark->setRotation(step * 10);
            show();
            for (const PixelRect& r : backend->lastSent())
                EXPECT_LT(r.width * r.height, b.width * b.height / 8) << size.w << "x" << size.h << " step " << step;
        }
        // Keeps what the partial frames have built up before the exposed event makes the backend
        // redraw everything. The two must be equal to the last bit, without any tolerance.
        std::vector<std::uint32_t> partial = windowPixels();
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        backend->handleEvent(e, *runtime);
        std::vector<std::uint32_t> whole = windowPixels();
        ASSERT_EQ(partial.size(), whole.size());
        int differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += partial[i] != whole[i];
        EXPECT_EQ(differing, 0) << size.w << "x" << size.h;
        // Bars black, the picture in the letterbox.
        if (b.x > 0) {
            // The last pixel before the picture must be black, and a pixel just inside its corner
            // must show the grey floor.
            EXPECT_EQ(windowPixel(b.x - 1, size.h / 2), 0u) << size.w << "x" << size.h;
        }
        if (b.y > 0) {
            EXPECT_EQ(windowPixel(size.w / 2, b.y - 1), 0u) << size.w << "x" << size.h;
        }
        EXPECT_EQ(windowPixel(b.x + 1, b.y + 1), 0x808080u) << size.w << "x" << size.h;
        // After step 6 the box lies at (145, 82) and reaches to (185, 112), so the picture point
        // (160, 95) is red at every scale.
        EXPECT_EQ(windowPixel(b.x + int(b.scale * 160), b.y + int(b.scale * 95)), 0xFF0000u) << size.w << "x" << size.h;
    }
}

// Frames sent as their rectangles (the screen-wide one many times over, then one inside another,
// one holding others, one apart): the window's kept copy catches up with every place they
// changed, so a frame compared pixel by pixel afterwards puts right every pixel that differs.
TEST_F(SdlPresentTest, partialFramesNestedInOneAnotherLeaveTheWindowRightForTheNextComparedFrame) {
    open();
    if (!backend) return;
    show();
    // Passes the changed area along, so the backend need not compare. The rectangle must cover
    // both the old and the new place of what moved.
    auto send = [this](const PixelRect& changed) {
        std::vector<PixelRect> sent{changed};
        backend->present(runtime->renderFrame(), &sent);
    };
    // Sends the whole stage 300 times while the box moves over seven places, so that a long row of
    // given areas builds up with no compared frame between them.
    for (int frame = 0; frame < 300; ++frame) {
        box->setPosition(100 + frame % 7, 100);
        send({0, 0, 400, 300});
    }
    show();  // compared, so the window's copy has caught up
    // The rectangles are larger than the moves need and are chosen for how they lie to each other.
    // The second move of the box, from (60, 60) to (70, 60), touches x 60 to 110 and is sent as x
    // 55 to 115, inside the area sent before it.
    struct Step {
        const char* what;
        std::shared_ptr<Shape> node;
        double x, y;
        PixelRect changed;
    } steps[] = {
        {"the spark, apart from all later", spark, 340, 250, {295, 195, 65, 70}},
        {"the box", box, 60, 60, {50, 50, 100, 100}},
        {"inside the one before", box, 70, 60, {55, 55, 60, 40}},
        {"overlapping", box, 200, 150, {60, 55, 190, 130}},
        {"holding the three before", box, 100, 100, {40, 40, 220, 160}},
        {"overlapping the one before", box, 300, 20, {95, 15, 250, 120}},
    };
    for (const Step& step : steps) {
        step.node->setPosition(step.x, step.y);
        send(step.changed);
        // Looks one pixel inside the moved shape, where the clip has its first blue stripe and the
        // box is red.
        EXPECT_EQ(windowPixel(int(step.x) + 1, int(step.y) + 1), spark == step.node ? 0x0000FFu : 0xFF0000u)
            << step.what;
    }
    // Both back where they began, compared with what the window is thought to hold.
    box->setPosition(100, 100);
    // This move is not announced. The backend compares the new frame with its own copy, and any
    // place where that copy is out of date would be taken for unchanged and left wrong in the
    // window.
    spark->setPosition(300, 200);
    const BitmapData& frame = runtime->renderFrame();
    backend->present(frame);
    std::vector<std::uint32_t> shown = windowPixels();
    int differing = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) differing += shown[size_t(y) * 400 + x] != (frame.getPixel32(x, y) & 0xFFFFFF);
    // Window and frame must agree exactly, since both come from the same drawing.
    EXPECT_EQ(differing, 0);
}

}  // namespace
