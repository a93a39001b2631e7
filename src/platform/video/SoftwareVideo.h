#pragma once
// The software video object: a node of the display tree that shows the pictures of the
// stream attached to it, scaled to its own size (black until the first picture).

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/video/VideoSink.h"

namespace platform::video {

class SoftwareVideo : public Bitmap, public VideoSink {
public:
    SoftwareVideo(int width, int height);
    std::string className() const override { return "Video"; }

    int pictureWidth() const override { return bitmapData()->width(); }
    int pictureHeight() const override { return bitmapData()->height(); }
    void showPicture(const std::uint32_t* argb) override;
    void clearPicture() override;
    /// The picture takes no pointer input: taps reach what lies beneath it.
    bool hitTestContent(Point) const override { return false; }
    /// How many pictures it has shown.
    std::uint64_t picturesShown() const { return shown_; }

private:
    std::uint64_t shown_ = 0;
};

}  // namespace platform::video
