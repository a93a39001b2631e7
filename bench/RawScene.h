#pragma once
// The clip scenes drawn with cairo alone, as a program without a display tree would draw
// them: the poses of every frame worked out beforehand (read from a scene as it plays),
// then per frame the backdrop painted and each clip's blob and bitmap drawn at its pose,
// through a group cut to the clip when it is faded. Two ways:
//   vector:   the blob's circle and rounded box filled anew every frame
//   sprites:  each distinct pose of the blob (its linear part and its offset within a
//             pixel, shared by all clips) drawn once into an image beforehand, then painted
// The frame benchmarks compare the renderer with the better of the two.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "RenderScenes.h"

namespace benchscenes {

class RawScene {
public:
    enum class Way { Vector, Sprites };

    /// Records `frames` frames of a scene made with `o` (its clips without filters).
    RawScene(const SceneOptions& o, int frames, Way way) : way_(way) {
        Scene scene(o);
        const auto& backdrop = static_cast<const Bitmap&>(*scene.stage->getChildAt(0));
        backdrop_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        copyPixels(*backdrop.bitmapData(), backdrop_);
        const auto iconData = noise(32, 32, true);  // the clips' bitmap
        icon_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iconData->width(), iconData->height());
        copyPixels(*iconData, icon_);
        iconPattern_ = cairo_pattern_create_for_surface(icon_);
        cairo_pattern_set_filter(iconPattern_, CAIRO_FILTER_NEAREST);
        for (int f = 0; f < frames; ++f) {
            scene.tick();
            std::vector<Pose> poses;
            for (const auto& clip : scene.clips) {
                Pose p;
                Matrix clipM = clip->matrix().then(scene.stage->matrix());
                p.alpha = clip->alpha();
                p.blob = clip->getChildByName("blob")->matrix().then(clipM);
                p.icon = clip->getChildByName("icon")->matrix().then(clipM);
                Rectangle box = p.blob.applyBounds({-12, -12, 24, 24}).united(p.icon.applyBounds({0, 0, 32, 32}));
                p.gx = int(std::floor(box.x)) - 1, p.gy = int(std::floor(box.y)) - 1;
                p.gw = int(std::ceil(box.right())) + 1 - p.gx, p.gh = int(std::ceil(box.bottom())) + 1 - p.gy;
                if (way == Way::Sprites) p.sprite = spriteFor(p.blob, p.sx, p.sy);
                poses.push_back(p);
            }
            frames_.push_back(std::move(poses));
        }
    }
    ~RawScene() {
        for (auto& [key, sprite] : sprites_) cairo_surface_destroy(sprite.surface);
        cairo_pattern_destroy(iconPattern_);
        cairo_surface_destroy(icon_);
        cairo_surface_destroy(backdrop_);
    }
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;

    /// Draws the next recorded frame into `target` (kWidth × kHeight).
    void drawFrame(cairo_surface_t* target) {
        const auto& poses = frames_[next_];
        next_ = (next_ + 1) % frames_.size();
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, backdrop_, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const Pose& p : poses) {
            const bool faded = p.alpha < 1;
            if (faded) {
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_rectangle(cr, p.gx, p.gy, p.gw, p.gh);
                cairo_clip(cr);
                cairo_push_group(cr);
            }
            if (way_ == Way::Sprites) {
                cairo_identity_matrix(cr);
                cairo_set_source_surface(cr, p.sprite, p.sx, p.sy);
                cairo_paint(cr);
            } else {
                drawBlob(cr, p.blob);
            }
            setMatrix(cr, p.icon);
            cairo_set_source(cr, iconPattern_);
            cairo_paint(cr);
            if (faded) {
                cairo_pop_group_to_source(cr);
                cairo_identity_matrix(cr);
                cairo_paint_with_alpha(cr, p.alpha);
                cairo_restore(cr);
            }
        }
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }

    std::size_t spriteCount() const { return sprites_.size(); }

private:
    struct Pose {
        Matrix blob, icon;
        double alpha = 1;
        int gx = 0, gy = 0, gw = 0, gh = 0;  // the device box of the clip, for its group
        cairo_surface_t* sprite = nullptr;
        int sx = 0, sy = 0;  // where the sprite's top-left pixel goes
    };
    struct Sprite {
        cairo_surface_t* surface = nullptr;
        int x = 0, y = 0;  // its top-left pixel from the pose's whole-pixel origin
    };

    static void setMatrix(cairo_t* cr, const Matrix& m) {
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
        cairo_set_matrix(cr, &cm);
    }

    static void copyPixels(const BitmapData& from, cairo_surface_t* to) {
        cairo_surface_flush(to);
        unsigned char* d = cairo_image_surface_get_data(to);
        const int stride = cairo_image_surface_get_stride(to);
        for (int y = 0; y < from.height(); ++y)
            std::copy_n(reinterpret_cast<const unsigned char*>(from.data()) + size_t(y) * size_t(from.stride()),
                        size_t(from.width()) * 4, d + size_t(y) * size_t(stride));
        cairo_surface_mark_dirty(to);
    }

    // The sample clip's blob: an orange disc under a translucent blue rounded box.
    static void drawBlob(cairo_t* cr, const Matrix& m) {
        setMatrix(cr, m);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 0xAA / 255.0, 0x33 / 255.0);
        cairo_fill(cr);
        const double x = -8, y = -4, w = 16, h = 8, r = 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0x33 / 255.0, 0x66 / 255.0, 1, 0.7);
        cairo_fill(cr);
    }

    cairo_surface_t* spriteFor(const Matrix& m, int& x, int& y) {
        const double wx = std::floor(m.tx), wy = std::floor(m.ty);
        Matrix local{m.a, m.b, m.c, m.d, m.tx - wx, m.ty - wy};
        auto key = std::make_tuple(local.a, local.b, local.c, local.d, local.tx, local.ty);
        auto it = sprites_.find(key);
        if (it == sprites_.end()) {
            Rectangle b = local.applyBounds({-12, -12, 24, 24});
            Sprite s;
            s.x = int(std::floor(b.x)) - 1, s.y = int(std::floor(b.y)) - 1;
            const int w = int(std::ceil(b.right())) + 1 - s.x, h = int(std::ceil(b.bottom())) + 1 - s.y;
            s.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* cr = cairo_create(s.surface);
            drawBlob(cr, local.then(Matrix::translation(-s.x, -s.y)));
            cairo_destroy(cr);
            it = sprites_.emplace(key, s).first;
        }
        x = int(wx) + it->second.x, y = int(wy) + it->second.y;
        return it->second.surface;
    }

    Way way_;
    cairo_surface_t* backdrop_ = nullptr;
    cairo_surface_t* icon_ = nullptr;
    cairo_pattern_t* iconPattern_ = nullptr;
    std::vector<std::vector<Pose>> frames_;
    std::size_t next_ = 0;
    std::map<std::tuple<double, double, double, double, double, double>, Sprite> sprites_;
};

}  // namespace benchscenes
