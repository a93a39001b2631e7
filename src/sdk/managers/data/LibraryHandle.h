#pragma once
// A loaded asset package as the package loader hands it to "complete"
// handlers: the name it is kept under and the package itself.

#include <memory>
#include <string>

#include "platform/assets/AssetPackage.h"
#include "platform/core/Object.h"

namespace sdk::managers::data {

class LibraryHandle : public platform::Object {
public:
    LibraryHandle(std::string name, std::shared_ptr<platform::AssetPackage> package)
        : name(std::move(name)), package(std::move(package)) {}
    std::string className() const override { return "LibraryHandle"; }

    /// The package's content root.
    std::shared_ptr<platform::DisplayObject> content() const { return package ? package->content() : nullptr; }

    const std::string name;
    const std::shared_ptr<platform::AssetPackage> package;
};

}  // namespace sdk::managers::data
