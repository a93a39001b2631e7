/*
 * Keeps the latest picture of each plane and paints it into the frame with cairo. Showing,
 * clearing and moving a picture each signal a change, and `setState` passes on only a state that
 * differs, so a running stream is announced once, not per picture.
 */
#include "platform/video/VideoPlane.h"

#include <cairo.h>
#include <algorithm>

#include "platform/display/PictureChanges.h"

namespace platform::video {

VideoPlane::VideoPlane(int pictureWidth, int pictureHeight)
    : picture_(
          std::make_shared<BitmapData>(std::max(1, pictureWidth), std::max(1, pictureHeight), false, 0xFF000000u)) {}

void VideoPlane::setViewport(const Rectangle& deviceRect) {
    viewport_ = deviceRect;
    PictureChanges::note();
}

void VideoPlane::showPicture(const std::uint32_t* argb) {
    std::copy_n(argb, std::size_t(picture_->width()) * picture_->height(), picture_->data());
    picture_->markDirty();
    showing_ = true;
    ++shown_;
    setState("accelerated");
}

void VideoPlane::clearPicture() {
    if (!showing_) return;
    // The old pixels stay in `picture_`; the flag alone keeps `drawInto` from painting them.
    showing_ = false;
    PictureChanges::note();
    setState("unavailable");
}

void VideoPlane::setState(const std::string& state) {
    if (state == state_) return;
    state_ = state;
    if (onState_) onState_(state_);
}

void VideoPlanes::setCount(int count) {
    count = std::clamp(count, 0, 4);
    // Only the step between none and some is told: going from 1 to 3 is silent, from 3 to 0
    // reports false. Planes that remain keep their viewport and picture.
    bool before = !planes_.empty();
    planes_.resize(std::size_t(count));
    for (auto& plane : planes_)
        if (!plane) plane = std::make_shared<VideoPlane>(1024, 600);
    if (before != !planes_.empty() && onAvailability_) onAvailability_(!planes_.empty());
}

void VideoPlanes::drawInto(BitmapData& target) const {
    for (const auto& plane : planes_) {
        const Rectangle& r = plane->viewport();
        if (!plane->showing() || r.width <= 0 || r.height <= 0) continue;
        // The surface wraps the target's own memory, so painting changes the frame directly.
        cairo_surface_t* s =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.data()), CAIRO_FORMAT_RGB24,
                                                target.width(), target.height(), target.stride());
        cairo_t* cr = cairo_create(s);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        // The padding set below repeats the edge pixels without end; without this clip they would
        // cover the whole frame.
        cairo_clip(cr);
        cairo_translate(cr, r.x, r.y);
        // A picture 1024 wide in a viewport 512 wide is scaled by 0.5; each axis has its own
        // factor, so the picture stretches to fill.
        cairo_scale(cr, r.width / plane->picture().width(), r.height / plane->picture().height());
        cairo_pattern_t* p = plane->picture().cairoPattern();
        cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        cairo_surface_destroy(s);
    }
}

}  // namespace platform::video
