#pragma once
// The loaded packages under their names, answering symbol lookups across all
// of them: a class two packages define resolves to the package loaded first.
// Packages added here find their extern="true" symbols through the set.

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetPackage.h"

namespace platform {

class PackageSet {
public:
    PackageSet();
    ~PackageSet();
    PackageSet(const PackageSet&) = delete;
    PackageSet& operator=(const PackageSet&) = delete;

    /// Keeps `package` under `name`, last in lookup order. A package already kept
    /// under that name is dropped from the set but not unloaded.
    void add(const std::string& name, std::shared_ptr<AssetPackage> package);
    std::shared_ptr<AssetPackage> get(const std::string& name) const;
    /// Unloads the package kept under `name` and drops it; false when none is kept.
    bool unload(const std::string& name);
    /// Names in lookup (load) order.
    std::vector<std::string> names() const;

    /// The first loaded package that defines `className`; none when no package does.
    /// All packages share one space of class names, so asking "through" a given
    /// package would answer the same: callers need no package name.
    std::shared_ptr<AssetPackage> findDefinition(const std::string& className) const;
    /// A fresh instance from the package `findDefinition` answers; none when undefined.
    std::shared_ptr<DisplayObject> instantiate(const std::string& className) const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<AssetPackage> package;
    };
    // Shared with the packages' resolvers, which must not keep the set alive.
    std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace platform
