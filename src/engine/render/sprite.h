#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a picture with its pivot at the object's position.
class Sprite : public Renderer {
public:
    void Describe(Fields& fields) override;

    Shared<Picture> picture;
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    std::optional<Vector2> size; // in local units; the picture's own unless given
    std::optional<Rect> clip;    // a world rectangle to stay inside; each different one costs a draw call

    void Draw(DrawList& list) override;
    Rect LocalRect() const override;

private:
    Rect UnflippedRect() const { return picture->RectAt(size ? *size : picture->Size()); }
    Affine Flip() const { return Affine::Scale(flipX ? -1 : 1, flipY ? -1 : 1); }
};

} // namespace engine
