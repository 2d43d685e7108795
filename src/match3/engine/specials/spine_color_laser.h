#pragma once

#include "engine/prelude.h"

namespace engine {
class Rig;
}

namespace match3 {

// One beam from a colour bomb to a piece. It has clips for several lengths, and stretches the nearest.
class SpineColorLaser : public Component {
public:
    void Describe(Fields& fields) override;

    // `vec` points from the bomb to the piece. Gives the seconds until the beam arrives.
    float StartFly(Vector3 originWorldPos, Vector3 targetWorldPos, Vector2 vec);

private:
    Ref<engine::Rig> m_laser;
    std::vector<Ref<SceneObject>> m_masks; // They clip the beam to its length.
};

} // namespace match3
