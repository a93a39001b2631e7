#pragma once
// Whether a video plays over the game: the goals banner and its replay wait for it to end.
// The video player implements it.

namespace puzzleAdventure::gamePanel {

class PanelVideo {
public:
    virtual ~PanelVideo() = default;

    virtual bool isVideoAttached() const = 0;
};

}  // namespace puzzleAdventure::gamePanel
