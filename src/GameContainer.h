#pragma once
// Stand-in for the top-level game window until it is built: the game layer at the bottom
// of the application root, showing the sample scene; the game managers, with the settings
// record restored at construction and written back (with the scores) by `Destroy`; the
// work queue and the property tweens running on the root's frame tick.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace platform {
class DisplayObject;
class Runtime;
class Sprite;
}  // namespace platform
namespace app {
class SampleApp;
}

class Container;

class GameContainer {
public:
    /// The settings store, and the stem of every profile store.
    static constexpr const char* GAME_NAME = "settings";
    static constexpr const char* VERSION_DOCUMENT = "xml/version.xml";

    /// Puts the game layer into `parentContent` at `childIndex`.
    GameContainer(platform::Runtime& runtime, Container& parentContent, int childIndex, const std::string& dataDir);
    ~GameContainer();

    static GameContainer* GetInstance();

    /// The game layer.
    const std::shared_ptr<platform::Sprite>& content() const { return content_; }
    app::SampleApp* sample() const { return sample_.get(); }
    /// The settings record read back was damaged, and the profiles whose progress was.
    bool settingsDamaged() const { return settingsDamaged_; }
    const std::vector<std::string>& damagedUsers() const { return damagedUsers_; }

    /// Writes the settings record; false (logged) when the store refuses it.
    bool storeSettings();
    /// Stores the settings record and takes the window down.
    void Destroy();

private:
    void loadVersionDocument(const std::string& dataDir);
    void restoreSettings();
    void storeScores();

    std::shared_ptr<platform::Sprite> content_;
    std::weak_ptr<platform::DisplayObject> frameSource_;
    std::unique_ptr<app::SampleApp> sample_;
    bool settingsDamaged_ = false;
    bool currentUserDamaged_ = false;
    std::vector<std::string> damagedUsers_;
    bool destroyed_ = false;
};
