#pragma once
// The registry of the framework's fourteen managers. The application root
// initialises it once at start-up; everything else reaches a manager through
// its accessor here or the manager's own GetInstance().
//
//   sdk::managers::MgrContainer::GetInstance().GetDataMgr()->GetData("config");

#include "platform/core/Value.h"
#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class EmbeddedResourcesMgr;
class GlobalEventMgr;
class SettingsMgr;
class PlayerInteractionMgr;
class LogMgr;
class XmlMgr;
class DataMgr;
class SoundMgr;
class LibraryMgr;
class SaveMgr;
class DialogMgr;
class BaseCursorMgr;
class CustomCursorMgr;
class NativeCursorMgr;
class AnimationMgr;

class MgrContainer : public BaseMgr {
public:
    static MgrContainer& GetInstance();
    ~MgrContainer() override;

    /// Makes this the registry of every BaseObject, reads `useNativeCursors`, then
    /// obtains and initialises the managers in their fixed order with the same params.
    /// params: stage, dialogsContainer, cursorContainerParent, contextMenuHolder, config, zip.
    /// Throws ArgumentError when params is not a record.
    void Init(const platform::Value& params) override;

    // Each answers the manager stored by Init; none before Init.
    EmbeddedResourcesMgr* GetEmbeddedResourcesMgr() const { return embeddedResourcesMgr_; }
    GlobalEventMgr* GetGlobalEventMgr() const { return globalEventMgr_; }
    SettingsMgr* GetSettingsMgr() const { return settingsMgr_; }
    PlayerInteractionMgr* GetPlayerInteractionMgr() const { return playerInteractionMgr_; }
    LogMgr* GetLogMgr() const { return logMgr_; }
    XmlMgr* GetXmlMgr() const { return xmlMgr_; }
    DataMgr* GetDataMgr() const { return dataMgr_; }
    SoundMgr* GetSoundMgr() const { return soundMgr_; }
    LibraryMgr* GetLibraryMgr() const { return libraryMgr_; }
    SaveMgr* GetSaveMgr() const { return saveMgr_; }
    DialogMgr* GetDialogMgr() const { return dialogMgr_; }
    BaseCursorMgr* GetCustomCursorMgr() const { return customCursorMgr_; }
    BaseCursorMgr* GetNativeCursorMgr() const { return nativeCursorMgr_; }
    AnimationMgr* GetAnimationMgr() const { return animationMgr_; }

    /// True only when configured (or written) true and the device supports native cursors.
    bool useNativeCursors() const;
    void setUseNativeCursors(bool use);

protected:
    void parseConfig(const platform::Value& config) override;

private:
    /// The cursor managers' report that the device has native cursors.
    bool nativeCursorsSupported() const;

    // In initialisation order.
    EmbeddedResourcesMgr* embeddedResourcesMgr_ = nullptr;
    GlobalEventMgr* globalEventMgr_ = nullptr;
    SettingsMgr* settingsMgr_ = nullptr;
    PlayerInteractionMgr* playerInteractionMgr_ = nullptr;
    LogMgr* logMgr_ = nullptr;
    XmlMgr* xmlMgr_ = nullptr;
    DataMgr* dataMgr_ = nullptr;
    SoundMgr* soundMgr_ = nullptr;
    LibraryMgr* libraryMgr_ = nullptr;
    SaveMgr* saveMgr_ = nullptr;
    DialogMgr* dialogMgr_ = nullptr;
    BaseCursorMgr* customCursorMgr_ = nullptr;
    BaseCursorMgr* nativeCursorMgr_ = nullptr;
    AnimationMgr* animationMgr_ = nullptr;

    bool useNativeCursors_ = false;
};

}  // namespace sdk::managers
