#pragma once
// The window: an SDL2 window showing each rendered frame letterboxed (the
// stage keeps its size; the window may have any size), and SDL input turned
// into input-router calls in stage coordinates.
//
// Implemented: [x] resizable window, letterboxed presentation, redraw on expose
//              [x] only what changed since the last frame goes to the window (the rectangles the
//                  caller names, or else those found by comparing the pixels): through a streaming
//                  texture, or, where SDL's renderer would draw in software (its own, or OpenGL on a
//                  software rasteriser, which costs more than the game's drawing), straight into
//                  the window's surface, scaled there bilinearly (the caller's rectangles of a
//                  window that shows the frame pixel for pixel are copied there once, the kept
//                  frame catching up from the surface when next read); chosen once per window, logged;
//                  a window without a surface of its own (some video drivers) keeps the renderer
//              [x] pointer move/down/up (left and right), leave, wheel, ctrl+wheel → zoom gesture;
//                  the system arrow over the bars; a still pointer re-placed when the window resizes
//              [x] keys through the key table with Shift/Ctrl/Alt, key repeat, device back → Escape
//              [x] text input while a field has the keyboard; focus gained/lost → Stage::setActive; close → quit
//              [x] full screen (desktop mode) on request or F11, reported by Stage::applyFullScreen;
//                  without a window manager, a borderless window over the display
// Missing:     [ ] multi-touch gestures (touches arrive as the mouse), [x] native colour cursors (SdlCursorBackend),
//              [ ] high-DPI pointer scaling beyond the window's own coordinates.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/VideoBackend.h"
#include "platform/render/FrameDamage.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlCursorBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace platform {

class SdlVideoBackend : public VideoBackend {
public:
    enum class Presenting {
        Automatic,      ///< the window surface where the renderer would draw in software, else the renderer
        Renderer,       ///< a streaming texture drawn by SDL's renderer
        WindowSurface,  ///< the window's own surface, no renderer
    };
    explicit SdlVideoBackend(Presenting presenting = Presenting::Automatic) : presenting_(presenting) {}
    ~SdlVideoBackend() override;
    SdlVideoBackend(const SdlVideoBackend&) = delete;
    SdlVideoBackend& operator=(const SdlVideoBackend&) = delete;

    /// Opens the window at the stage size; a second call does nothing. False with `error()` on failure.
    bool open(int width, int height, const std::string& title) override;
    void present(const BitmapData& frame, const std::vector<PixelRect>* changed = nullptr) override;
    void pollEvents(InputSink& sink) override;
    /// Asks for desktop full screen; the stage hears of it once the window has changed.
    void setFullScreen(bool on) override;
    void setTextInput(bool on) override;
    /// A modal message box over the window.
    void showError(const std::string& title, const std::string& text) override;
    bool headless() const override { return false; }
    bool showing() const override;
    CursorBackend& cursors() override { return cursors_; }

    const std::string& error() const { return error_; }
    /// Whether `open` failed because there is no display to show a window on.
    bool noDisplay() const { return noDisplay_; }
    static constexpr const char* NO_DISPLAY = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    /// Handles one SDL event (pollEvents calls this for each pending one).
    void handleEvent(const SDL_Event& event, InputSink& sink);
    /// Where the stage shows in the window now.
    Letterbox letterbox() const;
    SDL_Window* window() const { return window_; }
    /// How frames reach this window (never Automatic once open).
    Presenting presenting() const { return presenting_; }
    /// What the last present sent: frame rectangles uploaded to the texture, or window
    /// rectangles written into the surface. Empty when nothing changed.
    const std::vector<PixelRect>& lastSent() const { return lastSent_; }

private:
    void redraw();
    void warmUpRenderer();
    /// Whether the renderer draws in software; `described` names it for the log.
    bool softwareRenderer(std::string& described) const;
    void presentThroughTexture(const std::vector<PixelRect>& damage);
    /// Writes the changed rectangles of the frame straight into the window surface, where it
    /// shows the frame pixel for pixel, leaving shown_ to catch up from the surface when it is
    /// next read; false when the surface cannot take them so.
    bool presentStraight(const BitmapData& frame, const std::vector<PixelRect>& changed);
    /// Brings shown_ up to what the window surface shows.
    void catchUp();
    /// Writes the changed rectangles of the frame into the window surface (all of it when
    /// `damage` is null or the surface is new) and shows them.
    void presentThroughSurface(const std::vector<PixelRect>* damage);
    /// The window pixels of the letterboxed picture that show frame rectangle `r`.
    PixelRect windowRectOf(const PixelRect& r) const;
    void scaleInto(SDL_Surface* surface, const PixelRect& windowRect);
    void placeScale(int surfaceWidth, int surfaceHeight);
    void reportFullScreen(Stage& stage);
    /// The pointer at a window point: a move in stage coordinates, the system arrow over the bars.
    void pointerAt(int windowX, int windowY, InputRouter& input);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Presenting presenting_;
    int frameWidth_ = 0, frameHeight_ = 0;  // size of the frame shown (the stage)
    bool hasFrame_ = false;
    std::vector<std::uint32_t> shown_;  // the frame the window shows, to find what the next one changes
    std::vector<PixelRect> behind_;     // where shown_ lags the window surface, which holds those pixels
    std::vector<PixelRect> lastSent_;
    SDL_Surface* surface_ = nullptr;  // the window surface last written; a resize replaces it
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    // Where each window column and row of the scaled picture samples the frame: the two
    // neighbours and the weight (of 256) of the second.
    struct Sample {
        int first, second, weight;
    };
    std::vector<Sample> columns_, rows_;
    std::vector<std::uint32_t> scaled_;  // one window rectangle scaled, before it goes into the surface
    bool reportedFullScreen_ = false;
    bool noDisplay_ = false;
    bool emulatedFullScreen_ = false;  // a borderless window over the display, where no window manager helps
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;  // the window's place before the emulated full screen
    std::string error_;
    SdlCursorBackend cursors_;
    struct WindowPoint {
        int x, y;
    };
    std::optional<WindowPoint> pointerInWindow_;  // where the pointer last moved, while in the window
};

}  // namespace platform
