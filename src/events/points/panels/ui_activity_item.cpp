#include "events/points/panels/ui_activity_item.h"

#include "data/definitions/match_object_definition.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_name_type.h"

REGISTER_COMPONENT(UI_Activity_Item);

using hud::Show;

void UI_Activity_Item::Describe(Fields& fields) {
    fields.Add("upIconContaienr", upIconContaienr);
    fields.Add("uPCountLabel", uPCountLabel);
    fields.Add("upLockIcon", upLockIcon);
    fields.Add("upCheckIconGO", upCheckIconGO);
    fields.Add("upItemBreathTween", upItemBreathTween);
    fields.Add("upItemEffect", upItemEffect);
    fields.Add("upNormalBg", up.normal);
    fields.Add("upGemsBg", up.gems);
    fields.Add("upEventElfBg", up.eventElf);
    fields.Add("downIconContainer", downIconContainer);
    fields.Add("downCountLabel", downCountLabel);
    fields.Add("downLockIcon", downLockIcon);
    fields.Add("downCheckIcon", downCheckIcon);
    fields.Add("downItemBreathTween", downItemBreathTween);
    fields.Add("downItemEffect", downItemEffect);
    fields.Add("downItemScaleTween", downItemScaleTween);
    fields.Add("downNormalBg", down.normal);
    fields.Add("downGemsBg", down.gems);
    fields.Add("downEventElfBg", down.eventElf);
    fields.Handler("ClickUpItemBtn", this, &UI_Activity_Item::ClickUpItemBtn);
    fields.Handler("ClickDownItemBtn", this, &UI_Activity_Item::ClickDownItemBtn);
}

std::string UI_Activity_Item::CountText(int count) {
    return count > 1 ? fmt::format("x{}", count) : std::string();
}

Task<> UI_Activity_Item::SetItemInfo(std::string upPrefabName, int upCount, std::string downPrefabName, int downCount,
                                     bool isFinish, bool isBuyPass, bool isUpCollected, bool isDownCollected,
                                     Claim upClaim, Claim downClaim, std::string eventChain,
                                     std::optional<std::vector<std::string>> showSpecialBgList) {
    upCB = std::move(upClaim);
    downCB = std::move(downClaim);
    Show(upCheckIconGO, isUpCollected);
    Show(downCheckIcon, isDownCollected);
    Show(upLockIcon, !isFinish);
    Show(downLockIcon, !isBuyPass || !isFinish);

    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(upPrefabName), upIconContaienr,
                                                false, true);
    hud::Write(uPCountLabel, CountText(upCount));
    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(downPrefabName),
                                                downIconContainer, false, true);
    hud::Write(downCountLabel, CountText(downCount));

    const bool upWaits = isFinish && !isUpCollected;
    const bool downWaits = isFinish && isBuyPass && !isDownCollected;
    upItemBreathTween->SetEnabled(upWaits);
    Show(upItemEffect, upWaits);
    downItemBreathTween->SetEnabled(downWaits);
    Show(downItemEffect, downWaits);
    // A reached gold reward of a pass not yet bought beckons.
    downItemScaleTween->SetEnabled(isFinish && !isDownCollected && !isBuyPass);

    ShowBackground(up, upPrefabName, eventChain, showSpecialBgList);
    ShowBackground(down, downPrefabName, eventChain, showSpecialBgList);
}

void UI_Activity_Item::ShowBackground(const Backgrounds& backgrounds, const std::string& prefabName,
                                      const std::string& eventChain,
                                      const std::optional<std::vector<std::string>>& showSpecialBgList) {
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(prefabName);
    Shared<MatchObjectDefinition> definition;
    const bool ofChain = !eventChain.empty() && MatchObjectDefinition::TryGetValue(shown, definition) &&
                         definition->ChainLocID() == eventChain;
    const bool special =
        showSpecialBgList && std::ranges::find(*showSpecialBgList, prefabName) != showSpecialBgList->end();
    if (backgrounds.eventElf && (ofChain || special)) {
        Show(backgrounds.normal, false);
        Show(backgrounds.gems, false);
        Show(backgrounds.eventElf, true);
        return;
    }
    const bool gems = UIGlobal::JustifyRewardType(prefabName) == RewardNameType::Gems || prefabName == "Super_Egg";
    if (backgrounds.gems && gems) {
        Show(backgrounds.normal, false);
        Show(backgrounds.gems, true);
    } else {
        Show(backgrounds.normal, true);
        Show(backgrounds.gems, false);
    }
    Show(backgrounds.eventElf, false);
}

void UI_Activity_Item::ClickUpItemBtn() {
    if (upCB)
        upCB();
}

void UI_Activity_Item::ClickDownItemBtn() {
    if (downCB)
        downCB();
}
