/*
 * Each picture overwrites the whole bitmap, so `argb` must hold as many pixels as the bitmap,
 * whose sides are at least 1. Clearing paints it opaque black and leaves the count alone.
 */
#include "platform/video/SoftwareVideo.h"

#include <algorithm>

namespace platform::video {

SoftwareVideo::SoftwareVideo(int width, int height)
    : Bitmap(std::make_shared<BitmapData>(std::max(1, width), std::max(1, height), false, 0xFF000000u), true) {}

void SoftwareVideo::showPicture(const std::uint32_t* argb) {
    const auto& data = bitmapData();
    std::copy_n(argb, std::size_t(data->width()) * data->height(), data->data());
    data->markDirty();
    ++shown_;
}

void SoftwareVideo::clearPicture() { bitmapData()->fillRect(bitmapData()->rect(), 0xFF000000u); }

}  // namespace platform::video
