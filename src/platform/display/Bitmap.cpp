#include "platform/display/Bitmap.h"

#include <cairo.h>

namespace platform {

Rectangle Bitmap::contentBounds() const {
    if (!data_ || data_->disposed()) return {};
    return data_->rect();
}

bool Bitmap::hitTestContent(Point local) const { return contentBounds().contains(local.x, local.y); }

void Bitmap::drawContent(cairo_t* cr) const {
    if (!data_ || data_->disposed()) return;
    cairo_pattern_t* p = data_->cairoPattern();
    if (!smoothing_) {
        // A paint: the edges fall on whole pixels wherever the bitmap lies.
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        return;
    }
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy == 0 && m.yx == 0) {
        // Upright: the rectangle filled with its edge pixels padded outwards, for an edge
        // antialiased on the rectangle itself; pixman's fast scaling paths take this.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
        cairo_fill(cr);
        return;
    }
    // Turned: a paint, with the pixels outside counting as transparent, so that the edge
    // fades over one bitmap pixel; filling the turned rectangle would cost far more.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
    cairo_set_source(cr, p);
    cairo_paint(cr);
}

}  // namespace platform
