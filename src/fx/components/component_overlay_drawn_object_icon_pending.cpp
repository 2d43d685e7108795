/*
 * Gives three methods of the icon slot bodies that call engine::Pending and do nothing else.
 * PrefabNameOfDrawnObject then returns an empty string, the same answer that a slot holding
 * nothing would give.
 */
#include "fx/components/component_overlay_drawn_object_icon.h"

#include "engine/core/pending.h"

std::string Component_Overlay_DrawnObjectIcon::PrefabNameOfDrawnObject() const {
    engine::Pending("fx: object components");
    return {};
}

void Component_Overlay_DrawnObjectIcon::FitDrawnObjectIntoBound(const Ref<DrawnObject>&, bool,
                                                                const std::vector<Ref<engine::Image>>&,
                                                                const std::vector<Ref<engine::RigGraphic>>&) {
    engine::Pending("fx: object components");
}

void Component_Overlay_DrawnObjectIcon::FillInfiniteText(int) {
    engine::Pending("fx: object components");
}
