#pragma once
// A two-stage minigame of no puzzle of its own, for tests of the minigame base: its room file
// decides everything (goal items, containers to fill first, rewards, the story state, the final
// animation) and `win()` stands for a solved puzzle. Listed under a "pf" id it answers as a
// close-up: the inventory stays, no skip, no replay, its items decide whether it is worth a hint.
//
//   sdk::core::ClassRegistry::instance().add(test::TwoStageMinigame::CLASS_NAME,
//                                            [] { return std::make_shared<test::TwoStageMinigame>(); });

#include <memory>
#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace test {

class TwoStageMinigame : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "test.TwoStageMinigame";

    bool needHideInventory() const override { return !isPuzzleFrame() && ActivatingMinigame::needHideInventory(); }
    bool canShowSkipBtn() const override { return !isPuzzleFrame() && ActivatingMinigame::canShowSkipBtn(); }
    bool isBtnReplay() const override { return !isPuzzleFrame(); }
    bool needCheckItems() const override { return isPuzzleFrame(); }
    void showQuestionMark() override {
        if (isPuzzleFrame()) MinigameBase::showQuestionMark();
        else ActivatingMinigame::showQuestionMark();
    }
    void onEnabledHintClick() override {
        if (isPuzzleFrame()) MinigameBase::onEnabledHintClick();
        else ActivatingMinigame::onEnabledHintClick();
    }
    void playOpeningSound() override {
        if (isPuzzleFrame()) playEntranceSound();
    }

    /// The puzzle solved: the win, then the final animation (or the closing without one).
    /// Only in the puzzle, once: an unfilled two-stage minigame is a scene.
    void win() {
        if (!needHideInventory() && !isPuzzleFrame()) return;
        if (isSolved() || bFinalAnimIsPlaying) return;
        winGame();
        if (finalAnimItem()) {
            hideBtnReplay();
            playFinalAnim();
        } else {
            onFinalAnimEnd();
        }
    }

    /// Every unfound stated item but the final animation back to its first state.
    void replay() override {
        auto group = getHItemByGroups().find(NODE_ITEMS);
        if (group == getHItemByGroups().end()) return;
        for (const Item& item : group->second) {
            auto stated = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(item);
            if (!stated || stated->isFound() || stated->getName() == FINAL_ANIM) continue;
            if (stated->getStateIndex() > 0) stated->activateNextState(0);
        }
    }

    /// Goals reached before the final animation played: it plays first (its item may carry the
    /// reward, which then flies to the bar), and its end closes the minigame.
    void onFinalAnimEnd() override {
        auto final = finalAnimItem();
        if (!freeMode && !bFinalAnimIsPlaying && isOpen() && final && !final->isFound()) {
            hideBtnReplay();
            playFinalAnim();  // its "itemFound" comes back here, the item found
            return;
        }
        ActivatingMinigame::onFinalAnimEnd();
    }

    /// A skip reaches no goal: the goals taken into the inventory are given as taken, or
    /// whatever waits for them could never be done.
    void setFinalStates() override {
        const auto& goals = getItemsToFind();
        auto* profile = profileRecord();
        auto* inventory = profile ? profile->getInventoryData() : nullptr;
        if (!goals || !inventory) return;
        for (const ItemToFind& goal : *goals) {
            auto taken = std::dynamic_pointer_cast<puzzleAdventure::items::MovedToInventoryItem>(getItem(goal.name));
            if (!taken || taken->isFound() || taken->isAnimationPlayed() || taken->itemToAddName.empty()) continue;
            inventory->addItem(taken->itemToAddName);
            taken->itemToAddName.clear();
        }
    }
};

}  // namespace test
