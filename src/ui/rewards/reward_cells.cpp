/*
 * Fills reward cells with a picture and a count, and hides those that have nothing to picture. The
 * list reuses its cells between calls, making or destroying just the difference, and hands each
 * value to the cell's components that implement IListData.
 */
#include "ui/rewards/reward_cells.h"

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_item.h"
#include "engine/canvas/text.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/ui_global.h"

using engine::Format;

REGISTER_COMPONENT(UI_GiftReward_Item);
REGISTER_COMPONENT(UI_RewardItem);
REGISTER_COMPONENT(UI_HorisontalList);
REGISTER_COMPONENT(UGUI_UI_ShowRewardInfo);

void RewardCell::Describe(Fields& fields) {
    fields.Add("drawnObjectContainer", drawnObjectContainer);
    fields.Add("countLabel", countLabel);
}

// The reward is taken by value because it is read again after the wait, when the caller's own may
// be gone.
Task<> UI_GiftReward_Item::SetRewardItem(GiftReward giftReward) {
    const std::string icon = UIGlobal::GetGiftRewardShowPrefabName(giftReward.name);
    Object()->SetActive(MatchObjectDefinition::ContainsKey(icon));
    if (!Object()->IsActive())
        co_return;
    countLabel->SetText(UIGlobal::GetGiftRewardShowCount(giftReward));
    co_await DrawnObject::CreateIcon_ForUIAsync(icon, drawnObjectContainer, false, false);
    // The holder can be destroyed while the icon loads, so it is checked after the wait.
    if (drawnObjectContainer)
        drawnObjectContainer->FillInfiniteText(giftReward.num);
}

void UI_RewardItem::SetRewardItem(const std::optional<GiftItem>& giftItem) {
    const std::string icon = giftItem ? giftItem->GetPrefabName() : "";
    Object()->SetActive(!icon.empty());
    if (icon.empty())
        return;
    DrawnObject::CreateIcon_ForUI(icon, drawnObjectContainer, false);
    // A count below 1 leaves the label blank; 3 reads "x3".
    countLabel->SetText(giftItem->num < 1 ? "" : Format("x{0}", giftItem->num));
}

void UI_HorisontalList::Describe(Fields& fields) {
    fields.Add("Prefab", Prefab);
    fields.Add("Offset", Offset);
    fields.Add("Gap", Gap);
}

void UI_HorisontalList::SetData(const std::vector<std::any>& value) {
    for (; _items.size() > value.size(); _items.pop_back())
        Destroy(_items.back());
    for (size_t i = 0; i < value.size(); ++i) {
        // Extra cells are gone by now and each round adds at most one, so `i` never passes the
        // end.
        if (i == _items.size())
            _items.push_back(CreateElement());
        // A cell that was destroyed elsewhere keeps its place in the row and is passed over.
        if (!_items[i])
            continue;
        for (const Ref<Component>& component : _items[i]->GetComponents<Component>()) {
            if (auto* const cell = dynamic_cast<IListData*>(component.Get()))
                cell->SetData(value[i]);
        }
    }
}

Ref<SceneObject> UI_HorisontalList::CreateElement() const {
    const Ref<SceneObject> cell = Instantiate(Prefab, Object());
    cell->SetLayer(Object()->Layer());
    cell->SetLocalScale(Vector3(1));
    // The number of cells so far is the new one's index: with the defaults the third stands at 10
    // + 10 * 2 = 30.
    cell->SetLocalPosition({Offset + Gap * static_cast<float>(_items.size()), 0, 0});
    return cell;
}

void UGUI_UI_ShowRewardInfo::Describe(Fields& fields) {
    fields.Add("rewardParents", rewardParents);
    fields.Add("t_Nums", t_Nums);
}

void UGUI_UI_ShowRewardInfo::SetReward(const std::vector<RewardPackItem>& rewardlist) {
    Object()->SetActive(!rewardlist.empty());
    if (rewardlist.empty())
        return;
    for (size_t i = 0; i < rewardParents.size(); ++i) {
        rewardParents[i]->Object()->Parent()->SetActive(i < rewardlist.size());
        if (i >= rewardlist.size())
            continue;
        // An empty list returns before `hasInit` is set, so the first list with rewards makes the
        // pictures. Later calls change the counts.
        if (!hasInit)
            DrawnObject::CreateIcon_ForUI(rewardlist[i].ShowPrefabName(), rewardParents[i], false);
        // There must be a label for every slot in use, as `at` throws otherwise.
        t_Nums.at(i)->SetText(Format("x{0}", rewardlist[i].Num));
    }
    hasInit = true;
}
