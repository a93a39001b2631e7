#pragma once
// The side of the tycoon's table: seven places to cut with the knife. The first five are wrong:
// the cut closes again and a remark follows. The sixth or seventh is right: every place
// settles, the knife is used up, a formula and a light appear, the mind's number moves on (to
// a different state for each) and the formula's end wins it. A file with a "glue" item also
// opens the agent's ward when the glue is found and wins on leaving once the formula showed.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class TableSidePF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.TableSidePF";
    static constexpr const char* MIND = "tycoonsMind2";
    static constexpr const char* KNIFE = "knife";
    static constexpr int PLACES = 7;
    static constexpr int RIGHT_PLACES = 2;
    static constexpr int GLUE_STORY_STATE = 2;

    void initGraphics() override;
    void closeView() override;

    /// The glue taken, here or in the tycoon's second mind: the story reaches its second stage
    /// (never lowered) and the agent's ward's scene opens, its record queued for the next save.
    static void glueTaken(const locations::LocationBase& asker);

    // --- what it holds (read by tests) ---
    bool cutRunning() const { return cutRunning_; }
    bool rightCutMade() const { return rightCutMade_; }

private:
    using Stated = std::shared_ptr<items::StatedItem>;
    void onActivatedContainer(int place);
    void onClickItem();
    void showHint(const std::string& item);
    void watchKnife();
    void stopPlaces();

    bool cutRunning_ = false;
    bool rightCutMade_ = false;
    std::vector<Stated> places_;
    std::vector<platform::ListenerHandle> placeListeners_;
    platform::ListenerHandle knifeCheck_, glueFound_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
