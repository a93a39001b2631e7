#pragma once
// The one builder of documents of item groups: a location's room file, the inventory rules.
// Every child element of the root is a group; each of its `item` elements is registered by
// name (its number is part of the stored format), made by its `class` through the class
// registry and named. The elements are handed over later, in batches queued on the work queue.
//
//   ItemsBuilder<Rules>::Tables tables;
//   auto made = ItemsBuilder<Rules>::createItemsObject(root, tables, "Inventory rules");
//   ItemsBuilder<Rules>::queueSetParams(made, lifetime().watch());

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::tools {

template <class T>
struct ItemsBuilder {
    using Item = std::shared_ptr<T>;
    using Made = std::vector<std::pair<Item, pugi::xml_node>>;

    static constexpr size_t ITEMS_PARSE_PER_FRAME = 70;
    /// Bounds on what one document may hold; beyond them the rest is left out with a log line.
    static constexpr size_t MAX_ITEMS = 2000;
    static constexpr size_t MAX_GROUPS = 200;

    struct Tables {
        std::vector<std::string> order;  // group names in document order
        std::map<std::string, std::vector<Item>> groups;
        std::map<std::string, Item>* byName = nullptr;  // filled when given; a later name replaces an earlier
        /// A `duplicate` element's item (none: skipped); without it `duplicate` elements are ignored.
        std::function<Item(pugi::xml_node)> duplicate;
        /// Asked before an item is made: false leaves it out (it has said why).
        std::function<bool(const std::string& name)> accept;
        /// The class of an element without `class`; empty: such an element is skipped.
        std::string defaultClass;
    };

    /// Builds the groups and items of `root` into `tables`; answers the items made, with their
    /// elements, in document order. `source` begins the log lines ("Room file of \"hall\"").
    static Made createItemsObject(pugi::xml_node root, Tables& tables, const std::string& source) {
        Made made;
        size_t groups = 0;
        for (pugi::xml_node group : root.children()) {
            if (group.type() != pugi::node_element) continue;
            if (++groups > MAX_GROUPS) {
                logError(source + ": more than " + std::to_string(MAX_GROUPS) + " groups; the rest are left out.");
                break;
            }
            auto& list = tables.groups[group.name()];
            for (pugi::xml_node element : group.children("item")) {
                if (made.size() >= MAX_ITEMS) {
                    logError(source + ": more than " + std::to_string(MAX_ITEMS) + " items; the rest are left out.");
                    break;
                }
                const std::string name = element.attribute("name").value();
                if (name.empty()) {
                    logError(source + ": an item without a name is skipped.");
                    continue;
                }
                if (tables.accept && !tables.accept(name)) continue;
                tools::UniqueIDGenerator::getObjectId(name, tools::UniqueIDGenerator::ID_ITEM);
                std::string className = element.attribute("class").value();
                if (className.empty()) className = tables.defaultClass;
                auto& registry = sdk::core::ClassRegistry::instance();
                // Said here, where the document and the item are known.
                if (const std::string why = registry.missingReason(className); !why.empty()) {
                    logError(source + ": the item \"" + name + "\" is skipped: " + why);
                    continue;
                }
                auto item = registry.create<T>(className);
                if (!item) continue;  // the registry said it is of another kind
                item->setName(name, element.attribute("movName").value());
                made.emplace_back(item, element);
                list.push_back(item);
                if (tables.byName) (*tables.byName)[name] = item;
            }
            if (tables.duplicate)
                for (pugi::xml_node element : group.children("duplicate")) {
                    Item copied = tables.duplicate(element);
                    if (!copied) continue;
                    list.push_back(copied);
                    if (tables.byName) (*tables.byName)[copied->getName()] = copied;
                }
            tables.order.emplace_back(group.name());
        }
        return made;
    }

    /// Queues `setParams` of the items in batches of 70, in order; an empty list still queues one
    /// request. A batch whose owner has gone (`alive` expired) does nothing.
    static void queueSetParams(const Made& made, std::weak_ptr<const void> alive) {
        auto& queue = tools::OnFrameFuncCaller::getInstance();
        for (size_t from = 0; from == 0 || from < made.size(); from += ITEMS_PARSE_PER_FRAME) {
            Made batch(made.begin() + static_cast<long>(from),
                       made.begin() + static_cast<long>(std::min(made.size(), from + ITEMS_PARSE_PER_FRAME)));
            queue.addRequest([batch = std::move(batch), alive] {
                if (alive.expired()) return;
                for (const auto& [item, element] : batch) item->setParams(element);
            });
        }
    }

private:
    static void logError(const std::string& message) {
        sdk::managers::LogMgr::GetInstance().LogError(message, "puzzleAdventure.tools::ItemsBuilder");
    }
};

}  // namespace puzzleAdventure::tools
