#pragma once
// The broken boat by the lake: its first opening moves the chapter's story to its second
// state; the nail drawer, the scissors part and the saw blade do the rest by the file.

#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace Brimwald::script::puzzleframes {

class BrokenBoatPF : public puzzleAdventure::puzzleframes::PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.puzzleframes.BrokenBoatPF";
    static constexpr double STORY_STATE = 2;

    void initGraphics() override;
};

}  // namespace Brimwald::script::puzzleframes
