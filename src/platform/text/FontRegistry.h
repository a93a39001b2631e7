#pragma once
// Fonts for text fields: the system's fonts through fontconfig, plus the
// font files that content brings along, and one Pango context with fixed
// font options (grey antialiasing, no hinting, no metric rounding) so that
// two runs lay out and draw the same pixels.
//
// Implemented: [x] font files, [x] font bytes (through a cache file), [x] aliases
// from a content font name to the family inside the file.
// Missing:     [ ] removing a font again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

typedef struct _PangoContext PangoContext;

namespace platform {

class FontRegistry {
public:
    static constexpr const char* DEFAULT_FAMILY = "DejaVu Sans";

    /// Makes the fonts of a TrueType/OpenType file usable by family name; answers the
    /// file's first family, or none when the file holds no font.
    static std::optional<std::string> registerFontFile(const std::string& path);
    /// Writes `bytes` into a cache file under `cacheDir`, registers it, and makes `name`
    /// an alias of the family inside when the two differ. Answers the family, or none.
    static std::optional<std::string> registerFontBytes(const std::string& name,
                                                        const std::vector<unsigned char>& bytes,
                                                        const std::string& cacheDir);
    /// The family to ask Pango for: the alias target of `name`, else `name` itself.
    static std::string familyFor(const std::string& name);
    /// Whether Pango knows the family (exact name, case-insensitive).
    static bool hasFamily(const std::string& family);

    /// Starts fontconfig's set-up (reading its configuration and font caches) on a thread of
    /// its own, so that it runs beside the rest of the start-up; the first use of the fonts
    /// waits for it. Once, before any other call here.
    static void prepareInBackground();

    /// The shared layout context; replaced whenever fonts are added.
    static PangoContext* context();
    /// Goes up whenever fonts are added, so cached layouts know to redo themselves.
    static std::uint64_t generation();
};

}  // namespace platform
