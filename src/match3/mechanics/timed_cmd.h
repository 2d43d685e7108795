#pragma once

#include "match3/engine/base_command.h"

namespace match3 {

// The base of the commands that do their work at the start, and then hold the board while it is shown.
class TimedCmd : public BaseCommand {
public:
    void Update(float deltaTime) override {
        m_timeLeft -= deltaTime;
        if (m_timeLeft < 0 && !IsDone()) {
            Done();
        }
    }

protected:
    explicit TimedCmd(float seconds) : m_timeLeft(seconds) {}

private:
    float m_timeLeft;
};

} // namespace match3
