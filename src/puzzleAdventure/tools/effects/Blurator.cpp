/*
 * Lays a still, blurred picture of a container over the scene and fades it by tweening its alpha.
 * `blur` takes the picture and chooses the parent, `unblur` starts the fade out, and all removal
 * runs through `removeOverlay`, which also stops the tween and frees the pixels. At most one
 * overlay is held in `bitmap`, and the container is held weakly, so a Blurator does not keep its
 * scene alive.
 */
#include "puzzleAdventure/tools/effects/Blurator.h"

#include <utility>

#include "platform/display/Shape.h"
#include "platform/render/FastBlur.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::tools::effects {

Blurator::Blurator(const std::shared_ptr<platform::DisplayObjectContainer>& content, bool isPuzzle,
                   LayerSource gameLayer)
    : content(content), isPuzzle(isPuzzle), gameLayer_(std::move(gameLayer)) {}

Blurator::~Blurator() { destroy(); }

std::shared_ptr<platform::DisplayObjectContainer> Blurator::gameLayer() const {
    return gameLayer_ ? gameLayer_() : nullptr;
}

std::shared_ptr<platform::BitmapData> Blurator::makePicture(const platform::DisplayObject& source) {
    auto picture =
        std::make_shared<platform::BitmapData>(Constants::WINDOW_WIDTH, Constants::WINDOW_HEIGHT, false, 0xFF000000);
    platform::Rectangle clip{0, 0, double(Constants::WINDOW_WIDTH), double(Constants::WINDOW_HEIGHT)};
    picture->draw(source, {}, nullptr, platform::BlendMode::Normal, &clip);
    // Three passes, as the blur filter's high quality; the picture is still, so a blur of
    // the halved picture serves, darkened before it is doubled again.
    const platform::ColorMatrixFilter darken{COLOR_MATRIX};
    platform::pixels::backdropBlur(*picture, BLUR_VALUE, BLUR_VALUE, 3, &darken);
    return picture;
}

void Blurator::blur() {
    // The old overlay goes before the checks below, so a blur that then returns early leaves none
    // showing.
    clear();
    auto source = content.lock();
    if (!source) return;
    std::shared_ptr<platform::DisplayObjectContainer> parent = isPuzzle ? nullptr : gameLayer();
    // `parent()` gives a raw pointer; `self()` turns it into a shared one, which keeps the parent
    // alive while the overlay is inserted.
    if (isPuzzle && source->parent())
        parent = std::static_pointer_cast<platform::DisplayObjectContainer>(source->parent()->self());
    if (!parent) {
        LogError(isPuzzle ? "The container has no parent to lay the overlay in."
                          : "There is no game window to lay the overlay on.");
        return;
    }
    bitmap = std::make_shared<platform::Bitmap>(makePicture(*source));
    bitmap->setName("blurOverlay");
    bitmap->setAlpha(0);
    if (isPuzzle) {
        // With the container at index 2 the overlay goes in at 3, and siblings formerly above the
        // container stay above the overlay.
        parent->addChildAt(bitmap, parent->getChildIndex(source.get()) + 1);
    } else {
        parent->addChild(bitmap);
    }
    PropertyChanger::getInstance().startAnimation(bitmap, {"alpha"}, {1}, ADJUST_TIME, 0, nullptr,
                                                  PropertyChanger::FLAG_UNPAUSED);
}

void Blurator::unblur() {
    if (!bitmap) return;
    auto& tweens = PropertyChanger::getInstance();
    // Ends a fade in that is still running, so that two tweens do not drive the same alpha.
    tweens.stopAnimation(bitmap);
    auto alive = lifetime().watch();
    std::weak_ptr<platform::Bitmap> fading = bitmap;
    tweens.startAnimation(
        bitmap, {"alpha"}, {0}, ADJUST_TIME, 0,
        [this, alive, fading] {
            // The fade can outlast this object, and a new `blur` can replace the overlay
            // meanwhile; in both cases the callback must leave the current state alone.
            if (alive.expired() || fading.lock() != bitmap) return;
            removeOverlay(true);
        },
        PropertyChanger::FLAG_UNPAUSED);
}

void Blurator::clear() { removeOverlay(); }

void Blurator::destroy() {
    removeOverlay();
    content.reset();
}

void Blurator::removeOverlay(bool onlyFromGameLayer) {
    if (!bitmap) return;
    // Takes the bitmap out of the member first, so a repeated call returns at once, while `gone`
    // keeps it alive until its pixels are freed.
    std::shared_ptr<platform::Bitmap> gone = std::move(bitmap);
    bitmap.reset();
    PropertyChanger::getInstance().stopAnimation(gone);
    if (auto* parent = gone->parent()) {
        // The normal variant's overlay may have been moved by someone else by the end of its fade.
        auto layer = gameLayer();
        // After a normal fade, an overlay found under another parent is not detached from it;
        // `clear`, `destroy` and a new `blur` detach it from whichever parent it has.
        if (isPuzzle || !onlyFromGameLayer || (layer && parent == layer.get())) parent->removeChild(gone.get());
    }
    if (gone->bitmapData()) gone->bitmapData()->dispose();
}

}  // namespace puzzleAdventure::tools::effects
