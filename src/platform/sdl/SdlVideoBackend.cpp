/*
 * Opens a window, brings frames to it and turns SDL events into calls on the input router and the
 * stage. Opening settles whether frames travel through a streaming texture or the window's own
 * surface, and presenting then sends the changed rectangles down that path. A kept copy of the
 * last frame serves to find changes and to repaint; where pixels were written straight into the
 * surface, the copy lags and a list of rectangles says where. That lag has to be made good before
 * the copy is read or the surface replaced. Drawing and pointer input both place the picture with
 * the same letterbox calculation.
 */
#include "platform/sdl/SdlVideoBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/events/InputEvents.h"
#include "platform/input/KeyCodes.h"
#include "platform/sdl/WindowManager.h"

namespace platform {

namespace {
bool inside(const PixelRect& inner, const PixelRect& outer) {
    // Shared edges count as inside, so a rectangle is inside itself: {0,0,10,10} lies in
    // {0,0,10,10}, while {5,0,10,10} does not, since 15 is past 10.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as not set.
    return value && *value;
}

// Whether the environment names a display SDL could reach; asked before SDL tries its drivers,
// which print their own complaints when there is none.
bool displayNamed() {
    if (named("DISPLAY") || named("WAYLAND_DISPLAY")) return true;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // Wayland clients try the socket wayland-0 when WAYLAND_DISPLAY is not set, so its presence
    // also means a display. The error code overload makes an unreadable directory answer false
    // instead of throwing.
    return runtimeDir && *runtimeDir && std::filesystem::exists(std::filesystem::path(runtimeDir) / "wayland-0", ec);
}

// Builds the text for the error message, for instance "DISPLAY=:0, WAYLAND_DISPLAY not set"; an
// empty value is reported as not set, the same way named() judges it.
std::string displayNames() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        names += (names.empty() ? "" : ", ") + std::string(variable) +
                 (value && *value ? std::string("=") + value : std::string(" not set"));
    }
    return names;
}

// Names of OpenGL renderers that rasterise on the CPU (Mesa's and others').
bool softwareRasteriserNamed(std::string name) {
    // The known names are lower case, so the copy is lowered before searching. The cast to
    // unsigned char matters because tolower is undefined for negative values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* known : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (name.find(known) != std::string::npos) return true;
    return false;
}

// The KMOD masks cover the left and the right key together, so either one sets the flag.
Modifiers modifiersOf(SDL_Keymod mod) {
    Modifiers m;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    return m;
}
}  // namespace

SdlVideoBackend::~SdlVideoBackend() {
    // The cursors have to be freed while the video subsystem still runs, so they go before
    // anything else here.
    cursors_.release();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // The subsystem is quit only along with a window: the paths in open that fail without one have
    // already undone their own initialisation.
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlVideoBackend::open(int width, int height, const std::string& title) {
    if (window_) return true;
    // Lets the click that gives the window focus also arrive as a button event, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A video driver picked by the user skips the display check, since it may need no display at
    // all.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!(chosen && *chosen) && !displayNamed()) {
        noDisplay_ = true;
        error_ = NO_DISPLAY;
        return false;
    }
    // Starts as a failure, so the result counts as success only if the captured call ran and
    // returned 0.
    int initialised = -1;
    LogSink::captureStandardError("SdlVideoBackend", [&] { initialised = SDL_InitSubSystem(SDL_INIT_VIDEO); });
    if (initialised != 0) {
        error_ = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; only a user who asks for one gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    // An offscreen or dummy driver is accepted only when the user's choice is exactly that name.
    // Otherwise the game would run with nothing to see, so the start is undone and reported as a
    // missing display.
    if ((name == "offscreen" || name == "dummy") && !(chosen && name == chosen)) {
        noDisplay_ = true;
        error_ = "no display could be reached (" + displayNames() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The message is fetched before the subsystem is quit, as later SDL calls may replace it.
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // A window surface is the window's own pixels, never a texture SDL would draw for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Set before any presenting is prepared: the warm-up texture takes its size from here, and so
    // does the letterbox until a frame of another size arrives.
    frameWidth_ = width;
    frameHeight_ = height;
    std::string described = "none";
    const bool asked = presenting_ != Presenting::Automatic;
    // When the window surface was asked for, no renderer is made at all; otherwise SDL picks a
    // driver itself, with its software renderer as the second try.
    if (presenting_ != Presenting::WindowSurface) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_ && presenting_ == Presenting::Renderer) {
            error_ = SDL_GetError();
            return false;
        }
        // No renderer counts as software, and the short circuit keeps a null one from being
        // queried. The call also runs when the renderer was asked for, because it fills in the
        // name for the log.
        bool software = !renderer_ || softwareRenderer(described);
        if (presenting_ == Presenting::Automatic)
            presenting_ = software ? Presenting::WindowSurface : Presenting::Renderer;
    }
    std::string why = asked ? ", as asked" : "";
    if (presenting_ == Presenting::WindowSurface) {
        // SDL does not allow a window's surface to be combined with a renderer on the same window,
        // so the renderer goes before the surface is requested.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        if (SDL_GetWindowSurface(window_)) {
            LogSink::write("SdlVideoBackend > frames go into the window surface" +
                           (asked ? why : " (SDL's renderer, " + described + ", would draw in software)"));
        } else if (asked) {
            error_ = SDL_GetError();
            return false;
        } else {
            // Some video drivers have no surface of their own (SDL would draw one with a renderer).
            why = " (the window has no surface of its own: " + std::string(SDL_GetError()) + ")";
            // Only the automatic choice gets here; a surface that was explicitly asked for and
            // cannot be had makes open fail above.
            presenting_ = Presenting::Renderer;
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
            if (!renderer_) {
                error_ = SDL_GetError();
                return false;
            }
        }
    }
    if (presenting_ == Presenting::Renderer) {
        // SDL reads this hint when a texture is created, so it has to come before the warm-up
        // makes the first one.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        warmUpRenderer();
        LogSink::write("SdlVideoBackend > frames go through SDL's renderer, " + described + why);
    }
    // Text input runs only while a field has the keyboard (Stage::setTextFocus).
    SDL_StopTextInput();
    return true;
}

// The renderer's first draw of a texture sets up its pipeline (shaders, buffers): done here, at
// the window's opening, it is not the work of the game's first frame.
void SdlVideoBackend::warmUpRenderer() {
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frameWidth_, frameHeight_);
    // Not fatal: presentThroughTexture finds no texture, takes its size as 0 by 0 and tries to
    // create one again.
    if (!texture_) return;
    // Opaque black, so the warm-up shows the same as an empty window. hasFrame_ stays false, which
    // keeps redraw from drawing this texture as if it were a frame.
    std::vector<std::uint32_t> black(static_cast<size_t>(frameWidth_) * static_cast<size_t>(frameHeight_), 0xFF000000u);
    SDL_UpdateTexture(texture_, nullptr, black.data(), frameWidth_ * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool SdlVideoBackend::softwareRenderer(std::string& described) const {
    SDL_RendererInfo info;
    // A renderer that cannot be described is treated as software, and `described` keeps the text
    // the caller gave it.
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return true;
    described = info.name ? info.name : "?";
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    // Only OpenGL needs a closer look: it can report itself as accelerated while a CPU rasteriser
    // does the work. The six-letter prefix takes in "opengles2" too; a renderer of another kind is
    // judged by its flag alone.
    if (std::strncmp(described.c_str(), "opengl", 6) != 0) return false;
    // The renderer's context is current once it is made: its GL_RENDERER names the rasteriser.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // Without the function or a current context the rasteriser cannot be asked for, and the
    // renderer is taken as hardware.
    if (!getString || !SDL_GL_GetCurrentContext()) return false;
    const unsigned char* rasteriser = getString(0x1F01);  // GL_RENDERER
    if (!rasteriser) return false;
    described += " on " + std::string(reinterpret_cast<const char*>(rasteriser));
    return softwareRasteriserNamed(reinterpret_cast<const char*>(rasteriser));
}

void SdlVideoBackend::showError(const std::string& title, const std::string& text) {
    if (window_) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

Letterbox SdlVideoBackend::letterbox() const {
    int w = frameWidth_, h = frameHeight_;
    // Window coordinates, the unit of pointer events. On high-DPI screens these can differ from
    // the pixel sizes that drawing uses, so this box is for input and not for rendering.
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(frameWidth_, frameHeight_, w, h);
}

void SdlVideoBackend::present(const BitmapData& frame, const std::vector<PixelRect>* changed) {
    if (!window_ || frame.width() <= 0 || frame.height() <= 0) return;
    lastSent_.clear();
    const int w = frame.width(), h = frame.height();
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    // The first frame, or one of a new size, has nothing to be compared with and is sent complete.
    const bool whole = !hasFrame_ || w != frameWidth_ || h != frameHeight_;
    // The shortcut needs both a list of changes and an unchanged size; when it declines it has
    // written nothing, and the usual path below handles the same frame.
    if (changed && !whole && presentStraight(frame, *changed)) return;
    // Has to come before shown_ is compared or overwritten, and before the frame size changes,
    // because the lagging rectangles are laid out by the old width.
    catchUp();
    std::vector<PixelRect> damage;
    if (whole) {
        shown_.assign(frame.data(), frame.data() + pixels);
        frameWidth_ = w;
        frameHeight_ = h;
        damage.push_back({0, 0, w, h});
    } else {
        if (changed) {
            // Told what changed: those rectangles are sent as they are, nothing is compared.
            for (const PixelRect& r : *changed) {
                // Clips to the frame: on a frame 100 wide, x = -5 with width 20 gives x0 = 0 and
                // x1 = 15, so 15 columns are sent. A rectangle wholly outside is dropped.
                const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
                const int x1 = std::min(w, r.x + r.width), y1 = std::min(h, r.y + r.height);
                if (x1 > x0 && y1 > y0) damage.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        } else {
            damage = frameDamage(shown_.data(), frame.data(), w, h);
        }
        // Copies only the damaged rows' spans, after which shown_ equals the new frame, provided
        // the caller named every change.
        for (const PixelRect& r : damage)
            for (int y = r.y; y < r.y + r.height; ++y) {
                size_t at = static_cast<size_t>(y) * w + r.x;
                std::memcpy(shown_.data() + at, frame.data() + at, static_cast<size_t>(r.width) * 4);
            }
    }
    hasFrame_ = true;
    if (damage.empty()) return;
    // A null damage list makes the surface path repaint everything, bars included, which a frame
    // of a new size needs because its letterbox may have moved.
    if (presenting_ == Presenting::WindowSurface) presentThroughSurface(whole ? nullptr : &damage);
    else presentThroughTexture(damage);
}

void SdlVideoBackend::presentThroughTexture(const std::vector<PixelRect>& damage) {
    if (!renderer_) return;
    int textureWidth = 0, textureHeight = 0;
    if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &textureWidth, &textureHeight);
    // A missing texture has size 0 by 0 here, so this one test covers both the first creation and
    // a change of frame size.
    if (textureWidth != frameWidth_ || textureHeight != frameHeight_) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Cairo's native-endian ARGB32 is SDL's ARGB8888; frames are opaque.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frameWidth_,
                                     frameHeight_);
        if (!texture_) return;
    }
    for (const PixelRect& r : damage) {
        SDL_Rect rect{r.x, r.y, r.width, r.height};
        // Points at the rectangle's first pixel inside the whole frame; the pitch is that of a
        // full frame row, 4 bytes a pixel, so SDL steps over the pixels beside it.
        SDL_UpdateTexture(texture_, &rect, shown_.data() + static_cast<size_t>(r.y) * frameWidth_ + r.x,
                          frameWidth_ * 4);
    }
    lastSent_ = damage;
    // The whole texture is drawn again even for a small change, since SDL does not promise that
    // the back buffer keeps its contents after a present.
    redraw();
}

bool SdlVideoBackend::showing() const {
    return window_ && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

// Repaints the window from what is already kept, without a new frame: from the texture, or from
// shown_ on the surface path. Before the first frame it paints black.
void SdlVideoBackend::redraw() {
    if (presenting_ == Presenting::WindowSurface) {
        if (window_) presentThroughSurface(nullptr);
        return;
    }
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (hasFrame_ && texture_) {
        int w = 0, h = 0;
        // The output size in real pixels, which on a high-DPI window can be larger than the window
        // size used for the pointer.
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        Letterbox b = Letterbox::fit(frameWidth_, frameHeight_, w, h);
        SDL_Rect dst{b.x, b.y, b.width, b.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
}

// Works out, for one surface size, which frame pixels each column and row of the picture blends,
// so scaleInto needs no floating point per pixel. It has to run again when the surface or the
// frame size changes.
void SdlVideoBackend::placeScale(int surfaceWidth, int surfaceHeight) {
    surfaceWidth_ = surfaceWidth;
    surfaceHeight_ = surfaceHeight;
    Letterbox b = Letterbox::fit(frameWidth_, frameHeight_, surfaceWidth, surfaceHeight);
    // Each window pixel's centre, mapped back into the frame, falls between two frame pixels.
    auto samples = [](int to, int from) {
        std::vector<Sample> out(static_cast<size_t>(std::max(0, to)));
        const double step = double(from) / to;
        for (int i = 0; i < to; ++i) {
            // Scaling 100 pixels to 200 gives a step of 0.5. Window pixel 1 lands at 1.5 * 0.5 -
            // 0.5 = 0.25: neighbours 0 and 1, weight 64. Pixel 0 would land at -0.25 and is held
            // at 0; pixel 199 is held at 99, where both neighbours are 99, so nothing outside the
            // frame is read.
            double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(from - 1));
            int first = std::min(int(at), from - 1);
            out[i] = {first, std::min(first + 1, from - 1), int(std::lround((at - first) * 256))};
        }
        return out;
    };
    columns_ = samples(b.width, frameWidth_);
    rows_ = samples(b.height, frameHeight_);
}

PixelRect SdlVideoBackend::windowRectOf(const PixelRect& r) const {
    Letterbox b = Letterbox::fit(frameWidth_, frameHeight_, surfaceWidth_, surfaceHeight_);
    // Unscaled, a frame pixel is exactly one window pixel, and only the offset of the picture is
    // added.
    if (b.width == frameWidth_ && b.height == frameHeight_) return {b.x + r.x, b.y + r.y, r.width, r.height};
    // Every window pixel that samples a frame pixel of `r`: a frame pixel reaches one further
    // than its own share of the window, as the neighbour blended in.
    auto span = [](int from, int length, int frameSize, int windowSize, int offset) {
        double scale = double(windowSize) / frameSize;
        // The span is deliberately generous, then cut to the picture. At scale 2, frame pixels 10
        // to 14 give first = 16 - 1 = 15 and last = 34 + 1 = 35, more than the window pixels that
        // blend them; too narrow a span would leave old edges standing.
        int first = std::max(0, int(std::floor((from - 2) * scale)) - 1);
        int last = std::min(windowSize, int(std::ceil((from + length + 2) * scale)) + 1);
        return std::pair<int, int>{offset + first, std::max(0, last - first)};
    };
    auto [x, width] = span(r.x, r.width, frameWidth_, b.width, b.x);
    auto [y, height] = span(r.y, r.height, frameHeight_, b.height, b.y);
    return {x, y, width, height};
}

// Draws the window rectangle `to` from shown_. The caller must have locked the surface if it needs
// locking, `to` must lie within the letterboxed picture, and the sample tables must fit this
// surface.
void SdlVideoBackend::scaleInto(SDL_Surface* surface, const PixelRect& to) {
    Letterbox b = Letterbox::fit(frameWidth_, frameHeight_, surfaceWidth_, surfaceHeight_);
    const SDL_PixelFormat* format = surface->format;
    // A surface of 32-bit pixels with the frame's colour bytes takes them as they are.
    const bool sameBytes =
        format->BytesPerPixel == 4 && format->Rmask == 0xFF0000u && format->Gmask == 0xFF00u && format->Bmask == 0xFFu;
    std::uint8_t* into = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(to.y) * surface->pitch +
                         static_cast<size_t>(to.x) * format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(to.width) * 4;
    if (b.width == frameWidth_ && b.height == frameHeight_) {
        // Subtracting the picture's offset turns the window position back into a frame position.
        const std::uint32_t* from = shown_.data() + static_cast<size_t>(to.y - b.y) * frameWidth_ + (to.x - b.x);
        if (!sameBytes) {
            SDL_ConvertPixels(to.width, to.height, SDL_PIXELFORMAT_ARGB8888, from, frameWidth_ * 4, format->format,
                              into, surface->pitch);
            return;
        }
        for (int y = 0; y < to.height; ++y)
            std::memcpy(into + static_cast<size_t>(y) * surface->pitch, from + static_cast<size_t>(y) * frameWidth_,
                        rowBytes);
        return;
    }
    // Two channels at a time: red and blue, then alpha and green, each 8 bits in a 16-bit lane.
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    // Weights run from 0 to 256, so 0 gives p exactly and 256 gives q. Channels of 100 and 200 at
    // weight 64 make (100 * 192 + 200 * 64) >> 8 = 125. No lane exceeds 255 * 256, so none spills
    // into the next.
    auto blend = [](std::uint32_t p, std::uint32_t q, std::uint32_t weight) {
        std::uint32_t lo = (((p & kLanes) * (256 - weight) + (q & kLanes) * weight) >> 8) & kLanes;
        // These channels were moved down 8 bits before the multiplication, so the product already
        // sits in their own place and only the fraction bits are masked off.
        std::uint32_t hi = ((((p >> 8) & kLanes) * (256 - weight) + ((q >> 8) & kLanes) * weight)) & ~kLanes;
        return lo | hi;
    };
    // A surface of another pixel format cannot take the blended values directly; they are gathered
    // here and converted in one call at the end.
    if (!sameBytes) scaled_.resize(static_cast<size_t>(to.width) * static_cast<size_t>(to.height));
    for (int y = 0; y < to.height; ++y) {
        const Sample& row = rows_[static_cast<size_t>(to.y - b.y + y)];
        const std::uint32_t* upper = shown_.data() + static_cast<size_t>(row.first) * frameWidth_;
        const std::uint32_t* lower = shown_.data() + static_cast<size_t>(row.second) * frameWidth_;
        std::uint32_t* out = sameBytes
                                 ? reinterpret_cast<std::uint32_t*>(into + static_cast<size_t>(y) * surface->pitch)
                                 : scaled_.data() + static_cast<size_t>(y) * to.width;
        const Sample* column = columns_.data() + (to.x - b.x);
        for (int x = 0; x < to.width; ++x, ++column) {
            std::uint32_t top = blend(upper[column->first], upper[column->second], column->weight);
            std::uint32_t bottom = blend(lower[column->first], lower[column->second], column->weight);
            // Blends across in both rows, then down between them. Alpha is forced to opaque
            // whatever the frame held.
            out[x] = blend(top, bottom, row.weight) | 0xFF000000u;
        }
    }
    if (!sameBytes)
        SDL_ConvertPixels(to.width, to.height, SDL_PIXELFORMAT_ARGB8888, scaled_.data(), to.width * 4, format->format,
                          into, surface->pitch);
}

bool SdlVideoBackend::presentStraight(const BitmapData& frame, const std::vector<PixelRect>& changed) {
    // The surface last written, not asked for again: asking after a resize would free it,
    // and with it what shown_ has not caught up with.
    SDL_Surface* surface = surface_;
    // No surface yet, or one that must be locked, sends the frame the ordinary way.
    if (presenting_ != Presenting::WindowSurface || !surface || SDL_MUSTLOCK(surface)) return false;
    // With surface and frame of equal size there are no bars and no scaling, so frame coordinates
    // serve as surface coordinates below.
    if (surfaceWidth_ != frameWidth_ || surfaceHeight_ != frameHeight_ || surface->w != frameWidth_ ||
        surface->h != frameHeight_)
        return false;
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Rmask != 0xFF0000u || format->Gmask != 0xFF00u || format->Bmask != 0xFFu)
        return false;
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : changed) {
        const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
        const int x1 = std::min(frameWidth_, r.x + r.width), y1 = std::min(frameHeight_, r.y + r.height);
        if (x1 <= x0 || y1 <= y0) continue;
        // The pixels go from the frame to the surface, and shown_ is left untouched; the rectangle
        // noted in behind_ is what later tells catchUp to fetch them.
        for (int y = y0; y < y1; ++y)
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch +
                            static_cast<size_t>(x0) * 4,
                        frame.data() + static_cast<size_t>(y) * frameWidth_ + x0, static_cast<size_t>(x1 - x0) * 4);
        const PixelRect sent{x0, y0, x1 - x0, y1 - y0};
        rects.push_back({x0, y0, x1 - x0, y1 - y0});
        lastSent_.push_back(sent);
        // Catching up reads the surface as it is then: a rectangle inside another one behind adds
        // nothing, and a screen-wide change every frame stays one rectangle, not hundreds of
        // whole frames copied at once.
        if (std::any_of(behind_.begin(), behind_.end(), [&](const PixelRect& r) { return inside(sent, r); })) continue;
        // The reverse case: a new {0,0,50,50} replaces an older {10,10,5,5}, whose pixels it has
        // just covered.
        std::erase_if(behind_, [&](const PixelRect& r) { return inside(r, sent); });
        behind_.push_back(sent);
    }
    if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0) {
        // The surface went with a resize not yet heard of: the next frame writes all of the new one.
        catchUp();
        surface_ = nullptr;
    }
    // Kept short: catching up later reads no more than was written, and never more than a
    // frame's pixels or two at once.
    size_t behindPixels = 0;
    // Overlapping rectangles are counted each time they occur, so the sum is the copying that
    // catching up would cost, not the area covered.
    for (const PixelRect& r : behind_) behindPixels += static_cast<size_t>(r.width) * static_cast<size_t>(r.height);
    if (behind_.size() > 256 || behindPixels > static_cast<size_t>(frameWidth_) * static_cast<size_t>(frameHeight_))
        catchUp();
    // True also when no rectangle was left after clipping: the frame is dealt with, and there was
    // nothing to send.
    return true;
}

void SdlVideoBackend::catchUp() {
    if (behind_.empty()) return;
    // A plain byte copy is enough, because presentStraight fills behind_ only for a surface with
    // the frame's own pixel layout and size. Without a surface the list is just discarded.
    if (surface_)
        for (const PixelRect& r : behind_)
            for (int y = r.y; y < r.y + r.height; ++y)
                std::memcpy(shown_.data() + static_cast<size_t>(y) * frameWidth_ + r.x,
                            static_cast<const std::uint8_t*>(surface_->pixels) +
                                static_cast<size_t>(y) * surface_->pitch + static_cast<size_t>(r.x) * 4,
                            static_cast<size_t>(r.width) * 4);
    behind_.clear();
}

void SdlVideoBackend::presentThroughSurface(const std::vector<PixelRect>* damage) {
    // Has to precede the request for the surface, which may free the old one together with pixels
    // that shown_ does not hold yet.
    catchUp();
    // A resize takes the surface away; asking again makes the new one.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        surface_ = nullptr;
        return;
    }
    // The size is compared as well as the pointer, since a new surface could be given the address
    // of the old one.
    const bool renewed = surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_;
    if (renewed) {
        surface_ = surface;
        placeScale(surface->w, surface->h);
    }
    if (renewed || !damage) {
        // A new surface holds nothing of the earlier picture, so a partial update is turned into a
        // full one; the black fill paints the bars.
        damage = nullptr;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    Letterbox b = Letterbox::fit(frameWidth_, frameHeight_, surfaceWidth_, surfaceHeight_);
    std::vector<PixelRect> into;
    // Before the first frame, or in a window too small to hold a picture, only the black fill is
    // shown.
    if (!hasFrame_ || b.width <= 0 || b.height <= 0) into.clear();
    else if (!damage) into.push_back({b.x, b.y, b.width, b.height});
    else
        for (const PixelRect& r : *damage) into.push_back(windowRectOf(r));
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    for (const PixelRect& r : into)
        if (r.width > 0 && r.height > 0) scaleInto(surface, r);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    int shown = 0;
    if (!damage) {
        // The bars were painted too, so the whole surface is reported as sent, not just the
        // picture.
        lastSent_ = {{0, 0, surface->w, surface->h}};
        shown = SDL_UpdateWindowSurface(window_);
    } else {
        lastSent_ = into;
        std::vector<SDL_Rect> rects;
        for (const PixelRect& r : into) rects.push_back({r.x, r.y, r.width, r.height});
        shown = SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    }
    // The surface went with a resize not yet heard of: the next frame writes all of the new one.
    if (shown != 0) surface_ = nullptr;
}

void SdlVideoBackend::setTextInput(bool on) {
    if (!window_) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void SdlVideoBackend::setFullScreen(bool on) {
    if (!window_) return;
    // SDL does not know of the emulated state, so it is undone by hand: border, size and position
    // come back from windowed_. Asking for it again changes nothing, which keeps the saved place
    // from being overwritten.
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
        // Saved before the border, position and size change, as these are the values that leaving
        // full screen restores.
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
    // SDL's flags do not show the emulated full screen, so it is added here. Comparing with the
    // last reported state tells the stage once per change, whether the game, F11 or the desktop
    // caused it.
    bool on = emulatedFullScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (on == reportedFullScreen_) return;
    reportedFullScreen_ = on;
    stage.applyFullScreen(on);
}

void SdlVideoBackend::pointerAt(int windowX, int windowY, InputRouter& input) {
    // Remembered so that a resize can place a still pointer anew, in window coordinates because
    // those stay valid when the picture moves.
    pointerInWindow_ = WindowPoint{windowX, windowY};
    Letterbox box = letterbox();
    cursors_.setOverBars(!box.contains(windowX, windowY));
    Point p = box.toPicture(windowX, windowY);
    input.pointerMove(p.x, p.y);
}

void SdlVideoBackend::pollEvents(InputSink& sink) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, sink);
    // Also catches a change that no window event announced, such as one made between two polls.
    reportFullScreen(sink.stage());
}

void SdlVideoBackend::handleEvent(const SDL_Event& e, InputSink& sink) {
    InputRouter& input = sink.input();
    auto toStage = [this](int x, int y) { return letterbox().toPicture(x, y); };
    switch (e.type) {
        case SDL_QUIT: sink.quitRequested(); break;
        case SDL_MOUSEMOTION:
            // Modifiers are handed over before the move, so that the router already has them when
            // it handles it.
            input.setModifiers(modifiersOf(SDL_GetModState()));
            pointerAt(e.motion.x, e.motion.y, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The router gets 1 for left and 3 for right; other buttons become 0 and are dropped.
            int button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 3 : 0;
            if (!button) break;
            input.setModifiers(modifiersOf(SDL_GetModState()));
            Point p = toStage(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) input.pointerDown(p.x, p.y, button);
            else input.pointerUp(p.x, p.y, button);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel SDL reports the opposite sign, which is turned back here. A
            // purely sideways movement has y = 0 and ends below.
            int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (!steps) break;
            // With Ctrl held the notches become a zoom factor: two up give 1.1 * 1.1 = 1.21, one
            // down about 0.91, so equal turns up and down cancel out.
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
                // A held key repeats, and acting on repeats would flicker between the modes. The
                // release is swallowed too, so the game sees nothing of a plain F11.
                if (down && !e.key.repeat) sink.stage().setFullScreen(!sink.stage().fullScreen());
                break;
            }
            unsigned code = KeyCodes::fromSdl(sym);
            // A key missing from the table has code 0 and does not reach the game as a key.
            if (!code) break;
            // Taken from the event itself rather than the present state, so the modifiers are
            // those of the moment the key was struck.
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
                    // Forgotten before the router is told, so a later resize does not bring back a
                    // pointer that has left.
                    pointerInWindow_.reset();
                    input.pointerLeave();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // Repainting comes first and uses the new size; the pointer is then mapped
                    // through the new letterbox, which may put it over a bar or back on the
                    // picture.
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
