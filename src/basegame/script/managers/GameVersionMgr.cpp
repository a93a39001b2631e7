/*
 * Looks up build facts by component name in the XML document under VERSION_STORAGE_NAME, and joins
 * the application version with the revision. A lookup throws while that document is absent; the
 * two static questions turn that into false.
 */
#include "basegame/script/managers/GameVersionMgr.h"

#include <stdexcept>

#include "native/Pellacord.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"

namespace basegame::script::managers {

GameVersionMgr& GameVersionMgr::GetInstance() { return sdk::core::SingleInstances::of<GameVersionMgr>(); }

std::string GameVersionMgr::getVersionComponentValue(const std::string& name) const {
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(VERSION_STORAGE_NAME));
    if (!xml) throw std::runtime_error("Version XML is not loaded.");
    // The store may hand over the whole document or its root element; only the former needs the
    // step down. Without a "version" child the loop finds nothing and the answer is the empty
    // text.
    pugi::xml_node root = xml->node();
    if (root.type() == pugi::node_document) root = root.child("version");
    for (pugi::xml_node component : root.children("component"))
        if (name == component.attribute("name").as_string()) return component.attribute("value").as_string();
    return {};
}

namespace {
// Catches only std::runtime_error, so another kind of exception still reaches the caller.
bool answerOrOff(bool (GameVersionMgr::*question)() const) {
    try {
        return (GameVersionMgr::GetInstance().*question)();
    } catch (const std::runtime_error&) {
        return false;  // no version document yet
    }
}
}  // namespace

bool GameVersionMgr::isCheatModeIfLoaded() { return answerOrOff(&GameVersionMgr::IsCheatMode); }
bool GameVersionMgr::isBrimwaldIfLoaded() { return answerOrOff(&GameVersionMgr::IsBrimwald); }

std::string GameVersionMgr::GetVersionString() const {
    return native::Pellacord::getInstance().getAppVersion() + "." + revision();
}

}  // namespace basegame::script::managers
