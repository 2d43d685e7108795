/*
 * Fills the fog window with the wanted object and a strip of its merge chain, then scrolls the
 * strip to that object. OnShowUI takes the panel's data, RefreshUI writes the texts, and FillStrip
 * builds the row through AppendItem. Items from an earlier showing are used again first, and those
 * left over are destroyed.
 */
#include "garden/extras/ui_panel_unlock_fog_info.h"

#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/hud_parts.h"

using engine::RectTransform;

REGISTER_COMPONENT(UI_UnlockFogInfo_Item);
REGISTER_COMPONENT(UIPanel_UnlockFogInfo);

void UI_UnlockFogInfo_Item::Describe(Fields& fields) {
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Desc", t_Desc);
    fields.Add("go_Arrow", go_Arrow);
    fields.Add("go_Current", go_Current);
    fields.Add("lockedFlag", lockedFlag);
}

void UI_UnlockFogInfo_Item::SetUI(const Shared<MatchObjectDefinition>& member, bool islast, bool isCurrent,
                                  bool locked) const {
    hud::WriteName(t_Desc, member);
    SetArrowActive(!islast);
    go_Current->SetActive(isCurrent);
    lockedFlag->SetActive(locked);
    // A locked member shows the lock in place of its picture, so no icon is asked for.
    drawnObjectIcon->Object()->SetActive(!locked);
    if (!locked)
        DrawnObject::CreateIcon_ForUIAsync(member->PrefabName, drawnObjectIcon, false);
}

void UIPanel_UnlockFogInfo::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Count", t_Count);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_Title", t_Title);
    fields.Add("templeItem", templeItem);
    fields.Add("_scrollRect", _scrollRect);
}

Routine UIPanel_UnlockFogInfo::OnShowUI() {
    panelData = DataAs<UIPanelData_UnlockFogInfo>();
    // Filled before the base class shows the panel; the scroll comes after that has finished.
    if (panelData)
        RefreshUI();
    co_await UIPanelBase::OnShowUI();
    if (selectedItem)
        ScrollToCenter(_scrollRect, RectTransform::Of(selectedItem->Object()), 0.5f);
}

void UIPanel_UnlockFogInfo::RefreshUI() {
    hud::Write(t_Title, panelData->title);
    t_Count->SetText(panelData->count);
    // The old items move to spare and cachedItemList starts empty. AppendItem moves them back as
    // needed: with five old items and a chain of three, two stay in spare and are destroyed below.
    Items spare = std::exchange(cachedItemList, {});
    FillStrip(spare);
    for (const auto& item : spare)
        Destroy(item->Object());
}

void UIPanel_UnlockFogInfo::FillStrip(Items& spare) {
    const Shared<MatchObjectDefinition> wanted = MatchObjectDefinition::GetDefinition(panelData->prefab);
    // An unknown prefab leaves the new list empty, so the old items are all destroyed by the
    // caller.
    if (!wanted)
        return;
    DrawnObject::CreateIcon_ForUIAsync(panelData->prefab, drawnObjectIcon, false);
    hud::Write(t_Desc, panelData->desc);
    // Without a chain the object stands alone: last, current and unlocked, whether or not it was
    // discovered.
    if (!wanted->HasChain || !wanted->ChainObj)
        return AppendItem(spare)->SetUI(wanted, true, true, false);

    for (const auto& member : wanted->ChainObj->Chain) {
        // Gaps in the chain are skipped, so the last item shown is not known until the loop ends.
        // That is why each is set up with its arrow on, and the last one's arrow is taken off
        // afterwards.
        if (!member)
            continue;
        const auto item = AppendItem(spare);
        item->SetUI(member, false, member == wanted, !member->HasBeenDiscovered());
        if (member == wanted)
            selectedItem = item;
    }
    if (!cachedItemList.empty())
        cachedItemList.back()->SetArrowActive(false);
}

Ref<UI_UnlockFogInfo_Item> UIPanel_UnlockFogInfo::AppendItem(Items& spare) {
    if (spare.empty())
        spare.push_back(Instantiate(templeItem, _scrollRect->Content()->Object()));
    // Taken from the front, so reused items keep their earlier order in the row.
    cachedItemList.push_back(spare.front());
    spare.erase(spare.begin());
    cachedItemList.back()->Object()->SetActive(true);
    return cachedItemList.back();
}

void UIPanel_UnlockFogInfo::ScrollToCenter(const Ref<engine::ScrollView>& scrollRect, const Ref<RectTransform>& target,
                                           float duration) {
    // Items just added have no final place until the layout has run, and the sizes below depend on
    // it.
    engine::Layout::UpdateAll();
    const Ref<RectTransform> content = scrollRect->Content();
    const auto middleOf = [&](const Ref<RectTransform>& rect) {
        return content->Object()->InverseTransformPoint(rect->WorldCenter()).x;
    };
    // Half of what the content is wider than the viewport: 1000 in 600 gives 200 to either side.
    // Content that fits gives 0 and stays in the middle.
    const float reach = std::max(content->Width() - scrollRect->Viewport()->Width(), 0.0f) / 2;

    Vector2 to = content->AnchoredPosition();
    // Both middles are measured in the content's own space. With the content at 0 and the target
    // 300 to the right of the viewport's middle, it should move to -300, and is held at -200 when
    // the reach is 200.
    to.x = std::clamp(to.x - (middleOf(target) - middleOf(scrollRect->Viewport())), -reach, reach);
    engine::Tweens::To(content, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration)
        .SetEase(engine::Ease::InOutCubic);
}
