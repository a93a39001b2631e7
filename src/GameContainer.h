#pragma once
// Stand-in for the top-level game window until it is built: the game layer at the bottom
// of the application root, showing the sample scene; the settings record, restored at
// construction and written back by `Destroy`; the work queue and the property tweens
// running on the root's frame tick.

#include <memory>
#include <string>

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
    static constexpr const char* SETTINGS_STORE = "settings";
    static constexpr unsigned SETTINGS_RECORD = 1;

    /// Puts the game layer into `parentContent` at `childIndex`.
    GameContainer(platform::Runtime& runtime, Container& parentContent, int childIndex, const std::string& dataDir);
    ~GameContainer();

    static GameContainer* GetInstance();

    /// The game layer.
    const std::shared_ptr<platform::Sprite>& content() const { return content_; }
    app::SampleApp* sample() const { return sample_.get(); }
    const platform::Value& settings() const { return settings_; }

    /// Writes the settings record; false (logged) when the store refuses it.
    bool storeSettings();
    /// Stores the settings record and takes the window down.
    void Destroy();

private:
    std::shared_ptr<platform::Sprite> content_;
    std::weak_ptr<platform::DisplayObject> frameSource_;
    std::unique_ptr<app::SampleApp> sample_;
    platform::Value settings_ = platform::Value::newRecord();
    bool destroyed_ = false;
};
