#pragma once
// A profile's progress: the general record (type 0) of the profile's store,
// owner of the inventory record (type 1) and of one record per location
// (type = location number + 1), all written to that same store by name.
// Name-only instances read or write just the name, first-play flag,
// achievements, collected postcards and difficulty.
//
//   FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, chapter);   // that profile's store
//   if (save.load() == SaveMgr::LOAD_DATA_CORRUPT) ...   // defaults, game goes on
//   save.setState(10010);                 // "stateChanged" on the bus
//   save.saveDataAndOpenDialogs();

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "puzzleAdventure/data/AbstractSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::data {

class FullSave : public AbstractSave {
public:
    static constexpr int MODE_FULL = 0;
    static constexpr int MODE_ONLY_NAME = 1;
    static constexpr unsigned SN_GENERAL = 0;
    static constexpr unsigned SN_INVENTORY = 1;
    static constexpr const char* STATE_CHANGED = "stateChanged";
    static constexpr double MAX_TUTOR_STATE = 10000;
    /// The tutorial's last event id, which also marks it as ended; its main state never goes past it.
    static constexpr unsigned MAX_TUTORIAL_EVENT = 35;
    static constexpr const char* DT_GAME_COMPLETE = "gcoml";
    static constexpr const char* DT_ACHIEVEMENTS = "achievements";
    static constexpr const char* DT_SHOWN_VIDEOS = "shownVideo";
    static constexpr const char* DT_POSTCARDS_LOCATION = "postcardsLocation";
    static constexpr const char* DT_DOCS_PAGES = "docsPages";
    static constexpr const char* DT_BOOK_GOALS = "bookGoals";
    static constexpr const char* DT_BOOK_PAGES = "bookPages";

    static constexpr int CURRENT_SLOT = -1;

    using NewLocationSave = std::function<std::unique_ptr<LocationData>()>;

    /// A negative slot is the current profile's. `bonus` picks the slot's chapter store: the
    /// record and all it owns are read from and written to that store only.
    FullSave(int mode, int slot, bool bonus);

    /// "settings" + slot, behind "bw_" for the Brimwald chapter.
    static std::string getSaveFileName(int slot, bool bonus);

    int load() override;
    void save() override;
    /// Writes this record, then (full mode) the open locations' records, all or only
    /// the one named `name`, and the queued ones, all in one transaction.
    void saveDataAndOpenDialogs(const std::string& name = "");
    /// While set (and not empty) every save stores it as the resume location.
    void setChainedLocation(const std::optional<std::string>& id) { chainedLocation = id; }
    std::string getLastLocation() { return textOf(getData("location")); }

    platform::Value getSaveData() override { return saveData; }
    void parseSaveData(const platform::Value& stored) override;

    /// Ignores NaN; without `force` only a higher state is taken. Sends "stateChanged" unless in free mode.
    void setState(double state, bool force = false);
    double getState() { return numberOf(getData("state")); }
    bool isTutorial() { return getState() < MAX_TUTOR_STATE; }

    /// The location's record, made by `newSave` on first request; none in name-only mode.
    LocationData* getLocationData(const std::string& locationId, const NewLocationSave& newSave);
    InventoryData* getInventoryData() { return inventoryData.get(); }

    /// Stores 1 or 0; in a bonus-edition build the base story's completion also unlocks the chapter once.
    void setGameComplete(bool flag);
    bool isGameComplete() { return numberOf(getData(DT_GAME_COMPLETE)) != 0; }

    std::string getName() { return textOf(getData("name")); }
    void setName(const std::string& v) { setData("name", v); }
    bool isFirstTimePlayed() { return flagOf(getData("firstTimePlayed")); }
    void setFirstTimePlayed(bool v) { setData("firstTimePlayed", v); }
    platform::Value getAchievements() { return listOf(getData(DT_ACHIEVEMENTS)); }
    void setAchievements(const platform::Value& v) { setData(DT_ACHIEVEMENTS, listOf(v)); }
    bool addAchievement(double id);
    platform::Value getPostcardsLocations() { return listOf(getData(DT_POSTCARDS_LOCATION)); }
    void setPostcardsLocations(const platform::Value& v) { setData(DT_POSTCARDS_LOCATION, listOf(v)); }
    unsigned getPostcardsCount() { return unsignedOf("postcards"); }
    void setPostcardsCount(unsigned v) { setData("postcards", v); }
    unsigned getPostersCount() { return unsignedOf("posters"); }
    void setPostersCount(unsigned v) { setData("posters", v); }
    unsigned getCardHolderCount() { return unsignedOf("cardHolder"); }
    void setCardHolderCount(unsigned v) { setData("cardHolder", v); }
    unsigned getItemsCount() { return unsignedOf("items"); }
    void setItemsCount(unsigned v) { setData("items", v); }
    unsigned getGameMode() { return unsignedOf("gameMode"); }
    void setGameMode(unsigned v) { setData("gameMode", v); }
    double getHintsCount() { return numberOf(getData("hints")); }
    void setHintsCount(double v) { setData("hints", v); }
    bool getBookOpened() { return flagOf(getData("bookOpened")); }
    void setBookOpened(bool v) { setData("bookOpened", v); }
    double getGameTime() { return numberOf(getData("gameTime")); }
    void setGameTime(double v) { setData("gameTime", v); }
    bool getSkip() { return flagOf(getData("skip")); }
    void setSkip(bool v) { setData("skip", v); }
    bool getHint() { return flagOf(getData("hint")); }
    void setHint(bool v) { setData("hint", v); }
    bool getPenalty() { return flagOf(getData("penalty")); }
    void setPenalty(bool v) { setData("penalty", v); }
    int getEntry() { return static_cast<int>(numberOf(getData("entry"))); }
    void setEntry(int v) { setData("entry", v); }
    double getZeroHintTime() { return numberOf(getData("zeroHint")); }
    void setZeroHintTime(double v) { setData("zeroHint", v); }
    /// The play time at which the hints ran out while one is still to come back; none when
    /// none is. Kept apart from "zeroHint" by its own flag, since the hints can run out at
    /// play time 0; a record from before the flag has a time of 0 for none.
    std::optional<double> getPendingZeroHint() {
        platform::Value pending = getData("zeroHintSet");
        double at = getZeroHintTime();
        if (pending.isNone()) return at != 0 ? std::optional<double>(at) : std::nullopt;
        return flagOf(pending) ? std::optional<double>(at) : std::nullopt;
    }
    void setPendingZeroHint(std::optional<double> at) {
        setZeroHintTime(at.value_or(0));
        setData("zeroHintSet", at.has_value());
    }
    double getBookCurIndex() { return numberOf(getData("bookCurInd"), -1); }
    void setBookCurIndex(double v) { setData("bookCurInd", v); }
    /// Within 0 to MAX_TUTORIAL_EVENT, whatever was stored.
    double getTutorialMainState();
    void setTutorialMainState(double v) { setData("tutorMainState", v); }
    bool getTutorialMsgShown() { return flagOf(getData("tutorialMsgShown")); }
    void setTutorialMsgShown(bool v) { setData("tutorialMsgShown", v); }
    std::string getTutorialMsgEvent() { return textOf(getData("tutorialMsgEvent")); }
    void setTutorialMsgEvent(const std::string& v) { setData("tutorialMsgEvent", v); }
    std::string getTutorialMsgItem() { return textOf(getData("tutorialMsgItem")); }
    void setTutorialMsgItem(const std::string& v) { setData("tutorialMsgItem", v); }
    bool getGamePanelLocked() { return flagOf(getData("gamePanelLocked")); }
    void setGamePanelLocked(bool v) { setData("gamePanelLocked", v); }
    platform::Value getBookPages() { return listOf(getData(DT_BOOK_PAGES)); }
    void setBookPages(const platform::Value& v) { setData(DT_BOOK_PAGES, listOf(v)); }
    bool addBookPage(const std::string& id);
    platform::Value getBookGoals() { return listOf(getData(DT_BOOK_GOALS)); }
    void setBookGoals(const platform::Value& v) { setData(DT_BOOK_GOALS, listOf(v)); }
    bool addBookGoal(const std::string& goalId, bool state);
    /// Indexes of the tutorial events done, as a map from index to true; read back, only the
    /// indexes 0 to MAX_TUTORIAL_EVENT are kept.
    platform::Value getTutorialStates() { return getData("tutorialState"); }
    /// An index past MAX_TUTORIAL_EVENT is not marked.
    void setTutorialEventState(unsigned index);
    /// False for an index past MAX_TUTORIAL_EVENT.
    bool getTutorialEventState(unsigned index);
    platform::Value getDocsPages() { return listOf(getData(DT_DOCS_PAGES)); }
    void setDocsPages(const platform::Value& v) { setData(DT_DOCS_PAGES, listOf(v)); }
    bool addDocPage(const std::string& id) { return addText(DT_DOCS_PAGES, id); }
    platform::Value getPowers() { return listOf(getData("powers")); }
    void setPowers(const platform::Value& v) { setData("powers", listOf(v)); }
    bool addPower(const std::string& name) { return addText("powers", name); }
    platform::Value getShownVideos() { return listOf(getData(DT_SHOWN_VIDEOS)); }
    void setShownVideos(const platform::Value& v) { setData(DT_SHOWN_VIDEOS, listOf(v)); }
    bool addShownVideo(const std::string& id) { return addText(DT_SHOWN_VIDEOS, id); }
    /// Whether the film of that id has been shown in this game.
    bool hasShownVideo(const std::string& id);
    /// The strategy guide's spread; none until set on this record (loading does not restore it).
    std::optional<double> getGuideCurIndex();
    void setGuideCurIndex(double v) { setData("guideCurInd", v); }

    int getMode() const { return mode; }
    void destroy() override;

private:
    unsigned unsignedOf(const char* key) { return static_cast<unsigned>(numberOf(getData(key))); }
    bool addText(const char* key, const std::string& value);
    void storeResumeLocation();
    void saveLocation(const std::string& locationId);

    std::map<std::string, std::unique_ptr<LocationData>> hLocationSaves;
    std::unique_ptr<InventoryData> inventoryData;
    int mode;
    int saveFileIndex;
    bool bonusStore;
    std::optional<std::string> chainedLocation;
};

/// A profile entry: creates and reads a slot's general record by name only.
class UserData {
public:
    explicit UserData(std::string name = "", int saveNum = 0, unsigned gameMode = 0)
        : name(std::move(name)), saveNum(saveNum), gameMode(gameMode) {}
    void setAchievements(const platform::Value& list) { aAchievements = AbstractSave::listOf(list); }
    /// Reads name, difficulty and achievements from the slot's main-story store, or with
    /// `bonus` its chapter store; answers the load code.
    int updateFromSave(bool bonus);
    /// Replaces the general record of that store by exactly name, difficulty and achievements.
    void writeToSave(bool bonus);

    std::string name;
    int saveNum;
    unsigned gameMode;
    platform::Value aAchievements = platform::Value::newList();
};

}  // namespace puzzleAdventure::data
