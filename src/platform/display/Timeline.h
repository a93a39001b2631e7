#pragma once
// What a timeline clip shows on each frame: its labels, the children placed on
// frame ranges with their key transforms, and the actions and sounds of frames.
// Built from asset packages or by code; shared by every instance of a symbol.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

struct FrameLabel {
    std::string name;
    int frame;
};

struct TimelineKey {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    /// Interpolate linearly towards the next key.
    bool tween = false;
};

/// One child instance that lives on frames [firstFrame, lastFrame]. While the
/// playhead stays within that range the same object is kept.
struct TimelinePlacement {
    std::string name;
    std::function<std::shared_ptr<DisplayObject>()> factory;
    int firstFrame = 1, lastFrame = 1;
    /// Stacking among the timeline's children: lower is further back.
    int depth = 0;
    /// The name of the sibling this child masks; empty for an ordinary child. Such a child is a
    /// mask from the moment it is made, whether its sibling is there or not.
    std::string masks;
    /// Sorted by frame; when empty the child keeps its own transform.
    std::vector<TimelineKey> keys;
};

struct FrameAction {
    enum class Kind { Stop, Play, Call, GotoAndPlay, GotoAndStop };
    Kind kind = Kind::Stop;
    /// The call's name, or the frame number or label to go to.
    std::string argument;
};

struct TimelineData {
    int totalFrames = 1;
    std::vector<FrameLabel> labels;  // in frame order
    std::vector<TimelinePlacement> placements;
    std::map<int, std::vector<FrameAction>> actions;
    std::map<int, std::string> sounds;  // frame → sound symbol name
    /// Some placement masks another (set by `normalise`).
    bool hasMasks = false;

    /// Frame of the first label of that name, 0 when none.
    int frameOfLabel(const std::string& label) const;
    /// Sorts labels and keys and notes the masks; call after building by hand.
    void normalise();
};

}  // namespace platform
