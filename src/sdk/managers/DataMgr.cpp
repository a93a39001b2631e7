#include "sdk/managers/DataMgr.h"

#include <cstring>

#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace sdk::managers {

namespace {
bool sameNode(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0)
        return false;
    auto ia = a.attributes_begin(), ib = b.attributes_begin();
    for (; ia != a.attributes_end() && ib != b.attributes_end(); ++ia, ++ib)
        if (std::strcmp(ia->name(), ib->name()) != 0 || std::strcmp(ia->value(), ib->value()) != 0) return false;
    if (ia != a.attributes_end() || ib != b.attributes_end()) return false;
    pugi::xml_node ca = a.first_child(), cb = b.first_child();
    for (; ca && cb; ca = ca.next_sibling(), cb = cb.next_sibling())
        if (!sameNode(ca, cb)) return false;
    return !ca && !cb;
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
    store_[key] = value;
    auto& bus = GlobalEventMgr::GetInstance();
    if (!bus.hasEventListener(events::DataStorageChangedEvent::DATA_CHANGED)) return;
    bus.dispatchEvent(changed_.reset(events::DataStorageChangedEvent::DATA_CHANGED, key, value));
}

platform::Value DataMgr::GetData(const std::string& key) const {
    auto it = store_.find(key);
    return it == store_.end() ? platform::Value() : it->second;
}

}  // namespace sdk::managers
