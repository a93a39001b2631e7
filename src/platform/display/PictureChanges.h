#pragma once
// A count of every change that can alter what the display shows: node properties, the
// tree, drawing commands, pixels and text. The loop draws a frame only when the count
// moved since the last one, so a still screen costs no drawing.

#include <cstdint>

namespace platform {

class PictureChanges {
public:
    static std::uint64_t count() { return count_; }
    /// Called by every setter that can change the picture.
    static void note() { ++count_; }

private:
    inline static std::uint64_t count_ = 0;
};

}  // namespace platform
