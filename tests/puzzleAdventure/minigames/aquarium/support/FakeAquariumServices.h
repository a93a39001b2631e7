/*
 * Implements MinigameServices with inert answers (null, false or no action), except that requested
 * sound ids pile up in a public list and tweens go to the shared PropertyChanger.
 */
#pragma once
// The services of the aquarium's parts in a test: sounds are recorded and never play, there is
// no game around them.

#include <string>
#include <vector>

#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace test {

class FakeAquariumServices : public puzzleAdventure::minigames::MinigameServices {
public:
    // Empty for every id, so code run against this fake must cope with a null room, as with the
    // null panel and profile below.
    std::shared_ptr<puzzleAdventure::locations::LocationBase> room(const std::string&) const override { return {}; }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return nullptr; }
    // Ids are kept in call order, repeats included; the caller gets a default-constructed Sound.
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return nullptr; }
    void addAchievement(int) override {}
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string&, const std::optional<std::string>&) override {}
    bool gameRunning() const override { return false; }
    // Drops the function without storing it, so work scheduled here never runs, however far a test
    // advances time.
    void callLater(double, std::function<void()>, const platform::Lifetime&) override {}
    puzzleAdventure::tools::PropertyChanger& tweens() override {
        return puzzleAdventure::tools::PropertyChanger::getInstance();
    }

    std::vector<std::string> sounds;
};

}  // namespace test
