#pragma once
// Plain cairo helpers for the minigames' raw floors: the shapes filled and stroked anew each
// frame, the texts laid out once beforehand, as a program drawing the picture by hand would.

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace bench::raw {

struct Label {
    cairo_scaled_font_t* font = nullptr;
    std::vector<cairo_glyph_t> glyphs;
};

/// Glyphs centred in a box `width` wide, their baseline a line's ascent below its top.
inline Label label(cairo_t* cr, const std::string& text, double size, bool bold, double width) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    Label l;
    l.font = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_scaled_font_text_extents(l.font, text.c_str(), &te);
    cairo_scaled_font_extents(l.font, &fe);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(l.font, (width - te.x_advance) / 2, fe.ascent, text.c_str(), -1, &glyphs, &count,
                                     nullptr, nullptr, nullptr);
    l.glyphs.assign(glyphs, glyphs + count);
    cairo_glyph_free(glyphs);
    return l;
}

inline void setColour(cairo_t* cr, unsigned rgb, double alpha) {
    cairo_set_source_rgba(cr, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

inline void show(cairo_t* cr, const Label& l, double x, double y, unsigned rgb = 0xffffff) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_set_scaled_font(cr, l.font);
    setColour(cr, rgb, 1);
    cairo_show_glyphs(cr, l.glyphs.data(), int(l.glyphs.size()));
    cairo_restore(cr);
}

inline void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

inline void ellipse(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

inline void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

inline void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
    cairo_move_to(cr, points[0].first, points[0].second);
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

inline void fill(cairo_t* cr, unsigned rgb, double alpha = 1) {
    setColour(cr, rgb, alpha);
    cairo_fill(cr);
}

inline void stroke(cairo_t* cr, unsigned rgb, double width) {
    setColour(cr, rgb, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

inline void fillStroke(cairo_t* cr, unsigned fillRgb, unsigned lineRgb, double width, double alpha = 1) {
    setColour(cr, fillRgb, alpha);
    cairo_fill_preserve(cr);
    stroke(cr, lineRgb, width);
}

/// The way back of every minigame, at (40, y) of its room.
inline void back(cairo_t* cr, double y, const Label& caption) {
    cairo_save(cr);
    cairo_translate(cr, 40, y);
    polygon(cr, {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}});
    fillStroke(cr, 0x799fad, 0x101010, 2, 0.85);
    show(cr, caption, 0, 88);
    cairo_restore(cr);
}

}  // namespace bench::raw
