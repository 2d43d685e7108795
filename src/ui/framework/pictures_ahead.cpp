#include "ui/framework/pictures_ahead.h"

#include "engine/canvas/image.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"

#include <algorithm>

namespace pictures_ahead {

void Read(const SceneObject& root) {
    for (const Ref<engine::Image>& image : root.GetComponentsInChildren<engine::Image>()) {
        if (image->picture && image->picture->texture)
            engine::Atlas::Instance().ReadAhead(*image->picture->texture);
    }
}

bool AreRead(const SceneObject& root) {
    return std::ranges::all_of(root.GetComponentsInChildren<engine::Image>(), [](const Ref<engine::Image>& image) {
        const engine::Texture* texture = image->picture ? image->picture->texture.get() : nullptr;
        return !texture || !texture->IsReadingAhead() || texture->IsReadAhead();
    });
}

void Keep(const SceneObject& root) {
    for (const Ref<engine::Image>& image : root.GetComponentsInChildren<engine::Image>(true)) {
        if (image->picture)
            engine::Atlas::Instance().Keep(image->picture->texture);
    }
}

} // namespace pictures_ahead
