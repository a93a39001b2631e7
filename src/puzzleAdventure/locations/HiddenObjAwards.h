#pragma once
// What the end of a visit of a hidden-object scene earns, by the same rules for every kind of
// scene that has them.

namespace puzzleAdventure::data {
class FullSave;
class HiddenObjLocationData;
}  // namespace puzzleAdventure::data

namespace puzzleAdventure::locations {

class HiddenObjAwards {
public:
    /// The hidden-object scenes of the main story; completing all of them without a hint earns
    /// the second award.
    static constexpr int HO_COUNT = 16;
    static constexpr int EAGLE_EYE = 9;
    static constexpr int EXPERT_EAGLE_EYE = 10;

    /// In the chapter the scene's record is only marked solved. Otherwise a visit without a
    /// hint in this scene earns `EAGLE_EYE`, and the last visit (`visit` ≥ `visits` − 1) counts
    /// the scene in the profile's `entry`, marks the record solved and, at the sixteenth scene
    /// without any hint, earns `EXPERT_EAGLE_EYE`. The record is written either way. `progress`:
    /// the profile's record, if any.
    static void visitEnded(data::FullSave* progress, data::HiddenObjLocationData* record, int visit, int visits);
};

}  // namespace puzzleAdventure::locations
