/*
 * Plays named sounds and holds a record for each one until it is released. Load registers files by
 * name; PlaySound looks a name up through findSound, first among those files and then in the
 * library, and startChannel gives the record a channel. Held records are grouped by sound type,
 * and the mixer listens to a type only while its group exists. A sound that ends, is stopped,
 * can't be restarted or loses its package goes through release, which undoes what PlaySound set
 * up. Run Init before loading sounds or registering types, because it clears both and decides
 * whether sounds can play at all.
 */
#include "sdk/managers/SoundMgr.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "platform/display/MovieClip.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundChannel.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/Xml.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/events/SoundTypeEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/utils/FilePathUtils.h"

namespace sdk::managers {

using data::SoundChannelData;
using data::SoundType;
using events::SoundChannelDataEvent;
using events::SoundTypeEvent;
using platform::AudioDevice;
using platform::Handler;
using platform::Value;

SoundMgr& SoundMgr::GetInstance() { return core::SingleInstances::of<SoundMgr>(); }

SoundMgr::SoundMgr() = default;

SoundMgr::~SoundMgr() {
    // Records the caller still keeps must not call back into a mixer that is gone.
    for (auto& ts : soundTypeChannelsList_)
        for (auto& rec : ts.records) rec->removeListenersOf(this);
}

void SoundMgr::Init(const Value& params) {
    BaseMgr::Init(params);
    // Registered files and types are forgotten here, so Load and SetSoundType belong after Init.
    // The sound root and the library source survive, and so does the list of watched packages,
    // which keeps a package from getting a second unload listener.
    soundsList_.clear();
    decodedFiles_.clear();
    openStreams_.clear();
    packageDecoded_.clear();
    soundTypesList_.clear();
    soundTypeChannelsList_.clear();
    isCachingLibrarySounds_ = false;

    if (!AudioDevice::isOpen()) AudioDevice::open();
    // This answer gates playing, pausing and stopping, which return early without a device. Load
    // and SetSoundType still work then, so callers need no separate silent path for setup.
    isSoundCardAvailable_ = AudioDevice::probe();
    if (!isSoundCardAvailable_) {
        std::string why = AudioDevice::lastError();
        Log("No sound device: the game runs silently" + (why.empty() ? std::string() : " (" + why + ")"));
    }

    auto& bus = GlobalEventMgr::GetInstance();
    // Removed before it is added, so that running Init again does not leave the handler registered
    // twice.
    bus.removeEventListener(events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &SoundMgr::onFocusChange));
    bus.addEventListener(events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &SoundMgr::onFocusChange));

    // Sounds placed on clip frames play here, under the type the nearest clip names, if any.
    platform::MovieClip::setFrameSoundHook([this, alive = lifetime().watch()](platform::MovieClip& clip,
                                                                              const std::string& name) {
        // The hook belongs to MovieClip and not to this object, so it can be called after the
        // mixer is destroyed. The watch has expired by then, and `this` must not be touched.
        if (alive.expired()) return;
        Value type;
        // The walk starts at the clip itself and climbs through its parents, passing over objects
        // that are not movie clips or that name no type. If a button clip names none and the panel
        // around it names "ui", the sound plays under "ui"; if nothing up to the root names one,
        // it plays without a type.
        for (const platform::DisplayObject* at = &clip; at; at = at->parent())
            if (auto* named = dynamic_cast<const platform::MovieClip*>(at); named && !named->frameSoundType().empty()) {
                type = Value(named->frameSoundType());
                break;
            }
        PlaySound(name, 0, 1, type);
    });
}

void SoundMgr::onFocusChange(platform::Event& event) {
    auto* change = event.as<events::EventTrans>();
    if (!change) return;
    // Types and sounds stay as they are; only the output goes quiet.
    AudioDevice::setVolume(change->data().truthy() ? 1 : 0);
}

// ---- loading ----

unsigned SoundMgr::Load(const Value& urlList) {
    if (urlList.isString()) {
        const std::string& path = urlList.stringRef();
        loadOne(utils::FilePathUtils::getFileName(path), path);
        return 1;
    }
    if (urlList.isList()) {
        const auto& items = urlList.list()->items();
        // Goes from last to first, so when two items share a name the earlier one is registered
        // last and wins. The XML branch below keeps the same order.
        for (auto it = items.rbegin(); it != items.rend(); ++it) Load(*it);
        return static_cast<unsigned>(items.size());
    }
    if (auto xml = ::sdk::data::Xml::from(urlList)) {
        std::vector<pugi::xml_node> children;
        // Comments and text between the elements are skipped and not counted. A missing attribute
        // reads as an empty string, which loadOne rejects with an ArgumentError.
        for (pugi::xml_node child : xml->node().children())
            if (child.type() == pugi::node_element) children.push_back(child);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            loadOne(it->attribute("name").as_string(), it->attribute("url").as_string());
        return static_cast<unsigned>(children.size());
    }
    if (urlList.isRecord()) {
        loadOne(urlList.get("name").asString(), urlList.get("url").asString(), urlList.get("stream").truthy());
        return 1;
    }
    throw core::ArgumentError("Wrong \"urlList\" param type (must be String, XML, Array or Object).");
}

void SoundMgr::loadOne(const std::string& name, const std::string& url, bool stream) {
    if (name.empty() || url.empty())
        throw core::ArgumentError("Wrong sound description - \"name\" and \"url\" fields required!");
    // With the root "snd", "a.mp3" is read from "snd/a.mp3", while "/a.mp3" is used as it stands.
    // With no root set, a relative path is left unchanged.
    bool relative = url[0] != '/';
    std::string path = relative && !soundRoot_.empty() ? soundRoot_ + "/" + url : url;
    // Only looked at here: decoding waits for the first play, which needs a device.
    std::error_code ec;
    // The error_code form does not throw on a file system error; it answers false, so an
    // unreadable path is treated as a missing file. The name is then erased, so an earlier
    // registration under it does not live on.
    if (!std::filesystem::is_regular_file(path, ec)) {
        soundsList_.erase(name);
        LogError("Can't load file \"" + url + "\".");
        return;
    }
    soundsList_[name] = LoadedSound{url, path, stream, nullptr};
}

std::shared_ptr<const platform::SoundData> SoundMgr::soundOf(const std::string& name, LoadedSound& entry) {
    // Library sounds cached by findSound always leave here. They have an empty path and must not
    // reach the file branches below.
    if (entry.sound) return entry.sound;
    std::shared_ptr<const platform::SoundData> sound;
    if (entry.stream) {
        // Shared while some record plays it; closed (file and decoder) when none does.
        auto& open = openStreams_[entry.path];
        sound = open.lock();
        if (!sound) {
            sound = platform::SoundData::streamFromFile(entry.path);
            open = sound;
        }
    } else {
        auto& decoded = decodedFiles_[entry.path];
        // The lookup above has already made an empty slot for this path, and a second name for the
        // same file finds the slot filled. After a failed decode the slot is removed again below.
        if (!decoded) decoded = platform::SoundData::fromFile(entry.path);
        sound = entry.sound = decoded;
    }
    if (sound) return sound;
    if (!entry.stream) decodedFiles_.erase(entry.path);
    else openStreams_.erase(entry.path);
    // Logged before the erase because the text uses `entry.url`, which the erase destroys.
    LogError("Can't load file \"" + entry.url + "\".");
    soundsList_.erase(name);  // `entry` is gone from here on
    return nullptr;
}

std::shared_ptr<const platform::SoundData> SoundMgr::librarySound(const std::string& name) {
    // A supplied source replaces the whole lookup: its sounds go through neither the per-package
    // cache nor watchPackage, so unloading a package does not look for them.
    if (librarySounds_) return librarySounds_(name);
    data::SymbolClass symbol = LibraryMgr::GetInstance().GetDefinitionFromLibrary(name);
    const platform::SymbolDefinition* def = symbol.definition();
    if (!def || def->kind() != platform::SymbolKind::Sound) return nullptr;
    // Decoded once per package: a clip's frame sound plays on every pass of the clip.
    auto& cache = packageDecoded_[symbol.package.get()];
    // A slot made just now holds an empty weak pointer, which differs from the live package too,
    // so first use and a reused address are both set up by this line.
    if (cache.package.lock() != symbol.package) cache = {symbol.package, {}};  // another package at that address
    auto& decoded = cache.sounds[name];
    if (decoded) return decoded;
    const platform::Bytes* bytes = symbol.package->soundBytes(name);
    if (!bytes) return nullptr;
    std::string error;
    auto sound = platform::SoundData::fromBytes(*bytes, &error);
    // The slot in the cache stays null after a failure, so the next play tries to decode again and
    // logs again.
    if (!sound) {
        LogError("Can't decode sound \"" + name + "\": " + error);
        return nullptr;
    }
    // Reached only after a fresh decode, since cached sounds returned earlier; each decoded sound
    // is therefore noted once.
    watchPackage(symbol.package, sound);
    decoded = sound;
    return sound;
}

void SoundMgr::watchPackage(const std::shared_ptr<platform::AssetPackage>& package,
                            const std::shared_ptr<const platform::SoundData>& sound) {
    auto& sounds = packageSounds_[package.get()];
    auto listened = listenedPackages_.find(package.get());
    // One listener per package is enough, however many of its sounds are decoded. An expired entry
    // means that the package once at this address is gone, so the present one needs its own
    // listener.
    if (listened == listenedPackages_.end() || listened->second.expired()) {
        listenedPackages_[package.get()] = package;
        // The listener keeps the bare address. A shared pointer stored inside the package's own
        // listener would keep that package alive.
        const platform::AssetPackage* key = package.get();
        // Unloading a package stops its sounds.
        package->addUnloadListener([this, key, alive = lifetime().watch()] {
            if (!alive.expired()) onPackageUnloaded(key);
        });
    }
    // Drops sounds that nobody holds any more, so the list does not grow with stale entries.
    sounds.erase(std::remove_if(sounds.begin(), sounds.end(), [](const auto& w) { return w.expired(); }), sounds.end());
    sounds.push_back(sound);
}

void SoundMgr::onPackageUnloaded(const platform::AssetPackage* package) {
    auto it = packageSounds_.find(package);
    listenedPackages_.erase(package);
    // Lets go of the cache's own references. What can still be locked below is held elsewhere, for
    // example by a playing record or by soundsList_.
    packageDecoded_.erase(package);
    if (it == packageSounds_.end()) return;
    std::vector<std::weak_ptr<const platform::SoundData>> sounds = std::move(it->second);
    packageSounds_.erase(it);
    auto fromPackage = [&](const std::shared_ptr<const platform::SoundData>& s) {
        return std::any_of(sounds.begin(), sounds.end(), [&](const auto& w) { return w.lock() == s; });
    };
    // An empty path marks a library sound. The test also protects files that have not been played
    // yet: their `sound` is null, and an expired weak pointer locks to null as well, so the two
    // would compare equal and the file would be forgotten.
    for (auto cached = soundsList_.begin(); cached != soundsList_.end();)
        cached = cached->second.path.empty() && fromPackage(cached->second.sound) ? soundsList_.erase(cached)
                                                                                  : std::next(cached);
    // Collected first and released afterwards, because release erases from the very lists this
    // loop walks.
    std::vector<SoundRecord> doomed;
    for (const auto& ts : soundTypeChannelsList_)
        for (const auto& rec : ts.records)
            if (fromPackage(rec->sound())) doomed.push_back(rec);
    for (const auto& rec : doomed) release(*rec);
}

std::shared_ptr<const platform::SoundData> SoundMgr::findSound(const std::string& name) {
    auto it = soundsList_.find(name);
    // A registered file hides a library symbol of the same name. If the file fails to decode, this
    // call answers null without trying the library, but the name is forgotten, so the next call
    // does look there.
    if (it != soundsList_.end()) return soundOf(name, it->second);
    if (auto sound = librarySound(name)) {
        // Stored with empty url and path, which is how onPackageUnloaded recognises it. Until
        // then, later plays of the name skip the library lookup.
        if (isCachingLibrarySounds_) soundsList_[name] = LoadedSound{{}, {}, false, sound};
        return sound;
    }
    LogError("Can't access \"" + name + "\" sound (probably, it is not loaded).");
    return nullptr;
}

// ---- types ----

void SoundMgr::SetSoundType(const Value& soundTypeId, std::shared_ptr<SoundType> type) {
    if (soundTypeId.isNone()) {
        LogError("The value of \"soundTypeId\" param can't be null.");
        return;
    }
    if (type) {
        soundTypesList_[soundTypeId.asString()] = std::move(type);
        return;
    }
    // Must come before the erase: StopTypeSounds finds the type through the registry and would
    // only log an unknown id afterwards.
    StopTypeSounds(soundTypeId);
    soundTypesList_.erase(soundTypeId.asString());
}

std::shared_ptr<SoundType> SoundMgr::GetSoundType(const Value& soundTypeId) const {
    if (soundTypeId.isNone()) return nullptr;
    auto it = soundTypesList_.find(soundTypeId.asString());
    return it == soundTypesList_.end() ? nullptr : it->second;
}

Value SoundMgr::GetSoundTypeId(const SoundType* type) const {
    // A type registered under several ids answers with the first in text order, so "10" comes
    // before "2".
    for (const auto& [id, t] : soundTypesList_)
        if (t.get() == type) return Value(id);
    return {};
}

// Null is a valid key here and finds the group of sounds without a type. The pointer leads into a
// vector, so it holds only until a group is added or removed.
SoundMgr::TypeSounds* SoundMgr::typeSounds(const SoundType* type) {
    for (auto& ts : soundTypeChannelsList_)
        if (ts.type == type) return &ts;
    return nullptr;
}

std::vector<SoundMgr::SoundRecord> SoundMgr::GetSoundTypeChannelsList(const Value& soundTypeId) const {
    auto type = GetSoundType(soundTypeId);
    // An absent id has no registered type, so sounds without a type can't be listed here;
    // heldSounds includes them.
    if (!type) return {};
    for (const auto& ts : soundTypeChannelsList_)
        if (ts.type == type.get()) return ts.records;
    return {};
}

std::vector<SoundMgr::SoundRecord> SoundMgr::heldSounds() const {
    std::vector<SoundRecord> all;
    for (const auto& ts : soundTypeChannelsList_) all.insert(all.end(), ts.records.begin(), ts.records.end());
    return all;
}

// ---- playing ----

bool SoundMgr::startChannel(SoundChannelData& record, double fromMs) {
    // From 0 the platform loops by itself without a gap; from an offset every
    // loop must restart at the offset, so the channel plays one loop.
    unsigned loops = 1;
    // The test is on the record's start position and not on `fromMs`, so a sound that starts at 0
    // and is resumed at 700 ms still asks for its remaining loops. With loopsLeft() at 3 the
    // platform gets 3, and an endless record passes 0. A record that starts at 500 ms keeps the 1
    // set above, and onSoundLoopComplete opens each further channel.
    if (record.startPosition() == 0) loops = record.loopsTotal() == 0 ? 0 : record.loopsLeft();
    auto channel = platform::SoundChannel::play(record.sound(), fromMs, loops, record.channelTransform());
    if (!channel) return false;
    record.setSoundChannel(std::shared_ptr<platform::SoundChannel>(std::move(channel)));
    return true;
}

SoundMgr::SoundRecord SoundMgr::PlaySound(const std::string& soundName, double startPosition, unsigned loops,
                                          const Value& soundTypeId, double fadeInTime) {
    if (!isSoundCardAvailable_) return nullptr;
    if (soundName.empty()) {
        LogError("Wrong \"soundName\" param value - can't be null.");
        return nullptr;
    }
    // An id that is not registered gives no type and no message: the sound then plays in the
    // untyped group.
    auto type = GetSoundType(soundTypeId);
    auto sound = findSound(soundName);
    if (!sound) return nullptr;
    // Every loop would start at the end: nothing is heard and the loops never let the clock move on.
    if (loops == 0 && startPosition >= sound->durationMs()) {
        LogError("Can't play \"" + soundName + "\" sound endlessly from " + std::to_string(std::lround(startPosition)) +
                 " ms: it is only " + std::to_string(std::lround(sound->durationMs())) + " ms long.");
        return nullptr;
    }
    auto record = std::make_shared<SoundChannelData>(soundName, sound, startPosition, loops, type);
    // The channel comes before the listeners and the group entry, so a failure here leaves nothing
    // to undo: the record is simply dropped.
    if (!startChannel(*record, startPosition)) {
        LogError("Can't play \"" + soundName + "\" sound (probably, the maximum number of sound channels exceeded).");
        return nullptr;
    }
    record->fade(SoundChannelData::FADE_IN, fadeInTime);
    // Heard before anyone else: the next loop starts, and the end releases, before the caller's listeners run.
    record->addEventListener(SoundChannelDataEvent::LOOP_COMPLETE, Handler::of(this, &SoundMgr::onSoundLoopComplete),
                             false, INT_MAX);
    record->addEventListener(SoundChannelDataEvent::PLAYBACK_COMPLETE,
                             Handler::of(this, &SoundMgr::onSoundPlaybackComplete), false, INT_MAX);
    TypeSounds* ts = typeSounds(type.get());
    if (!ts) {
        soundTypeChannelsList_.push_back({type.get(), {}});
        // Adding a group can move the whole vector, so the pointer is taken again after the push.
        ts = &soundTypeChannelsList_.back();
        if (type) {
            // Added once with the group and not once per record. Otherwise a single change of a
            // type with five sounds would run the handler five times over all five.
            type->addEventListener(SoundTypeEvent::CHANGE, Handler::of(this, &SoundMgr::onTypeChanged));
            type->addEventListener(SoundTypeEvent::PAUSE, Handler::of(this, &SoundMgr::onTypePaused));
        }
    }
    ts->records.push_back(record);
    return record;
}

// Turns a bare reference into a shared owner, or null when the record is not held, so release can
// keep the record alive while it removes it from the lists.
SoundMgr::SoundRecord SoundMgr::holdOf(const SoundChannelData& record) const {
    for (const auto& ts : soundTypeChannelsList_)
        for (const auto& r : ts.records)
            if (r.get() == &record) return r;
    return nullptr;
}

void SoundMgr::onSoundLoopComplete(platform::Event& event) {
    auto* record = dynamic_cast<SoundChannelData*>(event.currentTarget());
    if (!record || record->soundName().empty() || record->loopsLeft() == 0) return;
    if (record->soundChannel() && record->soundChannel()->active()) return;  // the platform loops it
    // A record started at 500 ms for 3 loops passes here after the first and the second: each new
    // channel plays from 500 ms to the end. If no channel can be had, the sound ends early and is
    // released.
    if (!startChannel(*record, record->startPosition())) {
        LogError("Can't play sound (probably, the maximum number of sound channels exceeded).");
        release(*record);
    }
}

void SoundMgr::onSoundPlaybackComplete(platform::Event& event) {
    if (auto* record = dynamic_cast<SoundChannelData*>(event.currentTarget())) release(*record);
}

void SoundMgr::release(SoundChannelData& record) {
    // `keep` has to last until destroy() at the end, since erasing the list entry may otherwise
    // free `record` halfway through.
    auto keep = holdOf(record);  // the list may hold the last reference
    if (auto channel = record.soundChannel()) channel->stop();
    record.removeEventListener(SoundChannelDataEvent::LOOP_COMPLETE, Handler::of(this, &SoundMgr::onSoundLoopComplete));
    record.removeEventListener(SoundChannelDataEvent::PLAYBACK_COMPLETE,
                               Handler::of(this, &SoundMgr::onSoundPlaybackComplete));
    for (auto it = soundTypeChannelsList_.begin(); it != soundTypeChannelsList_.end(); ++it) {
        auto& recs = it->records;
        auto pos = std::find_if(recs.begin(), recs.end(), [&](const SoundRecord& r) { return r.get() == &record; });
        if (pos == recs.end()) continue;
        recs.erase(pos);
        // The last record takes the group with it, along with the two listeners that PlaySound
        // added when it made the group. The next sound of the type adds them again.
        if (recs.empty()) {
            if (SoundType* type = it->type) {
                type->removeEventListener(SoundTypeEvent::CHANGE, Handler::of(this, &SoundMgr::onTypeChanged));
                type->removeEventListener(SoundTypeEvent::PAUSE, Handler::of(this, &SoundMgr::onTypePaused));
            }
            soundTypeChannelsList_.erase(it);
        }
        // Erasing the group makes `it` invalid, so the loop must end here. Nothing is missed, as
        // PlaySound puts a record into one group only.
        break;
    }
    // Done last, when the mixer's lists and its own listeners no longer refer to the record.
    record.destroy();
}

void SoundMgr::StopSound(const SoundRecord& sound, double fadeOutTime) {
    if (!isSoundCardAvailable_ || !sound) return;
    if (fadeOutTime <= 0) {
        release(*sound);
        return;
    }
    // The record stays in its group until the fade calls back, so pausing and changes of its type
    // still reach it meanwhile.
    sound->fade(SoundChannelData::FADE_OUT, fadeOutTime, [this](SoundChannelData& r) { release(r); });
}

bool SoundMgr::IsSoundPaused(const SoundRecord& sound) const {
    if (!isSoundCardAvailable_ || !sound) return false;
    // Having no channel is what paused means throughout the mixer; no separate flag is consulted.
    // pausedDirectly only tells who asked for the pause.
    return !sound->soundChannel();
}

void SoundMgr::pauseOrResume(const SoundRecord& record, bool paused) {
    if (paused) {
        auto channel = record->soundChannel();
        if (!channel) return;
        // The position is read while the channel still plays, before it is stopped and given up.
        record->setPauseAtPosition(channel->position());
        channel->stop();
        record->setSoundChannel(nullptr);
        return;
    }
    if (record->soundName().empty() || record->soundChannel()) return;
    // Continues at the pause point, not at the start position. A looping sound started at 200 ms
    // and paused at 700 ms resumes at 700 ms, and its later loops start at 200 ms again.
    if (!startChannel(*record, record->pauseAtPosition())) {
        LogError("Can't play sound (probably, the maximum number of sound channels exceeded).");
        release(*record);
    }
}

void SoundMgr::PauseSound(const SoundRecord& sound, bool paused) {
    if (!isSoundCardAvailable_ || !sound) return;
    if (IsSoundPaused(sound) == paused) return;
    // Noted even when the type keeps the sound silent, because onTypePaused reads it later. If
    // both the sound and its type are paused, PauseSound(rec, false) only clears this mark, and
    // the sound starts when the type resumes.
    sound->setPausedDirectly(paused);
    if (sound->soundType() && sound->soundType()->IsPaused()) {
        // A resume waits for the type. A pause still stops a sound started while
        // its type was paused: it is the one sound of the type that plays.
        if (paused) pauseOrResume(sound, true);
        return;
    }
    pauseOrResume(sound, paused);
}

void SoundMgr::PauseTypeSounds(bool paused, const Value& ids) {
    if (!isSoundCardAvailable_) return;
    if (ids.isNone()) {
        auto types = soundTypesList_;  // a listener may change the registry
        for (auto& [id, type] : types) type->Pause(paused);
        return;
    }
    if (ids.isList()) {
        for (const Value& id : ids.list()->items())
            PauseTypeSounds(paused, Value(static_cast<unsigned>(id.asNumber())));
        return;
    }
    auto type = GetSoundType(ids);
    if (!type) {
        LogError("Sound type for given id (" + ids.asString() + ") was not found.");
        return;
    }
    // The channels are handled in onTypePaused, which hears the type's PAUSE event. A type with no
    // held sounds has no listener from the mixer, so there is nothing to stop or start.
    type->Pause(paused);
}

void SoundMgr::onTypePaused(platform::Event& event) {
    auto* type = dynamic_cast<SoundType*>(event.currentTarget());
    auto* pause = event.as<events::EventTrans>();
    TypeSounds* ts = type ? typeSounds(type) : nullptr;
    if (!ts || !pause) return;
    bool flag = pause->data().truthy();
    // A copy, because a resume that finds no free channel releases its record. That erases from
    // ts->records and, with the last record, removes the group that `ts` points to.
    std::vector<SoundRecord> records = ts->records;
    for (const auto& rec : records) {
        bool isPaused = !rec->soundChannel();
        // Sounds already in the wanted state are left alone. If A plays and B was paused by
        // itself, pausing the type stops A only, and resuming it starts A only.
        if (isPaused == flag) continue;
        if (isPaused && rec->pausedDirectly()) continue;  // paused by itself, stays paused
        pauseOrResume(rec, flag);
    }
}

void SoundMgr::onTypeChanged(platform::Event& event) {
    auto* type = dynamic_cast<SoundType*>(event.currentTarget());
    TypeSounds* ts = type ? typeSounds(type) : nullptr;
    if (!ts) return;
    for (const auto& rec : ts->records) rec->updateChannelSoundTransform();
}

void SoundMgr::StopTypeSounds(const Value& ids) {
    if (!isSoundCardAvailable_) return;
    if (ids.isNone()) {
        // heldSounds returns a copy, so the lists may shrink while release runs.
        for (const auto& rec : heldSounds()) release(*rec);
        return;
    }
    if (ids.isList()) {
        for (const Value& id : ids.list()->items()) StopTypeSounds(id);
        return;
    }
    auto type = GetSoundType(ids);
    if (!type) {
        LogError("Sound type for given id (" + ids.asString() + ") was not found.");
        return;
    }
    if (TypeSounds* ts = typeSounds(type.get())) {
        // Copied for the same reason: with three records, the third release removes the group, and
        // `ts` must not be used after that.
        std::vector<SoundRecord> records = ts->records;
        for (const auto& rec : records) release(*rec);
    }
}

}  // namespace sdk::managers
