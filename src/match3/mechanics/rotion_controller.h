#pragma once

#include <optional>

#include "engine/prelude.h"

namespace match3 {

// Keeps a flying object's top turned towards where it is going.
class RotionController : public Component {
public:
    // To be called after the object has been put somewhere else.
    void InitPosition() { m_lastPosition = Vector2(Object()->Position()); }

private:
    void OnEnabled() override { m_lastPosition.reset(); }
    void LateUpdate() override;

    std::optional<Vector2> m_lastPosition;
};

} // namespace match3
