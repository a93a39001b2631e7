#pragma once
// Pixels: 32-bit ARGB, premultiplied, rows `stride` bytes apart (the layout
// cairo draws from directly). Colours passed in and out are straight ARGB.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace platform {

class DisplayObject;

class BitmapData : public Object {
public:
    /// A bitmap filled with `fillArgb`; an opaque one keeps alpha 255 everywhere.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0xFFFFFFFF);
    ~BitmapData() override;
    std::string className() const override { return "BitmapData"; }

    /// Larger than any screen art; bigger images are refused from their header, before decoding.
    static constexpr std::uint64_t kMaxPixels = 4096 * 4096;

    /// Decodes PNG or JPEG bytes (CMYK JPEGs as Adobe writes them); none, with a log line
    /// naming `name` (where they came from), when they are not such an image or exceed kMaxPixels.
    static std::shared_ptr<BitmapData> decode(const std::vector<unsigned char>& bytes, const std::string& name = "");
    /// The same for a file; a missing file or a folder is logged, never thrown.
    static std::shared_ptr<BitmapData> decodeFile(const std::string& path);
    /// Writes a PNG file; answers false on failure.
    bool writePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

    std::uint32_t getPixel32(int x, int y) const;  // straight ARGB; 0 outside
    std::uint32_t getPixel(int x, int y) const;    // RGB
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest);
    /// Draws a node subtree (its own coordinates mapped by `m`), clipped to `clip` when given.
    void draw(const DisplayObject& source, const Matrix& m = {}, const ColorTransform* ct = nullptr,
              BlendMode blend = BlendMode::Normal, const Rectangle* clip = nullptr, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& m = {}, const ColorTransform* ct = nullptr,
              BlendMode blend = BlendMode::Normal, const Rectangle* clip = nullptr, bool smoothing = false);
    /// Filters `sourceRect` of `source` into this bitmap at `dest`; source may be this bitmap.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, Point dest, const Filter& filter);
    void applyColorTransform(const Rectangle& r, const ColorTransform& ct);
    /// Whether the pixel at `p` (relative to `topLeft`) has an alpha above `alphaThreshold`.
    bool hitTest(Point topLeft, unsigned alphaThreshold, Point p) const;
    std::shared_ptr<BitmapData> clone() const;
    /// Frees the pixels; the bitmap then draws nothing and reads as empty.
    void dispose();
    bool disposed() const { return pixels_.empty() && width_ == 0; }

    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    int stride() const { return width_ * 4; }
    /// A cairo surface over the pixels for reading (drawing from), made once and kept until
    /// `dispose`; RGB24 when opaque, so cairo copies instead of blending. Never draw into it:
    /// cairo may clear the unused byte. Call `markDirty` after writing through `data()`.
    cairo_surface_t* cairoSurface() const;
    /// A pattern over that surface, kept with it. Whoever draws with it sets its filter and
    /// extend, and must leave its matrix at identity.
    cairo_pattern_t* cairoPattern() const;
    void markDirty() const;
    /// The picture-change count when the pixels last changed.
    std::uint64_t revision() const { return revision_; }

private:
    int width_, height_;
    bool transparent_;
    std::vector<std::uint32_t> pixels_;
    mutable cairo_surface_t* surface_ = nullptr;
    mutable cairo_pattern_t* pattern_ = nullptr;
    mutable std::uint64_t revision_ = 0;
};

}  // namespace platform
