/*
 * Every late update compares the screen rectangles of the row's active children with the one that
 * the info bar reports, and hides those that overlap it through a canvas group on each. m_away
 * carries the hidden set from one frame to the next, which is how a button that has come clear is
 * found and shown again. Restore empties the set when there is no bar, no standing rectangle, or
 * the component is disabled.
 */
#include "ui/hud/give_way_to_info_bar.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "fx/components/component_object_info_bar.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <algorithm>

REGISTER_COMPONENT(GiveWayToInfoBar);

namespace {

// Hides by the group and not by SetActive, for LateUpdate skips inactive buttons and would lose
// track of one hidden that way.
void GiveWay(const Ref<engine::CanvasGroup>& group, bool away) {
    if (!group)
        return;
    group->alpha = away ? 0 : 1;
    group->interactable = group->blocksRaycasts = !away;
}

} // namespace

void GiveWayToInfoBar::Describe(Fields& /*fields*/) {}

bool GiveWayToInfoBar::HasGivenWay(const SceneObject& button) {
    const Ref<SceneObject> row = button.Parent();
    const Ref<GiveWayToInfoBar> giving = row ? row->GetComponent<GiveWayToInfoBar>() : nullptr;
    if (!giving)
        return false;
    return std::ranges::any_of(giving->m_away, [&](const Ref<engine::CanvasGroup>& group) {
        return group && group->Object().Get() == &button;
    });
}

void GiveWayToInfoBar::LateUpdate() {
    if (!m_panel)
        m_panel = GetComponentInParent<UIPanel_MainPanel>();
    const Ref<Component_ObjectInfoBar> bar = m_panel ? m_panel->ObjectInfoBar : Ref<Component_ObjectInfoBar>();
    const std::optional<Rect> standing = bar ? bar->StandingRect() : std::nullopt;
    if (!standing) {
        Restore();
        return;
    }
    std::vector<Ref<engine::CanvasGroup>> away;
    for (const Ref<SceneObject>& button : Object()->Children()) {
        if (!button->IsActiveInHierarchy())
            continue;
        const Ref<engine::RectTransform> rect = engine::RectTransform::Of(button);
        if (!rect || !rect->ScreenRect().Overlaps(*standing))
            continue;
        away.push_back(button->GetOrAddComponent<engine::CanvasGroup>());
    }
    // If buttons 2 and 3 were away and 3 and 4 overlap now, only 2 is brought back here.
    for (const Ref<engine::CanvasGroup>& group : m_away) {
        if (std::find(away.begin(), away.end(), group) == away.end())
            GiveWay(group, false);
    }
    for (const Ref<engine::CanvasGroup>& group : away)
        GiveWay(group, true);
    m_away = std::move(away);
}

void GiveWayToInfoBar::OnDisabled() {
    Restore();
}

void GiveWayToInfoBar::Restore() {
    for (const Ref<engine::CanvasGroup>& group : m_away)
        GiveWay(group, false);
    m_away.clear();
}
