#pragma once
// The one table that names the game's sounds: each row pairs a short, stable
// identifier ("SND20", "BG16") with the sound name the sound manager plays.
// Code names a row as a constant; data files name it by identifier text,
// which findSoundName matches exactly: case-sensitive, whole text, no trimming.
//
//   SoundMgr::GetInstance().PlaySound(SoundConstants::SND20);
//   if (auto name = SoundConstants::findSoundName(node.attribute("name").value())) ...
//
// The rows live in SoundConstantsTable.inc, written by scripts/make_sound_constants.py.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace puzzleAdventure::tools {

struct SoundConstants {
    /// The sound type of the game's own sounds, paused with the game.
    static constexpr int GAME_SOUND_TYPE = 2;

#define SOUND_ROW(identifier, soundName) static constexpr const char* identifier = soundName;
#include "puzzleAdventure/tools/SoundConstantsTable.inc"
#undef SOUND_ROW

    struct Row {
        const char* identifier;
        const char* soundName;
    };

    /// The sound name of the row whose identifier is exactly `identifier`, or nothing.
    static std::optional<std::string> findSoundName(std::string_view identifier);
    /// Every row, in table order.
    static std::span<const Row> rows();
};

}  // namespace puzzleAdventure::tools
