#pragma once
// The record of one location (record type = its number + 1): what the
// location remembers and the positional records of its items, each stored
// under the item's number.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "puzzleAdventure/data/AbstractSave.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/sound/MusicPosition.h"

namespace puzzleAdventure::data {

class LocationData : public AbstractSave {
public:
    using NewItemSave = std::function<std::unique_ptr<SerializeableData>()>;

    LocationData();

    /// The record of the item with this clip path, made by `newSave` on first request;
    /// items with equal clip paths share one record.
    SerializeableData& getItemData(const std::string& clipPath, const NewItemSave& newSave);
    bool isVisited() { return flagOf(getData("visited")); }
    void setVisited(bool flag) { setData("visited", flag); }
    /// Where the music stopped when the scene last closed; none when nothing played then.
    /// Stored as {name, time}; a list of the two, or a map of "0" and "1" texts, reads the same.
    std::optional<sound::MusicPosition> getMusikParam();
    void setMusikParam(const std::optional<sound::MusicPosition>& position);

    void save() override;
    platform::Value getSaveData() override;
    void parseSaveData(const platform::Value& stored) override;
    void destroy() override;

protected:
    /// Copies the key as stored when a map was read.
    void copyStored(const platform::Value& stored, const char* key);

    std::map<std::string, std::unique_ptr<SerializeableData>> hItems;
};

class MinigameData : public LocationData {
public:
    void setSolved(bool flag) { setData("solved", flag); }
    bool isSolved() { return flagOf(getData("solved")); }
    void setBtnSkipShown(bool flag) { setData("skip", flag); }
    bool isBtnSkipShown() { return flagOf(getData("skip")); }
    void setSkipTime(unsigned ms) { setData("skipTime", ms); }
    unsigned getSkipTime() { return static_cast<unsigned>(numberOf(getData("skipTime"))); }
    void parseSaveData(const platform::Value& stored) override;
};

class ActivatingMinigameData : public MinigameData {
public:
    void setContainersFilled(bool flag) { setData("containers_filled", flag); }
    bool areContainersFilled() { return flagOf(getData("containers_filled")); }
    void parseSaveData(const platform::Value& stored) override;
};

class BookData : public MinigameData {
public:
    void setShowGoals(bool flag) { setData("shouldShowGoals", flag); }
    void parseSaveData(const platform::Value& stored) override;
};

class HiddenObjLocationData : public LocationData {
public:
    /// The current set of list groups, and every group of every drawn set. Each edit marks the
    /// record changed; an edit before the first read reads the record first.
    const std::vector<int>& getSet();
    const std::vector<int>& getFirstSet();
    void setSet(std::vector<int> set);
    void clearSet() { setSet({}); }
    void appendToFirstSet(const std::vector<int>& set);
    void setSolved(bool flag) { setData("solved", flag); }
    bool isSolved() { return flagOf(getData("solved")); }
    void setHint(bool flag) { setData("hint", flag); }
    bool getHint() { return flagOf(getData("hint")); }
    void setPenalty(bool flag) { setData("penalty", flag); }
    /// The visit of a reverse scene whose end was already counted; −1 for none.
    void setAchievedVisit(int visit) { setData("achievedVisit", visit); }
    int getAchievedVisit() {
        const platform::Value v = getData("achievedVisit");
        return v.isNumber() ? static_cast<int>(v.asNumber()) : -1;
    }
    bool getPenalty() { return flagOf(getData("penalty")); }
    platform::Value getSaveData() override;
    void parseSaveData(const platform::Value& stored) override;

private:
    std::vector<int> itms, itmsFirst;
};

}  // namespace puzzleAdventure::data
