/*
 * Keeps the registered cursors, the current one and its frame, and passes changes on through the
 * protected virtual hooks. The frame is computed from the time since setCursor, so the times given
 * to setCursor and update must come from the same clock.
 */
#include "platform/app/CursorBackend.h"

#include <cmath>

#include "platform/app/Runtime.h"

namespace platform {

void CursorBackend::registerCursor(const std::string& name, CursorData data) {
    // Guarantees a frame 0, which show relies on.
    if (data.frames.empty()) data.frames.push_back(std::make_shared<BitmapData>(32, 32, true, 0));
    // Written as a negation so that NaN is replaced too, along with zero and negative rates.
    if (!(data.frameRate > 0)) data.frameRate = 25;
    if (cursors_.count(name)) destroyed(name);
    auto& kept = cursors_[name] = std::move(data);
    created(name, kept);
    if (name == current_) show(current_, frame_ = 0);
}

void CursorBackend::unregisterCursor(const std::string& name) {
    if (!cursors_.count(name)) return;
    // The arrow is shown before destroyed runs, so a subclass never releases the cursor still on
    // screen.
    if (name == current_) {
        current_.clear();
        frame_ = 0;
        show(current_, 0);
    }
    destroyed(name);
    cursors_.erase(name);
}

bool CursorBackend::setCursor(const std::string& name, double nowMs) {
    if (!name.empty() && !cursors_.count(name)) return false;
    current_ = name;
    frame_ = 0;
    since_ = nowMs;
    show(current_, 0);
    return true;
}

void CursorBackend::setPointerVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    pointerVisibilityChanged(visible);
}

void CursorBackend::update(double nowMs) {
    auto it = cursors_.find(current_);
    if (it == cursors_.end() || it->second.frames.size() < 2) return;
    const CursorData& c = it->second;
    double elapsed = std::max(0.0, nowMs - since_);
    // With 4 frames at 25 per second, 200 ms gives 5, and 5 % 4 shows frame 1.
    size_t frame = static_cast<size_t>(std::floor(elapsed * c.frameRate / 1000.0)) % c.frames.size();
    if (frame == frame_) return;
    frame_ = frame;
    show(current_, frame_);
}

const CursorData* CursorBackend::cursor(const std::string& name) const {
    auto it = cursors_.find(name);
    return it == cursors_.end() ? nullptr : &it->second;
}

CursorBackend& cursorBackend() {
    if (auto* runtime = Runtime::current()) return runtime->backend().cursors();
    static CursorBackend headless;
    return headless;
}

}  // namespace platform
