/*
 * Reports a tap on the book as pending and opens nothing.
 */
#include "fx/components/component_tome_tip_obj.h"

#include "engine/core/pending.h"

void Component_TomeTipObj::DrawnObjectTapped() {
    engine::Pending("fx: object behaviours");
}
