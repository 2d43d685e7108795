#pragma once

#include "engine/prelude.h"

// Keeps its object across scene loads.
class DontDestoryGameObject : public Component {
private:
    void OnCreated() override { Object()->KeepAcrossScenes(); }
};

// Holds on to three objects of its template.
class GameObjectContainer : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> SceneObject1;
    Ref<SceneObject> SceneObject2;
    Ref<SceneObject> SceneObject3;
};

// A scene's setting for whether time is logged.
class TimescaleOverride : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("ShouldLogTime", ShouldLogTime); }

    bool ShouldLogTime = false;
};
