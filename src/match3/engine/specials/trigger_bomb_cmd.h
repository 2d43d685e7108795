#pragma once

#include "match3/engine/base_command.h"

namespace match3 {

class ElementModel;

// Sets off bombs one after another, the colour bombs first, and passes over those that are gone by their turn.
class TriggerBombCmd : public BaseCommand {
public:
    // An interval of 0 is one bomb a frame.
    TriggerBombCmd(std::vector<Shared<ElementModel>> elementsToBoom, float interval)
        : m_elementBombList(std::move(elementsToBoom)), m_interval(interval) {}

    std::string ToString() const override { return "TriggerBombCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    std::vector<Shared<ElementModel>> m_elementBombList; // Worked from the end.
    float m_interval;
    float m_timer = 0;
};

} // namespace match3
