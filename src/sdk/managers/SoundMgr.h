#pragma once
// The sound mixer: named sounds (files from the sound list, or sound symbols of
// the loaded packages) played under sound types with their own volume, mute,
// pan and pause; loops, fades, pause per sound and per type. Without a sound
// device it plays nothing and says so (soundCardAvailable).
//
//   auto rec = SoundMgr::GetInstance().PlaySound("click", 0, 1, 4);
//   SoundMgr::GetInstance().StopSound(rec, 500);  // fades out, then releases
//
// Completion events of a sound ("sound_loop_complete", "sound_playback_complete")
// arrive on the main thread, from the platform clock.
//
// Loading only registers a file: an effect is decoded at its first play and kept
// (names of one file share it), a streamed sound (music) is opened from its file
// each time it plays. Without a device nothing is decoded.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetPackage.h"
#include "platform/sound/SoundData.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/managers/data/SoundChannelData.h"
#include "sdk/managers/data/SoundType.h"

namespace sdk::managers {

class SoundMgr : public BaseMgr {
public:
    /// Samples of the silence the device probe plays (AudioDevice::probe).
    static constexpr unsigned SAMPLE_DATA_LENGTH = 8192;
    using SoundRecord = std::shared_ptr<data::SoundChannelData>;
    /// Finds a sound symbol of that class name in the loaded packages; none when no package has one.
    using LibrarySoundSource = std::function<std::shared_ptr<const platform::SoundData>(const std::string&)>;

    static SoundMgr& GetInstance();
    SoundMgr();
    ~SoundMgr() override;

    /// Opens the audio device when no one has, probes it, and hears "focus_change".
    void Init(const platform::Value& params) override;

    bool soundCardAvailable() const { return isSoundCardAvailable_; }
    bool cacheLibrarySounds() const { return isCachingLibrarySounds_; }
    void setCacheLibrarySounds(bool on) { isCachingLibrarySounds_ = on; }
    /// Replaces the lookup of sound symbols in the library manager's packages
    /// (for a program that keeps its packages itself).
    void setLibrarySoundSource(LibrarySoundSource source) { librarySounds_ = std::move(source); }
    /// Folder that relative sound paths are read from; "" is the working folder.
    void setSoundRoot(const std::string& folder) { soundRoot_ = folder; }

    /// Loads a path text, a sound list element (children with `name` and `url`), a list of
    /// those inputs, or a record {name, url} (with `stream` true: played from its file, for
    /// music); answers how many sounds it started to load. A missing file is logged and
    /// forgotten here, a file that does not decode at its first play.
    /// Throws ArgumentError for a description without name or url, and for nothing at all.
    unsigned Load(const platform::Value& urlList);

    /// Registers `type` under the id (ids compare by text); with no type stops the id's sounds and unregisters it.
    void SetSoundType(const platform::Value& soundTypeId, std::shared_ptr<data::SoundType> type);
    std::shared_ptr<data::SoundType> GetSoundType(const platform::Value& soundTypeId) const;
    /// The id (as text) under which the type is registered; none when it is not.
    platform::Value GetSoundTypeId(const data::SoundType* type) const;
    /// A copy of the records held for the type; none (empty) when not registered or none held.
    std::vector<SoundRecord> GetSoundTypeChannelsList(const platform::Value& soundTypeId) const;
    /// A copy of every held record, typed or not: by type in the order the types first played, then by start.
    std::vector<SoundRecord> heldSounds() const;

    /// Times in ms; loops 0 plays until stopped. Answers none without a device or a sound.
    SoundRecord PlaySound(const std::string& soundName, double startPosition = 0, unsigned loops = 1,
                          const platform::Value& soundTypeId = {}, double fadeInTime = 0);
    void PauseSound(const SoundRecord& sound, bool paused);
    bool IsSoundPaused(const SoundRecord& sound) const;
    /// Fades out over `fadeOutTime` (shortened to the play time left), then releases; 0 at once.
    void StopSound(const SoundRecord& sound, double fadeOutTime = 0);
    /// `ids`: one id, a list of ids, or none for every registered type.
    void PauseTypeSounds(bool paused, const platform::Value& ids = {});
    /// `ids`: one id, a list of ids, or none for every held sound, typed or not.
    void StopTypeSounds(const platform::Value& ids = {});

private:
    struct TypeSounds {
        data::SoundType* type;  // none for sounds without a type
        std::vector<SoundRecord> records;
    };

    /// A sound file by name, decoded or opened when first played.
    struct LoadedSound {
        std::string url;   // as listed, for the log
        std::string path;  // where it is read from
        bool stream = false;
        std::shared_ptr<const platform::SoundData> sound;  // decoded effect or cached symbol
    };

    std::shared_ptr<const platform::SoundData> findSound(const std::string& name);
    /// The entry's sound, decoding or opening it now; none (logged, name forgotten) when it fails.
    std::shared_ptr<const platform::SoundData> soundOf(const std::string& name, LoadedSound& entry);
    /// A fresh decode of the sound symbol of that name; none when no package has one.
    std::shared_ptr<const platform::SoundData> librarySound(const std::string& name);
    void watchPackage(const std::shared_ptr<platform::AssetPackage>& package,
                      const std::shared_ptr<const platform::SoundData>& sound);
    void onPackageUnloaded(const platform::AssetPackage* package);
    void loadOne(const std::string& name, const std::string& url, bool stream = false);
    /// A new channel for the record at `fromMs` under its transform; false when none is free.
    bool startChannel(data::SoundChannelData& record, double fromMs);
    void pauseOrResume(const SoundRecord& record, bool paused);
    void release(data::SoundChannelData& record);
    SoundRecord holdOf(const data::SoundChannelData& record) const;
    TypeSounds* typeSounds(const data::SoundType* type);

    void onSoundLoopComplete(platform::Event& event);
    void onSoundPlaybackComplete(platform::Event& event);
    void onTypeChanged(platform::Event& event);
    void onTypePaused(platform::Event& event);
    void onFocusChange(platform::Event& event);

    std::unordered_map<std::string, LoadedSound> soundsList_;
    std::unordered_map<std::string, std::shared_ptr<const platform::SoundData>> decodedFiles_;  // by path
    std::unordered_map<std::string, std::weak_ptr<const platform::SoundData>> openStreams_;     // by path
    std::map<std::string, std::shared_ptr<data::SoundType>> soundTypesList_;
    std::vector<TypeSounds> soundTypeChannelsList_;
    bool isSoundCardAvailable_ = false;
    std::string soundRoot_;
    bool isCachingLibrarySounds_ = false;
    LibrarySoundSource librarySounds_;
    std::map<const platform::AssetPackage*, std::vector<std::weak_ptr<const platform::SoundData>>> packageSounds_;
    std::map<const platform::AssetPackage*, std::weak_ptr<platform::AssetPackage>> listenedPackages_;
    struct PackageSounds {
        std::weak_ptr<platform::AssetPackage> package;
        std::map<std::string, std::shared_ptr<const platform::SoundData>> sounds;  // by symbol
    };
    std::map<const platform::AssetPackage*, PackageSounds> packageDecoded_;
};

}  // namespace sdk::managers
