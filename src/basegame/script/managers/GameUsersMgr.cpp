#include "basegame/script/managers/GameUsersMgr.h"

#include <algorithm>
#include <stdexcept>

#include "basegame/script/managers/GameSettingsMgr.h"
#include "platform/core/TextCase.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/utils/NameList.h"

namespace basegame::script::managers {

using platform::Value;
using puzzleAdventure::data::FullSave;
using sdk::managers::SaveMgr;

namespace {
/// A slot number 0-9 written as a decimal text; -1 for anything else.
int slotOf(const std::string& text) {
    if (text.empty() || text.size() > 1 || text[0] < '0' || text[0] > '9') return -1;
    return text[0] - '0';
}

/// Stored texts that look like flags or numbers come back as such; names stay names.
std::string textOf(const Value& v) { return v.isNone() ? std::string() : v.asString(); }
}  // namespace

GameUsersMgr& GameUsersMgr::GetInstance() { return sdk::core::SingleInstances::of<GameUsersMgr>(); }

void GameUsersMgr::Init(const Value& params, GameMgrContainer* registry) {
    BaseGameMgr::Init(params, registry);
    usersList.clear();
    removedSlots_.clear();
    currentUserId = -1;
}

bool GameUsersMgr::AddUser(const std::string& name, unsigned gameMode) {
    if (!canAddUser()) return false;
    bool used[MAX_USERS_COUNT] = {};
    for (const UserData& user : usersList)
        if (user.saveNum >= 0 && user.saveNum < static_cast<int>(MAX_USERS_COUNT)) used[user.saveNum] = true;
    if (std::find(used, used + MAX_USERS_COUNT, false) == used + MAX_USERS_COUNT)
        throw std::logic_error("Can't find available save index");
    // A slot the list does not name may still hold a player's game (a lost or damaged list):
    // only a slot whose stores are empty, or whose profile was removed in this run, is free.
    SaveMgr& save = SaveMgr::GetInstance();
    int slot = -1;
    for (int i = 0; i < static_cast<int>(MAX_USERS_COUNT) && slot < 0; ++i) {
        if (used[i]) continue;
        if (isRemoved(i) || (!save.HasDataStorage(FullSave::getSaveFileName(i, false)) &&
                             !save.HasDataStorage(FullSave::getSaveFileName(i, true))))
            slot = i;
    }
    if (slot < 0) {
        LogError("Profile \"" + name + "\" is not added: every free save slot holds stored data.");
        return false;
    }
    usersList.emplace_back(name, slot, gameMode);
    // Emptying a reused slot and the fresh record land together (with the caller's group,
    // the settings that list the profile too).
    SaveMgr::Group together;
    if (isRemoved(slot)) {
        // The removed profile's inventory, rooms or chapter must not pass to the new one.
        forgetRemoval(slot);
        save.RemoveDataStorage(FullSave::getSaveFileName(slot, false));
        save.RemoveDataStorage(FullSave::getSaveFileName(slot, true));
    }
    usersList.back().writeToSave(false);
    return true;
}

void GameUsersMgr::RemoveUser(const std::string& name) {
    int index = GetUserId(name);
    if (index < 0) {
        LogError("No profile \"" + name + "\" to remove.");
        return;
    }
    // The stores go with the next store of the settings, in the same write: a kill in
    // between leaves the profile listed and whole, never listed and gone.
    int slot = usersList[index].saveNum;
    if (!isRemoved(slot)) removedSlots_.push_back({slot, ++removalSerial_});
    usersList.erase(usersList.begin() + index);
    if (index <= currentUserId && currentUserId != 0) --currentUserId;
}

std::vector<std::string> GameUsersMgr::removedStores() const {
    std::vector<std::string> stores;
    for (const Removal& removal : removedSlots_) {
        stores.push_back(FullSave::getSaveFileName(removal.slot, false));
        stores.push_back(FullSave::getSaveFileName(removal.slot, true));
    }
    return stores;
}

void GameUsersMgr::storesRemoved(unsigned carried) {
    removedSlots_.erase(std::remove_if(removedSlots_.begin(), removedSlots_.end(),
                                       [carried](const Removal& removal) { return removal.serial <= carried; }),
                        removedSlots_.end());
}

bool GameUsersMgr::isRemoved(int slot) const {
    return std::any_of(removedSlots_.begin(), removedSlots_.end(),
                       [slot](const Removal& removal) { return removal.slot == slot; });
}

void GameUsersMgr::forgetRemoval(int slot) {
    removedSlots_.erase(std::remove_if(removedSlots_.begin(), removedSlots_.end(),
                                       [slot](const Removal& removal) { return removal.slot == slot; }),
                        removedSlots_.end());
}

void GameUsersMgr::RewriteUserSave(const std::string& name, bool bonus) {
    GameSettingsMgr::GetInstance().isExtraGame = bonus;
    int index = GetUserId(name);
    if (index < 0) {
        LogError("No profile \"" + name + "\" to rewrite.");
        return;
    }
    int slot = usersList[index].saveNum;
    FullSave old(FullSave::MODE_ONLY_NAME, slot, bonus);
    Value achievements = old.getAchievements();
    old.destroy();
    // One write empties the store and puts the fresh record in: a kill never leaves the
    // profile listed with an empty store.
    std::string store = FullSave::getSaveFileName(slot, bonus);
    FullSave fresh(FullSave::MODE_ONLY_NAME, slot, bonus);
    fresh.setName(name);
    fresh.setGameMode(0);
    fresh.setAchievements(achievements);
    SaveMgr::GetInstance().SaveData(
        FullSave::SN_GENERAL, fresh.getSaveData(), store, {store}, [this, name](bool written) {
            if (!written) LogError("Profile \"" + name + "\" was not rewritten; its progress is kept.");
        });
    fresh.destroy();
}

int GameUsersMgr::GetUserId(const std::string& name) const {
    // Unicode folding by a fixed locale, whatever the device's: "JÖRG" is "Jörg", and a
    // Turkish device still finds "INA" as "ina".
    std::string wanted = platform::lowerCaseText(name);
    for (size_t i = 0; i < usersList.size(); ++i)
        if (platform::lowerCaseText(usersList[i].name) == wanted) return static_cast<int>(i);
    return -1;
}

Value GameUsersMgr::getUsersList(const std::string& field) const {
    Value out = Value::newList();
    for (const UserData& user : usersList) {
        if (field == FLD_NAME) out.list()->push(user.name);
        else if (field == FLD_SAVE_NUM) out.list()->push(user.saveNum);
        else out.list()->push(Value());
    }
    return out;
}

const GameUsersMgr::UserData* GameUsersMgr::getUserData(int index) const {
    if (index < 0) index = currentUserId;
    if (index < 0 || index >= static_cast<int>(usersList.size())) return nullptr;
    return &usersList[index];
}

void GameUsersMgr::StoreData(const Value& record) const {
    std::string slots;
    for (size_t i = 0; i < usersList.size(); ++i) {
        if (i) slots += SEPARATOR;
        slots += std::to_string(usersList[i].saveNum);
        record.set(KEY_NAME + std::to_string(i), usersList[i].name);
    }
    record.set(KEY_USERS_LIST, slots);
    record.set(KEY_CURRENT_USER, currentUserId);
}

bool GameUsersMgr::readSlot(int slot) {
    UserData probe("", slot, 0);
    if (probe.updateFromSave(false) != SaveMgr::LOAD_DATA_OK) return false;
    usersList.emplace_back(probe.name, slot, 0);
    return true;
}

bool GameUsersMgr::RestoreData(const Value& record, std::vector<std::string>& damaged) {
    if (!record.isRecord()) return false;
    const std::string list = textOf(record.get(KEY_USERS_LIST));
    std::vector<std::string> entries;
    if (!list.empty()) entries = sdk::utils::NameList::split(list, {.separator = SEPARATOR[0]});
    if (entries.size() > MAX_USERS_COUNT) {
        LogError("The settings list " + std::to_string(entries.size()) + " profiles; only the first " +
                 std::to_string(MAX_USERS_COUNT) + " are read.");
        entries.resize(MAX_USERS_COUNT);
    }
    Value storedCurrent = record.get(KEY_CURRENT_USER);
    double currentNumber = storedCurrent.isNone() ? -1 : storedCurrent.asNumber();
    int current =
        currentNumber == currentNumber && currentNumber >= 0 && currentNumber < static_cast<double>(entries.size())
            ? static_cast<int>(currentNumber)
            : -1;
    removedSlots_.clear();
    usersList.clear();
    bool usedSlots[MAX_USERS_COUNT] = {};
    // Where each entry's profile ended up in the list; -1 while unknown.
    std::vector<int> placed(entries.size(), -1);
    std::vector<bool> unlisted(entries.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        int slot = slotOf(entries[i]);
        if (slot < 0 || usedSlots[slot]) {
            unlisted[i] = true;
            continue;
        }
        usedSlots[slot] = true;
        if (readSlot(slot)) placed[i] = static_cast<int>(usersList.size()) - 1;
    }
    // A store that reads is a player's, whatever the list says of it.
    size_t listed = usersList.size();
    for (int slot = 0; slot < static_cast<int>(MAX_USERS_COUNT); ++slot)
        if (!usedSlots[slot] && readSlot(slot))
            Log("Profile \"" + usersList.back().name + "\" of save slot " + std::to_string(slot) +
                " was not listed; it is back.");
    // An entry without a usable slot is the profile of that name among those found so.
    std::vector<bool> claimed(usersList.size(), false);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!unlisted[i]) continue;
        std::string name = textOf(record.get(KEY_NAME + std::to_string(i)));
        LogError("Profile \"" + name + "\" has no usable save slot (\"" + entries[i] + "\").");
        for (size_t p = listed; p < usersList.size() && placed[i] < 0; ++p)
            if (!claimed[p] && usersList[p].name == name) {
                claimed[p] = true;
                placed[i] = static_cast<int>(p);
            }
    }
    bool currentDamaged = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (placed[i] >= 0) continue;
        std::string name = textOf(record.get(KEY_NAME + std::to_string(i)));
        if (static_cast<int>(i) == current) currentDamaged = true;
        if (!name.empty()) damaged.push_back(name);
    }
    if (current >= 0 && placed[current] >= 0) {
        current = placed[current];
    } else if (!usersList.empty()) {
        if (!currentDamaged)
            LogError("The current profile " + textOf(storedCurrent) + " is not listed; the first one is current.");
        current = 0;
    } else {
        current = -1;
    }
    currentUserId = current;
    return currentDamaged;
}

void GameUsersMgr::RestoreAfterFail() {
    removedSlots_.clear();
    usersList.clear();
    for (int slot = 0; slot < static_cast<int>(MAX_USERS_COUNT); ++slot) readSlot(slot);
    currentUserId = usersList.empty() ? -1 : 0;
}

}  // namespace basegame::script::managers
