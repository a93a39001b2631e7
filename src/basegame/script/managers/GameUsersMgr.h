#pragma once
// The player profiles: up to ten, each bound to a save slot 0-9 that owns two
// stores ("settings" + slot for the main story, "bw_settings" + slot for the
// chapter). The settings record lists the slots; at start-up the list is
// rebuilt by reading each slot's own record back, and the profiles that can't
// be read are reported by name.
//
//   auto& users = GameUsersMgr::GetInstance();
//   if (users.canAddUser()) users.AddUser("Anna", 1);
//   std::vector<std::string> damaged;
//   bool currentLost = users.RestoreData(settingsRecord, damaged);

#include <string>
#include <vector>

#include "basegame/script/managers/BaseGameMgr.h"
#include "puzzleAdventure/data/FullSave.h"

namespace basegame::script::managers {

class GameUsersMgr : public BaseGameMgr {
public:
    using UserData = puzzleAdventure::data::UserData;

    static constexpr unsigned MAX_USERS_COUNT = 10;
    static constexpr const char* FLD_NAME = "name";
    static constexpr const char* FLD_SAVE_NUM = "saveNum";
    static constexpr const char* KEY_USERS_LIST = "usersList";
    static constexpr const char* KEY_NAME = "name";
    static constexpr const char* KEY_CURRENT_USER = "currentUserId";
    static constexpr const char* SEPARATOR = ",";

    static GameUsersMgr& GetInstance();

    /// An empty list, no current profile.
    using BaseGameMgr::Init;
    void Init(const platform::Value& params, GameMgrContainer* registry) override;

    /// Adds a profile on the lowest free slot and writes its fresh record into a
    /// store emptied first; false when ten profiles exist.
    bool AddUser(const std::string& name, unsigned gameMode = 0);
    /// Deletes the profile's two stores and moves the current index down when it stood at or after it.
    void RemoveUser(const std::string& name);
    /// Empties the main-story (or, with `bonus`, the chapter) store, keeping name and achievements.
    void RewriteUserSave(const std::string& name, bool bonus = false);

    bool IsUserExist(const std::string& name) const { return GetUserId(name) >= 0; }
    /// Index of the first profile whose name equals `name` with case folded (Unicode); -1 when none.
    int GetUserId(const std::string& name) const;
    const std::vector<UserData>& getUsersList() const { return usersList; }
    /// That field's values in list order: "name" gives texts, "saveNum" numbers.
    platform::Value getUsersList(const std::string& field) const;
    /// The profile at `index` (the current one for a negative index); none outside the list.
    const UserData* getUserData(int index = -1) const;
    unsigned usersCount() const { return static_cast<unsigned>(usersList.size()); }
    int current() const { return currentUserId; }
    void setCurrent(int index) { currentUserId = index; }
    bool canAddUser() const { return usersList.size() < MAX_USERS_COUNT; }

    /// Writes the slots, names and current index into the settings record.
    void StoreData(const platform::Value& record) const;
    /// Rebuilds the list from the settings record, adding unreadable profiles' names to
    /// `damaged`; answers whether the current profile is among them. None answers false.
    bool RestoreData(const platform::Value& record, std::vector<std::string>& damaged);
    /// Rebuilds the list from every slot that still holds a readable record.
    void RestoreAfterFail();

private:
    /// Appends the slot's profile when its record reads back.
    bool readSlot(int slot);

    std::vector<UserData> usersList;
    int currentUserId = -1;
};

}  // namespace basegame::script::managers
