/*
 * Shows one set of rewards for a bubble and grants it after an advert. OnShowUI takes the bubble
 * from the panel's data and the offers from FlyADSystem, and ShowRewards settles on a set, which
 * stays in currentReward for the button and the grant. CompletedAD then gives the rewards, counts
 * the watch in the current area and removes the bubble in one save. The choice is stored on the
 * bubble itself, so it outlives the panel.
 */
#include "core/globals/globals.h"
#include "economy/ads/ad_manager.h"
#include "economy/ads/fly_ad_system.h"
#include "economy/rewards/reward_item.h"
#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "progress/daily/definition_utils.h"
#include "services/analytics/econ_types.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"

// The offer of a bubble that drifted in on the wind: one set of rewards for one watched advert. A bubble keeps the set
// that it first showed, so reopening it offers the same.
class UIPanel_FlyAD : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("itemsArray", itemsArray);
        fields.Add("drawnObjetIconArry", drawnObjetIconArry);
        fields.Add("t_ItemCount", t_ItemCount);
        fields.Add("t_CountDown", t_CountDown);
        fields.Add("t_Title", t_Title);
        fields.Add("t_Desc", t_Desc);
        fields.Add("btn_Close", btn_Close);
        fields.Add("btn_WatchAD", btn_WatchAD);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_Close->Clicked.Subscribe(this, &UIPanel_FlyAD::HideSelf);
        btn_WatchAD->Clicked.Subscribe(this, &UIPanel_FlyAD::OnWatchAdBtnClick);
    }

    Routine OnShowUI() override {
        // The bubble may be null: the choice is then not remembered and there is nothing to remove
        // afterwards.
        if (const auto data = DataAs<UIPanelData_FlyAD>())
            drawnObject = data->drawnObject;
        flyADData = FlyADSystem::Instance().CurrentAreaData();
        hud::WriteTerm(t_Title, "Script/RV_Float_Title");
        hud::WriteTerm(t_Desc, "Script/RV_Float_Body");
        // Without offers the panel still opens with its title and text, but OnWatchAdBtnClick does
        // nothing.
        if (flyADData)
            ShowRewards();
        return UIPanelBase::OnShowUI();
    }

    Routine OnHideUI() override {
        StopAllRoutines();
        return UIPanelBase::OnHideUI();
    }

private:
    void ShowRewards() {
        rewardIndex = ChooseReward();
        const auto& sets = flyADData->rewardItemsList;
        // The index can come from an earlier showing, and the offers may have been replaced since.
        // A bubble holding index 3 when only two sets remain gets no reward, and CompletedAD then
        // grants nothing.
        currentReward =
            rewardIndex >= 0 && rewardIndex < engine::CountOf(sets) ? std::optional(sets[rewardIndex]) : std::nullopt;
        const int shown = currentReward ? engine::CountOf(*currentReward) : 0;
        // The three slot arrays run in parallel, so icons and counts need an entry for each slot
        // in use. With four slots and two items, the last two slots are hidden. Items beyond the
        // last slot are not drawn but are still granted.
        for (int slot = 0; slot < engine::CountOf(itemsArray); ++slot) {
            itemsArray[slot]->SetActive(slot < shown);
            if (slot >= shown)
                continue;
            const Shared<RewardItem>& item = currentReward->at(slot);
            DrawnObject::CreateIcon_ForUI(UIGlobal::GetGiftRewardShowPrefabName(item->prefabName),
                                          drawnObjetIconArry.at(slot), false, true);
            // A single item shows no number; two show as "x2".
            t_ItemCount.at(slot)->SetText(item->num < 2 ? "" : fmt::format("x{}", item->num));
        }
    }

    // A bubble that has chosen keeps its choice; one that has not chooses now.
    int ChooseReward() const {
        // A negative index marks a bubble that has not chosen yet.
        if (drawnObject && drawnObject->flyADRewardIndex >= 0)
            return drawnObject->flyADRewardIndex;
        const int sets = engine::CountOf(flyADData->rewardItemsList);
        // With a single set there is nothing to draw. An empty list also gives 0, which
        // ShowRewards then finds out of range.
        const int index = sets > 1 ? Globals::RandomInt(0, sets - 1) : 0;
        // The method is const for the panel, yet it writes to the bubble; this is what makes a
        // reopened bubble offer the same set.
        if (drawnObject)
            drawnObject->flyADRewardIndex = index;
        return index;
    }

    void OnWatchAdBtnClick() {
        // Availability is asked again at the press, since it may have changed while the panel was
        // open. A panel that is hiding takes no more presses.
        if (!flyADData || !AdManager::Instance().CanShowAD_Normal() || IsHiding)
            return;
        StopAllRoutines();
        // The tag follows the same order of areas as CurrentAreaData, with the level as the
        // remaining case.
        const ADTag tag = Game::InAHomeArea()     ? ADTag::FlyAD_Garden
                          : Game::InAnEventArea() ? ADTag::FlyAD_Event
                                                  : ADTag::FlyAD_Level;
        // The rewards and the bubble's id travel with the request as text; both are empty when
        // there is no set or no bubble.
        const std::string rewards = currentReward ? DefinitionUtils::RewardItemsToString(*currentReward) : "";
        const std::string bubble = drawnObject ? std::to_string(drawnObject->GUID()) : "";
        AdManager::Instance().PlayAd(tag, rewards, bubble, Guard(this, [this] { CompletedAD(); }), false, "", false);
    }

    // The advert was watched to the end: its rewards are given, the watch counted and the bubble taken away now, and
    // stored together with the board, so that a kill under the advert's card finds all or none of it; the rewards'
    // panel shows once the card has been closed.
    void CompletedAD() {
        if (!flyADData || !currentReward)
            return;
        const Wording tip = Wording::Term("Script/RV_Progess");
        // A copy, because the step after the advert needs the rewards even if the panel is gone by
        // then.
        const std::vector<Shared<RewardItem>> rewards = *currentReward;
        QzSaveLoad::SaveTogether([&] {
            // The area is read when the advert completes, not taken from the tag chosen at the
            // press.
            const bool inEvent = Game::InAnEventArea();
            UIGlobal::GiveReward_WithTip(tip, rewards, EnumEconEarnType::AD_FLY, inEvent, false);
            FlyADSystem& adverts = FlyADSystem::Instance();
            // Exactly one count rises per advert, and each of these calls also writes its own
            // record to Preferences.
            if (Game::InAHomeArea())
                adverts.OnWatchGardenADCB();
            else if (inEvent)
                adverts.OnWatchEventLevelADCB();
            else
                adverts.OnWatchNormalLevelADCB();
            // Removing the bubble within the same save keeps a spent one from coming back with the
            // board.
            if (drawnObject)
                drawnObject->DestroyDrawnObject(DeathReasonID::Tapped);
        });
        // The rewards are already granted, so this step only displays them. The panel is tested
        // because it may have gone while the advert's card was up; the rewards are shown either
        // way.
        AdManager::Instance().AfterAdvertClosed([panel = Ref<UIPanel_FlyAD>(this), tip, rewards] {
            UIGlobal::ShowGivenRewards(tip, rewards);
            if (panel)
                panel->HideSelf();
        });
    }

    std::vector<Ref<SceneObject>> itemsArray;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjetIconArry;
    std::vector<Ref<engine::Text>> t_ItemCount;
    Ref<engine::Text> t_CountDown;
    Ref<engine::Text> t_Title;
    Ref<engine::Text> t_Desc;
    Ref<engine::Button> btn_Close;
    Ref<engine::Button> btn_WatchAD;

    Shared<FlyADData> flyADData;
    Ref<DrawnObject> drawnObject;
    // Empty when the offers hold no set for the index; it is the set that was shown, so what is
    // granted matches it.
    std::optional<std::vector<Shared<RewardItem>>> currentReward;
    int rewardIndex = -1;
};
REGISTER_COMPONENT(UIPanel_FlyAD);
