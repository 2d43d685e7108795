/*
 * Draws one picture, mirrored, sized or clipped as set. Changes to the picture, size or flips go
 * through `Reshaped`, as they decide the rectangle that culling keeps; draw mode and clip alter
 * only the look and go through `Restyled`.
 */
#include "engine/render/sprite.h"

#include "engine/render/render_scene.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("picture", m_picture);
    fields.Add("flipX", m_flipX);
    fields.Add("flipY", m_flipY);
    fields.Add("drawMode", m_drawMode);
    fields.Add("size", m_size);
    fields.Add("clip", m_clip);
}

void Sprite::SetPicture(Shared<engine::Picture> picture) {
    if (picture != m_picture) {
        m_picture = std::move(picture);
        Reshaped();
    }
}

void Sprite::SetSize(std::optional<Vector2> size) {
    if (size != m_size) {
        m_size = size;
        Reshaped();
    }
}

void Sprite::SetFlipX(bool flip) {
    // Stores the new value and compares the old one in one step, so setting the same flip again
    // costs the scene nothing.
    if (std::exchange(m_flipX, flip) != flip) {
        Reshaped();
    }
}

void Sprite::SetFlipY(bool flip) {
    if (std::exchange(m_flipY, flip) != flip) {
        Reshaped();
    }
}

void Sprite::SetDrawMode(engine::DrawMode mode) {
    if (std::exchange(m_drawMode, mode) != mode) {
        Restyled();
    }
}

void Sprite::SetClip(std::optional<Rect> clip) {
    if (clip != m_clip) {
        m_clip = clip;
        Restyled();
    }
}

void Sprite::Reshaped() {
    RenderScene::Instance().Reshaped(*this);
}

void Sprite::Draw(DrawList& list) {
    if (!m_picture) {
        return;
    }
    const Paint paint{m_color, m_material.Get()};
    // While listed, a simple picture is kept as it was drawn, for as long as its object stays where it is.
    if (m_listed && IsKeptWhole()) {
        KeptPicture& kept = RenderScene::Instance().Keep(*this).picture;
        const std::uint32_t placement = m_listedObject->PlacementVersion();
        // When the kept drawing cannot be added for this placement and paint, the picture is drawn
        // in full, with the same entry and version handed along.
        if (!list.AddKept(kept, placement, paint)) {
            list.AddPicture(*m_picture, ToWorld() * Flip(), UnflippedRect(), paint, kept, placement);
        }
        return;
    }
    if (m_clip) {
        list.PushClip(*m_clip);
    }
    // The flip applies before the object's transform, so it mirrors about the pivot. At 100 pixels
    // per unit the last argument is 0.01, the units that one pixel spans.
    list.AddPicture(*m_picture, ToWorld() * Flip(), UnflippedRect(), paint, m_drawMode, 1 / m_picture->pixelsPerUnit);
    if (m_clip) {
        list.PopClip();
    }
}

} // namespace engine
