/*
 * Feeds hand-built SDL events to the video backend and checks what reaches the stage, along with
 * the cursor, text input, full screen and letterbox state that results. Each test starts from a
 * 400 × 300 window and a stage of the same size, with one red box on it. Listeners attached
 * through the fixture turn events into lines of text in one shared list, so comparing that list
 * checks order, content and the absence of extra events together. Most events go straight into the
 * backend's handler; the full screen test also polls SDL's own queue.
 */
#include "platform/sdl/SdlVideoBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

using namespace platform;

// Runs on SDL's dummy video driver: a real window object without a screen.
class SdlVideoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto sdl = std::make_unique<SdlVideoBackend>();
        // Taken before the move below: the runtime owns the backend from then on, and this plain
        // pointer is valid only as long as the runtime lives.
        backend = sdl.get();
        // A skip returns from SetUp with no runtime built; gtest then leaves out the test body, so
        // no test meets the null runtime.
        if (!sdl->open(400, 300, "test")) GTEST_SKIP() << "no SDL video: " << sdl->error();
        RuntimeOptions o;
        o.fakeClock = true;
        o.width = 400, o.height = 300;
        runtime = std::make_unique<Runtime>(o, std::move(sdl));
        box->setName("box");
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 100, 100);
        // The box covers stage 100 to 200 on both axes, so the 150,150 used by the pointer and
        // wheel tests lies inside it.
        box->setPosition(100, 100);
        runtime->stage().addChild(box);
    }

    void record(DisplayObject& node, const std::string& type) {
        // The type is captured by value because the handler runs long after this call has
        // returned.
        node.addEventListener(type, Handler::fn([this, type](Event& e) {
                                  std::string line = type;
                                  // A failed pointer cast gives null, so each kind of event adds
                                  // only its own details and a plain Event stays just its type
                                  // name. A wheel delta of zero leaves out the "d" part.
                                  if (auto* m = dynamic_cast<MouseEvent*>(&e))
                                      line += " " + std::to_string(int(m->stageX)) + "," +
                                              std::to_string(int(m->stageY)) +
                                              (m->delta ? " d" + std::to_string(m->delta) : "");
                                  if (auto* k = dynamic_cast<KeyboardEvent*>(&e))
                                      line += " " + std::to_string(k->keyCode) + (k->altKey ? " alt" : "") +
                                              (k->shiftKey ? " shift" : "") + " c" + std::to_string(k->charCode);
                                  if (auto* t = dynamic_cast<TextEvent*>(&e)) line += " " + t->text;
                                  // The text of 1.21 is "1.210000"; four characters keep "1.21"
                                  // and hide rounding noise further down.
                                  if (auto* g = dynamic_cast<GestureEvent*>(&e))
                                      line += " x" + std::to_string(g->scaleX).substr(0, 4);
                                  events.push_back(line);
                              }));
    }

    // Goes around SDL's queue, so the event has been handled when this returns and tests can check
    // at once.
    void send(SDL_Event e) { backend->handleEvent(e, *runtime); }
    // Motion and button data are different members of the SDL_Event union, so the coordinates have
    // to go into the one that matches the type. The button argument is ignored for motion.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) e.motion.x = x, e.motion.y = y;
        else e.button.x = x, e.button.y = y, e.button.button = button;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    SdlVideoBackend* backend = nullptr;
    std::unique_ptr<Runtime> runtime;
    std::shared_ptr<Sprite> box = std::make_shared<Sprite>();
    std::vector<std::string> events;
};

TEST_F(SdlVideoBackendTest, pointerEventsArriveInStageCoordinatesThroughTheLetterbox) {
    for (auto t : {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::CLICK, MouseEvent::RIGHT_CLICK,
                   MouseEvent::ROLL_OUT})
        record(*box, t);
    // In an 800 × 300 window the 400 × 300 stage shows at 1:1 between bars of 200 pixels:
    // window x 350 is stage x 150.
    SDL_SetWindowSize(backend->window(), 800, 300);
    // The scale is the smaller of 800/400 and 300/300, so 1, and (800 - 400) / 2 leaves 200 on
    // each side. This is an ASSERT because every coordinate expected below depends on that bar.
    Letterbox b = backend->letterbox();
    ASSERT_EQ(b.x, 200) << "window size " << b.width;
    send(mouse(SDL_MOUSEMOTION, 350, 150));
    send(mouse(SDL_MOUSEBUTTONDOWN, 350, 150));
    send(mouse(SDL_MOUSEBUTTONUP, 350, 150));
    // One pixel further right without a motion event in between: the click must take its place
    // from the button event itself, 351 - 200 = 151.
    send(mouse(SDL_MOUSEBUTTONDOWN, 351, 150, SDL_BUTTON_RIGHT));
    send(mouse(SDL_MOUSEBUTTONUP, 351, 150, SDL_BUTTON_RIGHT));
    // A leave event has no coordinates, so rollOut reports the last known place, 151,150.
    send(window(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(events, (std::vector<std::string>{"rollOver 150,150", "mouseDown 150,150", "click 150,150",
                                                "rightClick 151,150", "rollOut 151,150"}));
}

TEST_F(SdlVideoBackendTest, theSystemArrowShowsOverTheBarsAndTheGamesPointerStateReturnsOverThePicture) {
    SDL_SetWindowSize(backend->window(), 800, 300);  // bars of 200 pixels left and right
    CursorBackend& cursors = runtime->backend().cursors();
    cursors.setPointerVisible(false);  // as the game's own drawn cursor does
    // The picture covers window x 200 up to and including 599. The steps test both sides of the
    // right edge, 599 and 600, and the first picture column, 200.
    struct Step {
        int x;
        bool systemArrow;
    } steps[] = {{350, false}, {100, true}, {190, true}, {200, false}, {599, false}, {600, true}, {400, false}};
    for (const auto& s : steps) {
        send(mouse(SDL_MOUSEMOTION, s.x, 150));
        // SDL_QUERY reads the cursor state without changing it.
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE, s.systemArrow) << "window x " << s.x;
    }
    EXPECT_FALSE(cursors.pointerVisible()) << "the game's choice is kept";
    // Window x 50 is in the left bar, so the two calls below must not touch the arrow that is
    // showing.
    send(mouse(SDL_MOUSEMOTION, 50, 150));
    cursors.setPointerVisible(true);
    cursors.setPointerVisible(false);  // chosen while over a bar: takes effect on the way back
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    send(mouse(SDL_MOUSEMOTION, 300, 150));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(SdlVideoBackendTest, aResizeMovesTheStillPointerToItsNewPlaceOnTheStage) {
    record(runtime->stage(), MouseEvent::MOUSE_MOVE);
    send(mouse(SDL_MOUSEMOTION, 200, 150));
    EXPECT_EQ(events, std::vector<std::string>{"mouseMove 200,150"});
    // 400 × 300 stage in an 800 × 300 window: window x 200 is now the stage's left edge.
    SDL_SetWindowSize(backend->window(), 800, 300);
    // The resize event is sent by hand, as this test never polls the queue. The pointer stayed at
    // window x 200, and with the new bar that is 200 - 200 = 0 on the stage.
    send(window(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(events, (std::vector<std::string>{"mouseMove 200,150", "mouseMove 0,150"}));
    // A pointer that has left the window is not brought back by a resize.
    send(window(SDL_WINDOWEVENT_LEAVE));
    SDL_SetWindowSize(backend->window(), 400, 300);
    // Were the pointer still counted as inside, this would add a third mouseMove, back at 200,150.
    send(window(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(events.size(), 2u);
}

// Two notches scroll six lines; with Ctrl they zoom.
TEST_F(SdlVideoBackendTest, wheelAndCtrlWheelZoom) {
    record(*box, MouseEvent::MOUSE_WHEEL);
    record(*box, GestureEvent::GESTURE_ZOOM);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    // No motion came before, so the place, and with it the box as target, comes from the wheel
    // event's own mouse fields.
    e.wheel.mouseX = 150, e.wheel.mouseY = 150;
    send(e);
    // Wheel events carry no modifiers, so Ctrl has to be set in SDL's global key state. It is
    // cleared again below so that it doesn't leak into later tests.
    SDL_SetModState(KMOD_LCTRL);
    send(e);
    SDL_SetModState(KMOD_NONE);
    // Three lines a notch make 2 × 3 = 6; the zoom fits a factor of 1.1 a notch, 1.1 × 1.1 = 1.21.
    EXPECT_EQ(events, (std::vector<std::string>{"mouseWheel 150,150 d6", "gestureZoom x1.21"}));
}

TEST_F(SdlVideoBackendTest, keysMapThroughTheTableWithModifiersAndBackIsEscape) {
    Stage& stage = runtime->stage();
    record(stage, KeyboardEvent::KEY_DOWN);
    record(stage, KeyboardEvent::KEY_UP);
    record(stage, TextEvent::TEXT_INPUT);
    send(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
    send(key(SDL_KEYUP, SDLK_a));
    send(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    send(key(SDL_KEYDOWN, SDLK_AC_BACK));
    send(key(SDL_KEYDOWN, SDLK_VOLUMEUP));  // unknown: nothing
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text field is a fixed array inside the event; SDL_strlcpy keeps to its size and ends it
    // with a zero.
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    send(text);
    // The key code of the letter is 65 with or without Shift, while the character code follows
    // Shift: 65 for "A", 97 for "a". Key presses make no textInput line; that comes only from
    // SDL's text event.
    EXPECT_EQ(events, (std::vector<std::string>{"keyDown 65 shift c65", "keyUp 65 c97", "keyDown 13 alt c13",
                                                "keyDown 27 c27", "textInput é"}));
}

TEST_F(SdlVideoBackendTest, focusChangesActivateAndDeactivate) {
    Stage& stage = runtime->stage();
    record(stage, Event::ACTIVATE);
    record(stage, Event::DEACTIVATE);
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(stage.active());
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(SdlVideoBackendTest, f11SwitchesFullScreenAndTheStageHearsOfIt) {
    Stage& stage = runtime->stage();
    int changes = 0;
    // Counted apart from the recorded list, which has to stay empty to show that F11 caused no
    // keyDown.
    stage.addEventListener(Event::FULLSCREEN, Handler::fn([&](Event&) { ++changes; }));
    record(stage, KeyboardEvent::KEY_DOWN);
    send(key(SDL_KEYDOWN, SDLK_F11));
    send(key(SDL_KEYUP, SDLK_F11));
    // Lets window events that SDL queued during the switch reach the runtime before the state is
    // checked.
    backend->pollEvents(*runtime);
    EXPECT_TRUE(events.empty()) << "F11 is the window's own key";
    // Placed after the F11 check, so that check still counts on a driver without full screen. The
    // desktop full screen flag includes this bit, so either mode passes.
    if (!(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN)) GTEST_SKIP() << "driver has no full screen";
    EXPECT_TRUE(stage.fullScreen());
    stage.setFullScreen(false);
    backend->pollEvents(*runtime);
    EXPECT_FALSE(stage.fullScreen());
    // One for entering by key and one for leaving through the stage; a switch reported twice would
    // show here.
    EXPECT_EQ(changes, 2);
}

TEST_F(SdlVideoBackendTest, closingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    send(e);
    EXPECT_TRUE(runtime->quitting());
}

TEST_F(SdlVideoBackendTest, presentsFramesOfAnySize) {
    backend->present(runtime->renderFrame());
    // Only the stage shrinks; the window stays 400 × 300, so the next frame differs in size from
    // the one just presented.
    runtime->stage().setSize(200, 100);
    backend->present(runtime->renderFrame());
    EXPECT_EQ(backend->letterbox().width, 400);  // 200 × 100 in a 400 × 300 window: scale 2
    // The picture is 100 × 2 = 200 high, and the 100 pixels left over are split into 50 above and
    // 50 below.
    EXPECT_EQ(backend->letterbox().y, 50);
}

// Native cursors become SDL colour cursors; the animated one moves to its
// next frame as the runtime's frames pass. The dummy driver has no mouse
// cursors, so there only the bookkeeping shows.
TEST_F(SdlVideoBackendTest, nativeCursorsAreSdlCursorsAnimatedByTheRuntime) {
    CursorBackend& cursors = runtime->backend().cursors();
    EXPECT_EQ(&cursorBackend(), &cursors) << "the running window's cursors";
    // Null means the driver has no cursors, and the checks on SDL's cursor objects are then left
    // out.
    const bool sdlCursors = SDL_GetDefaultCursor() != nullptr;
    CursorData data;
    for (std::uint32_t colour : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu})
        data.frames.push_back(std::make_shared<BitmapData>(32, 32, true, colour));
    // SDL refuses to create a colour cursor whose hot spot is outside its surface, so for a 32 ×
    // 32 image both values must end up within 0 to 31.
    data.hotSpot = {40, -3};  // clamped into the image
    data.frameRate = 12.5;    // one frame every 80 ms
    cursors.registerCursor("cursor0", data);
    // The start time is read from the runtime's clock, the same one that moves the animation on.
    ASSERT_TRUE(cursors.setCursor("cursor0", runtime->clock().nowMs()));
    SDL_Cursor* first = SDL_GetCursor();
    if (sdlCursors) {
        EXPECT_NE(first, SDL_GetDefaultCursor());
    }
    runtime->runFrames(2);
    // Frame 1 is due from 80 ms until just before 160 ms after the start.
    EXPECT_EQ(cursors.currentFrame(), 1u);
    if (sdlCursors) {
        EXPECT_NE(SDL_GetCursor(), first);
    }
    cursors.setPointerVisible(false);
    EXPECT_FALSE(cursors.pointerVisible());
    cursors.setPointerVisible(true);
    // The cursor is still the current one here, so removing it must also clear the current name
    // and bring back SDL's default.
    cursors.unregisterCursor("cursor0");
    EXPECT_EQ(cursors.currentCursor(), "");
    if (sdlCursors) {
        EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    }
}

TEST_F(SdlVideoBackendTest, textInputRunsWhileAFieldHasTheKeyboard) {
    Stage& stage = runtime->stage();
    auto field = DisplayObject::create<TextField>();
    field->setType(TextFieldType::Input);
    stage.addChild(field);
    // Being an input field on the stage is not enough; only the focus starts text input. On touch
    // devices SDL's text input can raise the screen keyboard, so it should not run without need.
    EXPECT_FALSE(SDL_IsTextInputActive());
    stage.setTextFocus(field.get());
    EXPECT_TRUE(SDL_IsTextInputActive());
    stage.setTextFocus(nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}
