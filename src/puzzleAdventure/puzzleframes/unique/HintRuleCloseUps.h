#pragma once
// Close-ups whose class only answers the hint question (is there anything to do here now?)
// with a rule of its own; the frame, the items, the win by items to find and the closing are
// the base's. Each rule's own test decides first; when it does not, the base rule (the
// close-up's own unfound items) answers. Items of other locations are read from their records
// through the room registry, so the rules hold while those locations are closed.

#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::puzzleframes::unique {

/// True while "up" is not final and the cable car's scene has found its final item 1.
class CarDoor : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.CarDoor";
    bool canDoAnything() const override;
};

/// False once "nexusForm" is found (the chest is never marked solved).
class OldChest : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.OldChest";
    bool canDoAnything() const override;
};

/// False once "crownPart" is found and "stringContainer" has left its first state.
class GemsPF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.GemsPF";
    bool canDoAnything() const override;
};

/// True once the shelf close-up is solved.
class PaintingStuffPF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.PaintingStuffPF";
    bool canDoAnything() const override;
};

/// False once "bullets" and "tweezers" are both found.
class Trench : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Trench";
    bool canDoAnything() const override;
};

/// True while its way to the porch's scene is open, the door is open and that scene's final
/// item 0 is not found yet. The porch finishes it from outside with `closePF()`.
class CableCarDoorPF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.CableCarDoorPF";
    bool canDoAnything() const override;
    /// "cache" to its final state and the win recorded; nothing opens or closes.
    void closePF();
};

/// Adds the close-up classes to the class registry.
void registerHintRuleCloseUps();

}  // namespace puzzleAdventure::puzzleframes::unique
