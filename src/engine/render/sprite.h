#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a picture with its pivot at the object's position.
class Sprite final : public Renderer {
public:
    Sprite() { m_isSprite = true; }

    void Describe(Fields& fields) override;

    // What `LocalRect` reads comes first, on the line of the processor's cache that culling reads of the renderer.
    std::optional<Vector2> size; // in local units; the picture's own unless given
    bool flipX = false;
    bool flipY = false;
    Shared<Picture> picture;
    DrawMode drawMode = DrawMode::Simple;
    std::optional<Rect> clip; // a world rectangle to stay inside; each different one costs a draw call

    void Draw(DrawList& list) override;
    Rect LocalRect() const override {
        if (!picture) {
            return {};
        }
        return flipX || flipY ? Flip().Around(UnflippedRect()) : UnflippedRect();
    }
    // The same as every renderer's, but inline, for culling.
    bool MayShowIn(const Rect& world) const override { return ToWorld().Around(LocalRect()).Overlaps(world); }

private:
    Rect UnflippedRect() const { return picture->RectAt(size ? *size : picture->Size()); }
    Affine Flip() const { return Affine::Scale(flipX ? -1 : 1, flipY ? -1 : 1); }
};

} // namespace engine
