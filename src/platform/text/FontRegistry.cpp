/*
 * Keeps one process-wide font state behind static calls: a Pango font map, a context made from it,
 * a generation counter and a table of aliases. The first call that needs the state builds it,
 * after waiting for any background set-up of fontconfig. Registering a font adds it to fontconfig
 * and then rebuilds map and context, so a pointer got from context() earlier must not be kept
 * across a registration. The generation tells holders of cached layouts that this has happened.
 */
#include "platform/text/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <strings.h>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>

#include "platform/core/LogSink.h"
#include "platform/display/PictureChanges.h"

namespace platform {

namespace {

struct State {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    std::uint64_t generation = 1;
    std::map<std::string, std::string> aliases;

    ~State() { release(); }
    // Drops both references and clears the pointers, so a second call does nothing and state() can
    // take a null context to mean "not built yet".
    void release() {
        if (context) g_object_unref(context);
        if (fontMap) g_object_unref(fontMap);
        context = nullptr;
        fontMap = nullptr;
    }
    // A fresh font map sees the fonts fontconfig knows now.
    void rebuild() {
        release();
        fontMap = pango_cairo_font_map_new();
        // At 72 dots per inch a point equals one unit, so a size of 12 points comes out as 12
        // units.
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap), 72.0);
        context = pango_font_map_create_context(fontMap);
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_subpixel_order(opts, CAIRO_SUBPIXEL_ORDER_DEFAULT);
        pango_cairo_context_set_font_options(context, opts);
        cairo_font_options_destroy(opts);
        pango_context_set_round_glyph_positions(context, FALSE);
        PangoFontDescription* d = pango_font_description_from_string(FontRegistry::DEFAULT_FAMILY);
        pango_font_description_set_absolute_size(d, 12 * PANGO_SCALE);
        pango_context_set_font_description(context, d);
        pango_font_description_free(d);
        // Counting starts at 1 and state() rebuilds before anyone can read it, so the first value
        // a caller sees is 2.
        generation++;
        PictureChanges::note();  // every text is laid out anew
    }
};

// The set-up started by prepareInBackground; fontconfig is never set up twice at once.
std::future<void>& preparation() {
    static std::future<void> f;
    return f;
}

State& state() {
    static State s;
    if (!s.context) {
        // get() blocks until the background task ends and leaves the future invalid, so the wait
        // happens once. Without it the font map would be built while fontconfig is still being
        // initialised.
        if (preparation().valid()) preparation().get();
        s.rebuild();
    }
    return s;
}

// Asks for face 0 only, so a collection answers with its first face. The family string belongs to
// the pattern and is copied into the result before the pattern is destroyed.
std::optional<std::string> firstFamily(const std::string& path) {
    int count = 0;
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    if (!p) return std::nullopt;
    FcChar8* family = nullptr;
    std::optional<std::string> r;
    if (FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch && family)
        r = reinterpret_cast<const char*>(family);
    FcPatternDestroy(p);
    return r;
}

// A content font name as a file name: letters, digits, '-' and '_' only, so
// the name can never leave the cache folder.
std::string cacheFileName(const std::string& name) {
    // For example "My Font/1" becomes "My_Font_1.ttf", and an empty name becomes "font.ttf".
    std::string s;
    for (unsigned char c : name) s += std::isalnum(c) || c == '-' || c == '_' ? char(c) : '_';
    if (s.empty()) s = "font";
    return s + ".ttf";
}

}  // namespace

std::optional<std::string> FontRegistry::registerFontFile(const std::string& path) {
    State& s = state();  // fontconfig set up first, never beside its background set-up
    auto family = firstFamily(path);
    if (!family) {
        LogSink::write("FontRegistry > ERROR: no font in '" + path + "'");
        return std::nullopt;
    }
    if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
        LogSink::write("FontRegistry > ERROR: fontconfig refused '" + path + "'");
        return std::nullopt;
    }
    // state() built the current map before this file was added, so it has to be replaced even on
    // the very first registration.
    s.rebuild();
    return family;
}

std::optional<std::string> FontRegistry::registerFontBytes(const std::string& name,
                                                           const std::vector<unsigned char>& bytes,
                                                           const std::string& cacheDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(cacheDir, ec);
    fs::path file = fs::path(cacheDir) / cacheFileName(name);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            LogSink::write("FontRegistry > ERROR: cannot write the font cache '" + file.string() + "'");
            return std::nullopt;
        }
    }
    auto family = registerFontFile(file.string());
    // A file that could not be registered is not left in the cache; the error code overload keeps
    // a failed removal from throwing.
    if (!family) fs::remove(file, ec);
    // Names that differ only in case need no alias, since family names are compared without case.
    // Aliases live outside the font map and so survive every rebuild; registering the same name
    // again replaces its target.
    if (family && !name.empty() && strcasecmp(family->c_str(), name.c_str()) != 0) state().aliases[name] = *family;
    return family;
}

std::string FontRegistry::familyFor(const std::string& name) {
    const State& s = state();
    auto it = s.aliases.find(name);
    return it == s.aliases.end() ? name : it->second;
}

bool FontRegistry::hasFamily(const std::string& family) {
    PangoFontFamily** families = nullptr;
    int n = 0;
    pango_font_map_list_families(state().fontMap, &families, &n);
    bool found = false;
    for (int i = 0; i < n && !found; ++i)
        found = strcasecmp(pango_font_family_get_name(families[i]), family.c_str()) == 0;
    // Only the array belongs to the caller; the families in it stay owned by the font map.
    g_free(families);
    return found;
}

void FontRegistry::prepareInBackground() {
    if (preparation().valid()) return;
    // The task touches fontconfig alone and never State, which leaves the wait in state() as the
    // one point where the two threads meet.
    preparation() = std::async(std::launch::async, [] {
        FcInit();
        // The default family is asked first by every text: its match reads the font files' caches.
        if (FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(DEFAULT_FAMILY))) {
            FcConfigSubstitute(nullptr, p, FcMatchPattern);
            FcDefaultSubstitute(p);
            FcResult result;
            // The match itself is thrown away; it is made for the loading it causes. Both
            // substitutions must come before it, as fontconfig requires for a match.
            if (FcPattern* match = FcFontMatch(nullptr, p, &result)) FcPatternDestroy(match);
            FcPatternDestroy(p);
        }
    });
}

PangoContext* FontRegistry::context() { return state().context; }

std::uint64_t FontRegistry::generation() { return state().generation; }

}  // namespace platform
