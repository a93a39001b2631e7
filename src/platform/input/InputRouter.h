#pragma once
// Turns raw pointer and key input (stage coordinates) into display-tree
// events: target finding, over/out and roll over/out, clicks, wheel, keys.

#include <memory>
#include <string>

#include "platform/display/Stage.h"

namespace platform {

struct Modifiers {
    bool alt = false, ctrl = false, shift = false;
};

class InputRouter {
public:
    explicit InputRouter(Stage& stage) : stage_(stage) {}

    void pointerMove(double stageX, double stageY);
    /// button: 1 left, 3 right.
    void pointerDown(double stageX, double stageY, int button = 1);
    void pointerUp(double stageX, double stageY, int button = 1);
    void wheel(double stageX, double stageY, int delta);
    void pointerLeave();
    void zoom(double stageX, double stageY, double scale) { zoom(stageX, stageY, scale, scale); }
    /// Two-finger zoom with its own horizontal and vertical scale factors.
    void zoom(double stageX, double stageY, double scaleX, double scaleY);
    void keyDown(unsigned keyCode, unsigned charCode = 0);
    void keyUp(unsigned keyCode, unsigned charCode = 0);
    void textInput(const std::string& utf8);

    void setModifiers(Modifiers m) { modifiers_ = m; }
    const Modifiers& modifiers() const { return modifiers_; }
    double mouseX() const { return x_; }
    double mouseY() const { return y_; }
    bool buttonDown() const { return down_; }

    /// The node that would receive a press at a stage point (the stage when nothing else).
    InteractiveObject* targetAt(double stageX, double stageY) const;
    /// Where keys and typed text go: the stage's text focus, else its focus, else the stage.
    InteractiveObject* keyTarget() const;

private:
    void updateOver(InteractiveObject* target);
    void dispatchMouse(InteractiveObject* target, const char* type, bool bubbles = true, int delta = 0,
                       DisplayObject* related = nullptr);
    void dispatchKey(const char* type, unsigned keyCode, unsigned charCode);

    Stage& stage_;
    Modifiers modifiers_;
    double x_ = 0, y_ = 0;
    bool down_ = false;
    std::weak_ptr<DisplayObject> over_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> rightPressed_;
};

}  // namespace platform
