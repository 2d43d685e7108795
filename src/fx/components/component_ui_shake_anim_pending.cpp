/*
 * Reports both switches of the shake as pending and changes no flag.
 */
#include "fx/components/component_ui_shake_anim.h"

#include "engine/core/pending.h"

void Component_UI_ShakeAnim::EnableAnim() {
    engine::Pending("fx: object components");
}

void Component_UI_ShakeAnim::DisableAnim(bool) {
    engine::Pending("fx: object components");
}
