#include "core/extensions/small_components.h"

REGISTER_COMPONENT(DontDestoryGameObject);
REGISTER_COMPONENT(GameObjectContainer);
REGISTER_COMPONENT(TimescaleOverride);

void GameObjectContainer::Describe(Fields& fields) {
    fields.Add("SceneObject1", SceneObject1);
    fields.Add("SceneObject2", SceneObject2);
    fields.Add("SceneObject3", SceneObject3);
}
