#pragma once
// What shows a stream's pictures: the software video object or a video plane.

#include <cstdint>

namespace platform::video {

class VideoSink {
public:
    virtual ~VideoSink() = default;
    /// The size the stream scales its pictures to.
    virtual int pictureWidth() const = 0;
    virtual int pictureHeight() const = 0;
    /// A new picture, `pictureWidth() × pictureHeight()` opaque pixels.
    virtual void showPicture(const std::uint32_t* argb) = 0;
    /// The stream let go: nothing more comes until the next one.
    virtual void clearPicture() = 0;
};

}  // namespace platform::video
