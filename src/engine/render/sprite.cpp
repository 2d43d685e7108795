#include "engine/render/sprite.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("picture", picture);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
    fields.Add("drawMode", drawMode);
    fields.Add("size", size);
    fields.Add("clip", clip);
}

void Sprite::Draw(DrawList& list) {
    if (!picture) {
        return;
    }
    if (clip) {
        list.PushClip(*clip);
    }
    list.AddPicture(*picture, ToWorld() * Flip(), UnflippedRect(), {color, material.Get()}, drawMode,
                    1 / picture->pixelsPerUnit);
    if (clip) {
        list.PopClip();
    }
}

} // namespace engine
