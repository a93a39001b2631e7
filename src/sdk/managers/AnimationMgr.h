#pragma once
// Plays a list of frames of a clip at a rate of its own, independent of the
// stage's frame rate, with loop and end callbacks. All animations advance on
// one shared frame tick; each frame stays up for one frame time, late ticks
// are not caught up.
//
//   AnimationMgr::GetInstance().Play(clip, record({{"frames", "1..15"}, {"loops", 2}}),
//                                    [](auto& c) { ... }, [](auto& c, unsigned loop) { ... });

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class AnimationMgr : public BaseMgr {
public:
    using Clip = std::shared_ptr<platform::MovieClip>;
    using EndCallback = std::function<void(const Clip& clip)>;
    using LoopCallback = std::function<void(const Clip& clip, unsigned loopsCompleted)>;

    static constexpr const char* MARKER = "__animation";

    static AnimationMgr& GetInstance();
    AnimationMgr();
    ~AnimationMgr() override;

    /// Takes the stage's frame rate as the default and listens to its frame tick.
    void Init(const platform::Value& params) override;

    unsigned defaultFrameRate() const { return defaultFrameRate_; }
    void setDefaultFrameRate(unsigned fps) { defaultFrameRate_ = fps; }

    /// params: `frames` (a frame list; default every frame), `loops` (default 1, 0 endless),
    /// `fps` (default defaultFrameRate). Replaces the clip's animation (without callbacks)
    /// and shows the first listed frame at once. Throws core::ArgumentError for a bad list.
    void Play(const Clip& clip, const platform::Value& params = {}, EndCallback onEnd = nullptr,
              LoopCallback onLoop = nullptr);
    void Pause(const Clip& clip, bool paused);
    /// Removes the animation without callbacks; the clip keeps its frame.
    void Stop(const Clip& clip);
    bool GetPaused(const Clip& clip) const;
    std::vector<Clip> GetAnimationsList() const;

    static bool IsAnimation(const platform::MovieClip& clip);
    /// Frame of the first label of that name, 0 when none.
    static int GetAnimationFrameByLabel(const platform::MovieClip& clip, const std::string& label);
    /// A frame list as Play reads it: "1..3,7", "12..1", a frame number, or a list of those.
    /// Unusable list elements are logged and skipped; throws core::ArgumentError when the
    /// kind is wrong or nothing is left.
    std::vector<int> ParseFramesList(const platform::Value& frames) const;

private:
    struct Animation {
        std::vector<int> frames;
        unsigned loops = 1;
        double timePerFrame = 40;
        EndCallback onEnd;
        LoopCallback onLoop;
        size_t nextIndex = 0;
        bool stepped = false;
        double lastStep = 0;
        unsigned loopsCompleted = 0;
        bool paused = false;
        bool gone = false;
        bool finished() const { return gone || (loops != 0 && loopsCompleted >= loops); }
    };
    struct Entry {
        std::weak_ptr<platform::MovieClip> clip;
        const platform::MovieClip* key;
        std::shared_ptr<Animation> animation;
    };

    void step(Entry entry, double now);
    void onEnterFrame(platform::Event& event);
    std::shared_ptr<Animation> find(const platform::MovieClip* clip) const;
    void remove(const platform::MovieClip* clip);
    static std::vector<int> parseText(const std::string& text);

    std::shared_ptr<platform::Stage> stage_;
    unsigned defaultFrameRate_ = 25;
    std::vector<Entry> animations_;
};

}  // namespace sdk::managers
