#pragma once

#include "engine/prelude.h"

namespace engine {
class Rig;
}

// A lamp of an event map's scenery that flickers now and then: every 6 to 15 seconds, a new wait after each time.
class Weekend6LuDengEffect : public Component {
public:
    void Describe(Fields& fields) override;

    float RandomDuration() const { return randomDuration; }

protected:
    void OnEnabled() override;
    void Update() override;

private:
    static float NextWait();

    Ref<engine::Rig> _anim;
    std::string clip = "appear"; // its own clip, played once at each flicker
    float randomDuration = 3;    // seconds from the last flicker to the next
    float timer = 0;             // seconds since the last
};

// Marks a photo of an event map's scenery; it does nothing by itself.
class WeekendPhotoItem : public Component {};
