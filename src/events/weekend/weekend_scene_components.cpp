/*
 * Plays the lamp's clip at random intervals: enabling draws a wait, and each update adds the
 * frame's time until the wait is over, then draws the next.
 */
#include "events/weekend/weekend_scene_components.h"

#include "engine/rig/rig.h"
#include "engine/values/random.h"

REGISTER_COMPONENT(Weekend6LuDengEffect);
REGISTER_COMPONENT(WeekendPhotoItem);

namespace {

constexpr float kShortestWait = 6;
constexpr float kLongestWait = 15;

} // namespace

void Weekend6LuDengEffect::Describe(Fields& fields) {
    fields.Add("_anim", _anim);
    fields.Add("clip", clip);
}

float Weekend6LuDengEffect::NextWait() {
    return engine::Random::Range(kShortestWait, kLongestWait);
}

void Weekend6LuDengEffect::OnEnabled() {
    randomDuration = NextWait();
}

void Weekend6LuDengEffect::Update() {
    timer += Time::Delta();
    if (timer < randomDuration)
        return;
    // The wait starts over even when the rig or clip is missing.
    timer = 0;
    randomDuration = NextWait();
    if (_anim && _anim->HasClip(clip))
        _anim->Play(clip);
}
