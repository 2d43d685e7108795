#pragma once

#include "engine/prelude.h"

namespace engine {
class Rig;
}

namespace match3 {

// The countdown on a clock's face: one digit or two, which follow the clock's bone "biao".
class AlarmClockNumber : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Rig> targetSpine; // The clock.
    Ref<engine::Rig> dan;         // The single digit.
    Ref<engine::Rig> fu1;         // The tens.
    Ref<engine::Rig> fu2;         // The units.

    void InitNumber(int number) { SetNumber(number); }
    void SetNumber(int number);
    void PlayCountDownAnim(int fromNumber, int toNumber);
    void Hide(float time);
    void PrepareForMask() { FollowClock(); }

private:
    void LateUpdate() override { FollowClock(); }

    void FollowClock();
    void CheckDigitActive(int number);
    Routine HideLater(float time);
};

} // namespace match3
