#pragma once
// Base of every node of the display tree: transform, visibility, opacity,
// mask, filters, bounds and hit tests, free properties, and event propagation
// through the parent chain.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"
#include "platform/display/PictureChanges.h"
#include "platform/events/EventDispatcher.h"

typedef struct _cairo cairo_t;

namespace platform {

class DisplayObjectContainer;
class RasterCache;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;
    std::string className() const override { return "DisplayObject"; }

    /// Creates a node owned by a shared pointer (nodes are always shared-owned).
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
    std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    /// Creation order; stable across runs of the same script.
    std::uint64_t serial() const { return serial_; }

    DisplayObjectContainer* parent() const { return parent_; }
    /// The stage when this node is on it, otherwise none.
    Stage* stage() const;
    /// The top-most ancestor (this node when it has no parent).
    DisplayObject* root() const;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v) { changePlace(x_, v), scripted_ = true; }
    void setY(double v) { changePlace(y_, v), scripted_ = true; }
    void setPosition(double x, double y) { changePlace(x_, x), changePlace(y_, y), scripted_ = true; }
    void setScaleX(double v) { changePlace(scaleX_, v), scripted_ = true; }
    void setScaleY(double v) { changePlace(scaleY_, v), scripted_ = true; }
    void setScale(double v) { changePlace(scaleX_, v), changePlace(scaleY_, v), scripted_ = true; }
    /// Degrees, clockwise; kept within (−180, 180].
    void setRotation(double deg);
    void setAlpha(double v) {
        if (!(alpha_ == v)) notePlace();
        alpha_ = v;
    }
    void setVisible(bool v) { changeTo(visible_, v); }

    /// Size of the bounds in the parent's space; setting scales the node
    /// (a text field resizes its box instead).
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    /// Local → parent transform (kept until a setter changes it).
    Matrix matrix() const {
        if (!matrixKnown_) matrix_ = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_), matrixKnown_ = true;
        return matrix_;
    }
    void setMatrix(const Matrix& m);
    /// Local → stage (or top-most ancestor) transform.
    Matrix concatenatedMatrix() const;
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct, noteChange(); }

    /// The node whose alpha shapes this one; a mask is not drawn itself.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    /// A mask masks some node, or was made as one (a timeline's mask child): either way it
    /// is never drawn, nor hit.
    bool isMask() const { return maskedCount_ > 0 || madeAsMask_; }
    /// Makes the node a mask for good, before any node uses it.
    void makeMask();

    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList f) { filters_ = std::move(f), noteChange(); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { changeTo(blendMode_, m); }

    /// Bounds of this subtree in the coordinates of `targetSpace` (own space when null).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    /// Whether a stage point lies on the node: within its bounds, or with
    /// `shapeFlag` on its drawn geometry (fills, bitmap and text boxes).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    /// Whether the two nodes' stage bounds overlap.
    bool hitTestObject(const DisplayObject& other) const;
    /// Whether the drawn pixel of this subtree at a stage point has an alpha above `threshold` (0–255).
    bool hitTestPixel(double stageX, double stageY, unsigned threshold = 0) const;

    /// Free properties that code and data attach to a node.
    Value prop(const std::string& key) const;
    void setProp(const std::string& key, Value v);
    bool hasProp(const std::string& key) const;
    void removeProp(const std::string& key);

    /// Whether code has set the transform, so the timeline no longer moves it.
    bool scriptTransformed() const { return scripted_; }
    /// Used by timelines: sets the transform without claiming it for code.
    void applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha);

    // Hooks for the renderer and hit tests.
    /// Bounds of the node's own drawing (not its children), local coordinates.
    virtual Rectangle contentBounds() const { return {}; }
    /// Whether a local point lies on the node's own drawing.
    virtual bool hitTestContent(Point local) const {
        (void)local;
        return false;
    }
    /// Draws the node's own content; the context already carries its transform. Leaves
    /// the context's state as it found it, but for its source and path.
    virtual void drawContent(cairo_t* cr) const { (void)cr; }
    /// The picture-change count when the node's own properties (transform, look, children)
    /// last changed: newer whenever any of them changes.
    std::uint64_t revision() const { return revision_; }
    /// The same for everything but the node's place and opacity: a layer of the node, painted
    /// at its place with its opacity, outlives changes of those.
    std::uint64_t innerRevision() const { return innerRevision_; }
    /// The same for the node's own drawing (commands, pixels, text).
    virtual std::uint64_t contentRevision() const { return 0; }
    /// Whether the own drawing changes without a change of revision (a blinking caret),
    /// so no raster of it may be kept.
    virtual bool contentLive() const { return false; }
    /// Rasters of the node's own drawing kept between frames, all of the drawing as it is now;
    /// none when it is drawn anew each time.
    virtual RasterCache* contentCache() const { return nullptr; }
    /// Where a filtered node keeps its finished layer; made on first use.
    RasterCache& layerCache() const;
    /// What the renderer notes of the poses the node's own drawing was last drawn at: the
    /// linear part of the last, and how many draws in a row changed it (up to 2).
    struct DrawnPoses {
        double linear[4] = {0, 0, 0, 0};
        int changes = 0;
    };
    DrawnPoses& drawnPoses() const { return drawnPoses_; }
    virtual bool isContainer() const { return false; }
    virtual bool isInteractive() const { return false; }

    /// Dispatches ENTER_FRAME to every node that listens to it, in creation order.
    static void broadcastFrameEvent(const std::string& type);

protected:
    /// Sets a field that the picture shows, noting the change only when there is one.
    template <typename T>
    void changeTo(T& field, const T& value) {
        if (!(field == value)) noteChange();
        field = value;
    }
    /// The same for a field of the transform.
    void changePlace(double& field, double value) {
        if (!(field == value)) notePlace(), matrixKnown_ = false;
        field = value;
    }
    /// Counts a change of the node's own properties.
    void noteChange() {
        PictureChanges::note();
        revision_ = innerRevision_ = PictureChanges::count();
    }
    /// Counts a change of the node's place or opacity alone.
    void notePlace() {
        PictureChanges::note();
        revision_ = PictureChanges::count();
    }

    EventDispatcher* propagationParent() const override;
    void listenersChanged(const std::string& type, bool hasAny) override;

private:
    friend class DisplayObjectContainer;
    std::string name_;
    std::uint64_t serial_;
    DisplayObjectContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    mutable Matrix matrix_;
    mutable bool matrixKnown_ = false;
    std::uint64_t revision_ = 0, innerRevision_ = 0;
    mutable std::unique_ptr<RasterCache> layerCache_;
    mutable DrawnPoses drawnPoses_;
    bool visible_ = true;
    bool scripted_ = false;
    ColorTransform colorTransform_;
    std::shared_ptr<DisplayObject> mask_;
    int maskedCount_ = 0;
    bool madeAsMask_ = false;
    FilterList filters_;
    BlendMode blendMode_ = BlendMode::Normal;
    std::shared_ptr<Value::Record> props_;
};

/// A node that can receive pointer events.
class InteractiveObject : public DisplayObject {
public:
    std::string className() const override { return "InteractiveObject"; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool isInteractive() const override { return true; }

private:
    bool mouseEnabled_ = true;
};

}  // namespace platform
