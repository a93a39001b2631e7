#pragma once
// A timeline clip: numbered frames from 1, frame labels, a playhead that
// advances on the frame tick and wraps after the last frame, children placed
// per frame, and actions run when a frame is entered.

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Value.h"
#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"

namespace platform {

class MovieClip : public Sprite {
public:
    MovieClip();
    explicit MovieClip(std::shared_ptr<const TimelineData> timeline);
    ~MovieClip() override;
    std::string className() const override { return "MovieClip"; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_->totalFrames; }
    /// Latest label at or before the current frame; "" when none.
    std::string currentLabel() const;
    /// Label placed exactly on the current frame; "" when none.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return timeline_->labels; }
    bool isPlaying() const { return playing_; }
    const TimelineData& timeline() const { return *timeline_; }
    /// The shared description, for making another clip of the same symbol.
    const std::shared_ptr<const TimelineData>& timelinePtr() const { return timeline_; }

    virtual void play();
    virtual void stop();
    /// A frame number (clamped to the clip) or a label; an unknown label raises an argument error.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string(label)); }
    void gotoAndPlay(const Value& frameOrLabel);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string(label)); }
    void gotoAndStop(const Value& frameOrLabel);
    /// One frame on and stop (stays on the last frame).
    void nextFrame();
    /// One frame back and stop (stays on frame 1).
    void prevFrame();

    /// Code run each time the frame is entered; an empty function clears it.
    /// Bound to the frame already shown, it runs at the next frame tick unless the playhead moves first.
    void addFrameScript(int frame, std::function<void()> script);
    /// Target of the named calls of frame actions ("finalize" and the like).
    void setFrameCall(const std::string& name, std::function<void()> fn);

    /// The sound type under which the sounds of this clip's frames (and of its children's) play;
    /// empty: the nearest clip above that names one, else none.
    void setFrameSoundType(std::string typeId) { frameSoundType_ = std::move(typeId); }
    const std::string& frameSoundType() const { return frameSoundType_; }
    /// Plays the sounds attached to frames; installed by the sound layer.
    static void setFrameSoundHook(std::function<void(MovieClip&, const std::string&)> hook);

    /// Frame tick, first half: every playing clip moves its playhead and builds the frame.
    /// Answers the clips that entered a frame, for `runEnteredFrameActions`.
    static std::vector<std::weak_ptr<MovieClip>> advanceAll();
    /// The same into `entered` (cleared first), which keeps its storage from tick to tick.
    static void advanceAll(std::vector<std::weak_ptr<MovieClip>>& entered);
    /// Frame tick, second half: the actions of the frames just entered.
    static void runEnteredFrameActions(const std::vector<std::weak_ptr<MovieClip>>& entered);
    /// Clips that take part in the frame tick.
    static std::size_t liveCount();

private:
    int resolveFrame(const std::string& label) const;
    void goTo(int frame, bool play);
    /// Places and removes the timeline's children for the current frame.
    void buildFrame();
    int stackIndexFor(int depth) const;
    void runFrameActions();

    std::shared_ptr<const TimelineData> timeline_;
    int frame_ = 1;
    bool playing_ = true;
    std::map<size_t, std::shared_ptr<DisplayObject>> placed_;    // placement index → instance
    std::unordered_map<const DisplayObject*, int> placedDepth_;  // the same instances → their depth
    int maxPlacedDepth_ = std::numeric_limits<int>::min();       // at least the deepest placed depth
    std::map<int, std::function<void()>> scripts_;
    std::map<std::string, std::function<void()>> calls_;
    int actionDepth_ = 0;
    int pendingScriptFrame_ = 0;  // frame whose script was bound while shown; 0 when none
    int runScriptFrame_ = 0;      // that frame, armed for this tick's actions
    std::string frameSoundType_;
};

}  // namespace platform
