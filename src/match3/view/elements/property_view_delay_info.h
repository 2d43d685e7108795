#pragma once

#include "engine/prelude.h"

namespace match3 {

// A value that is to be shown only after a delay, in real seconds.
template <class T>
class PropertyViewDelayInfo {
public:
    PropertyViewDelayInfo(float activeTime, float delayTime, T value, bool delayTimeNotSure)
        : Value(std::move(value)),
          DelayTimeNotSure(delayTimeNotSure),
          m_activeTime(activeTime),
          m_delayTime(delayTime) {}

    T Value;
    bool DelayTimeNotSure;

    // Whether its time has come.
    bool Check() const { return !DelayTimeNotSure && Time::RealNow() >= m_activeTime + m_delayTime; }

private:
    float m_activeTime;
    float m_delayTime;
};

} // namespace match3
