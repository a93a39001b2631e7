#include "platform/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform {

namespace {
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto ch = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
    if (!transparent_) fillArgb |= 0xFF000000u;
    pixels_.assign(size_t(width_) * size_t(height_), premultiply(fillArgb));
}

BitmapData::~BitmapData() {
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_surface_t* BitmapData::cairoSurface() const {
    if (!surface_ && width_ > 0 && height_ > 0) {
        surface_ = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data())),
            transparent_ ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_, stride());
    }
    return surface_;
}

void BitmapData::markDirty() const {
    if (surface_) cairo_surface_mark_dirty(surface_);
}

std::shared_ptr<BitmapData> BitmapData::decode(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    auto out = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) out->pixels_[size_t(y) * out->width_ + x] = premultiply(row[x]);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

std::shared_ptr<BitmapData> BitmapData::decodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes);
}

bool BitmapData::writePng(const std::string& path) const {
    if (width_ == 0 || height_ == 0) return false;
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data())), CAIRO_FORMAT_ARGB32, width_,
        height_, stride());
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return st == CAIRO_STATUS_SUCCESS;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(pixels_[size_t(y) * width_ + x]);
}

std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (!transparent_) argb |= 0xFF000000u;
    pixels_[size_t(y) * width_ + x] = premultiply(argb);
    markDirty();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    Rectangle c = r.intersection(rect());
    if (!transparent_) argb |= 0xFF000000u;
    std::uint32_t p = premultiply(argb);
    int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
    int x1 = int(std::ceil(c.right())), y1 = int(std::ceil(c.bottom()));
    for (int y = y0; y < y1; ++y)
        std::fill(pixels_.begin() + size_t(y) * width_ + x0, pixels_.begin() + size_t(y) * width_ + x1, p);
    markDirty();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest) {
    Rectangle src = sourceRect.intersection(source.rect());
    std::vector<std::uint32_t> copy;  // source may be this bitmap
    for (int y = 0; y < int(src.height); ++y) {
        int sy = int(src.y) + y, dy = int(dest.y) + y + int(src.y - sourceRect.y);
        if (dy < 0 || dy >= height_) continue;
        copy.assign(source.pixels_.begin() + size_t(sy) * source.width_ + int(src.x),
                    source.pixels_.begin() + size_t(sy) * source.width_ + int(src.x) + int(src.width));
        for (int x = 0; x < int(src.width); ++x) {
            int dx = int(dest.x) + x + int(src.x - sourceRect.x);
            if (dx < 0 || dx >= width_) continue;
            std::uint32_t p = copy[x];
            if (!transparent_) p = premultiply(unpremultiply(p) | 0xFF000000u);
            pixels_[size_t(dy) * width_ + dx] = p;
        }
    }
    markDirty();
}

bool BitmapData::hitTest(Point topLeft, unsigned alphaThreshold, Point p) const {
    int x = int(std::floor(p.x - topLeft.x)), y = int(std::floor(p.y - topLeft.y));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (pixels_[size_t(y) * width_ + x] >> 24) > alphaThreshold;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto out = std::make_shared<BitmapData>(0, 0, transparent_);
    out->width_ = width_;
    out->height_ = height_;
    out->pixels_ = pixels_;
    return out;
}

void BitmapData::dispose() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
}

}  // namespace platform
