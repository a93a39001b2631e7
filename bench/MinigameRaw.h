#pragma once
// Plain cairo for the minigames' floors, the picture their frame benchmarks compare the renderer
// with: the shapes filled and stroked anew each frame in the scene's coordinates, the texts laid
// out once beforehand (a program drawing by hand would not measure them every frame).

#include <cairo.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace bench::raw {

/// Glyphs laid out once; the font is the layout's owner's to destroy.
struct Label {
    cairo_scaled_font_t* font = nullptr;
    std::vector<cairo_glyph_t> glyphs;
    unsigned colour = 0xffffff;
};

namespace detail {
inline Label layout(cairo_t* cr, const std::string& text, double size, bool bold, double width, bool centred,
                    unsigned colour) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    Label l;
    l.colour = colour;
    l.font = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_scaled_font_text_extents(l.font, text.c_str(), &te);
    cairo_scaled_font_extents(l.font, &fe);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(l.font, centred ? (width - te.x_advance) / 2 : 0, fe.ascent, text.c_str(), -1,
                                     &glyphs, &count, nullptr, nullptr, nullptr);
    l.glyphs.assign(glyphs, glyphs + count);
    cairo_glyph_free(glyphs);
    return l;
}
}  // namespace detail

/// Glyphs centred in a box `width` wide, their baseline a line's ascent below its top.
inline Label label(cairo_t* cr, const std::string& text, double size, bool bold, double width,
                   unsigned colour = 0xffffff) {
    return detail::layout(cr, text, size, bold, width, true, colour);
}

/// Glyphs from the box's left edge, their baseline a line's ascent below its top.
inline Label leftLabel(cairo_t* cr, const std::string& text, double size, bool bold, unsigned colour = 0xffffff) {
    return detail::layout(cr, text, size, bold, 0, false, colour);
}

inline void setColour(cairo_t* cr, unsigned rgb, double alpha) {
    cairo_set_source_rgba(cr, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

inline void show(cairo_t* cr, const Label& l, double x, double y, unsigned rgb, double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_set_scaled_font(cr, l.font);
    setColour(cr, rgb, alpha);
    cairo_show_glyphs(cr, l.glyphs.data(), int(l.glyphs.size()));
    cairo_restore(cr);
}

/// In the label's own colour.
inline void show(cairo_t* cr, const Label& l, double x, double y) { show(cr, l, x, y, l.colour); }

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

/// The points moved by (x, y).
inline void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double x = 0, double y = 0) {
    cairo_new_sub_path(cr);
    for (const auto& p : points) cairo_line_to(cr, x + p.first, y + p.second);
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

/// The minigames' dimming of the room behind them, over the whole window (1280 x 800 from
/// (-128, -32) of the layout's frame), the frame's space being the scene's.
inline void dim(cairo_t* cr) {
    cairo_rectangle(cr, -128, -32, 1280, 800);
    fill(cr, 0x000000, 0.6);
}

/// The whitebox's way back's arrow, pointing down from (x, y).
inline void arrow(cairo_t* cr, double x, double y) {
    polygon(cr, {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}}, x, y);
    fillStroke(cr, 0x799fad, 0x101010, 2, 0.85);
}

/// The whitebox's way back at (x, y) of its room: the arrow with its caption below.
inline void back(cairo_t* cr, double y, const Label& caption, double x = 40) {
    arrow(cr, x, y);
    show(cr, caption, x, y + 88);
}

/// The frame a floor draws into, cleared to black at each `begin`; it owns the fonts of the
/// labels it lays out.
class Canvas {
public:
    Canvas(int width, int height) : target_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {}
    ~Canvas() {
        for (auto* font : fonts_) cairo_scaled_font_destroy(font);
        cairo_surface_destroy(target_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Label label(const std::string& text, double size, bool bold, double width, unsigned colour = 0xffffff) {
        cairo_t* cr = cairo_create(target_);
        Label l = raw::label(cr, text, size, bold, width, colour);
        cairo_destroy(cr);
        fonts_.push_back(l.font);
        return l;
    }
    Label leftLabel(const std::string& text, double size, bool bold, unsigned colour = 0xffffff) {
        cairo_t* cr = cairo_create(target_);
        Label l = raw::leftLabel(cr, text, size, bold, colour);
        cairo_destroy(cr);
        fonts_.push_back(l.font);
        return l;
    }

    /// A floor that paints every pixel itself skips the clearing.
    cairo_t* begin(bool cleared = true) {
        cairo_t* cr = cairo_create(target_);
        if (cleared) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_paint(cr);
        }
        return cr;
    }
    void end(cairo_t* cr) {
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

private:
    cairo_surface_t* target_ = nullptr;
    std::vector<cairo_scaled_font_t*> fonts_;
};

}  // namespace bench::raw
