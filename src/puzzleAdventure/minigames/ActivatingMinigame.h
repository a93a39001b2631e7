#pragma once
// The two-stage minigame: first a scene whose containers (the group "containers") the player
// fills from the inventory, then the puzzle. Every puzzle behaviour of the base waits for the
// saved flag `containers_filled`: unfilled, it acts like a close-up (the inventory stays, no
// replay, no skip, real hints); the last container switches it to the puzzle at once.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace puzzleAdventure::data {
class ActivatingMinigameData;
}

namespace puzzleAdventure::minigames {

class ActivatingMinigame : public MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.ActivatingMinigame";
    static constexpr const char* NODE_CONTAINERS = "containers";

    void attachView(const std::shared_ptr<locations::LocationViewBase>& view) override;
    bool needHideInventory() const override;
    bool needHideGamePanel() const override { return !needHideInventory(); }
    bool canShowSkipBtn() const override;
    void showQuestionMark() override;
    void closeView() override;
    /// Hook: a right inventory item went into a container; the value is its name.
    virtual void onItemUsed(const std::string& itemName) { (void)itemName; }
    virtual void onAllContainersFilled();
    void showAllContainersFilledMessage();
    void onEnabledHintClick() override;
    void onDisabledHintClick() override;
    /// The first enabled container's empty-click remark.
    void showMessage();
    bool canDoAnything() const override;
    void onFillContainersCheat() override;

    bool areContainersFilled() const;
    int getContainersLeft() const { return containersLeft; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;
    data::ActivatingMinigameData* activatingRecord() const;
    /// The items of the group "containers", in group order.
    Items containers() const;

    int containersLeft = 0;

private:
    void onContainerFilled(size_t index);

    std::vector<platform::ListenerHandle> containerListeners_;
};

}  // namespace puzzleAdventure::minigames
