/*
 * Builds the item records and the combination and frame lookup tables from the rules XML, then
 * keeps the carried list in step as items are obtained, combined and removed. Control centres on
 * addItem, which offers the item to a carried holder's picture, then to a combination, and appends
 * it only when both decline. A combination calls back into removeItem and addItem, so one outer
 * call can change the list several times. A stored record that arrives before the rules is parked
 * and parsed once initItems has made the records. In memory the list holds names in the rules'
 * spelling, while getSaveData writes their numbers.
 */
#include "puzzleAdventure/data/InventoryData.h"

#include <algorithm>
#include <set>

#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/ItemsBuilder.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::data {

using platform::Value;
using tools::UniqueIDGenerator;
using Builder = tools::ItemsBuilder<InventoryItemData>;

namespace {
constexpr const char* kItemsKey = "items";
/// Bound on the combinations and on the frame entries the rules may hold.
constexpr size_t kMaxTableEntries = 2000;

// Builds both the keys of hInteractions and the keys looked up in it, so the two sides have to
// keep using the same function. An empty list gives "".
std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : AbstractSave::ARR_DATA_DELIMITER) + n;
    return out;
}

// One handler serves every inventory record. As a function-local static it is created on first
// use, whatever the order of static initialisation.
std::function<void(const std::string&)>& usedUpHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

InventoryData::InventoryData(std::string storageName, bool chapter)
    : AbstractSave(SN_INVENTORY, std::move(storageName)), chapter_(chapter) {}

void InventoryData::setUsedUpHandler(std::function<void(const std::string& name)> handler) {
    usedUpHandler() = std::move(handler);
}

void InventoryData::registerClass() {
    auto& registry = sdk::core::ClassRegistry::instance();
    // initItems calls this on every build, so a class that is already known is left alone.
    if (!registry.has(InventoryItemData::CLASS_NAME))
        registry.add(InventoryItemData::CLASS_NAME, [] { return std::make_shared<InventoryItemData>(); });
}

std::string InventoryData::namesData() const {
    return chapter_ ? std::string(InventoryItemData::DEFAULT_NAMES_DATA) + "BW" : InventoryItemData::DEFAULT_NAMES_DATA;
}

void InventoryData::buildFromLoadedRules(InventoryData* inventory) {
    auto rules = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("inventory"));
    // Absent rules are handed on as well: initItems then empties the model and logs. Without a
    // record, absent rules are passed over silently.
    if (inventory) {
        inventory->initItems(rules);
        return;
    }
    if (rules) UniqueIDGenerator::registerInventoryNames(rules->node());
}

void InventoryData::initItems(const std::shared_ptr<sdk::data::Xml>& rules) {
    registerClass();
    // The records are emptied before their shared pointers go, so anything still holding one sees
    // a destroyed record. byLowerName holds raw pointers into allItems and has to be cleared with
    // it. The carried list is not touched here.
    for (const auto& record : allItems) record->destroy();
    itemsOrder.clear();
    itemsData.clear();
    allItems.clear();
    byLowerName.clear();
    hInteractions.clear();
    hFramesItems.clear();
    rules_ = rules;
    if (!rules) {
        LogError("No inventory rules (\"inventory\") are loaded; the inventory stays empty.");
        return;
    }
    const pugi::xml_node root = rules->node();

    Builder::Tables tables;
    tables.defaultClass = InventoryItemData::CLASS_NAME;
    std::set<std::string> seen;
    // Decides which rule elements become records. Names are compared in lower case because
    // byLowerName can hold just one record per spelling: after "Key", an element named "key" is
    // refused.
    tables.accept = [this, &seen](const std::string& name) {
        if (name == kItemsKey) {
            LogError("Inventory item \"items\" would hide the carried list in the record; skipped.");
            return false;
        }
        if (seen.insert(UniqueIDGenerator::lowerCase(name)).second) return true;
        LogError("Inventory item \"" + name + "\" is named twice; the first one is kept.");
        return false;
    };
    auto made = Builder::createItemsObject(root, tables, "Inventory rules");
    for (const auto& [record, element] : made) {
        record->setNamesData(namesData());
        allItems.push_back(record);
        byLowerName.emplace(UniqueIDGenerator::lowerCase(record->getName()), record.get());
    }
    itemsOrder = std::move(tables.order);
    itemsData = std::move(tables.groups);
    // Each record reads its element on a later frame, before the profile's record loads.
    Builder::queueSetParams(made, lifetime().watch());
    if (!unparsed_.isNone()) {
        // The copy is needed because parseSaveData takes a reference and resets unparsed_ before
        // reading its argument. If the rules gave no records, the call parks the value again.
        const Value stored = unparsed_;
        parseSaveData(stored);
    }

    size_t entries = 0;
    for (pugi::xml_node interaction : root.child("interactions").children("interaction")) {
        // Every interaction element counts, including those skipped below, so the loop ends at
        // element 2001.
        if (++entries > kMaxTableEntries) {
            LogError("Inventory rules: more than " + std::to_string(kMaxTableEntries) +
                     " combinations; the rest are left out.");
            break;
        }
        std::vector<std::string> components;
        for (pugi::xml_node component : interaction.children("component"))
            components.emplace_back(component.text().get());
        const std::string result = interaction.child("result").text().get();
        if (components.empty() || result.empty()) {
            LogError("Inventory rules: a combination without components or result is left out.");
            continue;
        }
        // Sorting makes the key independent of the order in the rules: "rope" with "hook" and
        // "hook" with "rope" both end up under hook, rope. A later combination of the same
        // components replaces the earlier result.
        std::sort(components.begin(), components.end());
        hInteractions[join(components)] = result;
    }
    entries = 0;
    for (pugi::xml_node holder : root.child("frameItems").children("frameItem"))
        for (pugi::xml_node frame : holder.children("frame")) {
            // The count runs across all holders together, and the return leaves both loops at
            // once; nothing follows them.
            if (++entries > kMaxTableEntries) {
                LogError("Inventory rules: more than " + std::to_string(kMaxTableEntries) +
                         " frame entries; the rest are left out.");
                return;
            }
            // The key is holder, comma, item: a frame with itemname "gem" under the holder "crown"
            // is stored as "crown,gem", the form tryShowFrameItem looks up.
            hFramesItems[std::string(holder.attribute("name").value()) + "," + frame.attribute("itemname").value()] =
                frame.attribute("name").value();
        }
}

// ---- the carried list ----

void InventoryData::addItem(const std::string& name, bool animate) {
    InventoryItemData* record = getItemData(name);
    // The rules' spelling, which the tables and the journal triggers are written in.
    const std::string spelled = record ? record->getName() : name;
    if (tryShowFrameItem(spelled)) {
        sendChanged(animate);
        return;
    }
    // Reached only when no holder took the item, so an item shown in a holder's picture brings no
    // journal page from this call.
    addBookPageOnItemObtained(spelled);
    if (!record) {
        LogError("Inventory item \"" + name + "\" is not in the inventory rules; nothing added.");
        return;
    }
    // A combination changes the carried list: walk a copy of it.
    const std::vector<std::string> carried = items;
    // Carried items are tried in the order obtained and the first match wins. Carrying rope and
    // lamp, obtaining hook with a rule hook + rope = grapnel removes rope and adds grapnel, which
    // leaves lamp, grapnel unless grapnel combines further. The handler hears "rope" after that
    // whole chain is done.
    for (const std::string& other : carried) {
        std::vector<std::string> pair{spelled, other};
        if (!tryCombine(pair)) continue;
        if (usedUpHandler()) usedUpHandler()(other);
        return;
    }
    // An item already carried is not listed twice, and in that case nothing is stored or sent.
    if (std::find(items.begin(), items.end(), spelled) != items.end()) return;
    items.push_back(spelled);
    storeItems();
    sendChanged(animate);
}

void InventoryData::removeItem(const std::string& name) {
    auto found = std::find(items.begin(), items.end(), name);
    if (found != items.end()) items.erase(found);
    // Runs for a name that was not found too; tryCombine depends on a missing name being harmless,
    // since the item just obtained is not in the list yet.
    storeItems();
    sendChanged(false);
}

bool InventoryData::tryCombine(std::vector<std::string>& names) {
    if (names.empty()) return false;
    std::sort(names.begin(), names.end());
    auto entry = hInteractions.find(join(names));
    if (entry == hInteractions.end()) return false;
    // Stops rules whose results keep combining. The depth counts the enclosing addItem calls for
    // results, so 16 nested combinations run and the 17th is refused. The test comes before any
    // removal, so a refusal leaves the list as it was and the caller goes on to carry the item.
    if (combineDepth >= MAX_COMBINE_DEPTH) {
        LogError("Inventory rules: combinations lead to combinations more than " + std::to_string(MAX_COMBINE_DEPTH) +
                 " deep; \"" + entry->first + "\" is not combined.");
        return false;
    }
    const std::string result = entry->second;
    for (const std::string& n : names) removeItem(n);
    ++combineDepth;
    addItem(result, true);
    --combineDepth;
    // Played after the nested addItem, so in a chain the last result is heard first.
    playCombinationSound(result);
    return true;
}

void InventoryData::playCombinationSound(const std::string& result) { sound::PlayersMgr::instance().playSound(result); }

bool InventoryData::tryShowFrameItem(const std::string& name) {
    if (!getItemData(name)) return false;
    // The frame goes to the holder the table names.
    if (auto own = hFramesItems.find(name + "," + name); own != hFramesItems.end()) {
        getItemData(name)->setCurrentFrameName(own->second);
        return false;
    }
    // The first holder in the order obtained takes the item. With "crown,gem" in the table and
    // crown carried, obtaining gem changes crown's frame and gem never enters the list. The label
    // "finish" also turns the holder into a simple item.
    for (const std::string& holder : items) {
        auto entry = hFramesItems.find(holder + "," + name);
        if (entry == hFramesItems.end()) continue;
        if (InventoryItemData* record = getItemData(holder)) {
            record->setCurrentFrameName(entry->second);
            if (entry->second == "finish") record->setSimpleItem(true);
        }
        return true;
    }
    return false;
}

bool InventoryData::isItemInInventory(const std::string& names) const {
    // One carried name is enough: "key,lamp" is true when just the lamp is carried.
    for (const std::string& name : sdk::utils::NameList::split(names))
        if (std::find(items.begin(), items.end(), name) != items.end()) return true;
    return false;
}

// The pointer belongs to allItems and stays good only until the next initItems or destroy.
InventoryItemData* InventoryData::getItemData(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto found = byLowerName.find(UniqueIDGenerator::lowerCase(name));
    return found == byLowerName.end() ? nullptr : found->second;
}

void InventoryData::addBookPageOnItemObtained(const std::string& name) {
    auto triggers = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("bookEvents"));
    if (!triggers) return;
    // The name is matched in exact case, and the first matching entry sends its page and ends the
    // search. Without the document no page is sent.
    for (pugi::xml_node item : triggers->node().child("itemObtained").children("item")) {
        if (name != item.attribute("name").value()) continue;
        sdk::events::EventTrans page(ADD_BOOK_PAGE, Value(std::string(item.attribute("pageId").value())));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(page);
        return;
    }
}

void InventoryData::storeItems() { setData(kItemsKey, join(items)); }

void InventoryData::sendChanged(bool animate) {
    sdk::events::EventTrans changed(ITEMS_CHANGED, Value(animate));
    dispatchEvent(changed);
}

// ---- the record ----

void InventoryData::save() {
    if (destroyed_) return;  // an emptied record must not replace the stored one
    bDataSaved = false;
    AbstractSave::save();
}

int InventoryData::load() {
    if (bDataLoaded) return AbstractSave::load();
    // Items obtained before the record was read stay carried, after the stored ones.
    const std::vector<std::string> before = items;
    const int code = AbstractSave::load();
    bool grown = false;
    for (const std::string& name : before)
        if (std::find(items.begin(), items.end(), name) == items.end()) {
            items.push_back(name);
            grown = true;
        }
    if (grown) storeItems();
    return code;
}

Value InventoryData::getSaveData() {
    // Read without rules, nothing could be taken from it: it goes back as it was read.
    if (allItems.empty() && !unparsed_.isNone()) return unparsed_;
    Value out = Value::newRecord();
    std::vector<std::string> numbers;
    // Names are written as numbers, which parseSaveData turns back through getNameById. A stored
    // list therefore reads back correctly only while each item name keeps its number.
    for (const std::string& name : items)
        numbers.push_back(UniqueIDGenerator::getObjectId(name, UniqueIDGenerator::ID_ITEM));
    out.set(kItemsKey, join(numbers));
    for (const auto& record : allItems) out.set(record->getName(), record->serialize());
    return out;
}

void InventoryData::parseSaveData(const Value& stored) {
    // Cleared before the type check, so a value that is not a record leaves the list empty and the
    // item records untouched.
    items.clear();
    unparsed_ = Value();
    if (!stored.isRecord()) return;
    if (allItems.empty()) {
        LogError("The inventory record was read before its rules were built; it is kept as stored.");
        unparsed_ = stored;
        return;
    }
    // Straight back into the list, in the rules' spelling: reading a record combines nothing,
    // fills no holder and sends no journal page, sound or change.
    const std::string numbers = textOf(stored.get(kItemsKey));
    size_t unknown = 0;
    if (!numbers.empty())
        for (const std::string& number : sdk::utils::NameList::split(numbers)) {
            // Empty entries are dropped without being counted as unknown, and repeated numbers are
            // carried once.
            if (number.empty()) continue;
            auto name = UniqueIDGenerator::getNameById(number, UniqueIDGenerator::ID_ITEM);
            InventoryItemData* record = name ? getItemData(*name) : nullptr;
            if (!record) {
                ++unknown;
                continue;
            }
            if (std::find(items.begin(), items.end(), record->getName()) == items.end())
                items.push_back(record->getName());
        }
    if (unknown > 0)
        LogError(std::to_string(unknown) + " carried item(s) of the record are not in the inventory rules; left out.");
    saveData.set(kItemsKey, join(items));
    for (const auto& record : allItems) {
        // An item without a stored entry still gets its restore call, with no text.
        Value text = stored.get(record->getName());
        record->restore(text.isNone() ? std::nullopt : std::optional<std::string>(textOf(text)));
    }
}

void InventoryData::destroy() {
    for (const auto& record : allItems) record->destroy();
    itemsOrder.clear();
    itemsData.clear();
    allItems.clear();
    byLowerName.clear();
    hInteractions.clear();
    hFramesItems.clear();
    items.clear();
    rules_.reset();
    unparsed_ = Value();
    // Nothing in the class sets this back, so save stays without effect even if initItems runs
    // again. It is set before the base class is torn down.
    destroyed_ = true;
    AbstractSave::destroy();
}

}  // namespace puzzleAdventure::data
