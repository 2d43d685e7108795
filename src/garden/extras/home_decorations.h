/*
 * Holds references to pieces of scenery and has no behaviour of its own beyond describing them by
 * name.
 */
#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite.h"

// The scenery around the home garden.
class HomeDecorations : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> HomeAreaDecoration;
    Ref<engine::Sprite> leagueTree;
    Ref<SceneObject> leagueLock;
    Ref<SceneObject> cloudTran;
    Ref<SceneObject> organize_PropsObj;
};
