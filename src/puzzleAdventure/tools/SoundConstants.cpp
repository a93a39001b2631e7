#include "puzzleAdventure/tools/SoundConstants.h"

#include <algorithm>
#include <array>
#include <vector>

namespace puzzleAdventure::tools {

namespace {

// A plain array: deducing a std::array from 691 initialisers is a fold some compilers refuse.
constexpr SoundConstants::Row kTable[] = {
#define SOUND_ROW(identifier, soundName) SoundConstants::Row{#identifier, SoundConstants::identifier},
#include "puzzleAdventure/tools/SoundConstantsTable.inc"
#undef SOUND_ROW
};
constexpr auto kRows = std::to_array(kTable);

// Sorted at the first lookup (a few microseconds), so a lookup is a binary search.
const std::vector<SoundConstants::Row>& sortedRows() {
    static const std::vector<SoundConstants::Row> sorted = [] {
        std::vector<SoundConstants::Row> rows(kRows.begin(), kRows.end());
        std::ranges::sort(rows, {}, [](const SoundConstants::Row& row) { return std::string_view(row.identifier); });
        return rows;
    }();
    return sorted;
}

// A repeated identifier does not compile: it would be a second member of that name.
static_assert(kRows.size() == 691);

}  // namespace

std::optional<std::string> SoundConstants::findSoundName(std::string_view identifier) {
    const auto& sorted = sortedRows();
    auto it = std::ranges::lower_bound(sorted, identifier, {},
                                       [](const Row& row) { return std::string_view(row.identifier); });
    if (it == sorted.end() || std::string_view(it->identifier) != identifier) return std::nullopt;
    return std::string(it->soundName);
}

std::span<const SoundConstants::Row> SoundConstants::rows() { return kRows; }

}  // namespace puzzleAdventure::tools
