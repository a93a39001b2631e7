/*
 * Stores values by key and announces a change on the global bus only when the new value differs
 * from the stored one. SetData relies on sameValue for that test, which compares XML by content
 * through an iterative walk over both trees and leaves other values to their own equality.
 */
#include "sdk/managers/DataMgr.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace sdk::managers {

namespace {
using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

// Attribute order carries no meaning in a document, so they compare as a set.
Attributes sortedAttributes(const pugi::xml_node& n) {
    // The views point into the document's own text, so the result must not outlive the nodes or a
    // change to them.
    Attributes out;
    for (pugi::xml_attribute a : n.attributes()) out.emplace_back(a.name(), a.value());
    std::sort(out.begin(), out.end());
    return out;
}

bool sameHead(const pugi::xml_node& a, const pugi::xml_node& b) {
    return a.type() == b.type() && std::strcmp(a.name(), b.name()) == 0 && std::strcmp(a.value(), b.value()) == 0 &&
           sortedAttributes(a) == sortedAttributes(b);
}

// Children in order; walked without recursion, since a document may nest arbitrarily deep.
bool sameNode(const pugi::xml_node& a, const pugi::xml_node& b) {
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> pending{{a, b}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (!sameHead(x, y)) return false;
        pugi::xml_node cx = x.first_child(), cy = y.first_child();
        for (; cx && cy; cx = cx.next_sibling(), cy = cy.next_sibling()) pending.emplace_back(cx, cy);
        // A child left over on one side means the counts differ: one child against two pairs the
        // first ones, then fails here before that pair is even compared.
        if (cx || cy) return false;
    }
    return true;
}
}  // namespace

DataMgr& DataMgr::GetInstance() { return core::SingleInstances::of<DataMgr>(); }

DataMgr::DataMgr() : changed_(events::DataStorageChangedEvent::DATA_CHANGED, "", {}) {}

void DataMgr::Init(const platform::Value& params) {
    BaseMgr::Init(params);
    store_.clear();
}

bool DataMgr::sameValue(const platform::Value& a, const platform::Value& b) {
    auto xa = data::Xml::from(a), xb = data::Xml::from(b);
    // An XML element edited in place and stored again equals itself, so it is not announced; a
    // separate copy with the edit is.
    if (xa && xb) return xa == xb || sameNode(xa->node(), xb->node());
    return a == b;
}

void DataMgr::SetData(const std::string& key, const platform::Value& value) {
    if (!value.truthy()) {
        store_.erase(key);
        return;
    }
    auto it = store_.find(key);
    if (it != store_.end() && sameValue(it->second, value)) return;
    // Stored before the dispatch, so a listener calling GetData already gets the new value.
    store_[key] = value;
    auto& bus = GlobalEventMgr::GetInstance();
    if (!bus.hasEventListener(events::DataStorageChangedEvent::DATA_CHANGED)) return;
    // One event object serves all announcements; a listener that needs the key or value later
    // should copy them.
    bus.dispatchEvent(changed_.reset(events::DataStorageChangedEvent::DATA_CHANGED, key, value));
}

platform::Value DataMgr::GetData(const std::string& key) const {
    auto it = store_.find(key);
    return it == store_.end() ? platform::Value() : it->second;
}

}  // namespace sdk::managers
