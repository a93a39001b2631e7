#pragma once
// A timeline clip that keeps a playback state of its own (stopped, forward,
// backward), plays backwards one frame per frame tick, and pauses and resumes
// in whichever direction it was going.
//
//   auto logo = ClipEx::fromSymbol(LibraryMgr::GetInstance().GetDefinitionFromLibrary("Logo"));
//   logo->reverseFrom("end");

#include <memory>

#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "sdk/managers/data/SymbolClass.h"

namespace sdk::core {

class ClipEx : public platform::MovieClip {
public:
    static constexpr int PLAYBACK_STOPPED = 0;
    static constexpr int PLAYBACK_FORWARD = 1;
    static constexpr int PLAYBACK_BACKWARD = 2;

    /// Read at each construction: when true, new clips start stopped.
    static inline bool stopOnCreate = false;

    ClipEx();
    explicit ClipEx(std::shared_ptr<const platform::TimelineData> timeline);
    ~ClipEx() override;
    std::string className() const override { return "ClipEx"; }

    /// A clip of the symbol's timeline; none when the symbol is not a clip.
    static std::shared_ptr<ClipEx> fromSymbol(const managers::data::SymbolClass& symbol);

    void play() override;
    void stop() override;
    /// A frame number or a label.
    void playFrom(const platform::Value& frame);
    void stopAt(const platform::Value& frame);
    /// Steps one frame back on every frame tick until another state is set; stays on frame 1.
    void reverse();
    /// Goes to the frame without a change of state, then reverse().
    void reverseFrom(const platform::Value& frame);
    /// Halts or resumes the motion in its direction; a stopped clip ignores it.
    void pause(bool paused);

    bool paused() const { return paused_; }
    bool playing() const { return state_ != PLAYBACK_STOPPED; }
    int playbackState() const { return state_; }

private:
    void setState(int state);
    void startBackward();
    void stopBackward();
    void onBackwardFrame(platform::Event& event);

    int state_ = PLAYBACK_FORWARD;
    bool paused_ = false;
    bool backwardOn_ = false;
    // Set while the clip moves its own playhead, so the base's play/stop calls keep the state.
    bool internal_ = false;
};

}  // namespace sdk::core
