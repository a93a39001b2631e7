#include "puzzleAdventure/tools/SoundConstants.h"

#include <algorithm>
#include <array>

namespace puzzleAdventure::tools {

namespace {

constexpr std::array kRows = {
#define SOUND_ROW(identifier, soundName) SoundConstants::Row{#identifier, SoundConstants::identifier},
#include "puzzleAdventure/tools/SoundConstantsTable.inc"
#undef SOUND_ROW
};

constexpr bool byIdentifier(const SoundConstants::Row& a, const SoundConstants::Row& b) {
    return std::string_view(a.identifier) < std::string_view(b.identifier);
}

// Sorted once by the compiler, so a lookup is a binary search and costs nothing at start-up.
constexpr auto kSorted = [] {
    auto sorted = kRows;
    std::ranges::sort(sorted, byIdentifier);
    return sorted;
}();

// A repeated identifier does not compile: it would be a second member of that name.
static_assert(kRows.size() == 691);

}  // namespace

std::optional<std::string> SoundConstants::findSoundName(std::string_view identifier) {
    auto it = std::ranges::lower_bound(kSorted, identifier, {},
                                       [](const Row& row) { return std::string_view(row.identifier); });
    if (it == kSorted.end() || std::string_view(it->identifier) != identifier) return std::nullopt;
    return std::string(it->soundName);
}

std::span<const SoundConstants::Row> SoundConstants::rows() { return kRows; }

}  // namespace puzzleAdventure::tools
