#pragma once
// The game's settings: the five sound types every sound plays under, the display
// and cursor flags, the run-time chapter and replay flags, the shared names of
// packages, documents and string sections, and the settings record's own keys.
//
//   auto& settings = GameSettingsMgr::GetInstance();
//   settings.RestoreData(stored);            // or InitData(config defaults) on a first run
//   platform::Value record = platform::Value::newRecord();
//   settings.StoreData(record);              // the profile manager then adds its keys

#include "basegame/script/managers/BaseGameMgr.h"

namespace basegame::script::managers {

class GameSettingsMgr : public BaseGameMgr {
public:
    static GameSettingsMgr& GetInstance();

    // Sound types.
    static constexpr int SND_TYPE_GLOBAL_SOUND = 0;
    static constexpr int SND_TYPE_GLOBAL_MUSIC = 1;
    static constexpr int SND_TYPE_GAME_SOUND = 2;
    static constexpr int SND_TYPE_GAME_MUSIC = 3;
    static constexpr int SND_TYPE_BUTTONS_SOUND = 4;

    // Record types of the record store.
    static constexpr unsigned SAVE_TYPE_DATA = 0;
    static constexpr unsigned SAVE_TYPE_SETTINGS = 1;
    static constexpr unsigned SAVE_TYPE_SCORE = 2;

    // Asset packages that game code looks symbols up in.
    static constexpr const char* GAME_LIBRARY_NAME = "game";
    static constexpr const char* START_ANIM_LIBRARY_NAME = "startScreenAnim";
    static constexpr const char* TUTORIAL_LIBRARY_NAME = "tutorial";
    static constexpr const char* HINTS_LIBRARY_NAME = "hints";
    static constexpr const char* ACHIEVEMENTS_LIBRARY_NAME = "achievements";
    static constexpr const char* COLLECTABLES_LIBRARY_NAME = "collectableItems";
    static constexpr const char* EXTRAS_LIBRARY_NAME = "extras";
    static constexpr const char* GAME_PANEL_LIBRARY_NAME = "gamePanel";
    static constexpr const char* PARTICLES_LIBRARY_NAME = "particles";
    static constexpr const char* VIDEO_PLAYER_LIBRARY_NAME = "videoPlayer";
    static constexpr const char* INVENTORY_ITEMS_LIBRARY_NAME = "inventoryItems";
    static constexpr const char* ITEM_INFO_LIBRARY_NAME = "itemInfo";
    static constexpr const char* EFFECTS_LIBRARY_NAME = "effects";
    static constexpr const char* SHAPES_FOR_HO_LIBRARY_NAME = "shapesForHO";
    static constexpr const char* CURSORS_LIBRARY_NAME = "cursors";

    // Documents of the named data store and sections of the string tables.
    static constexpr const char* GAME_STRINGS_NAME = "stringsSE";
    static constexpr const char* GAME_BW_STRINGS_NAME = "stringsBW";
    static constexpr const char* VIDEO_STRINGS = "videoStrings";
    static constexpr const char* VIDEO_STRINGS_BW = "videoStringsBW";
    static constexpr const char* GOALS_STRINGS = "goalsString";
    static constexpr const char* GOALS_STRINGS_BW = "goalsStringBW";
    static constexpr const char* QUIZ_STRINGS = "quizString";
    static constexpr const char* HO_ITEMS_STORAGE_NAME = "hiddenObjDisplayNames";
    static constexpr const char* HO_ITEMS_STORAGE_NAME_BW = "hiddenObjDisplayNamesBW";
    static constexpr const char* HO2_INVENTORY_STORAGE_NAME = "ho2";
    static constexpr const char* BOOK_STRINGS_STORAGE_NAME = "bookString";
    static constexpr const char* BOOK_STRINGS_STORAGE_NAME_BW = "bookStringBW";
    static constexpr const char* DOC_STRINGS_STORAGE_NAME = "docsString";
    static constexpr const char* DOC_STRINGS_STORAGE_NAME_BW = "docsStringBW";
    static constexpr const char* TUTORIAL_STRINGS_STORAGE_NAME = "tutorialString";
    static constexpr const char* HINT_MESSAGES_STORAGE_NAME = "hintMessages";
    static constexpr const char* HINT_MESSAGES_STORAGE_NAME_BW = "hintMessagesBW";
    static constexpr const char* NO_ITEM_USED_TAG = "NoItemUsed";
    static constexpr const char* WRONG_ITEM_USED_TAG = "WrongItemUsed";
    static constexpr const char* LOCATION_HINT_TAG = "locationHintMessages";
    static constexpr const char* INSTRUCTIONS = "Instructions";
    static constexpr const char* INSTRUCTIONS_BW = "InstructionsBW";
    static constexpr const char* INVENTORY_ITEMS_NAMES = "inventoryItemsNames";
    static constexpr const char* INVENTORY_ITEMS_NAMES_BW = "inventoryItemsNamesBW";
    static constexpr const char* INVENTORY_ITEMS_MESSAGES = "inventoryItemsMessages";
    static constexpr const char* LOCATIONS_ANIM_STRINGS = "locationsAnimStrings";
    static constexpr const char* GAME_CONFIG_STORAGE_NAME = "gameConfig";
    static constexpr const char* INVENTORY_CONFIG_STORAGE_NAME = "inventory";
    static constexpr const char* EXTRAS_MINIGAMES_STORAGE_NAME = "extrasMinigames";
    static constexpr const char* VIDEOS_CONFIG_STORAGE_NAME = "videosConfig";

    /// Registers a fresh sound type under each of the five numbers and resets the flags.
    using BaseGameMgr::Init;
    void Init(const platform::Value& params, GameMgrContainer* registry) override;

    /// Applies the configuration's `params/defaults/settings` value tree (a first run).
    void InitData(const platform::Value& defaults);
    /// Writes the settings keys into `record`.
    void StoreData(const platform::Value& record) const;
    /// Applies a stored settings record; none keeps the settings as they are.
    void RestoreData(const platform::Value& record);

    bool fullscreen() const { return isFullScreen; }
    /// Tells the host only when the value changes.
    void setFullscreen(bool on);
    /// The host's answer; outside a desktop host always true.
    bool preserveAspectRatio() const;
    void setPreserveAspectRatio(bool keep);

    bool isStandartCursors = false;
    /// Low-effects mode, as the device profile asks (`platform::Capabilities::lowEffects`).
    bool isPerformance = false;
    bool isFirstLaunch = true;
    /// The Brimwald chapter is played; never stored. Not a record's store: callers name that.
    bool isExtraGame = false;
    /// A minigame is replayed from the extras; never stored.
    bool isFreeMode = false;

protected:
    bool isFullScreen = false;

private:
    /// On a Mac host a windowed value goes through full screen first.
    void applyFullscreen(bool on);
    /// Copies a sound entry onto the sound types of one group.
    static void copyOntoTypes(const platform::Value& entry, std::initializer_list<int> types);
};

}  // namespace basegame::script::managers
