/*
 * Moves the game's settings between the configuration defaults, the stored record and the live
 * objects they govern. Sound values live in the sound manager's types and the aspect ratio in the
 * host, so they are copied to and from there, while the other flags are fields here. Init has to
 * come first, because it registers the sound types that InitData and RestoreData copy onto.
 * Full-screen changes from either source pass through applyFullscreen to setFullscreen.
 */
#include "basegame/script/managers/GameSettingsMgr.h"

#include "basegame/script/RunningGameProbe.h"
#include "platform/native/Capabilities.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/utils/CommonUtils.h"

namespace basegame::script::managers {

using platform::Value;
using sdk::managers::PlayerInteractionMgr;
using sdk::managers::SoundMgr;
using sdk::managers::data::SoundType;
using sdk::utils::CommonUtils;

namespace {
// The one place the game layer answers the records and helpers below it; this file is
// linked wherever free mode can be set.
[[maybe_unused]] const bool probeInstalled = (puzzleAdventure::tools::GameProbe::install(&runningGameProbe()), true);

/// A flag entry of the defaults: its `value`, "true"/"false" already flags; other text is true when not empty.
bool defaultFlag(const Value& defaults, const char* key, bool missing = false) {
    if (!defaults.has(key)) return missing;
    Value v = defaults.get(key);
    // An entry may be a bare value or a record around one, so both `true` and {value: true} read
    // as true.
    if (v.isRecord()) v = v.get("value");
    if (v.isBool()) return v.asBool();
    if (v.isString()) return !v.stringRef().empty();
    return v.truthy();
}

/// A stored flag; anything but a flag or its text reads as false.
bool storedFlag(const Value& record, const char* key) {
    Value v = record.get(key);
    // Stricter than defaultFlag: only the exact text "true" counts, so "yes" is true as a default
    // but false when stored.
    if (v.isString()) return v.stringRef() == "true";
    return v.isBool() ? v.asBool() : v.truthy();
}
}  // namespace

GameSettingsMgr& GameSettingsMgr::GetInstance() { return sdk::core::SingleInstances::of<GameSettingsMgr>(); }

void GameSettingsMgr::Init(const Value& params, GameMgrContainer* registry) {
    BaseGameMgr::Init(params, registry);
    SoundMgr& mixer = SoundMgr::GetInstance();
    // Relies on the five type numbers running from 0 to 4 without a gap; a type numbered outside
    // that range would not be registered.
    for (int type = SND_TYPE_GLOBAL_SOUND; type <= SND_TYPE_BUTTONS_SOUND; ++type)
        mixer.SetSoundType(type, std::make_shared<SoundType>());
    // Resets the field alone; the host is not called here.
    isFullScreen = false;
    isStandartCursors = false;
    isPerformance = platform::Capabilities::lowEffects();
    isFirstLaunch = true;
    isExtraGame = false;
    isFreeMode = false;
}

void GameSettingsMgr::copyOntoTypes(const Value& entry, std::initializer_list<int> types) {
    // A missing entry leaves the group's sound types with the values they have.
    if (!entry.isRecord()) return;
    SoundMgr& mixer = SoundMgr::GetInstance();
    for (int type : types)
        if (auto target = mixer.GetSoundType(type)) CommonUtils::copyObject(entry, Value(target));
}

void GameSettingsMgr::InitData(const Value& defaults) {
    // One entry goes onto every type of its group. StoreData depends on this, as it saves a single
    // type per group.
    copyOntoTypes(defaults.get("sound"), {SND_TYPE_GLOBAL_SOUND, SND_TYPE_GAME_SOUND, SND_TYPE_BUTTONS_SOUND});
    copyOntoTypes(defaults.get("music"), {SND_TYPE_GLOBAL_MUSIC, SND_TYPE_GAME_MUSIC});
    // The default is honoured only where the host reports a native resolution.
    setPreserveAspectRatio(defaultFlag(defaults, "preserveAspectRatio") &&
                           PlayerInteractionMgr::GetInstance().hasNativeRes());
    applyFullscreen(defaultFlag(defaults, "fullscreen"));
    isStandartCursors = defaultFlag(defaults, "standartcursors");
    isPerformance = platform::Capabilities::lowEffects();
    // Without the entry the first-launch sequence has simply not run yet.
    isFirstLaunch = defaultFlag(defaults, "isfirstlaunch", true);
}

void GameSettingsMgr::StoreData(const Value& record) const {
    SoundMgr& mixer = SoundMgr::GetInstance();
    // The sound group's types hold equal values; the buttons' type speaks for it.
    auto copyOf = [&mixer](int type) {
        auto source = mixer.GetSoundType(type);
        // An unregistered type is stored as an empty record, so the key is still present.
        return source ? CommonUtils::copyObject(Value(source), Value::newRecord()) : Value::newRecord();
    };
    record.set("soundTransformSound", copyOf(SND_TYPE_BUTTONS_SOUND));
    record.set("soundTransformMusic", copyOf(SND_TYPE_GAME_MUSIC));
    record.set("fullscreen", fullscreen());
    record.set("standartcursors", isStandartCursors);
    record.set("performance", isPerformance);
    record.set("isfirstlaunch", isFirstLaunch);
    record.set("preserveAspectRatio", preserveAspectRatio());
}

void GameSettingsMgr::RestoreData(const Value& record) {
    if (!record.isRecord()) {
        // Not a no-op everywhere: a Mac host in windowed mode is sent through full screen and
        // back, and a host without windowed mode is switched to full screen. Elsewhere the value
        // is unchanged and the host hears nothing.
        applyFullscreen(isFullScreen);
        return;
    }
    copyOntoTypes(record.get("soundTransformSound"),
                  {SND_TYPE_GLOBAL_SOUND, SND_TYPE_GAME_SOUND, SND_TYPE_BUTTONS_SOUND});
    copyOntoTypes(record.get("soundTransformMusic"), {SND_TYPE_GLOBAL_MUSIC, SND_TYPE_GAME_MUSIC});
    setPreserveAspectRatio(storedFlag(record, "preserveAspectRatio"));
    applyFullscreen(storedFlag(record, "fullscreen"));
    isStandartCursors = storedFlag(record, "standartcursors");
    // Asked of the device again, so the record's "performance" value has no say and a record from
    // other hardware can't impose its mode.
    isPerformance = platform::Capabilities::lowEffects();
    // A record without this key reads as false, whereas defaults without it mean a first launch.
    isFirstLaunch = storedFlag(record, "isfirstlaunch");
}

void GameSettingsMgr::applyFullscreen(bool on) {
    // setFullscreen drops a value that is already set, so a plain false might never reach the
    // host. Going through true makes the false a real change: starting windowed, the host gets
    // true and then false; starting in full screen, it gets only false.
    if (PlayerInteractionMgr::GetInstance().isMacOS() && !on) {
        setFullscreen(true);
        setFullscreen(false);
        return;
    }
    setFullscreen(on);
}

void GameSettingsMgr::setFullscreen(bool on) {
    PlayerInteractionMgr& host = PlayerInteractionMgr::GetInstance();
    // Forced before the comparison, so asking for a window on such a host while already in full
    // screen counts as no change.
    if (!host.windowedModeAvailable()) on = true;
    if (on == isFullScreen) return;
    // Set before the host is told, so anything that call triggers already reads the new value.
    isFullScreen = on;
    host.setFullscreen(on);
}

// No copy is kept here, so StoreData saves whatever the host answers at that moment.
bool GameSettingsMgr::preserveAspectRatio() const { return PlayerInteractionMgr::GetInstance().preserveAspectRatio(); }

void GameSettingsMgr::setPreserveAspectRatio(bool keep) {
    PlayerInteractionMgr::GetInstance().setPreserveAspectRatio(keep);
}

}  // namespace basegame::script::managers
