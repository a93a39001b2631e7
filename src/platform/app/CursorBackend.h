#pragma once
// Operating-system cursors: named cursors made of 32 × 32 frames with a hot
// spot, animated at their own frame rate, and the system pointer's visibility.
// This base only keeps the state (the headless stand-in, which tests read);
// the window backend subclasses it to make the cursors real.
//
// Implemented: [x] register / unregister by name, [x] current cursor, [x] animation by frame time,
//              [x] pointer shown / hidden, [x] state readable for tests
// Missing:     [ ] cursors larger than 32 × 32

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

namespace platform {

struct CursorData {
    std::vector<std::shared_ptr<BitmapData>> frames;
    Point hotSpot;
    double frameRate = 25;
};

class CursorBackend {
public:
    virtual ~CursorBackend() = default;

    /// Whether the machine has native cursors at all (true here; tests may say otherwise).
    bool supported() const { return supported_; }
    void setSupported(bool supported) { supported_ = supported; }

    /// Keeps the cursor under the name, replacing one of that name.
    void registerCursor(const std::string& name, CursorData data);
    /// Forgets the cursor; when it is current, the system's arrow shows instead.
    void unregisterCursor(const std::string& name);
    /// Makes a registered cursor current ("" for the system's arrow); an unknown name answers false.
    bool setCursor(const std::string& name, double nowMs = 0);
    void setPointerVisible(bool visible);
    /// Moves animated cursors to the frame due at `nowMs`.
    void update(double nowMs);

    const std::string& currentCursor() const { return current_; }
    bool pointerVisible() const { return visible_; }
    bool hasCursor(const std::string& name) const { return cursors_.count(name) != 0; }
    const CursorData* cursor(const std::string& name) const;
    /// Index of the frame shown of the current cursor.
    size_t currentFrame() const { return frame_; }

protected:
    virtual void created(const std::string& name, const CursorData& data) {}
    virtual void destroyed(const std::string& name) {}
    /// Show frame `frame` of the named cursor; "" is the system's arrow.
    virtual void show(const std::string& name, size_t frame) {}
    virtual void pointerVisibilityChanged(bool visible) {}

private:
    std::map<std::string, CursorData> cursors_;
    std::string current_;
    size_t frame_ = 0;
    double since_ = 0;
    bool visible_ = true;
    bool supported_ = true;
};

/// The cursors of the running window, or a headless stand-in when no runtime runs.
CursorBackend& cursorBackend();

}  // namespace platform
