#pragma once
// One on-found action of a room-file item: what happens to another item, a
// location or a video when the item is finished or its clip reaches a label.

#include <string>

#include <pugixml.hpp>

namespace puzzleAdventure::items {

struct Action {
    static constexpr const char* ACTION_ENABLE = "enable";
    static constexpr const char* ACTION_DISABLE = "disable";
    static constexpr const char* ACTION_LOAD = "loadLocation";
    static constexpr const char* ACTION_UNLOAD_LOAD = "unloadThisLoadLocation";
    static constexpr const char* ACTION_ACTIVATE_ITEM = "activateItem";
    static constexpr const char* ACTION_SHOW = "show";
    static constexpr const char* ACTION_PLAY_VIDEO = "playVideo";

    std::string type;
    std::string state;
    std::string target;
    std::string act;

    /// An absent attribute reads as empty text.
    static Action fromXml(pugi::xml_node action) {
        return {action.attribute("type").value(), action.attribute("state").value(), action.attribute("target").value(),
                action.attribute("act").value()};
    }
};

}  // namespace puzzleAdventure::items
