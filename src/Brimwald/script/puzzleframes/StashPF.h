#pragma once
// The stash in the shed: the nail drawer, then the collar open it; inside lie the professor's
// two folders, their photo caption and letter filled from the string table. The first folder is
// no hint target while the stash is shut, and a folder left half-way is settled on leaving.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace Brimwald::script::puzzleframes {

class StashPF : public puzzleAdventure::puzzleframes::PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.puzzleframes.StashPF";

    void initGraphics() override;
    void closeView() override;
    bool canDoAnything() const override;

private:
    using Stated = std::shared_ptr<puzzleAdventure::items::StatedItem>;
    void fillFolder(const Stated& folder);
    void onStashChanged();

    Stated folder, folder2, stashAnim;
    platform::ListenerHandle stashChanged_;
};

}  // namespace Brimwald::script::puzzleframes
