// hopa-png-compare GOT.png WANT.png MAX_PIXELS LEVELS: passes when both pictures have one size and
// at most MAX_PIXELS pixels differ by more than LEVELS in some channel. Used by the checks that
// compare a screenshot of the game with its reference picture.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/BitmapData.h"

namespace {

unsigned channelDiff(std::uint32_t p, std::uint32_t q) {
    unsigned m = 0;
    for (int s = 0; s < 32; s += 8) m = std::max(m, unsigned(std::abs(int(p >> s & 0xFF) - int(q >> s & 0xFF))));
    return m;
}

bool whole(const char* s, long& out) {
    char* end = nullptr;
    out = std::strtol(s, &end, 10);
    return *s && *end == 0 && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long maxPixels = 0, levels = 0;
    if (argc != 5 || !whole(argv[3], maxPixels) || !whole(argv[4], levels)) {
        std::fprintf(stderr, "usage: hopa-png-compare GOT.png WANT.png MAX_PIXELS LEVELS\n");
        return 2;
    }
    auto got = platform::BitmapData::decodeFile(argv[1]);
    auto want = platform::BitmapData::decodeFile(argv[2]);
    for (auto [picture, path] : {std::pair{got.get(), argv[1]}, std::pair{want.get(), argv[2]}})
        if (!picture) {
            std::fprintf(stderr, "hopa-png-compare: cannot read %s\n", path);
            return 1;
        }
    if (got->width() != want->width() || got->height() != want->height()) {
        std::fprintf(stderr, "hopa-png-compare: %s is %d x %d, %s %d x %d\n", argv[1], got->width(), got->height(),
                     argv[2], want->width(), want->height());
        return 1;
    }
    long off = 0;
    unsigned worst = 0;
    for (int y = 0; y < got->height(); ++y)
        for (int x = 0; x < got->width(); ++x) {
            unsigned d = channelDiff(got->getPixel32(x, y), want->getPixel32(x, y));
            worst = std::max(worst, d);
            if (d > unsigned(levels)) ++off;
        }
    std::printf("%s: %ld pixels off by more than %ld levels (at most %ld allowed), worst %u\n", argv[1], off, levels,
                maxPixels, worst);
    return off <= maxPixels ? 0 : 1;
}
