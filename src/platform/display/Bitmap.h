#pragma once
// A node that shows a bitmap at its origin.

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PictureChanges.h"

namespace platform {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}
    std::string className() const override { return "Bitmap"; }

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> d) { data_ = std::move(d), noteChange(); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s, noteChange(); }

    Rectangle contentBounds() const override;
    /// The whole bitmap rectangle counts as drawn, transparent pixels too.
    bool hitTestContent(Point local) const override;
    void drawContent(cairo_t* cr) const override;
    std::uint64_t contentRevision() const override { return data_ ? data_->revision() : 0; }

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

}  // namespace platform
