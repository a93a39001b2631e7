/*
 * Builds a demonstration scene on the layer it is given, out of one asset package: still images, a
 * looping clip, two buttons, a name field, cursors and sound. The constructor runs buildScene and
 * then setUpSound, and turns a standard exception from either into a log line, so a missing
 * package or symbol does not reach the caller. A click on the second button leads to openControls,
 * which keeps at most one SampleControlsScreen in controls_. The cursor-holder factory is
 * installed on the ButtonWithCursor class rather than on this object, so the destructor has to
 * clear it.
 */
#include "app/SampleApp.h"

#include <filesystem>
#include <functional>

#include "app/SampleControlsScreen.h"
#include "basegame/script/ui/controls/ButtonWithCursor.h"
#include "platform/app/Runtime.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageError.h"
#include "platform/core/LogSink.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/sound/SoundData.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/BaseCursorMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/NativeText.h"

namespace app {

using namespace platform;

namespace {
std::shared_ptr<AssetPackage> loadSample(const std::string& dataDir) {
    namespace fs = std::filesystem;
    // The zip wins when both forms are present. The exists overload that fills ec does not throw,
    // so a path that cannot be checked counts as absent and the folder is tried instead.
    fs::path zip = fs::path(dataDir) / "sample.zip";
    std::error_code ec;
    if (fs::exists(zip, ec)) return AssetPackage::load(zip.string());
    return AssetPackage::load((fs::path(dataDir) / "packages" / "sample").string());
}

template <class T>
std::shared_ptr<T> make(AssetPackage& pkg, const std::string& cls, const std::string& name, double x, double y) {
    // The cast fails both for a symbol the package cannot supply and for one of another display
    // type, so callers get a node of type T or a PackageError, never null.
    auto node = std::dynamic_pointer_cast<T>(pkg.instantiate(cls));
    if (!node) throw PackageError(pkg.origin() + ": no " + cls);
    node->setName(name);
    node->setPosition(x, y);
    return node;
}
}  // namespace

SampleApp::SampleApp(Runtime& runtime, std::shared_ptr<Sprite> layer, std::string dataDir)
    : runtime_(runtime), dataDir_(std::move(dataDir)), root_(std::move(layer)) {
    try {
        // This has to come first: setUpSound takes a weak reference to package_, which is empty
        // until buildScene has loaded the package.
        buildScene();
        setUpSound();
        LogSink::write("SampleApp > sample scene ready");
    } catch (const std::exception& e) {
        LogSink::write("SampleApp > ERROR: cannot show the sample from " + dataDir_ + ": " + e.what());
    }
}

// The background offset is half the difference in size: (1024 - 1280) / 2 = -128 across and (768 -
// 800) / 2 = -16 down. Nodes are added from back to front, so later ones lie over the background.
void SampleApp::buildScene() {
    package_ = loadSample(dataDir_);
    AssetPackage& pkg = *package_;
    // The 1280 × 800 art centred on the 1024 × 768 layout space.
    root_->addChild(make<DisplayObject>(pkg, "SampleBackground", "background", -128, -16));

    root_->addChild(make<DisplayObject>(pkg, "SampleStandInNote", "standInNote", 192, 40));
    root_->addChild(make<DisplayObject>(pkg, "SampleGreeting", "greeting", 192, 120));
    root_->addChild(make<DisplayObject>(pkg, "SampleStar", "star", 800, 160));

    auto spinner = make<MovieClip>(pkg, "SampleSpinner", "anim", 392, 300);
    // The clip stores this callback, so capturing the clip strongly would make it own itself. Each
    // time the "finalize" call runs, it sends the clip back to "spin", which closes the loop.
    std::weak_ptr<MovieClip> weak = spinner;
    spinner->setFrameCall("finalize", [weak] {
        if (auto s = weak.lock()) s->gotoAndPlay("spin");
    });
    spinner->gotoAndPlay("spin");
    root_->addChild(spinner);

    auto button = make<MovieClip>(pkg, "SampleButton", "button", 412, 560);
    root_->addChild(button);
    startButton_ = sdk::ui::WindowBase::CreateWindow<sdk::ui::controls::ButtonBase>(
        Value(button), record({{"createdImmediately", true}}));
    using sdk::ui::controls::ButtonEvent;
    for (const char* type : {ButtonEvent::ROLL_OVER, ButtonEvent::ROLL_OUT, ButtonEvent::DOWN, ButtonEvent::CLICK})
        listeners_.push_back(
            startButton_->listen(type, *this, [](Event& e) { LogSink::write("SampleButton > " + e.type()); }));

    // A player-name field as the front end builds one: letters only, twelve at most.
    auto name = DisplayObject::create<sdk::ui::controls::NativeText>();
    name->setName("nameField");
    name->setFontSize(28);
    name->setTextAlign("center");
    name->setMaxChars(12);
    name->setRestrict("A-Za-zÀ-ÖØ-öø-ÿ");
    name->setBorderThickness(2);
    name->setBorderColor(0x3A2A1A);
    name->setBorderCornerSize(10);
    name->setWidth(300);
    name->setPosition(362, 470);
    // The field is captured weakly for the same reason as the spinner: its own listener must not
    // keep it alive.
    listeners_.push_back(name->listen(Event::CHANGE, *this, [weakName = std::weak_ptr(name)](Event&) {
        if (auto n = weakName.lock()) LogSink::write("SampleApp > name: " + n->text());
    }));
    root_->addChild(name);
    setUpCursors(pkg, button);

    auto opener = make<MovieClip>(pkg, "SampleButton", "btnControls", 412, 650);
    root_->addChild(opener);
    controlsButton_ = sdk::ui::WindowBase::CreateWindow<sdk::ui::controls::ButtonInscribed>(
        Value(opener), record({{"createdImmediately", true}}));
    controlsButton_->setText("Controls");
    listeners_.push_back(controlsButton_->listen(ButtonEvent::CLICK, *this, [this](Event&) { openControls(); }));
}

void SampleApp::openControls() {
    // Further clicks do nothing while a screen is held, and nothing can open if the package failed
    // to load. The REMOVE listener below empties controls_, which makes the next click work again.
    if (controls_ || !package_) return;
    auto clip = make<DisplayObjectContainer>(*package_, SampleControlsScreen::SYMBOL, "controls", 0, 0);
    root_->addChild(clip);
    // Fades in over a quarter second on the game's property tweens.
    clip->setAlpha(0);
    puzzleAdventure::tools::PropertyChanger::getInstance().startAnimation(
        clip, {"alpha"}, {1}, 250, 0, [] { LogSink::write("SampleApp > controls shown"); },
        puzzleAdventure::tools::PropertyChanger::FLAG_UNPAUSED);
    // The list rows are made inside the screen, so it needs a way to the package. SampleSymbols
    // holds it weakly, which leaves this object's package_ as the owner.
    controls_ = sdk::ui::WindowBase::CreateWindow<SampleControlsScreen>(
        Value(clip), record({{"createdImmediately", true}, {"symbols", std::make_shared<SampleSymbols>(package_)}}));
    // The move happens when REMOVE arrives, not when the listener is set. From then on controls_
    // is empty and a new screen may open, while the old one lives in the deferred closure until
    // that is released.
    controlsClosed_ = controls_->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) {
        // The window is still tearing itself down: let it go once that is over.
        callLater(1, [closing = std::move(controls_)] {});
    });
}

// Two cursor managers share the work: the custom one draws the arrow as a node, the native one
// shows the hand. Each switch sets one of them back to STANDARD_CURSOR before giving the other its
// own id, so that the two pictures are not up together.
void SampleApp::setUpCursors(AssetPackage& pkg, const std::shared_ptr<MovieClip>& button) {
    auto& registry = sdk::managers::MgrContainer::GetInstance();
    auto* custom = registry.GetCustomCursorMgr();
    auto* native = registry.GetNativeCursorMgr();
    if (!custom || !native) return;  // no framework: the system pointer stays

    // The arrow follows the pointer as a node on top of everything.
    auto arrow = make<DisplayObject>(pkg, "SampleCursorArrow", "cursor", 0, 0);
    const int arrowId = custom->AddCursor(Value(arrow));
    custom->SetCursor(arrowId);
    // Without native cursors the arrow stays in place over the button too, and no holder factory
    // is installed.
    if (!registry.useNativeCursors()) return;

    // Over the button the pulsing hand shows as an operating-system cursor.
    auto hand = make<DisplayObject>(pkg, "SampleCursorHand", "hand", 0, 0);
    hand->setProp("fps", 8);
    const int handId = native->AddCursor(Value(hand));
    // The closures copy the manager pointers and cursor ids but not this object, so they can be
    // handed on to the holders below. They may run only while the managers exist.
    auto showHand = [custom, native, handId] {
        custom->SetCursor(sdk::managers::BaseCursorMgr::STANDARD_CURSOR);
        native->SetCursor(handId);
        LogSink::write("SampleApp > cursor hand");
    };
    auto showArrow = [custom, native, arrowId] {
        native->SetCursor(sdk::managers::BaseCursorMgr::STANDARD_CURSOR);
        custom->SetCursor(arrowId);
        LogSink::write("SampleApp > cursor arrow");
    };
    listeners_.push_back(button->listen(MouseEvent::ROLL_OVER, *this, [showHand](Event&) { showHand(); }));
    listeners_.push_back(button->listen(MouseEvent::ROLL_OUT, *this, [showArrow](Event&) { showArrow(); }));

    // Buttons with a cursor of their own name it by type; the sample knows the hand.
    using basegame::script::ui::controls::ButtonWithCursor;
    // A button picks its cursor through the type string. On roll-over "hand" shows the hand; a
    // different type, or one not set yet, shows the arrow.
    struct Holder : ButtonWithCursor::CursorHolder {
        std::function<void()> hand, arrow;
        std::string type;
        void setCustomCursorType(const std::string& t) override { type = t; }
        void listenerRollOver() override { type == "hand" ? hand() : arrow(); }
        void resetGameDefaultCursor() override { arrow(); }
    };
    // Each call gives the caller a holder of its own, so one button's type does not affect
    // another's. The holder starts by showing the arrow.
    ButtonWithCursor::setCursorHolderFactory(
        [showHand, showArrow]() -> std::unique_ptr<ButtonWithCursor::CursorHolder> {
            auto holder = std::make_unique<Holder>();
            holder->hand = showHand;
            holder->arrow = showArrow;
            holder->resetGameDefaultCursor();
            return holder;
        });
}

SampleApp::~SampleApp() { basegame::script::ui::controls::ButtonWithCursor::setCursorHolderFactory(nullptr); }

// Runs without a sound device as well: the lookup is installed either way and only the log line
// tells the difference.
void SampleApp::setUpSound() {
    auto& sounds = sdk::managers::SoundMgr::GetInstance();
    // The registry starts the mixer with the framework; only a scene shown without it starts one here.
    if (!sdk::managers::MgrContainer::GetInstance().GetSoundMgr()) sounds.Init(Value::newRecord());
    // The sample keeps its package itself, so the mixer finds its sound symbols here;
    // the button's "down" frame plays the click through it.
    std::weak_ptr<AssetPackage> weak = package_;
    // The lookup does not prolong the package's life. Once the package is gone, or when it has no
    // bytes under that name, the answer is null.
    sounds.setLibrarySoundSource([weak](const std::string& name) -> std::shared_ptr<const SoundData> {
        auto pkg = weak.lock();
        const Bytes* bytes = pkg ? pkg->soundBytes(name) : nullptr;
        return bytes ? SoundData::fromBytes(*bytes) : nullptr;
    });
    LogSink::write(std::string("SampleApp > sound ") + (sounds.soundCardAvailable() ? "on" : "off: no audio device"));
}

// Uses the layer's current transform, so the result follows a change in how the layer is
// stretched; ask again after a resize instead of keeping the point.
Point SampleApp::layoutToStage(Point p) const { return root_->localToGlobal(p); }

}  // namespace app
