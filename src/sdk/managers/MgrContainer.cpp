/*
 * Brings up the managers in one fixed sequence and keeps a plain pointer to each for the
 * accessors. Init makes this object the registry first, so a manager can find those set up before
 * it while its own Init runs. The native cursor switch is limited by what the device supports both
 * when it is written and when it is read.
 */
#include "sdk/managers/MgrContainer.h"

#include <string>

#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/EmbeddedResourcesMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/NativeCursorMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/XmlMgr.h"

namespace sdk::managers {

MgrContainer& MgrContainer::GetInstance() { return core::SingleInstances::of<MgrContainer>(); }

MgrContainer::~MgrContainer() {
    // Another container may have become the registry since, and that one must stay in place.
    if (mgrContainer() == this) setMgrContainer(nullptr);
}

namespace {
// Obtains the single instance, initialises it and answers a pointer the container does not own.
template <class Mgr>
Mgr* initialise(const platform::Value& params) {
    Mgr& mgr = Mgr::GetInstance();
    mgr.Init(params);
    return &mgr;
}
}  // namespace

void MgrContainer::Init(const platform::Value& params) {
    // Thrown before anything changes, so a bad call leaves the current registry and the stored
    // managers as they were.
    if (!params.isRecord()) throw core::ArgumentError::wrong("params", "expected a record of start-up entries");
    // Needed before the steps below: LogMgr at step 5 takes from this registry the host manager
    // stored at step 4.
    setMgrContainer(this);
    useNativeCursors_ = false;
    BaseMgr::Init(params);

    // The order carries the dependencies: the bus before anyone who sends or
    // listens, the host manager before the log that writes through it, the
    // document loader before any document is asked for, the animation driver last.
    // Steps marked "wired with" take their manager when that manager's class lands.
    /*  1 */ embeddedResourcesMgr_ = initialise<EmbeddedResourcesMgr>(params);
    /*  2 */ globalEventMgr_ = initialise<GlobalEventMgr>(params);
    /*  3 */ settingsMgr_ = initialise<SettingsMgr>(params);
    /*  4 */ playerInteractionMgr_ = initialise<PlayerInteractionMgr>(params);
    /*  5 */ logMgr_ = initialise<LogMgr>(params);
    /*  6 */ xmlMgr_ = initialise<XmlMgr>(params);
    /*  7 */ dataMgr_ = initialise<DataMgr>(params);
    /*  8 */ soundMgr_ = initialise<SoundMgr>(params);
    /*  9 */ libraryMgr_ = initialise<LibraryMgr>(params);
    /* 10 */ saveMgr_ = initialise<SaveMgr>(params);
    /* 11 */ dialogMgr_ = initialise<DialogMgr>(params);
    /* 12 */ customCursorMgr_ = initialise<CustomCursorMgr>(params);
    /* 13 */ nativeCursorMgr_ = initialise<NativeCursorMgr>(params);
    /* 14 */ animationMgr_ = initialise<AnimationMgr>(params);
}

void MgrContainer::parseConfig(const platform::Value& config) {
    pugi::xml_node flag = findVariable(configVariables(config), "useNativeCursors");
    // A missing variable counts as off, and so does any value but the exact text "true", such as
    // "1" or "True".
    useNativeCursors_ = flag && std::string(flag.attribute("value").as_string()) == "true" && nativeCursorsSupported();
}

bool MgrContainer::useNativeCursors() const { return useNativeCursors_ && nativeCursorsSupported(); }

void MgrContainer::setUseNativeCursors(bool use) { useNativeCursors_ = use && nativeCursorsSupported(); }

bool MgrContainer::nativeCursorsSupported() const { return BaseCursorMgr::nativeCursorsSupported(); }

}  // namespace sdk::managers
