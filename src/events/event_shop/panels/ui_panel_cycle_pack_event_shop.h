#pragma once

#include "engine/canvas/ui.h"
#include "events/jigsaw/jigsaw_cycle_pack.h"
#include "ui/framework/ui_panel_base.h"

#include <array>

class Component_Overlay_DrawnObjectIcon;

// Whose cycle pack a panel shows: the event shop's, or that of another event that names itself to the panels.
struct CyclePackOwner {
    std::function<const ActivityConfig_JigsawCyclePack&()> config;
    std::function<int()> currentIndex;
    std::function<bool(engine::DateTimeOffset& endTime)> canShow;
    std::function<bool(int index)> canBuy;
    // Moves on to the next pack; the caller gives the rewards.
    std::function<bool(int index)> claimReward;
    std::string packSaveID; // of a pack sold at the store
};
// A panel or card whose "owner" field holds the name shows that owner's packs.
bool AddCyclePackOwner(const std::string& name, CyclePackOwner owner);

// A card of the cycle pack: the pack's first two rewards, its price or "free", and a lock unless it is the pack that
// can be taken now.
class UI_CyclePack_Card : public Component {
public:
    using CyclePack = ActivityConfig_JigsawCyclePack::CyclePack;

    void Describe(Fields& fields) override;

    Task<> Refresh(int currentIndex, int cardIndex, int totalIndex, CyclePack cyclePack, std::function<void()> cb);
    void SetOwner(const CyclePackOwner* owner) { m_owner = owner; }
    void OnTake();

private:
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon1, drawnObjectIcon2;
    Ref<SceneObject> itemRoot1, itemRoot2;
    Ref<engine::Text> tmp_count1, tmp_count2, tmp_buy;
    Ref<engine::Button> btn_buy;
    Ref<SceneObject> icon_Lock;
    CyclePack cyclePackInfo;
    int m_currentIndex = 0, m_cardIndex = 0;
    std::function<void()> m_cb;
    const CyclePackOwner* m_owner = nullptr;
};

// A cycle pack: the pack to take now and the ones after it, along a path of seven places. Its "owner" names whose
// packs it shows.
class UIPanel_CyclePack : public UIPanelBase {
public:
    UIPanel_CyclePack();

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine HideTween() override;
    void Update() override;

    Task<> RefreshCard();
    Routine ShowNextCardTween();
    void ShowCardTween();

protected:
    std::string owner;

private:
    const CyclePackOwner& Owner() const;
    int PackCount() const;
    // The place of the card k steps along the path, which a right-to-left language runs from the right.
    Vector3 CardPlace(std::size_t k) const;

    Ref<engine::Text> tmp_title, descriptText, timeCountDownText;
    std::vector<Ref<SceneObject>> arrowItems;
    std::vector<Ref<UI_CyclePack_Card>> cardItems;
    std::vector<Ref<UI_CyclePack_Card>> CurrentItemList;
    std::array<Vector3, 7> cardPosition; // along the path as it runs from the left
    engine::DateTimeOffset endDate;
    float timer = 0;
};

// The event shop's own cycle pack panel, and its cards.
class UI_CyclePack_Card_EventShop : public UI_CyclePack_Card {};

class UIPanel_CyclePack_EventShop : public UIPanel_CyclePack {
public:
    UIPanel_CyclePack_EventShop() { owner = "event_shop"; }
};
