/*
 * Bodies for three methods that each pass the same label to engine::Pending and change no member
 * themselves.
 */
#include "fx/components/component_base_anim_tween.h"

#include "engine/core/pending.h"

void Component_BaseAnimTween::StopAnim() {
    engine::Pending("fx: object components");
}

void Component_BaseAnimTween::EnableAnim() {
    engine::Pending("fx: object components");
}

void Component_BaseAnimTween::DisableAnim() {
    engine::Pending("fx: object components");
}
