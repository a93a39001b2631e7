// The yardstick for the game's start-up: a program that opens SDL's video, lays out and
// draws one line of text with Pango into a cairo image, shows it once and quits. It
// pays what any SDL + cairo + Pango program pays (loading the libraries, the font set-up)
// and nothing of the game.

#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "minimal start: %s\n", SDL_GetError());
        return 1;
    }
    const int w = 1024, h = 768;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.15, 0.1);
    cairo_paint(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 24");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Start", -1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 100, 100);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(surface);
    if (window) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface), w, h, 32,
                                               cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_ARGB8888);
        if (SDL_Surface* screen = SDL_GetWindowSurface(window); screen && picture) {
            SDL_BlitSurface(picture, nullptr, screen, nullptr);
            SDL_UpdateWindowSurface(window);
        }
        SDL_FreeSurface(picture);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        SDL_DestroyWindow(window);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    SDL_Quit();
    return 0;
}
