/*
 * Connects the sliders' GameLogic to the room, the save and the two-stage minigame. initGraphics
 * builds the logic on the room clip, gives it the stored or the start table, and then either
 * listens for the win or waits for the cylinders, whose clips appear as their items reach "final".
 * The win is heard once the containers are filled, or at once in free mode. closeView stores the
 * slider table before the logic is destroyed.
 */
#include "Brimwald/script/minigames/plane/PlaneMG.h"

#include "Brimwald/script/minigames/plane/PlaneData.h"
#include "Brimwald/script/minigames/plane/game/GameLogic.h"
#include "Brimwald/script/minigames/plane/game/model/Models.h"
#include "Brimwald/script/minigames/plane/utils/CopyObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"

namespace Brimwald::script::minigames::plane {

using platform::Value;
using puzzleAdventure::items::StatedItem;

PlaneMG::PlaneMG() = default;
PlaneMG::~PlaneMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> PlaneMG::getNewSave() const {
    return std::make_unique<PlaneData>();
}

PlaneData* PlaneMG::planeRecord() const { return dynamic_cast<PlaneData*>(getSaveData()); }

// Builds a fresh table with just the known keys, and one bad slider refuses the whole. The empty
// reason stands for a table never stored, which initGraphics does not log.
Value PlaneMG::readTable(const Value& stored, std::string* why) {
    const auto refuse = [why](const std::string& reason) {
        if (why) *why = reason;
        return Value();
    };
    if (stored.isNone()) return refuse("");
    if (!stored.isRecord()) return refuse("it is no object");
    Value table = Value::newRecord();
    for (unsigned k = 0; k < GameLogic::NUM_SLIDERS; ++k) {
        const std::string key = "s" + std::to_string(k);
        const Value slider = stored.get(key);
        if (!slider.isRecord()) return refuse("no slider \"" + key + "\"");
        const Value position = slider.get("position");
        // The whole number must lie in the range and equal the stored one, so 7 passes, 8 is out
        // of range and 3.5 matches no whole number.
        const auto whole = wholePosition(position);
        if (!whole || *whole < 0 || *whole > static_cast<long>(GameLogic::MAX_POS) ||
            static_cast<double>(*whole) != position.asNumber(-1))
            return refuse("slider \"" + key + "\" stands at no place 0 to 7");
        const Value enabled = slider.get("enabled");
        if (!enabled.isBool()) return refuse("slider \"" + key + "\" is neither enabled nor disabled");
        Value copy = Value::newRecord();
        copy.set("position", Value(static_cast<double>(*whole)));
        copy.set("enabled", enabled);
        table.set(key, copy);
    }
    return table;
}

void PlaneMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    room = view ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->getLocationMov()) : nullptr;
    if (!room) return;
    gameLogic = std::make_shared<GameLogic>(&services());
    try {
        gameLogic->init({std::shared_ptr<platform::DisplayObject>(room)});
    } catch (const std::exception& e) {
        LogError("The plane's sliders cannot be built (" + std::string(e.what()) + "); the puzzle cannot be played.");
        // Without the logic, replay, attachWin and the storing in closeView do nothing, so an
        // earlier table stays in the record.
        gameLogic.reset();
        return;
    }
    Value table;
    if (auto* record = planeRecord(); record && !freeMode) {
        std::string why;
        table = readTable(record->getPosition(), &why);
        if (table.isNone() && !why.empty())
            LogError("The plane's stored sliders of \"" + id + "\" are left out (" + why +
                     "); the sliders start again.");
    }
    // The start position is handed over through copyObject, as in replay, so the logic is not
    // given the shared start table itself.
    gameLogic->setState(table.isNone() ? copyObject(GameLogic::START_POSITION()) : table);
    // The win is attached after setState, so nothing the logic sends while it takes its table can
    // close the view from here.
    if (freeMode || areContainersFilled()) {
        attachWin();
        return;
    }
    for (size_t i = 0; i < std::size(CYLINDERS); ++i) {
        auto cylinder = std::dynamic_pointer_cast<StatedItem>(getItem(CYLINDERS[i][0]));
        if (!cylinder) {
            LogError("The plane's room file has no cylinder \"" + std::string(CYLINDERS[i][0]) + "\".");
            // The other cylinders are still connected; a missing one costs just its own clip's
            // appearance.
            continue;
        }
        cylinders_.push_back(cylinder->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                              [this, i](platform::Event&) { onCylinderLabel(i); }));
        // A cylinder not yet placed has its clip hidden, and onCylinderLabel shows it later.
        if (cylinder->getCurrentLabelName() == "initial")
            if (auto clip = room->getChildByName(CYLINDERS[i][1])) clip->setAlpha(0);
    }
}

void PlaneMG::onCylinderLabel(size_t index) {
    auto cylinder = std::dynamic_pointer_cast<StatedItem>(getItem(CYLINDERS[index][0]));
    // Labels between "initial" and "final" change nothing, so the clip appears when the item has
    // reached its last state.
    if (!cylinder || !room || cylinder->getCurrentLabelName() != "final") return;
    if (auto clip = room->getChildByName(CYLINDERS[index][1])) clip->setAlpha(1);
}

void PlaneMG::attachWin() {
    // The logic is missing after a failed build, and the containers can still be filled then.
    if (!gameLogic) return;
    win_ = gameLogic->addEventListener(GameLogic::WIN_GAME, *this, [this](platform::Event&) { winAndClose(); });
}

void PlaneMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    attachWin();
}

void PlaneMG::replay() {
    if (!gameLogic) return;
    // Should the win come during these calls, closeView drops gameLogic; the local pointer keeps
    // the logic alive until both have returned.
    auto keep = gameLogic;
    keep->setState(copyObject(GameLogic::START_POSITION()));
    keep->replay();
}

// The sliders are not moved to a solution; the win is declared with them as they stand.
void PlaneMG::skipGame() { winAndClose(); }

void PlaneMG::onWinCheatPressed() {
    if (isSolved()) return;
    skipGame();
}

void PlaneMG::closeView() {
    // The listeners go first, so that nothing sent while the logic is taken down comes back to
    // this view.
    cylinders_.clear();
    win_.reset();
    if (gameLogic) {
        // The table is copied while the logic still exists, as destroy follows at once.
        if (auto* record = planeRecord()) record->setPosition(copyObject(gameLogic->state()));
        gameLogic->destroy();
        gameLogic.reset();
    }
    room.reset();
    ActivatingMinigame::closeView();
}

}  // namespace Brimwald::script::minigames::plane
