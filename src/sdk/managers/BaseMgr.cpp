/*
 * Starts a manager by running its configuration reader, and gives readers two lookups into the
 * configuration XML.
 */
#include "sdk/managers/BaseMgr.h"

#include <cstring>

#include "sdk/data/Xml.h"

namespace sdk::managers {

void BaseMgr::Init(const platform::Value& params) {
    if (initObserver_) initObserver_(*this);
    platform::Value config = params.get("config");
    // Virtual call: a derived reader runs before whatever follows BaseMgr::Init in the derived
    // Init.
    if (!config.isNone()) parseConfig(config);
}

pugi::xml_node BaseMgr::configVariables(const platform::Value& config) {
    auto xml = data::Xml::from(config);
    if (!xml) return {};
    pugi::xml_node node = xml->node();
    // The value holds either the document or its root element.
    if (node.type() == pugi::node_document) node = node.child("params");
    else if (std::strcmp(node.name(), "params") != 0) node = node.child("params");
    // A pugixml lookup on a null node gives a null node, so a missing "params" also ends as an
    // empty result.
    return node.child("variables");
}

pugi::xml_node BaseMgr::findVariable(pugi::xml_node node, const char* name) {
    if (!node) return {};
    return node.find_node(
        [name](pugi::xml_node n) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; });
}

}  // namespace sdk::managers
