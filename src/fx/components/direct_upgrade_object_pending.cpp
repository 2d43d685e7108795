/*
 * Init ignores its argument and only reports object behaviours as pending.
 */
#include "fx/components/direct_upgrade_object.h"

#include "engine/core/pending.h"

void Component_NGUI_DirectUpgrade::Init(int) {
    engine::Pending("fx: object behaviours");
}
