/*
 * Keeps a static list of arrows, joined on creation and left on destruction, through which the
 * static calls find them by kind.
 */
#include "ui/widgets/bouncing_arrow.h"

REGISTER_COMPONENT(BouncingArrow);

void BouncingArrow::Describe(Fields& fields) {
    fields.Add("ArrowType", ArrowType);
    fields.Add("ArrowObj", ArrowObj);
}

void BouncingArrow::OnCreated() {
    // An arrow without a kind removes its component and never joins the list.
    if (ArrowType == HelpArrowTypeID::NONE) {
        Destroy(this);
    } else {
        Arrows.emplace_back(this);
    }
}

void BouncingArrow::OnDestroyed() {
    ArrowType = HelpArrowTypeID::NONE;
    std::erase(Arrows, this);
}

void BouncingArrow::Enable(HelpArrowTypeID arrowType) {
    const auto first = std::ranges::find(Arrows, arrowType, [](const auto& arrow) { return arrow->ArrowType; });
    if (first != Arrows.end() && (*first)->ArrowObj)
        (*first)->ArrowObj->SetActive(true);
}

void BouncingArrow::Disable(HelpArrowTypeID arrowType) {
    // Walks a copy, so arrows may leave the list while the loop runs.
    for (const Ref<BouncingArrow>& arrow : std::vector(Arrows)) {
        if (arrow->ArrowType == arrowType && arrow->ArrowObj)
            arrow->ArrowObj->SetActive(false);
    }
}

void BouncingArrow::SceneExitCleanup() {
    Arrows.clear();
}
