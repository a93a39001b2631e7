/*
 * Holds score tables in a map keyed by the text of their ids, so operations that take an id turn
 * it to text first. Calls on an existing table go through one lookup that logs a miss, and the
 * caller then gets a neutral answer. Rows come in singly through AddTableItem, which sorts and
 * cuts to the limit, or in bulk from an XML element or a stored record, where they are taken in
 * the order given. StoreData and RestoreData share one record layout and must change together.
 */
#include "basegame/script/managers/GameHighScoresMgr.h"

#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/NameList.h"

namespace basegame::script::managers {

using platform::Value;

namespace {
// Far beyond any real table; a hostile document can't grow one without end.
constexpr unsigned kMaxRows = 10000;

/// "1|16" → 17.
double optionSet(const std::string& text) {
    // Parts are joined bit by bit, not summed, so a repeated flag counts once: "1|16|16" is still
    // 17.
    unsigned flags = 0;
    for (const std::string& part : sdk::utils::NameList::split(text, {.separator = '|'}))
        flags |= static_cast<unsigned>(Value(part).asNumber(0));
    return flags;
}
}  // namespace

GameHighScoresMgr& GameHighScoresMgr::GetInstance() { return sdk::core::SingleInstances::of<GameHighScoresMgr>(); }

void GameHighScoresMgr::Init(const Value& params, GameMgrContainer* registry) {
    BaseGameMgr::Init(params, registry);
    // The instance is shared, so tables left by an earlier Init have to be dropped here.
    tables.clear();
}

// The answer points into the map, so it holds only until that table is erased. `operation` serves
// the log text alone.
HighScoreTable* GameHighScoresMgr::table(const Value& id, const char* operation) const {
    auto it = tables.find(id.asString());
    if (it != tables.end()) return &it->second;
    LogError(std::string(operation) + ": no table for param \"tableId\" = " + id.asString() + ".");
    return nullptr;
}

void GameHighScoresMgr::AddTable(const Value& id, unsigned maxItemsCount, const Value& sortByFieldNames,
                                 const Value& sortingOptions) {
    tables.insert_or_assign(id.asString(), HighScoreTable(maxItemsCount, sortByFieldNames, sortingOptions));
}

void GameHighScoresMgr::RemoveTable(const Value& id) {
    // The lookup is made for its log line; erasing a missing id would pass silently.
    if (table(id, "RemoveTable")) tables.erase(id.asString());
}

bool GameHighScoresMgr::AddTableItem(const Value& id, const Value& row) {
    HighScoreTable* t = table(id, "AddTableItem");
    if (!t) return false;
    t->rows.push_back(row);
    // Sorting comes before the cut, so the row that falls off is the last in sort order. A table
    // without field names keeps arrival order, and once full it drops the newcomer.
    if (!t->sortByFieldNames.isNone()) HighScoreTable::sortRows(t->rows, t->sortByFieldNames, t->sortingOptions);
    if (t->rows.size() <= t->maxItemsCount) return true;
    const Value& last = t->rows.back();
    // Must be worked out before the resize, since `last` refers to a row about to go. Records
    // match by identity, other rows by text. With a limit of 3 and rows 90, 70, 50 sorted
    // downwards, adding 60 leaves 50 last, so the answer is true; adding 40 leaves 40 itself last,
    // so it is false.
    bool kept = row.isRecord() ? last.record() != row.record() : !(last.asString() == row.asString());
    t->rows.resize(t->maxItemsCount);
    return kept;
}

void GameHighScoresMgr::RemoveTableItem(const Value& id, const Value& rowOrIndex) {
    HighScoreTable* t = table(id, "RemoveTableItem");
    if (!t) return;
    if (rowOrIndex.isNumber()) {
        double index = rowOrIndex.asNumber();
        // The range is tested before the cast, which also turns away NaN. A fraction is cut down:
        // 2.7 removes row 2.
        if (index >= 0 && index < static_cast<double>(t->rows.size())) {
            t->rows.erase(t->rows.begin() + static_cast<long>(index));
            return;
        }
    } else if (rowOrIndex.isRecord()) {
        // Looks for the very same record; another one with equal fields does not match.
        for (auto it = t->rows.begin(); it != t->rows.end(); ++it)
            if (it->record() == rowOrIndex.record()) {
                t->rows.erase(it);
                return;
            }
    }
    // Reached by an index out of range, a record not found and a value of any other kind.
    LogError("RemoveTableItem: the row is not in table " + id.asString() + ".");
}

std::optional<std::vector<Value>> GameHighScoresMgr::GetTableData(const Value& id, const Value& fields,
                                                                  const Value& options) const {
    HighScoreTable* t = table(id, "GetTableData");
    if (!t) return std::nullopt;
    // Sorting works on a copy of the list, so the table's own order stays as it was.
    std::vector<Value> rows = t->rows;
    // Given fields never pick up the table's stored options: without options of their own they
    // sort with 0. With neither argument the rows come back in the order held.
    if (!fields.isNone()) HighScoreTable::sortRows(rows, fields, options.isNone() ? Value(0) : options);
    else if (!options.isNone()) HighScoreTable::sortRows(rows, t->sortByFieldNames, options);
    return rows;
}

unsigned GameHighScoresMgr::GetTableItemsCount(const Value& id) const {
    HighScoreTable* t = table(id, "GetTableItemsCount");
    // A missing table counts 0 like an empty one; only the log tells them apart.
    return t ? static_cast<unsigned>(t->rows.size()) : 0;
}

unsigned GameHighScoresMgr::GetTableMaxItemsCount(const Value& id) const {
    HighScoreTable* t = table(id, "GetTableMaxItemsCount");
    return t ? t->maxItemsCount : 0;
}

void GameHighScoresMgr::InitData(const sdk::data::Xml& element) {
    pugi::xml_node node = element.node();
    Value fields;
    if (pugi::xml_attribute a = node.attribute("sortByFieldNames")) {
        std::vector<std::string> names = sdk::utils::NameList::split(a.as_string());
        // One name is kept as plain text and several as a list; the options below take the same
        // two shapes.
        if (names.size() == 1) fields = names[0];
        else {
            fields = Value::newList();
            for (const std::string& n : names) fields.list()->push(n);
        }
    }
    Value options = 0;
    if (pugi::xml_attribute a = node.attribute("sortingOptions")) {
        std::vector<std::string> sets = sdk::utils::NameList::split(a.as_string());
        if (sets.size() == 1) options = optionSet(sets[0]);
        else {
            options = Value::newList();
            for (const std::string& s : sets) options.list()->push(optionSet(s));
        }
    }
    // A missing maxItemsCount reads as 0, and with that limit AddTableItem cuts every row it is
    // given.
    HighScoreTable t(node.attribute("maxItemsCount").as_uint(), fields, options);
    auto& xml = sdk::managers::XmlMgr::GetInstance();
    for (pugi::xml_node item : node.children("item")) {
        // On reaching the cap the rows read so far are kept and the table is still registered.
        if (t.rows.size() >= kMaxRows) {
            LogError("A score table holds more than " + std::to_string(kMaxRows) + " rows; the rest are left out.");
            break;
        }
        t.rows.push_back(xml.XMLToObject(Value(element.wrap(item))));
    }
    tables.insert_or_assign("0", std::move(t));
}

void GameHighScoresMgr::StoreData(const Value& record) const {
    for (const auto& [id, t] : tables) {
        Value entry = Value::newRecord();
        // Rows are numbered without gaps, which RestoreData relies on to find the end.
        for (size_t i = 0; i < t.rows.size(); ++i) entry.set(std::to_string(i), t.rows[i]);
        entry.set("sortByFieldNames", t.sortByFieldNames);
        entry.set("sortingOptions", t.sortingOptions);
        entry.set("maxItemsCount", t.maxItemsCount);
        record.set(id, entry);
    }
}

void GameHighScoresMgr::RestoreData(const Value& record) {
    if (!record.isRecord()) return;
    for (const auto& [id, entry] : record.record()->entries()) {
        if (!entry.isRecord()) continue;
        HighScoreTable t(static_cast<unsigned>(entry.get("maxItemsCount").asNumber(0)), entry.get("sortByFieldNames"),
                         entry.has("sortingOptions") ? entry.get("sortingOptions") : Value(0));
        // Stops at the first missing number: with rows "0", "1" and "3" only two are read.
        for (size_t i = 0; i < kMaxRows && entry.has(std::to_string(i)); ++i)
            t.rows.push_back(entry.get(std::to_string(i)));
        // Tables whose ids the record does not name stay as they are.
        tables.insert_or_assign(id, std::move(t));
    }
}

}  // namespace basegame::script::managers
