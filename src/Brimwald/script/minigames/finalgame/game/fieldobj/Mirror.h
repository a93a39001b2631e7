#pragma once
// The pieces the player moves in the final game. A `DraggedBarrier` has a clip that the level's
// drag manager lets the player carry and snaps onto one of 64 drop areas, laid out as a diamond
// over the field; it leaves the field when picked up, enters it again when dropped, and has the
// beam traced both times. A `Mirror` covers a diamond of 13 cells whose 5 x 5 matrix of codes
// says what each cell does to the beam; its four variants add a line of glass with a
// half-reflecting end.

#include <array>
#include <memory>
#include <vector>

#include "Brimwald/script/minigames/finalgame/game/fieldobj/GameField.h"
#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace Brimwald::script::minigames::finalgame {

class DragHelper;
class Laser;

class DraggedBarrier : public Barrier {
public:
    static constexpr double AREA_THRESHOLD = 1100;
    static constexpr int AREAS = 64;
    using Areas = std::vector<std::shared_ptr<platform::DisplayObject>>;

    /// The cell of drop area k: (6 + 2i + 2j, 20 - 2i + 2j), i = k div 8, j = k mod 8.
    static Vector2D calcPosByIndex(int k) {
        return {6.0 + 2 * (k / 8) + 2 * (k % 8), 20.0 - 2 * (k / 8) + 2 * (k % 8)};
    }

    DraggedBarrier();
    ~DraggedBarrier() override;

    /// The first area in number order that the clip overlaps by more than 1100 px^2; -1 for none.
    int intersectArea(const platform::DisplayObject& clip) const;
    /// Whether every cell of the free pattern around the cell is empty.
    bool isFreePosition(const Vector2D& cell);
    /// Takes the piece out of the field, puts it and its clip on the cell, and in again.
    virtual void setXY(int x, int y);
    unsigned x() const { return static_cast<unsigned>(center.x); }
    unsigned y() const { return static_cast<unsigned>(center.y); }
    void destroy() override;

    std::shared_ptr<platform::DisplayObject> content;
    std::shared_ptr<Laser> laser;

protected:
    virtual void initFreePosIndexes() { freePattern_ = {Vector2D{0, 0}}; }
    void addListeners();
    void removeListeners();
    void onPreStartDrag();
    void onPostStopDrag();
    /// Snaps cell and clip to the area under the clip (the piece stays where it is in the field).
    void postInit();
    std::shared_ptr<FieldObject> selfObject() { return std::static_pointer_cast<FieldObject>(shared_from_this()); }

    std::shared_ptr<platform::DisplayObjectContainer> parent_;
    std::shared_ptr<DragHelper> dragMgr_;
    Areas areas_;
    std::shared_ptr<platform::DisplayObject> room_;
    std::vector<Vector2D> freePattern_;
    platform::Point before_;
    std::vector<platform::ListenerHandle> listeners_;
};

class Mirror : public DraggedBarrier {
public:
    using Matrix = std::array<std::array<unsigned, 5>, 5>;
    static constexpr int CELLS = 13;

    Mirror();

    void init(int x, int y, std::shared_ptr<platform::DisplayObject> clip,
              std::shared_ptr<platform::DisplayObject> room, std::shared_ptr<Laser> laser,
              std::shared_ptr<DragHelper> dragMgr, Areas areas);
    void updateDrag(bool on);
    void initStart() { postInit(); }
    bool reflectRay(Laser& laser) override;
    unsigned getLocalPointValue(const Vector2D& cell, const std::string& name = "") const override;
    void insertYourself() override;
    void deleteYourself() override;
    void calcFullReflection(Laser& laser) const;

    const Matrix& matr() const { return matr_; }
    static constexpr Vector2D localCenter{2, 2};
    /// The 13 cells it covers, as offsets from its centre.
    static const std::array<Vector2D, CELLS>& indexes();

protected:
    void initFreePosIndexes() override;
    virtual Matrix initMatr() const;

    Matrix matr_{};
};

/// The variants: a glass line (code 3) ending in a half-reflecting corner (code 4) that splits.
class GlassMirror : public Mirror {
public:
    bool reflectRay(Laser& laser) override;
    void calcHalfReflection(Laser& laser) const;
};

class GlassLeft : public GlassMirror {
public:
    GlassLeft() { matr_ = initMatr(); }

protected:
    Matrix initMatr() const override;
};

class HalfMirror : public GlassMirror {
public:
    HalfMirror() { matr_ = initMatr(); }

protected:
    Matrix initMatr() const override;
};

class HalfMirrorRight : public GlassMirror {
public:
    HalfMirrorRight() { matr_ = initMatr(); }

protected:
    Matrix initMatr() const override;
};

class GlassBottom : public GlassMirror {
public:
    GlassBottom() { matr_ = initMatr(); }

protected:
    Matrix initMatr() const override;
};

}  // namespace Brimwald::script::minigames::finalgame
