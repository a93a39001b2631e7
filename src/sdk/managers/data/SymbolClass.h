#pragma once
// The answer of a symbol lookup by class name: a package symbol, or a class
// of the program's own registry. Empty when nothing defines the class.
//
//   if (auto cls = LibraryMgr::GetInstance().GetDefinitionFromLibrary("InventoryItemGlow"))
//       panel->addChild(cls.create());

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AssetPackage.h"
#include "platform/display/DisplayObject.h"

namespace sdk::managers::data {

struct SymbolClass {
    using Factory = std::function<std::shared_ptr<platform::DisplayObject>()>;

    std::string className;
    /// The package that defines the symbol; none for a program class.
    std::shared_ptr<platform::AssetPackage> package;
    /// Maker of a program class; empty for a package symbol.
    Factory factory;

    explicit operator bool() const { return package != nullptr || static_cast<bool>(factory); }
    /// A fresh instance; none for sounds, unloaded packages or an empty answer.
    std::shared_ptr<platform::DisplayObject> create() const {
        if (factory) return factory();
        return package ? package->instantiate(className) : nullptr;
    }
    /// What the package says about the symbol (kind, frames, file); none for a program class.
    const platform::SymbolDefinition* definition() const { return package ? package->definition(className) : nullptr; }
};

}  // namespace sdk::managers::data
