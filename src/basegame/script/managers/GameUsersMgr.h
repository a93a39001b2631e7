#pragma once
// The player profiles: up to ten, each bound to a save slot 0-9 that owns two
// stores ("settings" + slot for the main story, "bw_settings" + slot for the
// chapter). The settings record lists the slots; at start-up the list is
// rebuilt by reading each slot's own record back, and the profiles that can't
// be read are reported by name. A slot's stores that read are never left out of
// the list nor handed to a new profile, whatever the settings record says.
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

    /// Adds a profile on the lowest free slot and writes its fresh record; false when ten
    /// profiles exist or when every slot outside the list still holds stored data. A slot
    /// freed by RemoveUser in this run is emptied first.
    bool AddUser(const std::string& name, unsigned gameMode = 0);
    /// Takes the profile out of the list and moves the current index down when it stood at or
    /// after it. Its two stores are deleted by the next store of the settings (removedStores).
    void RemoveUser(const std::string& name);
    /// The stores of the profiles removed since the settings were last restored or stored:
    /// the game window deletes them in the same write as the settings record.
    std::vector<std::string> removedStores() const;
    /// Marks what a store of the settings carries of the removals: hand it back to
    /// `storesRemoved` once that store is written.
    unsigned removalsCarried() const { return removalSerial_; }
    /// The settings record carrying the removals up to `carried` has been stored: those stores
    /// are gone. A profile removed after that store was queued keeps its stores listed.
    void storesRemoved(unsigned carried);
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
    /// Readable slots the record does not list follow in slot order; an entry that names no
    /// usable slot is the one of them with its name. A current index outside the list makes
    /// the first profile current.
    bool RestoreData(const platform::Value& record, std::vector<std::string>& damaged);
    /// Rebuilds the list from every slot that still holds a readable record.
    void RestoreAfterFail();

private:
    /// Appends the slot's profile when its record reads back.
    bool readSlot(int slot);

    std::vector<UserData> usersList;
    int currentUserId = -1;
    /// A removed profile's slot, with the order of its removal.
    struct Removal {
        int slot;
        unsigned serial;
    };
    bool isRemoved(int slot) const;
    void forgetRemoval(int slot);
    std::vector<Removal> removedSlots_;
    unsigned removalSerial_ = 0;
};

}  // namespace basegame::script::managers
