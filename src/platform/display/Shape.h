#pragma once
// Leaf nodes: a vector shape, and a sprite (a container with its own drawing).

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/render/RasterCache.h"

namespace platform {

class Shape : public DisplayObject {
public:
    std::string className() const override { return "Shape"; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(Point local) const override { return graphics_.containsPoint(local); }
    void drawContent(cairo_t* cr) const override { graphics_.draw(cr); }
    std::uint64_t contentRevision() const override { return graphics_.revision(); }
    RasterCache* contentCache() const override { return &rasters_; }

private:
    Graphics graphics_;
    mutable RasterCache rasters_;
};

class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override { return "Sprite"; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(Point local) const override { return graphics_.containsPoint(local); }
    void drawContent(cairo_t* cr) const override { graphics_.draw(cr); }
    std::uint64_t contentRevision() const override { return graphics_.revision(); }
    RasterCache* contentCache() const override { return &rasters_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

private:
    Graphics graphics_;
    mutable RasterCache rasters_;
    bool buttonMode_ = false;
};

}  // namespace platform
