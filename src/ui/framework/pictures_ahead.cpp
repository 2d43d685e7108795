#include "ui/framework/pictures_ahead.h"

#include "engine/canvas/image.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"

namespace pictures_ahead {

void Read(const SceneObject& root) {
    for (const Ref<engine::Image>& image : root.GetComponentsInChildren<engine::Image>()) {
        if (image->picture && image->picture->texture)
            engine::Atlas::Instance().ReadAhead(*image->picture->texture);
    }
}

void Keep(const SceneObject& root) {
    for (const Ref<engine::Image>& image : root.GetComponentsInChildren<engine::Image>(true)) {
        if (image->picture)
            engine::Atlas::Instance().Keep(image->picture->texture);
    }
}

} // namespace pictures_ahead
