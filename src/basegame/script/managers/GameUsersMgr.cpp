#include "basegame/script/managers/GameUsersMgr.h"

#include <stdexcept>

#include "basegame/script/managers/GameSettingsMgr.h"
#include "platform/core/TextCase.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/SaveMgr.h"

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

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

/// Stored texts that look like flags or numbers come back as such; names stay names.
std::string textOf(const Value& v) { return v.isNone() ? std::string() : v.asString(); }
}  // namespace

GameUsersMgr& GameUsersMgr::GetInstance() { return sdk::core::SingleInstances::of<GameUsersMgr>(); }

void GameUsersMgr::Init(const Value& params, GameMgrContainer* registry) {
    BaseGameMgr::Init(params, registry);
    usersList.clear();
    currentUserId = -1;
}

bool GameUsersMgr::AddUser(const std::string& name, unsigned gameMode) {
    if (!canAddUser()) return false;
    bool used[MAX_USERS_COUNT] = {};
    for (const UserData& user : usersList)
        if (user.saveNum >= 0 && user.saveNum < static_cast<int>(MAX_USERS_COUNT)) used[user.saveNum] = true;
    int slot = -1;
    for (unsigned i = 0; i < MAX_USERS_COUNT && slot < 0; ++i)
        if (!used[i]) slot = static_cast<int>(i);
    if (slot < 0) throw std::logic_error("Can't find available save index");
    usersList.emplace_back(name, slot, gameMode);
    // A freed slot may still hold another player's inventory, rooms or chapter.
    SaveMgr& save = SaveMgr::GetInstance();
    save.RemoveDataStorage(FullSave::getSaveFileName(slot, false));
    save.RemoveDataStorage(FullSave::getSaveFileName(slot, true));
    usersList.back().writeToSave();
    return true;
}

void GameUsersMgr::RemoveUser(const std::string& name) {
    int index = GetUserId(name);
    if (index < 0) {
        LogError("No profile \"" + name + "\" to remove.");
        return;
    }
    int slot = usersList[index].saveNum;
    SaveMgr& save = SaveMgr::GetInstance();
    save.RemoveDataStorage(FullSave::getSaveFileName(slot, false));
    save.RemoveDataStorage(FullSave::getSaveFileName(slot, true));
    usersList.erase(usersList.begin() + index);
    if (index <= currentUserId && currentUserId != 0) --currentUserId;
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
    SaveMgr::GetInstance().RemoveDataStorage(FullSave::getSaveFileName(slot, bonus));
    UserData fresh(name, slot, 0);
    fresh.setAchievements(achievements);
    fresh.writeToSave(bonus);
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
    if (probe.updateFromSave() != SaveMgr::LOAD_DATA_OK) return false;
    usersList.emplace_back(probe.name, slot, 0);
    return true;
}

bool GameUsersMgr::RestoreData(const Value& record, std::vector<std::string>& damaged) {
    if (!record.isRecord()) return false;
    std::vector<std::string> entries = split(textOf(record.get(KEY_USERS_LIST)), SEPARATOR[0]);
    if (entries.size() > MAX_USERS_COUNT) {
        LogError("The settings list " + std::to_string(entries.size()) + " profiles; only the first " +
                 std::to_string(MAX_USERS_COUNT) + " are read.");
        entries.resize(MAX_USERS_COUNT);
    }
    Value storedCurrent = record.get(KEY_CURRENT_USER);
    double currentNumber = storedCurrent.isNone() ? -1 : storedCurrent.asNumber();
    int current = currentNumber == currentNumber && currentNumber >= -1 && currentNumber < MAX_USERS_COUNT
                      ? static_cast<int>(currentNumber)
                      : -1;
    size_t damagedBefore = damaged.size();
    bool currentDamaged = false;
    bool usedSlots[MAX_USERS_COUNT] = {};
    usersList.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string name = textOf(record.get(KEY_NAME + std::to_string(i)));
        int slot = slotOf(entries[i]);
        bool read = false;
        if (slot < 0 || usedSlots[slot]) {
            LogError("Profile \"" + name + "\" has no usable save slot (\"" + entries[i] + "\").");
        } else {
            usedSlots[slot] = true;
            read = readSlot(slot);
        }
        if (read) continue;
        damaged.push_back(name);
        if (static_cast<int>(i) == current) currentDamaged = true;
    }
    if (damaged.size() > damagedBefore) {
        if (usersList.empty()) {
            current = -1;
        } else if (!currentDamaged) {
            // The current profile keeps its place by name among the survivors.
            std::string currentName = textOf(record.get(KEY_NAME + std::to_string(current)));
            for (size_t i = 0; i < usersList.size(); ++i)
                if (usersList[i].name == currentName) {
                    current = static_cast<int>(i);
                    break;
                }
        } else {
            current = 0;
        }
    }
    if (current >= static_cast<int>(usersList.size())) {
        if (!usersList.empty())
            LogError("The current profile " + std::to_string(current) + " is not listed; the first one is current.");
        current = usersList.empty() ? -1 : 0;
    }
    currentUserId = current;
    return currentDamaged;
}

void GameUsersMgr::RestoreAfterFail() {
    usersList.clear();
    for (int slot = 0; slot < static_cast<int>(MAX_USERS_COUNT); ++slot) readSlot(slot);
    currentUserId = usersList.empty() ? -1 : 0;
}

}  // namespace basegame::script::managers
