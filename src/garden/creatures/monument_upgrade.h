#pragma once

#include "engine/prelude.h"

class DrawnObject;
class MatchObjectDefinition;
class WorkableOn;

// A monument, which becomes the next of its chain once creatures have worked on it enough.
class MonumentUpgrade : public Component {
public:
    static constexpr auto K_CHAIN_NAME = "Dododaro Monuments";
    static constexpr std::array<float, 14> WorkRequiredPerLevel{0,    10,   100,  200,   400,   1000,  2000,
                                                                3500, 5000, 7500, 10000, 15000, 25000, 50000};

    bool HasNextMonument() const { return static_cast<bool>(m_nextMonumentDef); }
    void Tapped();
    void Event_SendConfirmed();

private:
    void Init();
    void Update() override;

    bool m_initialized = false;
    Ref<DrawnObject> m_owner;
    Ref<WorkableOn> m_workComponent;
    int m_chainPosition = 0;
    float m_workNeeded = 0; // work units, for this step of the chain
    Shared<MatchObjectDefinition> m_nextMonumentDef;
};
