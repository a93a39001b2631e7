#pragma once
// Native cursors as SDL colour cursors: one SDL cursor per frame, switched as
// the frames fall due; the system pointer shown and hidden through SDL.
//
// Implemented: [x] colour cursors with hot spot, [x] animation frame by frame, [x] pointer visibility,
//              [x] the system arrow over the letterbox bars
// Missing:     [ ] cursor scaling on high-DPI screens

#include <map>
#include <string>
#include <vector>

#include "platform/app/CursorBackend.h"

struct SDL_Cursor;

namespace platform {

class SdlCursorBackend : public CursorBackend {
public:
    ~SdlCursorBackend() override;
    /// Frees every SDL cursor; call before the video subsystem goes.
    void release();
    /// Over the bars beside the picture the system arrow shows, whatever the game chose;
    /// back over the picture the game's cursor and pointer visibility return.
    void setOverBars(bool over);

protected:
    void created(const std::string& name, const CursorData& data) override;
    void destroyed(const std::string& name) override;
    void show(const std::string& name, size_t frame) override;
    void pointerVisibilityChanged(bool visible) override;

private:
    std::map<std::string, std::vector<SDL_Cursor*>> sdlCursors_;
    bool overBars_ = false;
};

}  // namespace platform
