/*
 * Renders simple vector shapes and text into one in-memory cairo image whose pixels the caller can
 * read. Labels are laid out first and kept with their fonts, then shown by index in any number of
 * frames. A frame runs from `begin`, through the drawing calls on the context it returns, to
 * `end`, after which `pixels` holds the finished picture. The shape helpers only add to the
 * current path; the fill and stroke helpers paint and consume it.
 */
#pragma once
// Drawing a minigame's whitebox with cairo alone, the floor its frame benchmark compares the
// renderer with: filled and stroked shapes in the scene's coordinates, and texts whose glyphs are
// laid out once beforehand (a program drawing by hand would not measure them every frame).

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace bench {

class MinigamePainter {
public:
    struct Label {
        cairo_scaled_font_t* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
        unsigned colour = 0xffffff;
    };

    MinigamePainter(int width, int height) : target_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {}
    ~MinigamePainter() {
        for (auto& l : labels_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    // The destructor releases the surface and one reference per label font, so a copy would
    // release them twice.
    MinigamePainter(const MinigamePainter&) = delete;
    MinigamePainter& operator=(const MinigamePainter&) = delete;

    /// Glyphs centred in a box `width` wide, their baseline a line's ascent below its top; the
    /// index to show it by.
    size_t label(const std::string& text, double size, bool bold, double width, unsigned colour = 0xffffff) {
        cairo_t* cr = cairo_create(target_);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        Label l;
        l.colour = colour;
        // cairo_get_scaled_font only lends the font; the added reference keeps it alive once `cr`
        // is destroyed.
        l.font = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
        cairo_text_extents_t te;
        cairo_font_extents_t fe;
        cairo_scaled_font_text_extents(l.font, text.c_str(), &te);
        cairo_scaled_font_extents(l.font, &fe);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        // With a width of 230 and an advance of 30, the text starts at 100; with width 0 it starts
        // at -15, centred on the origin.
        cairo_scaled_font_text_to_glyphs(l.font, (width - te.x_advance) / 2, fe.ascent, text.c_str(), -1, &glyphs,
                                         &count, nullptr, nullptr, nullptr);
        l.glyphs.assign(glyphs, glyphs + count);
        cairo_glyph_free(glyphs);
        cairo_destroy(cr);
        labels_.push_back(l);
        return labels_.size() - 1;
    }

    cairo_t* begin() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        return cr;
    }
    void end(cairo_t* cr) {
        // Ends the context from `begin`, which must not be used again; the flush completes pending
        // drawing before the pixels are read.
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

    void show(cairo_t* cr, size_t label, double x, double y) const {
        const Label& l = labels_[label];
        // Glyph positions are relative to the label's box, so the origin moves to (x, y); save and
        // restore keep that shift, the font and the colour from later drawing.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_set_scaled_font(cr, l.font);
        setColour(cr, l.colour, 1);
        cairo_show_glyphs(cr, l.glyphs.data(), int(l.glyphs.size()));
        cairo_restore(cr);
    }
    static void setColour(cairo_t* cr, unsigned rgb, double alpha) {
        cairo_set_source_rgba(cr, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
    }
    static void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
        // Without a new sub-path, a line would join any earlier current point to the first arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }
    static void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double x = 0, double y = 0) {
        // `points` must not be empty, since its first element is read here.
        cairo_move_to(cr, x + points[0].first, y + points[0].second);
        for (const auto& p : points) cairo_line_to(cr, x + p.first, y + p.second);
        cairo_close_path(cr);
    }
    static void fill(cairo_t* cr, unsigned rgb, double alpha = 1) {
        setColour(cr, rgb, alpha);
        cairo_fill(cr);
    }
    static void stroke(cairo_t* cr, unsigned rgb, double width) {
        setColour(cr, rgb, 1);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    static void fillStroke(cairo_t* cr, unsigned fillRgb, unsigned lineRgb, double width, double alpha = 1) {
        setColour(cr, fillRgb, alpha);
        // Preserving the path lets the outline reuse it; the stroke is opaque whatever `alpha` is.
        cairo_fill_preserve(cr);
        stroke(cr, lineRgb, width);
    }
    /// The whitebox's way back: an arrow down with its caption below.
    void back(cairo_t* cr, size_t caption, double x, double y) const {
        polygon(cr, {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}}, x, y);
        setColour(cr, 0x799fad, 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x101010, 2);
        // The arrow's tip is at 85, so the caption's box starts 3 below it.
        show(cr, caption, x, y + 88);
    }

private:
    cairo_surface_t* target_ = nullptr;
    std::vector<Label> labels_;
};

}  // namespace bench
