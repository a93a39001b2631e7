#include "platform/sdl/SdlVideoBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/events/InputEvents.h"
#include "platform/input/KeyCodes.h"
#include "platform/sdl/WindowManager.h"

namespace platform {

namespace {
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether the environment names a display SDL could reach; asked before SDL tries its drivers,
// which print their own complaints when there is none.
bool displayNamed() {
    if (named("DISPLAY") || named("WAYLAND_DISPLAY")) return true;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtimeDir && *runtimeDir && std::filesystem::exists(std::filesystem::path(runtimeDir) / "wayland-0", ec);
}

std::string displayNames() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        names += (names.empty() ? "" : ", ") + std::string(variable) +
                 (value && *value ? std::string("=") + value : std::string(" not set"));
    }
    return names;
}

Modifiers modifiersOf(SDL_Keymod mod) {
    Modifiers m;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    return m;
}
}  // namespace

SdlVideoBackend::~SdlVideoBackend() {
    cursors_.release();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlVideoBackend::open(int width, int height, const std::string& title) {
    if (window_) return true;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!(chosen && *chosen) && !displayNamed()) {
        noDisplay_ = true;
        error_ = NO_DISPLAY;
        return false;
    }
    int initialised = -1;
    LogSink::captureStandardError("SdlVideoBackend", [&] { initialised = SDL_InitSubSystem(SDL_INIT_VIDEO); });
    if (initialised != 0) {
        error_ = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; only a user who asks for one gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !(chosen && name == chosen)) {
        noDisplay_ = true;
        error_ = "no display could be reached (" + displayNames() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    frameWidth_ = width;
    frameHeight_ = height;
    warmUpRenderer();
    // Text input runs only while a field has the keyboard (Stage::setTextFocus).
    SDL_StopTextInput();
    return true;
}

// The renderer's first draw of a texture sets up its pipeline (shaders, buffers): done here, at
// the window's opening, it is not the work of the game's first frame.
void SdlVideoBackend::warmUpRenderer() {
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frameWidth_, frameHeight_);
    if (!texture_) return;
    std::vector<std::uint32_t> black(static_cast<size_t>(frameWidth_) * static_cast<size_t>(frameHeight_), 0xFF000000u);
    SDL_UpdateTexture(texture_, nullptr, black.data(), frameWidth_ * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlVideoBackend::showError(const std::string& title, const std::string& text) {
    if (window_) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

Letterbox SdlVideoBackend::letterbox() const {
    int w = frameWidth_, h = frameHeight_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(frameWidth_, frameHeight_, w, h);
}

void SdlVideoBackend::present(const BitmapData& frame) {
    if (!renderer_ || frame.width() <= 0 || frame.height() <= 0) return;
    if (!texture_ || frame.width() != frameWidth_ || frame.height() != frameHeight_) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Cairo's native-endian ARGB32 is SDL's ARGB8888; frames are opaque.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        frameWidth_ = frame.width();
        frameHeight_ = frame.height();
        if (!texture_) return;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.stride());
    hasFrame_ = true;
    redraw();
}

bool SdlVideoBackend::showing() const {
    return window_ && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void SdlVideoBackend::redraw() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (hasFrame_ && texture_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        Letterbox b = Letterbox::fit(frameWidth_, frameHeight_, w, h);
        SDL_Rect dst{b.x, b.y, b.width, b.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

void SdlVideoBackend::setTextInput(bool on) {
    if (!window_) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void SdlVideoBackend::setFullScreen(bool on) {
    if (!window_) return;
    if (emulatedFullScreen_) {
        if (on) return;
        emulatedFullScreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    if (on && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) && !windowManagerHandlesFullScreen(window_)) {
        // Nobody would honour the request: cover the display with a borderless window instead,
        // which keeps SDL's idea of the window and the real window the same size.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) {
            error_ = SDL_GetError();
            return;
        }
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        emulatedFullScreen_ = true;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) error_ = SDL_GetError();
}

void SdlVideoBackend::reportFullScreen(Stage& stage) {
    if (!window_) return;
    bool on = emulatedFullScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (on == reportedFullScreen_) return;
    reportedFullScreen_ = on;
    stage.applyFullScreen(on);
}

void SdlVideoBackend::pointerAt(int windowX, int windowY, InputRouter& input) {
    pointerInWindow_ = WindowPoint{windowX, windowY};
    Letterbox box = letterbox();
    cursors_.setOverBars(!box.contains(windowX, windowY));
    Point p = box.toPicture(windowX, windowY);
    input.pointerMove(p.x, p.y);
}

void SdlVideoBackend::pollEvents(InputSink& sink) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, sink);
    reportFullScreen(sink.stage());
}

void SdlVideoBackend::handleEvent(const SDL_Event& e, InputSink& sink) {
    InputRouter& input = sink.input();
    auto toStage = [this](int x, int y) { return letterbox().toPicture(x, y); };
    switch (e.type) {
        case SDL_QUIT: sink.quitRequested(); break;
        case SDL_MOUSEMOTION:
            input.setModifiers(modifiersOf(SDL_GetModState()));
            pointerAt(e.motion.x, e.motion.y, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 3 : 0;
            if (!button) break;
            input.setModifiers(modifiersOf(SDL_GetModState()));
            Point p = toStage(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) input.pointerDown(p.x, p.y, button);
            else input.pointerUp(p.x, p.y, button);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (!steps) break;
            Modifiers m = modifiersOf(SDL_GetModState());
            input.setModifiers(m);
            Point p = toStage(e.wheel.mouseX, e.wheel.mouseY);
            // A notch scrolls three lines, the delta the game's wheel handling is tuned to.
            if (m.ctrl) input.zoom(p.x, p.y, std::pow(1.1, steps));
            else input.wheel(p.x, p.y, steps * platform::MouseEvent::WHEEL_LINES_PER_NOTCH);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            SDL_Keycode sym = e.key.keysym.sym;
            // F11 is the desktop's own switch; Alt+Enter goes on to the game, which switches itself.
            if (sym == SDLK_F11 && !(e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT))) {
                if (down && !e.key.repeat) sink.stage().setFullScreen(!sink.stage().fullScreen());
                break;
            }
            unsigned code = KeyCodes::fromSdl(sym);
            if (!code) break;
            Modifiers m = modifiersOf(static_cast<SDL_Keymod>(e.key.keysym.mod));
            input.setModifiers(m);
            unsigned ch = KeyCodes::charCode(code, m.shift);
            if (down) input.keyDown(code, ch);
            else input.keyUp(code, ch);
            break;
        }
        case SDL_TEXTINPUT: input.textInput(e.text.text); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: sink.stage().setActive(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: sink.stage().setActive(false); break;
                case SDL_WINDOWEVENT_LEAVE:
                    pointerInWindow_.reset();
                    input.pointerLeave();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    redraw();
                    // The picture moved under a still pointer: the drawn cursor follows at once.
                    if (pointerInWindow_) pointerAt(pointerInWindow_->x, pointerInWindow_->y, input);
                    break;
                }
                case SDL_WINDOWEVENT_EXPOSED: redraw(); break;
                default: break;
            }
            reportFullScreen(sink.stage());
            break;
        default: break;
    }
}

}  // namespace platform
