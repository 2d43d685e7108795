/*
 * Gives two methods of the info bar bodies that only call engine::Pending, without touching the
 * bar.
 */
#include "fx/components/component_object_info_bar.h"

#include "engine/core/pending.h"

Task<> Component_ObjectInfoBar::ShowFor(Ref<DrawnObject>, bool) {
    engine::Pending("fx: object components");
    return {};
}

void Component_ObjectInfoBar::ObjectDeselected(const Ref<DrawnObject>&) {
    engine::Pending("fx: object components");
}
