#pragma once
// The developer's panel of a find-list scene: the name and display name of the object the
// developer keys selected, and under it one line where an object in inspection mode reports
// its hit tests ("ITEM=CUP hitTest: true"). Only a build with the developer cheats shows it.
//
//   panel = std::make_shared<HiddenObjectInfoPanel>(nullptr, record({{"parentContent", sceneClip}}));
//   panel->setId("ITEM=CUP");
//   panel->setDisplayName("Cup");

#include <memory>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "platform/text/TextFormat.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class TextField;
}

namespace puzzleAdventure::locations {

class HiddenObjectInfoPanel : public sdk::ui::WindowBase {
public:
    static constexpr const char* SYMBOL = "mcItemsInfo";
    static constexpr const char* LIBRARY = "game";
    static constexpr const char* TXT_ID = "txt_id";
    static constexpr const char* TXT_DISPLAY_NAME = "txt_display_name";
    static constexpr const char* EVENT_SHOW_CHEAT_TEXT = "show_cheat_text";
    static constexpr const char* EVENT_HIDE_CHEAT_TEXT = "hide_cheat_text";
    static constexpr const char* EVENT_UPDATE_CHEAT_TEXT = "update_cheat_text";
    static constexpr double OUT_WIDTH = 300, OUT_HEIGHT = 20;

    /// Without `content`, the panel clip is made from the game's package (an empty clip, logged,
    /// when the package lacks it). `params`: the window's (`parentContent`: the scene clip).
    explicit HiddenObjectInfoPanel(Content content = nullptr, const platform::Value& params = {});
    ~HiddenObjectInfoPanel() override;

    /// The object's name, in bold.
    void setId(const std::string& text);
    /// The object's display name, in bold.
    void setDisplayName(const std::string& text);

    /// Drops the fields and the bus listeners; the window's own teardown only while it has its clip.
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

    const std::shared_ptr<platform::TextField>& idField() const { return txtID; }
    const std::shared_ptr<platform::TextField>& displayNameField() const { return txtDisplayName; }
    const std::shared_ptr<platform::TextField>& outField() const { return cheatOutFld; }

private:
    static Content makeContent();
    std::shared_ptr<platform::TextField> bindField(const char* name) const;
    void setBoth(const std::string* id, const std::string* displayName);

    std::shared_ptr<platform::TextField> txtID;
    std::shared_ptr<platform::TextField> txtDisplayName;
    std::shared_ptr<platform::TextField> cheatOutFld;
    platform::TextFormat oDefaultTextFormat;
    platform::ListenerHandle showText_, hideText_, updateText_;
};

}  // namespace puzzleAdventure::locations
