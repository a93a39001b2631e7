#pragma once
// A blurred, darkened still picture of a container laid over it, so that a screen
// opened above looks detached from the scene beneath. The picture is taken once per
// `blur` and fades in and out over 300 ms, whether or not the game is paused.
//
//   Blurator pauseBlur(scene, false, [&] { return window.gameLayer(); });  // on top of the game layer
//   Blurator closeUpBlur(locationClip, true);   // directly above the location, in its parent
//   pauseBlur.blur();   ...   pauseBlur.unblur();
//
// The overlay is opaque, 1280 × 800: black where the container draws nothing.

#include <array>
#include <functional>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools::effects {

class Blurator : public sdk::core::BaseObject {
public:
    /// Milliseconds of each fade.
    static constexpr double ADJUST_TIME = 300;
    /// Pixels, across and down.
    static constexpr double BLUR_VALUE = 12;
    static constexpr double BRIGHTNESS = 0.7;
    /// Each colour times BRIGHTNESS, alpha unchanged.
    static constexpr std::array<double, 20> COLOR_MATRIX = {BRIGHTNESS, 0, 0,          0, 0, 0, BRIGHTNESS, 0, 0, 0,
                                                            0,          0, BRIGHTNESS, 0, 0, 0, 0,          0, 1, 0};

    /// Where the normal variant lays its overlay (the game's layer), asked at each blur.
    using LayerSource = std::function<std::shared_ptr<platform::DisplayObjectContainer>()>;

    /// `isPuzzle`: the overlay goes directly above the container in its parent instead of on
    /// top of the layer `gameLayer` gives. Shows nothing yet.
    explicit Blurator(const std::shared_ptr<platform::DisplayObjectContainer>& content, bool isPuzzle = false,
                      LayerSource gameLayer = {});
    ~Blurator() override;

    /// Replaces any overlay by a new picture of the container and fades it in.
    void blur();
    /// Fades the overlay out, then removes and frees it.
    void unblur();
    /// Removes and frees the overlay at once.
    void clear();
    /// Removes the overlay at once and forgets the container.
    void destroy();

    /// The overlay, or none.
    const std::shared_ptr<platform::Bitmap>& overlay() const { return bitmap; }
    bool puzzle() const { return isPuzzle; }

    /// The overlay's picture of `source`: drawn on black, blurred and darkened.
    static std::shared_ptr<platform::BitmapData> makePicture(const platform::DisplayObject& source);

private:
    /// Where the normal variant lays its overlay; none without a layer source.
    std::shared_ptr<platform::DisplayObjectContainer> gameLayer() const;
    void removeOverlay(bool onlyFromGameLayer = false);

    std::weak_ptr<platform::DisplayObjectContainer> content;
    bool isPuzzle;
    LayerSource gameLayer_;
    std::shared_ptr<platform::Bitmap> bitmap;
};

}  // namespace puzzleAdventure::tools::effects
