#pragma once
// What the scripted cutscene locations share: the caption list read with the room file
// (frame labels and their texts from "locationsAnimStrings"), the caption band of the room
// clip's child "text", the music ducked to a factor of the player's levels, the optional
// buttons pressed on mouse-down, and what every cutscene does once it has closed (the panel
// back, the closing remark, the journal page of its closing, the music back).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::locations {

/// One caption entry: a frame label and its text (possibly empty).
struct CTextInfo {
    std::string label;
    std::string text;
};

class CutsceneLocation : public LocationBase {
public:
    static constexpr const char* ANIM_STRINGS = "locationsAnimStrings";
    static constexpr const char* ANIM_LABEL_SKIP_SUFFIX = "_skip";
    static constexpr const char* START_ANIM_LABEL = "startAnim";
    /// Bound on the caption list a room file may give.
    static constexpr std::size_t MAX_CAPTIONS = 500;

    const std::vector<CTextInfo>& captions() const { return captions_; }

protected:
    /// The caption list of the room file's `labels`, in document order.
    void readCaptions();
    /// Both music types at `factor` of the player's levels.
    static void setMusic(double factor);
    /// The caption into the room clip's "text.message", centred on half the band's height; false
    /// without a "text" child. An empty text clears it (a blank).
    bool showCaption(const std::string& text, double bandHeight);
    bool hasCaptionHolder() const;
    /// The room clip's child, hidden, with `onPress` on its mouse-down; none when it is missing.
    std::shared_ptr<platform::DisplayObject> wireButton(const std::string& name, std::function<void()> onPress,
                                                        platform::ListenerHandle& press);
    static void setButtonsVisible(const std::vector<std::shared_ptr<platform::DisplayObject>>& buttons, bool visible);
    void setPanelVisible(bool visible) const;
    /// Whether click-to-continue takes a press during `segment`: the clip has the segment's
    /// "_skip" label and stands more than `delta` frames past the segment's first frame.
    static bool continueAllowed(const platform::MovieClip& clip, const std::string& segment, int delta);
    /// The skip button's press: "clickToSkip", then the close.
    void skipCutscene();
    /// After the cutscene: the panel shows, the closing remark and journal page, the music at 1.
    void afterCutscene();

    std::vector<CTextInfo> captions_;
};

}  // namespace puzzleAdventure::locations
