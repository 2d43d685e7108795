#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a picture with its pivot at the object's position.
//
// What decides the rectangle that it covers changes through setters, so that culling, which keeps that rectangle for
// a sprite that stands still, learns of the change.
class Sprite final : public Renderer {
    // What `LocalRect` reads comes first, on the line of the processor's cache that culling reads of the renderer.
    std::optional<Vector2> m_size;
    bool m_flipX = false;
    bool m_flipY = false;
    Shared<engine::Picture> m_picture;

public:
    Sprite() { m_isSprite = true; }

    void Describe(Fields& fields) override;

    const Shared<engine::Picture>& Picture() const { return m_picture; }
    void SetPicture(Shared<engine::Picture> picture);
    // In local units; the picture's own unless given.
    const std::optional<Vector2>& Size() const { return m_size; }
    void SetSize(std::optional<Vector2> size);
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip);

    engine::DrawMode GetDrawMode() const { return m_drawMode; }
    void SetDrawMode(engine::DrawMode mode);
    // A world rectangle to stay inside; each different one costs a draw call.
    const std::optional<Rect>& GetClip() const { return m_clip; }
    void SetClip(std::optional<Rect> clip);
    // Whether it is drawn as one picture, which a frame may copy as it was drawn before.
    bool IsKeptWhole() const { return m_drawMode == engine::DrawMode::Simple && !m_clip && m_picture; }

    void Draw(DrawList& list) override;
    Rect LocalRect() const override {
        if (!m_picture) {
            return {};
        }
        return m_flipX || m_flipY ? Flip().Around(UnflippedRect()) : UnflippedRect();
    }
    // The same as every renderer's, but inline, for culling.
    bool MayShowIn(const Rect& world) const override { return ToWorld().Around(LocalRect()).Overlaps(world); }

private:
    Rect UnflippedRect() const { return m_picture->RectAt(m_size ? *m_size : m_picture->Size()); }
    Affine Flip() const { return Affine::Scale(m_flipX ? -1 : 1, m_flipY ? -1 : 1); }
    void Reshaped();

    engine::DrawMode m_drawMode = engine::DrawMode::Simple;
    std::optional<Rect> m_clip;
};

} // namespace engine
