#pragma once

#include "core/globals/gift_reward.h"
#include "engine/prelude.h"
#include "ui/rewards/reward_pack_item.h"

#include <any>

namespace engine {
class Text;
}

class Component_Overlay_DrawnObjectIcon;
struct GiftItem;

// A reward's picture with its count under it.
class RewardCell : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectContainer;
    Ref<engine::Text> countLabel;
};

class UI_GiftReward_Item : public RewardCell {
public:
    // The cell hides when no board object pictures the reward.
    Task<> SetRewardItem(GiftReward giftReward);
};

class UI_RewardItem : public RewardCell {
public:
    // The cell hides for no gift.
    void SetRewardItem(const std::optional<GiftItem>& giftItem);
};

// A component of a list's cell, which shows one of the list's values.
struct IListData {
    virtual ~IListData() = default;
    virtual void SetData(const std::any& value) = 0;
};

// A row of copies of one template, a cell for each value.
class UI_HorisontalList : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(const std::vector<std::any>& value);
    // A cell in the place after the last.
    Ref<SceneObject> CreateElement() const;

    Ref<SceneObject> Prefab;
    float Offset = 10;
    float Gap = 10;

private:
    std::vector<Ref<SceneObject>> _items;
};

// The bubble that previews a task's rewards.
class UGUI_UI_ShowRewardInfo : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows as many as it has slots for, and hides for none. It keeps the pictures of the first call.
    void SetReward(const std::vector<RewardPackItem>& rewardlist);
    // The bubble's background stays where its template puts it, whatever the count.
    void FixBackgroundPos(int /*count*/) {}

private:
    // The parent of each holder is its slot.
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> rewardParents;
    std::vector<Ref<engine::Text>> t_Nums;
    bool hasInit = false;
};
