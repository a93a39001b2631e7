#pragma once
// Hardware video planes, emulated: a plane's picture is drawn into the frame at its
// viewport (device pixels) before the display tree, so the tree draws over it and the
// picture shows only where the tree leaves the frame uncovered, as beneath a real overlay.
//
// Implemented:
//  [x] A number of planes, a setting (0: none on offer); changing it tells the listeners
//      whether planes are available.
//  [x] Per plane: the viewport, the attached stream's pictures and a render-state notice
//      ("accelerated" when a stream starts showing, "unavailable" when it is let go).
// Missing:
//  [ ] Colour spaces and the plane's depth order: every plane is drawn the same way, in list order.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"
#include "platform/video/VideoSink.h"

namespace platform::video {

class VideoPlane : public VideoSink {
public:
    VideoPlane(int pictureWidth, int pictureHeight);

    const Rectangle& viewport() const { return viewport_; }
    void setViewport(const Rectangle& deviceRect);

    int pictureWidth() const override { return picture_->width(); }
    int pictureHeight() const override { return picture_->height(); }
    void showPicture(const std::uint32_t* argb) override;
    void clearPicture() override;
    /// Whether a picture is there to draw.
    bool showing() const { return showing_; }
    const BitmapData& picture() const { return *picture_; }
    std::uint64_t picturesShown() const { return shown_; }

    /// Told the new render state when it changes; none to stop.
    void setRenderStateHandler(std::function<void(const std::string&)> handler) { onState_ = std::move(handler); }

private:
    void setState(const std::string& state);

    std::shared_ptr<BitmapData> picture_;
    Rectangle viewport_;
    bool showing_ = false;
    std::uint64_t shown_ = 0;
    std::string state_ = "unavailable";
    std::function<void(const std::string&)> onState_;
};

class VideoPlanes {
public:
    /// The planes on offer, first first.
    const std::vector<std::shared_ptr<VideoPlane>>& list() const { return planes_; }
    /// How many planes the platform offers (0 … 4); tells the availability listener when
    /// that turns from none to some or back.
    void setCount(int count);
    int count() const { return int(planes_.size()); }
    void setAvailabilityHandler(std::function<void(bool)> handler) { onAvailability_ = std::move(handler); }

    /// Draws every plane that shows a picture into `target` at its viewport.
    void drawInto(BitmapData& target) const;

private:
    std::vector<std::shared_ptr<VideoPlane>> planes_;
    std::function<void(bool)> onAvailability_;
};

}  // namespace platform::video
