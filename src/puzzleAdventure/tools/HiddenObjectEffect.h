#pragma once
// The found-object star trail: ten star clips laid one per update along a path from
// a found object to its entry in the panel's list, each shown for 18 updates; the
// trail ends (with its callback) in its 54th update. One instance for the program,
// updated on the frame tick the running game registers; the ignore flag freezes it.
//
//   HiddenObjectEffect::getInstance().startAnimation(panelContent, path);

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools {

class HiddenObjectEffect : public sdk::core::BaseObject {
public:
    static constexpr int ANIMATION_DURATION = 52;
    static constexpr int EFFECT_DURATION = 18;
    static constexpr int ADDED_DURATION = 1;
    static constexpr int POINTS_COUNT = 10;
    static constexpr const char* STAR_SYMBOL = "mc_stars_fly_eff_0";
    static constexpr const char* LIBRARY = "game";
    /// A path ends this far right of the place it is given.
    static constexpr double PATH_END_OFFSET = 142;
    static constexpr double PATH_AMPLITUDE = 50;

    static HiddenObjectEffect& getInstance();
    /// Throws std::logic_error when an instance exists already.
    HiddenObjectEffect();
    ~HiddenObjectEffect() override;

    /// A new trail; nothing shows before the next update. A path shorter than
    /// POINTS_COUNT gives one star per point it has.
    void startAnimation(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                        std::vector<platform::Point> path, std::function<void()> callback = nullptr);
    /// Drops the oldest trail on the container without its callback; its stars stay.
    void stopAnimation(const platform::DisplayObjectContainer* container);
    void setIgnoreFlag(bool flag) { ignore_ = flag; }
    bool ignoreFlag() const { return ignore_; }
    void registerEvents(platform::EventDispatcher& dispatcher);
    /// Stops the updates and ends every trail with its callback, in start order.
    void unregisterEvents(platform::EventDispatcher& dispatcher);
    std::size_t trailCount() const { return trails_.size(); }
    /// The path of a trail from `from` to a panel place at `to`: one sine period of 50 px along
    /// the straight line to (to.x + 142, to.y), first bulging left of the way, ending there.
    static std::vector<platform::Point> calculateItemPath(platform::Point from, platform::Point to);
    /// One update of every trail.
    void update();

private:
    struct Trail {
        std::weak_ptr<platform::DisplayObjectContainer> container;
        std::vector<platform::Point> path;
        std::function<void()> callback;
        std::size_t nextPoint = 0;
        int sinceLast = 0;
        int frames = 0;
        int added = 0;
        std::vector<std::shared_ptr<platform::DisplayObject>> stars;
        std::vector<int> ages;
    };
    void addStar(Trail& trail);
    static void removeStar(Trail& trail, std::size_t i);

    std::vector<std::shared_ptr<Trail>> trails_;
    bool ignore_ = false;
    platform::EventDispatcher* source_ = nullptr;
    platform::ListenerHandle frame_;
};

}  // namespace puzzleAdventure::tools
