#pragma once

#include "engine/prelude.h"

namespace engine {
class Rig;
}

namespace match3 {

// The kinds of goal icon.
enum class TargetType {
    None,
    Jelly,
    Bomb,
    Fish,
    Bottle,
    Waffle,
    Gift,
    BearBobble,
    Mob,
    FlyMob,
    CupCake,
    Bear,
    Mice,
    Envelope,
    Antique,
    EndlessWall,
    Button,
    Alternater,
    MusicNote,
    Clock,
    Umbrella,
    Tile,
    Table,
    Door,
    Statue,
    Lamp,
    Telephone,
    CuckooClock,
    MarkedJelly,
    TrainCarriage,
    Count,
    Firework,
    Lawnmower,
    RedCarpetRolls,
};

// How a goal's icon greets an item that arrives: with a clip of its own, or a bounce.
class TargetCollectEffect {
public:
    static constexpr int tag = 100001; // Of the bounce.

    TargetType targetType = TargetType::None;

    Ref<engine::Rig> anim() const;
    void SetView(const Ref<SceneObject>& view, TargetType type);
    void ResetView();
    void ShowAnimCollected();

private:
    void Bounce();

    Ref<SceneObject> m_view;
    Vector3 m_scale{1}; // At rest.
    float m_lastAnimTime = 0;
};

} // namespace match3
