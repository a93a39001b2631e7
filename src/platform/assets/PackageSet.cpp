/*
 * Keeps named packages in one ordered list and answers class lookups by walking it from the front.
 * The same walk serves callers of the set and the resolver that add() installs in each package.
 * The list owns the packages while their resolvers hold it only weakly, which avoids an ownership
 * cycle.
 */
#include "platform/assets/PackageSet.h"

#include <algorithm>

namespace platform {

namespace {
// A template because Entry is private to PackageSet and cannot be named here.
template <class Entries>
std::shared_ptr<AssetPackage> firstDefining(const Entries& entries, const std::string& className) {
    for (const auto& e : entries)
        if (e.package->hasSymbol(className)) return e.package;
    return nullptr;
}
}  // namespace

PackageSet::PackageSet() : entries_(std::make_shared<std::vector<Entry>>()) {}

PackageSet::~PackageSet() {
    for (auto& e : *entries_) e.package->setResolver(nullptr);
}

void PackageSet::add(const std::string& name, std::shared_ptr<AssetPackage> package) {
    if (!package) return;
    auto& list = *entries_;
    // Adding under a name already kept also moves that name to the end of the lookup order.
    std::erase_if(list, [&](const Entry& e) { return e.name == name; });
    std::weak_ptr<std::vector<Entry>> weak = entries_;
    package->setResolver([weak](const std::string& className) -> std::shared_ptr<DisplayObject> {
        // A package replaced under its name keeps this resolver and may outlive the set; the lock
        // then fails and the symbol stays unresolved.
        auto entries = weak.lock();
        if (!entries) return nullptr;
        auto pkg = firstDefining(*entries, className);
        return pkg ? pkg->instantiate(className) : nullptr;
    });
    list.push_back({name, std::move(package)});
}

std::shared_ptr<AssetPackage> PackageSet::get(const std::string& name) const {
    for (const auto& e : *entries_)
        if (e.name == name) return e.package;
    return nullptr;
}

bool PackageSet::unload(const std::string& name) {
    auto& list = *entries_;
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    if (it == list.end()) return false;
    // This copy keeps the package alive past the erase, which comes first so that lookups made
    // during unload() no longer find it.
    auto pkg = it->package;
    list.erase(it);
    pkg->unload();
    return true;
}

std::vector<std::string> PackageSet::names() const {
    std::vector<std::string> out;
    for (const auto& e : *entries_) out.push_back(e.name);
    return out;
}

std::shared_ptr<AssetPackage> PackageSet::findDefinition(const std::string& className) const {
    return firstDefining(*entries_, className);
}

std::shared_ptr<DisplayObject> PackageSet::instantiate(const std::string& className) const {
    auto pkg = findDefinition(className);
    return pkg ? pkg->instantiate(className) : nullptr;
}

}  // namespace platform
