#include "platform/render/Renderer.h"

#include <cairo.h>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

namespace {
void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

void drawNode(cairo_t* cr, const DisplayObject& node, const Matrix& toDevice, double alpha) {
    if (!node.visible()) return;
    double a = alpha * node.alpha() * node.colorTransform().alphaMultiplier;
    if (a <= 0) return;
    bool group = a < 1 || node.blendMode() == BlendMode::Add;
    if (group) cairo_push_group(cr);
    setMatrix(cr, toDevice);
    node.drawContent(cr);
    if (node.isContainer()) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
            if (child->isMask()) continue;
            drawNode(cr, *child, child->matrix().then(toDevice), 1.0);
        }
    }
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        if (node.blendMode() == BlendMode::Add) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(cr, a);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
}

cairo_surface_t* surfaceOf(BitmapData& b) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.data()), CAIRO_FORMAT_ARGB32,
                                               b.width(), b.height(), b.stride());
}
}  // namespace

void Renderer::draw(const DisplayObject& root, BitmapData& target, const Matrix& m, const ColorTransform* ct,
                    BlendMode blend, const Rectangle* clip, bool smoothing) {
    (void)smoothing;
    if (target.disposed()) return;
    cairo_surface_t* s = surfaceOf(target);
    cairo_t* cr = cairo_create(s);
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    double alpha = ct ? ct->alphaMultiplier : 1.0;
    if (blend == BlendMode::Add) {
        cairo_push_group(cr);
        drawNode(cr, root, m, alpha);
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_paint(cr);
    } else {
        // The root's own transform does not apply: `m` places it.
        Matrix own = m;
        drawNode(cr, root, own, alpha / (root.alpha() > 0 ? 1.0 : 1.0));
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

void Renderer::renderFrame(const DisplayObject& stage, BitmapData& target, std::uint32_t background) {
    target.fillRect(target.rect(), 0xFF000000u | background);
    draw(stage, target, stage.matrix());
}

}  // namespace platform
