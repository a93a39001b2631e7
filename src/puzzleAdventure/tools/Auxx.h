#pragma once
// Small helpers the game shares: time text, frame labels, display trees,
// bitmap limits, random numbers and delayed calls that stand still during a pause.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/data/TimeSimple.h"

namespace puzzleAdventure::tools {

class Auxx {
public:
    static constexpr double RADIANS_TO_DEGREES = 57.29578;
    static constexpr unsigned MAX_BITMAP_DIMENSION = 8191;
    static constexpr unsigned MAX_BITMAP_SIZE = 16777215;

    /// "HH:MM:SS", each part with a leading 0 below 10; a missing time throws std::runtime_error.
    static std::string formatTime(const sdk::data::TimeSimple* time);

    /// Frame (from 1) of the first label of that name; −1 when none.
    static int getIndexFrameByLabel(const platform::MovieClip& clip, const std::string& label);
    /// For the last label of that name: the frame before the next label, or the last frame; −1 when none.
    static int getLastFrameWithLabel(const platform::MovieClip& clip, const std::string& label);
    /// Stops (or plays) every timeline clip of the tree, depth first; a missing container is ignored.
    static void setAllChildrenStoped(platform::DisplayObject* container, bool stop = true);
    /// Children named prefix + first, prefix + first + 1, … up to the first missing number.
    static std::vector<std::shared_ptr<platform::DisplayObject>> findDisplayObjectsByName(
        const platform::DisplayObjectContainer& container, const std::string& prefix, int first = 0);
    /// False for a 0 side, a side above 8191 or an area above 16777215.
    static bool areProperBitmapParams(double width, double height);

    /// An integer between the bounds, nearest to max − r·(max − min); a when a equals b.
    static double GetRndNumberFromRange(double a, double b);
    /// Calls `fn` after `ms` of game time; at once (and no timer) for 0. The returned timer may be stopped.
    static std::shared_ptr<GameTimer> callFunctionAfterInterval(std::function<void()> fn, double ms);
};

/// Cuts a list into consecutive batches of n; an empty list gives one empty batch.
template <class T>
std::vector<std::vector<T>> splitArray(const std::vector<T>& list, std::size_t n) {
    std::vector<std::vector<T>> batches;
    if (list.empty() || n == 0) return {list};
    for (std::size_t i = 0; i < list.size(); i += n)
        batches.emplace_back(list.begin() + i, list.begin() + std::min(list.size(), i + n));
    return batches;
}

/// Throws std::runtime_error("assertion error: " + text) when the pointer is null.
void assertNotNull(const void* value, const std::string& text);

}  // namespace puzzleAdventure::tools
