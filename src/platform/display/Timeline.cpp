/*
 * Looks up frame labels and brings timeline data built by hand into sorted form with a frame count
 * that covers its contents.
 */
#include "platform/display/Timeline.h"

#include <algorithm>

namespace platform {

int TimelineData::frameOfLabel(const std::string& label) const {
    for (const auto& l : labels)
        if (l.name == label) return l.frame;
    return 0;
}

void TimelineData::normalise() {
    std::stable_sort(labels.begin(), labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    hasMasks = std::any_of(placements.begin(), placements.end(), [](const auto& p) { return !p.masks.empty(); });
    for (auto& p : placements)
        std::stable_sort(p.keys.begin(), p.keys.end(),
                         [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
    // The count never shrinks below what was set: totalFrames 10, a label on 12 and a placement
    // ending on 15 give 15.
    int last = totalFrames;
    for (const auto& l : labels) last = std::max(last, l.frame);
    for (const auto& p : placements) last = std::max(last, p.lastFrame);
    totalFrames = std::max(1, last);
}

}  // namespace platform
