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
    cairo_set_source_surface(cr, data_->cairoSurface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Only the bitmap's own rectangle is filled. Smoothed, padding keeps its edge pixels
    // whole and lets pixman take its fast scaling paths; unsmoothed, padding would only
    // slow pixman down.
    if (smoothing_) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
    cairo_fill(cr);
}

}  // namespace platform
