/*
 * Builds the lamps puzzle from the clips under the room's "gameField" and leaves the rules to
 * LampsLogic, which gets this object as its host. The logic exists from a successful initGraphics
 * until closeView, so the calls between them check for it first.
 */
#include "Brimwald/script/minigames/lamps/LampsMG.h"

#include <vector>

#include "Brimwald/script/minigames/lamps/LampsLogic.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/locations/LocationViewBase.h"

namespace Brimwald::script::minigames::lamps {

LampsMG::LampsMG() = default;
LampsMG::~LampsMG() = default;

void LampsMG::initGraphics() {
    MinigameBase::initGraphics();
    auto room = view ? view->getLocationMov() : nullptr;
    auto field =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room ? room->getChildByName(GAME_FIELD) : nullptr);
    if (!field) {
        LogError("The lamps' picture has no \"" + std::string(GAME_FIELD) + "\"; nothing lights.");
        return;
    }
    gameField_ = field;
    std::vector<std::shared_ptr<platform::MovieClip>> lamps;
    for (int i = 0; i < LAMPS_NUMBER; ++i) {
        auto lamp = std::dynamic_pointer_cast<platform::MovieClip>(field->getChildByName(LAMP + std::to_string(i)));
        if (!lamp) LogError("The lamps' field has no \"" + std::string(LAMP) + std::to_string(i) + "\".");
        // A missing lamp is pushed as null, so that a lamp's index stays its number: without
        // "lamp3", "lamp4" must still stand at index 4.
        lamps.push_back(std::move(lamp));
    }
    auto selector = std::dynamic_pointer_cast<platform::MovieClip>(field->getChildByName(SELECTOR));
    if (!selector) LogError("The lamps' field has no \"" + std::string(SELECTOR) + "\".");
    logic_ = std::make_shared<LampsLogic>(this, std::move(lamps), std::move(selector));
}

void LampsMG::replay() {
    if (logic_) logic_->replay();
}

void LampsMG::closeView() {
    // The logic clears itself while its clips and this host are still there; the base class closes
    // the view last.
    if (logic_) logic_->clearMemoryLogic();
    logic_.reset();
    gameField_.reset();
    MinigameBase::closeView();
}

void LampsMG::epicWin(const std::string& result) {
    // The combination is reached and play goes on: no room asks anything of this puzzle.
    Log("Minigame \"" + id + "\": the lamps stand at their combination (" + result + "); play goes on.");
}

}  // namespace Brimwald::script::minigames::lamps
