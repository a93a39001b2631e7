#pragma once
// The danger that overwhelms the hero: a stated item whose "blurStart" state blurs the
// whole scene that holds it (an opaque 1280 x 800 snapshot, blurred again every frame while the
// amount tweens up to 20 in 1320 ms) and whose "blurStop" clears it in 400 ms. The
// snapshot exists only while a blur shows; a room closed in the middle drops it at once.

#include <memory>

#include "platform/display/Filters.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/StatedItem.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace puzzleAdventure::items::unique {

class DangerItem : public StatedItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.unique.DangerItem";
    static constexpr const char* LABEL_BLUR_START = "blurStart";
    static constexpr const char* LABEL_BLUR_STOP = "blurStop";
    static constexpr double BLUR_MIN_VALUE = 0;
    static constexpr double BLUR_MAX_VALUE = 20;
    static constexpr int BLUR_QUALITY = 2;
    static constexpr double BLUR_IN_TIME = 40 * 33;
    static constexpr double BLUR_OUT_TIME = 40 * 10;

    DangerItem();
    ~DangerItem() override;

    void onLocationWasClosed() override;
    void destroy() override;
    /// The snapshot while a blur shows; none otherwise.
    const std::shared_ptr<platform::BitmapData>& getBlurBitmap() const { return bitmapData_; }
    /// The current horizontal amount; 0 without a blur.
    double blurAmount() const;

private:
    class Amount;
    void onStateShown();
    void startBlur();
    void stopBlur();
    void redraw();
    void releaseBlur();

    std::shared_ptr<Amount> amount_;
    std::shared_ptr<platform::BitmapData> bitmapData_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    platform::ListenerHandle labelActivated_;
    platform::ListenerHandle enterFrame_;
};

}  // namespace puzzleAdventure::items::unique
