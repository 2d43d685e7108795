#pragma once

#include "match3/engine/base_command.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

class ElementModel;

// A broken honey jar splashes its row or column, outwards to both edges.
class SplashHoneyCmd : public BaseCommand {
public:
    SplashHoneyCmd(GridPosition jar, HoneyJarType type) : m_jar(jar), m_type(type) {}
    explicit SplashHoneyCmd(const Shared<ElementModel>& element);

    void Start() override;
    void Update(float deltaTime) override;

private:
    // The cells at that distance. False once both lie past the edge.
    bool Splash(int distance) const;

    GridPosition m_jar;
    HoneyJarType m_type;
    int m_elimStep = 0;
    bool m_elimDone = false;
    float m_timeCount = 0;
};

} // namespace match3
