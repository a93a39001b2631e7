/*
 * Covers the scene with a blurred picture of itself, driven by the item's state labels. Starting
 * creates three shared parts: the tweened amount, the pixels and the bitmap that shows them. From
 * then on each frame redraws the scene into the pixels and blurs them by the current amount.
 * Stopping tweens the amount back down and then releases everything, as do closing the room,
 * destroy and the destructor.
 */
#include "puzzleAdventure/items/unique/DangerItem.h"

#include <cstdint>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/render/FastBlur.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::items::unique {

using tools::PropertyChanger;

namespace {
constexpr std::uint32_t kBlack = 0xFF000000;
}

// The filter's two amounts as properties the tweener can move.
class DangerItem::Amount : public sdk::core::BaseObject {
public:
    platform::BlurFilter filter{BLUR_MIN_VALUE, BLUR_MIN_VALUE, BLUR_QUALITY};

    std::optional<platform::Value> property(const std::string& key) const override {
        if (key == "blurX") return platform::Value(filter.blurX);
        if (key == "blurY") return platform::Value(filter.blurY);
        return std::nullopt;
    }
    // Returns false for any key but the two amounts, leaving the filter as it was.
    bool setProperty(const std::string& key, const platform::Value& value) override {
        if (key == "blurX") filter.blurX = value.asNumber();
        else if (key == "blurY") filter.blurY = value.asNumber();
        else return false;
        return true;
    }
};

DangerItem::DangerItem() {
    labelActivated_ = listen(LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) { onStateShown(); });
}

DangerItem::~DangerItem() { releaseBlur(); }

double DangerItem::blurAmount() const { return amount_ ? amount_->filter.blurX : 0; }

void DangerItem::onStateShown() {
    const std::string label = getCurrentLabelName();
    if (label == LABEL_BLUR_START) startBlur();
    else if (label == LABEL_BLUR_STOP) stopBlur();
}

void DangerItem::startBlur() {
    auto* parent = content_ ? content_->parent() : nullptr;
    if (!parent) return;
    // The parts are made only if absent, so a "blurStart" during the fade-out goes on with the
    // same snapshot and amount.
    if (!amount_) amount_ = std::make_shared<Amount>();
    // Opaque: the scene fills the whole screen, and the box blur of opaque pictures is fast enough
    // to run every frame.
    if (!bitmapData_)
        bitmapData_ = std::make_shared<platform::BitmapData>(tools::Constants::WINDOW_WIDTH,
                                                             tools::Constants::WINDOW_HEIGHT, false, kBlack);
    if (!bitmap_) bitmap_ = std::make_shared<platform::Bitmap>(bitmapData_);
    // Fills the pixels before the bitmap joins the scene, which would otherwise first show plain
    // black.
    redraw();
    parent->addChild(bitmap_);
    Log("Danger \"" + name + "\": the scene blurs");
    // Ends a fade-out still under way, so that two tweens do not pull the same amount in opposite
    // directions.
    PropertyChanger::getInstance().stopAnimation(amount_);
    enterFrame_ = content_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { redraw(); });
    PropertyChanger::getInstance().startAnimation(amount_, {"blurX", "blurY"}, {BLUR_MAX_VALUE, BLUR_MAX_VALUE},
                                                  BLUR_IN_TIME);
}

void DangerItem::redraw() {
    auto* parent = content_ ? content_->parent() : nullptr;
    if (!parent || !bitmapData_ || !amount_) return;
    // The scene is drawn without the snapshot itself: a bitmap drawn into its own pixels is
    // undefined, and the growing amount blurs the picture just as strongly.
    if (bitmap_) bitmap_->setVisible(false);
    // Wipes the last frame's blurred pixels, which would otherwise remain wherever the scene draws
    // nothing.
    bitmapData_->fillRect(bitmapData_->rect(), kBlack);
    bitmapData_->draw(*parent);
    if (bitmap_) bitmap_->setVisible(true);
    const platform::BlurFilter& f = amount_->filter;
    // At amount 0, as in the first redraw of a new blur, the picture stays a sharp copy.
    if (f.blurX > 0 || f.blurY > 0) platform::pixels::fastBoxBlur(*bitmapData_, f.blurX, f.blurY, f.quality);
}

void DangerItem::stopBlur() {
    if (!amount_) return;  // no blur runs
    PropertyChanger::getInstance().stopAnimation(amount_);
    auto alive = lifetime().watch();
    PropertyChanger::getInstance().startAnimation(amount_, {"blurX", "blurY"}, {BLUR_MIN_VALUE, BLUR_MIN_VALUE},
                                                  BLUR_OUT_TIME, 0, [this, alive] {
                                                      // The callback holds a bare this, so the lifetime
                                                      // token must be checked before any member is
                                                      // touched.
                                                      if (alive.expired()) return;
                                                      releaseBlur();
                                                      Log("Danger \"" + name + "\": the blur has cleared");
                                                  });
}

// May be called repeatedly or with no blur, since each part is tested first. The frame listener
// goes before the pixels are disposed, so no redraw can reach them. Dropping the 1280 × 800 pixels
// at 4 bytes each frees 4,096,000 bytes.
void DangerItem::releaseBlur() {
    enterFrame_.reset();
    if (amount_) PropertyChanger::getInstance().stopAnimation(amount_);
    if (bitmap_)
        if (auto* parent = bitmap_->parent()) parent->removeChild(bitmap_.get());
    if (bitmapData_) bitmapData_->dispose();
    bitmap_.reset();
    bitmapData_.reset();
    amount_.reset();
}

void DangerItem::onLocationWasClosed() {
    // The snapshot is 4 MB; a room closed mid-blur must not keep it until the tween's end.
    releaseBlur();
    StatedItem::onLocationWasClosed();
}

void DangerItem::destroy() {
    releaseBlur();
    labelActivated_.reset();
    StatedItem::destroy();
}

}  // namespace puzzleAdventure::items::unique
