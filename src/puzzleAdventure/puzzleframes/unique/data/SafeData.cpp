/*
 * Dial frames are read back defensively: a missing record or list gives an empty vector, and a
 * list shorter than asked gives fewer entries.
 */
#include "puzzleAdventure/puzzleframes/unique/data/SafeData.h"

#include <cmath>

namespace puzzleAdventure::puzzleframes::unique::data {

std::optional<platform::Value> SafeData::getPosition() {
    platform::Value value = getData(KEY);
    if (value.isNone()) return std::nullopt;
    return value;
}

std::vector<int> SafeData::storedFrames(size_t count) {
    std::vector<int> frames;
    auto position = getPosition();
    if (!position) return frames;
    platform::Value list = listOf(position->get(FRAMES));
    const size_t n = std::min(count, list.list() ? list.list()->size() : 0);
    for (size_t i = 0; i < n; ++i) {
        // The range is tested before the cast, since converting NaN or a huge double to int is
        // undefined. A stored -3 becomes 0 and keeps its slot, so later dials stay at their index.
        const double number = numberOf(list.list()->at(i), 0);
        // Saves come back as text; what is no whole frame number is treated as not stored.
        frames.push_back(std::isfinite(number) && number >= 1 && number < 1e6 ? static_cast<int>(number) : 0);
    }
    return frames;
}

void SafeData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, KEY);
}

}  // namespace puzzleAdventure::puzzleframes::unique::data
