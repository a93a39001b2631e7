/*
 * Keeps a list of SDL cursors, one per frame, under each cursor name and sets the one asked for.
 * created fills a list, while destroyed and release free it. While the pointer is over the bars,
 * show and pointerVisibilityChanged do nothing, and setOverBars applies the current state again on
 * leaving.
 */
#include "platform/sdl/SdlCursorBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace platform {

namespace {
SDL_Cursor* makeCursor(const BitmapData& frame, Point hotSpot) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, frame.width(), frame.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    for (int y = 0; y < frame.height(); ++y) {
        // pitch is in bytes and may exceed four times the width, so rows are stepped in bytes.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < frame.width(); ++x) row[x] = frame.getPixel32(x, y);
    }
    // SDL refuses a hot spot outside the picture. On a frame 32 wide, an x of 40.2 becomes 31.
    int hx = std::clamp(static_cast<int>(std::lround(hotSpot.x)), 0, frame.width() - 1);
    int hy = std::clamp(static_cast<int>(std::lround(hotSpot.y)), 0, frame.height() - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hx, hy);
    SDL_FreeSurface(surface);
    return cursor;
}
}  // namespace

SdlCursorBackend::~SdlCursorBackend() { release(); }

void SdlCursorBackend::release() {
    for (auto& [name, list] : sdlCursors_)
        for (SDL_Cursor* c : list)
            if (c) SDL_FreeCursor(c);
    // Leaves no freed pointers behind, so a later release finds nothing to do.
    sdlCursors_.clear();
}

void SdlCursorBackend::created(const std::string& name, const CursorData& data) {
    auto& list = sdlCursors_[name];
    // A missing frame still takes a slot, so list indexes stay equal to frame numbers.
    for (const auto& frame : data.frames) list.push_back(frame ? makeCursor(*frame, data.hotSpot) : nullptr);
}

void SdlCursorBackend::destroyed(const std::string& name) {
    auto it = sdlCursors_.find(name);
    if (it == sdlCursors_.end()) return;
    for (SDL_Cursor* c : it->second)
        if (c) SDL_FreeCursor(c);
    sdlCursors_.erase(it);
}

void SdlCursorBackend::setOverBars(bool over) {
    if (over == overBars_) return;
    // Must change before the calls below, since both return early while it is set.
    overBars_ = over;
    if (over) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        // Shows the pointer over the bars even when it is hidden over the picture.
        SDL_ShowCursor(SDL_ENABLE);
        return;
    }
    show(currentCursor(), currentFrame());
    pointerVisibilityChanged(pointerVisible());
}

void SdlCursorBackend::show(const std::string& name, size_t frame) {
    if (overBars_) return;
    auto it = sdlCursors_.find(name);
    if (it == sdlCursors_.end() || frame >= it->second.size() || !it->second[frame]) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    SDL_SetCursor(it->second[frame]);
}

void SdlCursorBackend::pointerVisibilityChanged(bool visible) {
    if (overBars_) return;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
