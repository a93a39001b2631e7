#pragma once
// A node with ordered children (index 0 is drawn first, at the back).

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;
    std::string className() const override { return "DisplayObjectContainer"; }
    bool isContainer() const override { return true; }

    /// Adds on top; a child of another parent moves here. Answers the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    /// Index is clamped to [0, numChildren].
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Answers the removed child, or none when it is not a child here.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    /// First child of that name, or none.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    /// A descendant by dotted path of names ("panel.btnOk.hit"), or none.
    std::shared_ptr<DisplayObject> findByPath(const std::string& path) const;
    /// −1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    /// Moves the child on top of its siblings.
    void bringToFront(DisplayObject* child);
    /// Whether the node is this container or one of its descendants.
    bool contains(const DisplayObject* node) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    /// While held, no clip in this subtree (this one included) moves its playhead on the frame
    /// tick nor runs a frame script it was bound to; they go on where they were once released.
    /// Code may still move them (`gotoAndStop` and the like).
    void setPlayheadsHeld(bool held);
    bool playheadsHeld() const { return playheadsHeld_; }
    /// Whether this node or a container above it holds the playheads.
    static bool underHeldPlayheads(const DisplayObject& node);
    /// Containers holding their playheads now, program-wide.
    static int heldCount() { return heldCount_; }

private:
    void attach(const std::shared_ptr<DisplayObject>& child, int index);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool playheadsHeld_ = false;
    inline static int heldCount_ = 0;
};

}  // namespace platform
