/*
 * Keeps a picture as one block of 32-bit pixels with the colours premultiplied by alpha, the form
 * cairo draws from directly. Colours come in and go out as plain ARGB and are converted at that
 * border. The cairo surface and pattern are made on first use and point into the pixel block, so
 * the block must not move while they exist. Methods that write pixels end with markDirty, which
 * renews the revision and tells cairo. Loading runs from a header check against the pixel limit to
 * an SDL decode and a copy into a new bitmap.
 */
#include "platform/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/FileRead.h"
#include "platform/core/LogSink.h"
#include "platform/display/PictureChanges.h"
#include "platform/display/PixelRuns.h"

namespace platform {

namespace {
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    // Adding 127 rounds to the nearest: 0x80FF0000 has alpha 128, red becomes (255 * 128 + 127) /
    // 255 = 128, and the result is 0x80800000.
    auto ch = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // Rounded by half of alpha, and capped for a channel larger than its alpha. Low alpha loses
    // colour: at alpha 1 a channel of 100 was stored as 0 and stays 0.
    auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

void logError(const std::string& name, const std::string& problem) {
    LogSink::write("BitmapData > ERROR: '" + (name.empty() ? std::string("image data") : name) + "' " + problem);
}

struct ImageHeader {
    bool jpeg = false;
    std::uint32_t width = 0, height = 0;
    int components = 0;  // JPEG only
};

std::uint32_t be16(const unsigned char* p) { return std::uint32_t(p[0]) << 8 | p[1]; }
std::uint32_t be32(const unsigned char* p) { return be16(p) << 16 | be16(p + 2); }

// The size an image declares, read from its first bytes only: SDL_image allocates the
// whole surface from it before looking at any pixel.
std::optional<ImageHeader> readHeader(const std::vector<unsigned char>& b) {
    const size_t n = b.size();
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name,
    // then width and height.
    if (n >= 24 && std::equal(kPng, kPng + 8, b.begin())) {
        if (!std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) return std::nullopt;
        return ImageHeader{false, be32(&b[16]), be32(&b[20]), 0};
    }
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    // JPEG: walk the marker segments up to the frame header.
    size_t i = 2;
    // A segment length that leads past the end stops the loop, and the image counts as unreadable.
    while (i + 2 <= n) {
        if (b[i] != 0xFF) return std::nullopt;
        unsigned m = b[i + 1];
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        if (m == 0xD9 || m == 0xDA || i + 4 > n) return std::nullopt;  // no frame header before the data
        size_t length = be16(&b[i + 2]);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the range but are no frame headers.
        bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            if (length < 8 || i + 10 > n) return std::nullopt;
            // After the marker come length (2 bytes), precision (1), height (2), width (2) and
            // component count (1), so height stands before width.
            return ImageHeader{true, be16(&b[i + 7]), be16(&b[i + 5]), b[i + 9]};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

// Four-component JPEGs arrive from libjpeg as raw C, M, Y, K bytes, stored inverted
// (255 = no ink) as Adobe tools write them.
void copyCmyk(const SDL_Surface* s, std::uint32_t* out) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const unsigned char* p = row + x * 4;
            // With inverted storage, channel times black is the colour: 200 and 128 give (25600 +
            // 127) / 255 = 100.
            auto ink = [k = std::uint32_t(p[3])](std::uint32_t c) { return (c * k + 127) / 255; };
            *out++ = 0xFF000000u | ink(p[0]) << 16 | ink(p[1]) << 8 | ink(p[2]);
        }
    }
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
    // Opaque bitmaps store alpha 255, so a fill of 0 becomes solid black and does not take the
    // early return below.
    if (!transparent_) fillArgb |= 0xFF000000u;
    const std::uint32_t value = premultiply(fillArgb);
    const size_t n = size_t(width_) * size_t(height_);
    pixels_.resize(n);  // zeroes, at the speed of a block clear
    if (value == 0 || n == 0) return;
    // Other colours by doubling copies, several times faster than a store a pixel.
    std::uint32_t* p = pixels_.data();
    const size_t seed = std::min<size_t>(n, 16);
    std::fill_n(p, seed, value);
    // With n = 40 the seed fills 16, the next copy 16 more and the last only the 8 that remain.
    for (size_t done = seed; done < n; done *= 2) std::memcpy(p + done, p, std::min(done, n - done) * sizeof *p);
}

BitmapData::~BitmapData() {
    // Released before the members go, since the surface points into pixels_.
    if (pattern_) cairo_pattern_destroy(pattern_);
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_surface_t* BitmapData::cairoSurface() const {
    // The surface borrows pixels_ and does not copy it; an empty bitmap has none and gives null.
    if (!surface_ && width_ > 0 && height_ > 0) {
        surface_ = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data())),
            transparent_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_, stride());
    }
    return surface_;
}

cairo_pattern_t* BitmapData::cairoPattern() const {
    // The call to cairoSurface() fills surface_ before it is read here. The one pattern is handed
    // out again and again, so filter and extend stay as last set; Bitmap::drawContent sets both
    // each time.
    if (!pattern_ && cairoSurface()) pattern_ = cairo_pattern_create_for_surface(surface_);
    return pattern_;
}

void BitmapData::markDirty() const {
    PictureChanges::note();
    // Read after note(), so the revision stands for this change; Bitmap::contentRevision passes it
    // on.
    revision_ = PictureChanges::count();
    if (surface_) cairo_surface_mark_dirty(surface_);
}

std::shared_ptr<BitmapData> BitmapData::decode(const std::vector<unsigned char>& bytes, const std::string& name) {
    auto header = bytes.size() <= size_t(INT_MAX) ? readHeader(bytes) : std::nullopt;
    if (!header) {
        logError(name, "is not a PNG or JPEG image");
        return nullptr;
    }
    // Multiplied in 64 bits, because two 32-bit sides can overflow a 32-bit product.
    if (std::uint64_t(header->width) * header->height > kMaxPixels) {
        logError(name, "is " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                           " pixels, more than the " + std::to_string(kMaxPixels) + " an image may have");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        logError(name, std::string("cannot be read: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* loaded = header->jpeg ? IMG_LoadJPG_RW(rw) : IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) {
        logError(name, std::string("does not decode: ") + IMG_GetError());
        return nullptr;
    }
    if (std::uint64_t(loaded->w) * std::uint64_t(loaded->h) > kMaxPixels) {  // the header said otherwise
        SDL_FreeSurface(loaded);
        logError(name, "decodes larger than its header says");
        return nullptr;
    }
    if (header->jpeg && header->components == 4 && loaded->format->BytesPerPixel != 3) {
        // Three bytes a pixel would mean the decoder converted to RGB itself.
        if (loaded->format->BytesPerPixel != 4) {
            SDL_FreeSurface(loaded);
            logError(name, "is a four-component JPEG in an unknown layout");
            return nullptr;
        }
        auto out = std::make_shared<BitmapData>(loaded->w, loaded->h, true, 0);
        SDL_LockSurface(loaded);
        copyCmyk(loaded, out->pixels_.data());
        SDL_UnlockSurface(loaded);
        SDL_FreeSurface(loaded);
        return out;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        logError(name, std::string("cannot be converted: ") + SDL_GetError());
        return nullptr;
    }
    auto out = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4.
        auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) out->pixels_[size_t(y) * out->width_ + x] = premultiply(row[x]);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

std::shared_ptr<BitmapData> BitmapData::decodeFile(const std::string& path) {
    std::string why;
    auto bytes = readFileBytes(path, &why);
    if (!bytes) {
        logError(path, why);
        return nullptr;
    }
    return decode(*bytes, path);
}

bool BitmapData::writePng(const std::string& path) const {
    if (width_ == 0 || height_ == 0) return false;
    // A short-lived surface, in ARGB32 even for opaque bitmaps; cairo only reads the pixels here,
    // so casting const away changes nothing.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data())), CAIRO_FORMAT_ARGB32, width_,
        height_, stride());
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return st == CAIRO_STATUS_SUCCESS;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the bitmap the answer is 0, the same as for a fully transparent pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(pixels_[size_t(y) * width_ + x]);
}

std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    PictureChanges::note();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    pixels_[size_t(y) * width_ + x] = premultiply(argb);
    markDirty();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    PictureChanges::note();
    // Clipped first, then widened to whole pixels: x 1.5 and width 2 fill columns 1 to 3.
    Rectangle c = r.intersection(rect());
    if (!transparent_) argb |= 0xFF000000u;
    std::uint32_t p = premultiply(argb);
    int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
    int x1 = int(std::ceil(c.right())), y1 = int(std::ceil(c.bottom()));
    if (x1 > x0)
        for (int y = y0; y < y1; ++y) pixels::fillEach(pixels_.data() + size_t(y) * width_ + x0, size_t(x1 - x0), p);
    markDirty();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest) {
    PictureChanges::note();
    Rectangle src = sourceRect.intersection(source.rect());
    std::vector<std::uint32_t> copy;  // source may be this bitmap
    for (int y = 0; y < int(src.height); ++y) {
        // Rows cut off by the clip still count: with sourceRect.y -3 and dest.y 10, source row 0
        // lands on row 13.
        int sy = int(src.y) + y, dy = int(dest.y) + y + int(src.y - sourceRect.y);
        if (dy < 0 || dy >= height_) continue;
        copy.assign(source.pixels_.begin() + size_t(sy) * source.width_ + int(src.x),
                    source.pixels_.begin() + size_t(sy) * source.width_ + int(src.x) + int(src.width));
        for (int x = 0; x < int(src.width); ++x) {
            int dx = int(dest.x) + x + int(src.x - sourceRect.x);
            if (dx < 0 || dx >= width_) continue;
            std::uint32_t p = copy[x];
            // Pixels replace and do not blend. An opaque target drops alpha but keeps the plain
            // colour: 0x80800000 becomes 0xFFFF0000, and 0 becomes black.
            if (!transparent_) p = premultiply(unpremultiply(p) | 0xFF000000u);
            pixels_[size_t(dy) * width_ + dx] = p;
        }
    }
    markDirty();
}

bool BitmapData::hitTest(Point topLeft, unsigned alphaThreshold, Point p) const {
    int x = int(std::floor(p.x - topLeft.x)), y = int(std::floor(p.y - topLeft.y));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // Strictly greater: threshold 0 hits any pixel not fully transparent, 255 hits none.
    return (pixels_[size_t(y) * width_ + x] >> 24) > alphaThreshold;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // Starts empty so that the pixels are allocated once, by the copy; the clone makes its own
    // surface and pattern when first drawn.
    auto out = std::make_shared<BitmapData>(0, 0, transparent_);
    out->width_ = width_;
    out->height_ = height_;
    out->pixels_ = pixels_;
    return out;
}

void BitmapData::dispose() {
    PictureChanges::note();
    revision_ = PictureChanges::count();
    // Pattern and surface go before pixels_ is freed, because the surface points into it.
    if (pattern_) cairo_pattern_destroy(pattern_);
    pattern_ = nullptr;
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    pixels_.clear();
    pixels_.shrink_to_fit();
    // With no size left, getPixel32 gives 0 and setPixel32 writes nothing.
    width_ = height_ = 0;
}

}  // namespace platform
