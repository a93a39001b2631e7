/*
 * Gives a leaf node and a container node a vector drawing of their own. Both answer the tree's
 * questions about content (bounds, hit test, drawing, revision) straight from their Graphics
 * object, so editing the commands through graphics() changes all the answers. For rasters they use
 * a small holder that looks up a shared cache by the drawing's fingerprint.
 */
#pragma once
// Leaf nodes: a vector shape, and a sprite (a container with its own drawing).

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/render/RasterCache.h"

namespace platform {

/// The rasters of a vector drawing, shared by every node that draws the same commands.
class SharedRasters {
public:
    RasterCache* of(const Graphics& g) const {
        const std::uint64_t now = g.revision();
        // The null test covers the first call, when a revision of 0 would equal the initial
        // revision_. Later calls with an unchanged revision skip both fingerprint and lookup. The
        // caller does not own the returned pointer; cache_ holds it until a call after another
        // change.
        if (!cache_ || now != revision_) cache_ = RasterCache::shared(g.fingerprint()), revision_ = now;
        return cache_.get();
    }

private:
    // Mutable, since the const contentCache() refreshes both fields on demand.
    mutable std::shared_ptr<RasterCache> cache_;
    mutable std::uint64_t revision_ = 0;
};

class Shape : public DisplayObject {
public:
    std::string className() const override { return "Shape"; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(Point local) const override { return graphics_.containsPoint(local); }
    void drawContent(cairo_t* cr) const override { graphics_.draw(cr); }
    std::uint64_t contentRevision() const override { return graphics_.revision(); }
    RasterCache* contentCache() const override { return rasters_.of(graphics_); }

private:
    Graphics graphics_;
    SharedRasters rasters_;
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
    RasterCache* contentCache() const override { return rasters_.of(graphics_); }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

private:
    Graphics graphics_;
    SharedRasters rasters_;
    bool buttonMode_ = false;
};

}  // namespace platform
