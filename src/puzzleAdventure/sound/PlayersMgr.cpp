/*
 * Keeps the single manager in a function-local holder, creates it with its one playlist on demand,
 * and passes sound effects and music ducking on to the mixer. The object dies either through
 * `destroy` or through the hook that `instance` registers, and both empty the same holder.
 */
#include "puzzleAdventure/sound/PlayersMgr.h"

#include "sdk/core/SingleInstance.h"

namespace puzzleAdventure::sound {

namespace {
std::unique_ptr<PlayersMgr>& holder() {
    static std::unique_ptr<PlayersMgr> held;
    return held;
}
}  // namespace

PlayersMgr& PlayersMgr::instance() {
    auto& held = holder();
    if (!held) {
        held = std::make_unique<PlayersMgr>();
        // Goes with the framework's managers it listens to, never after them.
        static bool dropHooked = false;
        // `destroy` empties the holder but not the hook, so without this flag each new manager
        // would register another one.
        if (!dropHooked) {
            dropHooked = true;
            sdk::core::SingleInstances::onDrop([] {
                dropHooked = false;
                holder().reset();
            });
        }
    }
    return *held;
}

bool PlayersMgr::exists() { return holder() != nullptr; }

PlayersMgr::PlayersMgr() : musicPlayer_(std::make_unique<Player>()) { musicPlayer_->addPlaylist(BACKGROUND_MUSIC); }

// The player is already gone when `destroy` led here; it is still there when the hook dropped the
// manager.
PlayersMgr::~PlayersMgr() {
    if (musicPlayer_) musicPlayer_->destroy();
}

sdk::managers::SoundMgr::SoundRecord PlayersMgr::playSound(const std::string& name, double startMs, unsigned loops,
                                                           int soundTypeId) {
    return sdk::managers::SoundMgr::GetInstance().PlaySound(name, startMs, loops, soundTypeId);
}

void PlayersMgr::destroy() {
    if (musicPlayer_) musicPlayer_->destroy();
    musicPlayer_.reset();
    // Last: this very object goes with the holder.
    if (holder().get() == this) std::unique_ptr<PlayersMgr> gone = std::move(holder());
}

void PlayersMgr::duckMusic(double factor) {
    auto& mixer = sdk::managers::SoundMgr::GetInstance();
    for (int type : {GLOBAL_MUSIC_TYPE, GAME_MUSIC_TYPE})
        if (auto target = mixer.GetSoundType(type)) target->setDuck(factor);
}

}  // namespace puzzleAdventure::sound
