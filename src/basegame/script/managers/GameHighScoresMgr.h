#pragma once
// Named high-score tables, written at exit as the scores record. Every
// operation on an id without a table logs the id and does nothing.

#include <map>
#include <optional>
#include <string>

#include "basegame/script/managers/BaseGameMgr.h"
#include "basegame/script/managers/HighScoreTable.h"

namespace sdk::data {
class Xml;
}

namespace basegame::script::managers {

class GameHighScoresMgr : public BaseGameMgr {
public:
    static GameHighScoresMgr& GetInstance();

    /// No tables.
    using BaseGameMgr::Init;
    void Init(const platform::Value& params, GameMgrContainer* registry) override;

    /// An empty table under `id`, replacing any there.
    void AddTable(const platform::Value& id, unsigned maxItemsCount, const platform::Value& sortByFieldNames = {},
                  const platform::Value& sortingOptions = 0);
    void RemoveTable(const platform::Value& id);
    /// Appends and sorts; over the limit, answers whether the row survived the cut.
    bool AddTableItem(const platform::Value& id, const platform::Value& row);
    /// Removes the row at an index (a number) or the row itself.
    void RemoveTableItem(const platform::Value& id, const platform::Value& rowOrIndex);
    /// A sorted copy of the rows (options alone sort by the table's fields); none without a table.
    std::optional<std::vector<platform::Value>> GetTableData(const platform::Value& id,
                                                             const platform::Value& fields = {},
                                                             const platform::Value& options = {}) const;
    unsigned GetTableItemsCount(const platform::Value& id) const;
    unsigned GetTableMaxItemsCount(const platform::Value& id) const;

    /// Builds table 0 from an element with `item` children.
    void InitData(const sdk::data::Xml& element);
    /// One entry per table: rows under "0", "1", ... and the table's settings.
    void StoreData(const platform::Value& record) const;
    /// A new table per entry of the record.
    void RestoreData(const platform::Value& record);

private:
    HighScoreTable* table(const platform::Value& id, const char* operation) const;

    mutable std::map<std::string, HighScoreTable> tables;
};

}  // namespace basegame::script::managers
