#pragma once
// The room registry as the panel sees the stack of open locations. It asks the game for its
// registry on each call, so that it answers "nothing open" before a game has loaded and after
// it has ended.
//
//   services.rooms = std::make_shared<locations::GameFlowPanelRooms>([this] { return rooms_; });

#include <functional>

#include "puzzleAdventure/gamePanel/PanelRooms.h"

namespace puzzleAdventure::locations {

class GameFlowMgr;

class GameFlowPanelRooms : public gamePanel::PanelRooms {
public:
    /// The running game's registry; none while no game runs.
    using Registry = std::function<GameFlowMgr*()>;
    explicit GameFlowPanelRooms(Registry registry) : registry_(std::move(registry)) {}

    std::shared_ptr<gamePanel::PanelLocation> activeLocation() const override;
    std::shared_ptr<gamePanel::PanelLocation> location(const std::string& id) const override;
    gamePanel::PanelLocation* locationOf(const items::IDynamicItem& item) const override;
    std::shared_ptr<gamePanel::PanelLocation> locationOf(const data::HintData& remark) const override;
    void askFromActive(data::HintData& remark) const override;
    std::size_t openCount() const override;
    bool isOpen(const std::string& id) const override;
    void setActive(const std::string& id) override;
    void setBookActive(bool open) override;
    void setMapActive(bool active) override;
    bool isEnding() const override;
    std::shared_ptr<platform::DisplayObjectContainer> locationLayer() const override;
    std::shared_ptr<data::FullSave> profileRecord() const override;

private:
    GameFlowMgr* flow() const { return registry_ ? registry_() : nullptr; }

    Registry registry_;
};

}  // namespace puzzleAdventure::locations
