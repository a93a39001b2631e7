#pragma once
// One pooled particle of the aquarium's effects: its picture (none is allowed), its place,
// opacity and scale, which act on the picture when it has one, and its speeds in pixels a frame.
// A kind of particle says how it starts, moves and dies.

#include <memory>

namespace platform {
class DisplayObject;
}

namespace puzzleAdventure::minigames::aquarium::particles {

class BaseParticle {
public:
    explicit BaseParticle(std::shared_ptr<platform::DisplayObject> content = nullptr);
    virtual ~BaseParticle();

    const std::shared_ptr<platform::DisplayObject>& content() const { return content_; }

    double x() const { return x_; }
    double y() const { return y_; }
    double alpha() const { return alpha_; }
    double scale() const { return scale_; }
    void setX(double v);
    void setY(double v);
    void setAlpha(double v);
    /// Both scale factors of the picture.
    void setScale(double v);

    double vX = 0, vY = 0;

    /// Throws std::logic_error "Abstract Method!!!" unless a kind provides them.
    virtual void initParticle(double x, double y);
    virtual void updateParticle();
    virtual bool isDead() const;

    /// Drops the picture.
    void destroy();

protected:
    std::shared_ptr<platform::DisplayObject> content_;

private:
    double x_ = 0, y_ = 0, alpha_ = 1, scale_ = 1;
};

/// A real number drawn evenly from `min` to `max`.
double randomBetween(double min, double max);
/// +1 or -1, each as likely.
double randomSign();

}  // namespace puzzleAdventure::minigames::aquarium::particles
