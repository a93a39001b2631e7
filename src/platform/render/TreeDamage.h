#pragma once
// Where a frame can differ from the one drawn before it, told from the display tree alone:
// each node drawn is noted with what its pixels depend on (its device transform, the opacity
// and colours it inherits, its own look and drawing, the sibling drawn under it) and the
// device box it covers. A node whose note changed damages its old and its new box; one no
// longer drawn, its old box; one drawn under another sibling, its whole subtree. A filtered or
// masked node counts as one, its subtree and mask included: a blur, a glow or a displacement
// spreads a change within it anywhere over its box, which holds the filters' reach.
//
// Pixels can also change where no note does: the first frame, a new size or background,
// what an underlay draws, and a frame after the renderer made a raster (a drawing painted from
// its kept raster from then on may differ from its drawing anew by a few levels). Such a frame
// is whole: every pixel may differ.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/FrameDamage.h"

namespace platform {

class TreeDamage {
public:
    /// Notes the tree as just drawn into a `width` × `height` frame through `m`, and finds what
    /// changed since the last note. `whole`: every pixel may have changed, whatever the notes say.
    void note(const DisplayObject& root, const Matrix& m, int width, int height, std::uint32_t background, bool whole);
    /// Whether the last noted frame may differ anywhere.
    bool whole() const { return whole_; }
    /// Disjoint rectangles within the frame, outside which the last noted frame equals the one
    /// before it (all of it when whole).
    const std::vector<PixelRect>& areas() const { return areas_; }
    /// Forgets the notes: the next frame is whole.
    void forget();

    /// Areas kept apart at most; beyond them the nearest are joined.
    static constexpr int kMaxAreas = 16;

private:
    struct Note {
        std::uint64_t state = 0;
        std::uint64_t under = 0;
        Rectangle box;  // device pixels
        std::uint64_t frame = 0;
    };
    /// `look`: a fingerprint of the opacities, colours and blends the node inherits; `under`: of
    /// its parent and the sibling drawn just before it.
    void visit(const DisplayObject& node, const Matrix& toDevice, std::uint64_t look, std::uint64_t under);
    void damage(const Rectangle& r);
    void join();

    std::unordered_map<std::uint64_t, Note> notes_;
    std::vector<Rectangle> damaged_;
    std::vector<PixelRect> areas_;
    std::uint64_t frame_ = 0;
    int width_ = 0, height_ = 0;
    std::uint32_t background_ = 0;
    std::uint64_t kept_ = 0;  // rasters kept by then
    bool whole_ = true;
    bool noted_ = false;
};

}  // namespace platform
