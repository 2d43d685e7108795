/*
 * Fills the cards of an event's reward track and the middle of the panel around them.
 * ShowTrackMiddle draws the final prize, writes the words and sets the bar, then hands the cards
 * to FillTrackCards, which runs SetItemInfo on one card at a time and waits for its pictures
 * before it goes on. A tap on a card goes back through the claim stored in it. The coroutines take
 * their data by value, since it has to outlive their waits.
 */
#include "events/points/panels/ui_activity_item.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/price_label.h"
#include "engine/values/format.h"
#include "events/points/points_tiers.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_name_type.h"

REGISTER_COMPONENT(UI_Activity_Item);

using hud::Show;

// The two Backgrounds structs are registered part by part under flat names, so a background added
// to the struct needs a line here for each half of the card.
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

// A reward that lasts a while, such as an hour of unlimited lives, tells how long, as the rewards panel does: its
// seconds are no count.
std::string UI_Activity_Item::CountText(const std::string& name, int count) {
    if (UIGlobal::IsRewardOfTime(name))
        return UIGlobal::GetGiftRewardShowCount(name, count, true);
    // Three of a thing give "x3"; one, or none, gives an empty text, so the label shows no number.
    return count > 1 ? fmt::format("x{}", count) : std::string();
}

Task<> UI_Activity_Item::SetItemInfo(std::string upPrefabName, int upCount, std::string downPrefabName, int downCount,
                                     bool isFinish, bool isBuyPass, bool isUpCollected, bool isDownCollected,
                                     Claim upClaim, Claim downClaim, std::string eventChain,
                                     std::optional<std::vector<std::string>> showSpecialBgList) {
    // The claims are stored before the first wait, so a tap while the pictures are still being
    // made already reaches them. The checks and locks are set here for the same reason; the glow,
    // the pulse and the backgrounds follow once both pictures are there.
    upCB = std::move(upClaim);
    downCB = std::move(downClaim);
    Show(upCheckIconGO, isUpCollected);
    Show(downCheckIcon, isDownCollected);
    Show(upLockIcon, !isFinish);
    // The gold reward needs both the tier and the pass: on a reached tier without the pass the
    // free lock goes and this one stays.
    Show(downLockIcon, !isBuyPass || !isFinish);

    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(upPrefabName), upIconContaienr,
                                                false, true);
    // The lambda holds copies of the name and the count, so it does not depend on this coroutine's
    // frame.
    hud::WriteLocalized(uPCountLabel, [upPrefabName, upCount] { return CountText(upPrefabName, upCount); });
    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(downPrefabName),
                                                downIconContainer, false, true);
    hud::WriteLocalized(downCountLabel, [downPrefabName, downCount] { return CountText(downPrefabName, downCount); });

    // On a reached tier with nothing taken and no pass, upWaits is true and downWaits false. The
    // gold reward's pulse needs the pass and its scale tween needs the pass to be missing, so the
    // two do not run together.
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
    // The chain is looked up by the name of the picture shown, while the special list and the gem
    // test below compare the reward's name as it was given.
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(prefabName);
    Shared<MatchObjectDefinition> definition;
    const bool ofChain = !eventChain.empty() && MatchObjectDefinition::TryGetValue(shown, definition) &&
                         definition->ChainLocID() == eventChain;
    const bool special =
        showSpecialBgList && std::ranges::find(*showSpecialBgList, prefabName) != showSpecialBgList->end();
    // The event's background goes before the gems' one. A card that has no such background falls
    // through to the choice between gems and normal.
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
    // Either way out of this method sets all three backgrounds, so a card filled a second time
    // keeps nothing from its earlier reward.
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

// --- The track's cards ---

Task<> FillTrackCards(TrackCards track) {
    // A claim list may be shorter than the tiers, or empty when nothing was stored yet; a tier
    // beyond its end counts as not taken.
    const auto claimed = [](const std::vector<bool>& claims, std::size_t at) {
        return at < claims.size() && claims[at];
    };
    for (std::size_t i = 0; i < track.cards.size(); ++i) {
        const Ref<UI_Activity_Item> card = track.cards[i];
        // With ten cards and eight tiers, the cards at 8 and 9 are hidden here, before anything
        // reads a tier for them.
        if (i >= track.tiers.size()) {
            hud::Show(card, false);
            continue;
        }
        if (!card)
            continue;
        const PointsReward& reward = track.tiers[i];
        const int index = static_cast<int>(i);
        // `tier` counts the tiers reached while `index` starts at 0: with tier 3, the cards at 0,
        // 1 and 2 are reached. Each claim is captured as a copy, because the cards keep it after
        // `track` is gone.
        co_await card->SetItemInfo(
            reward.freePrefabName, reward.freeNum, reward.goldPassPrefabName, reward.goldPassNum,
            track.tier >= index + 1, track.goldPass, claimed(track.freeClaims, i), claimed(track.passClaims, i),
            [claim = track.claim, index] { claim(true, index); }, [claim = track.claim, index] { claim(false, index); },
            track.chain, track.specialBackgrounds);
        // Asked after each card, since the panel may have gone during the wait. The cards after
        // this one then stay as they were.
        if (track.goOn && !track.goOn())
            co_return;
    }
}

std::string TrackProgressText(int tier, int tiers, int done, int needed) {
    // In tier 2 of 5 with 30 of 100 points the text is "30/100"; at tier 5 of 5 it is the closing
    // words.
    if (tier < tiers)
        return engine::Format("{0}/{1}", done, needed);
    // The words of the track's end may close on a full-width mark, which the game's fonts draw as a plain one.
    std::string text = engine::Format(ScriptLocalization::Get("Script/Competition_Dec_2017_End_Event_Title"), "");
    // The full-width mark takes several bytes, so its whole length is replaced. The loop ends
    // because the plain mark does not match the search.
    for (std::size_t at; (at = text.find("！")) != std::string::npos;)
        text.replace(at, std::string_view("！").size(), "!");
    return text;
}

Task<> ShowLastTiersFreeRewards(std::vector<Ref<Component_Overlay_DrawnObjectIcon>> icons,
                                std::vector<PointsReward> tiers) {
    // Counted as a signed number so that the index may fall below zero and stop the loop. Five
    // tiers and three icons show the tiers at 4, 3 and 2; with two tiers the third icon is left
    // untouched.
    const int count = static_cast<int>(tiers.size());
    for (int i = 0; i < static_cast<int>(icons.size()) && count - 1 - i >= 0; ++i)
        co_await DrawnObject::CreateIcon_ForUIAsync(
            UIGlobal::GetGiftRewardShowPrefabName(tiers[count - 1 - i].freePrefabName), icons[i], false);
}

// --- A track's panel ---

void RewardTrackParts::Describe(Fields& fields) {
    fields.Add("t_title", t_title);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("btn_Close", btn_Close);
    fields.Add("t_missionProgress", t_missionProgress);
    fields.Add("taskItemCircleGOs", taskItemCircleGOs);
    fields.Add("ui_FindTreasure_Items", ui_FindTreasure_Items);
    fields.Add("itemsSlider", itemsSlider);
    fields.Add("btn_buy", btn_buy);
    fields.Add("t_buy", t_buy);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_bottomTip", t_bottomTip);
    fields.Add("gO_check", gO_check);
    fields.Add("btn_BottomTip", btn_BottomTip);
    fields.Add("tutorPanel", tutorPanel);
}

void WriteTrackWords(const RewardTrackParts& parts, const TrackMiddle& middle) {
    hud::WriteTerm(parts.t_bottomTip, "OtherSystem/PremiumGoldPass/Guide");
    if (middle.goldPass) {
        hud::WriteTerm(parts.t_buy, "UI/Btn/Active");
    } else {
        // Holds the button's place until the price is known, so that it does not keep an older
        // text meanwhile.
        hud::Write(parts.t_buy, "???");
        WritePriceWhenKnown(middle.passPayID, parts.t_buy);
    }
    if (const auto& progress = middle.progress)
        hud::WriteLocalized(parts.t_missionProgress, [p = *progress, tiers = middle.tierCount] {
            return TrackProgressText(p.tier, tiers, p.done, p.needed);
        });
}

Task<> ShowTrackMiddle(RewardTrackParts parts, TrackMiddle middle) {
    co_await DrawnObject::CreateIcon_ForUIAsync(middle.finalReward, parts.drawnObjectIcon, false);
    hud::Show(parts.gO_check, middle.goldPass);
    WriteTrackWords(parts, middle);
    if (parts.itemsSlider)
        parts.itemsSlider->SetNormalizedValue(middle.slider);
    // Without progress the marks and the cards are left as they are, as there is no tier to
    // compare them with.
    if (!middle.progress)
        co_return;
    const int tier = middle.progress->tier;
    // Marks are counted from 1 to match the tier: tier 2 lights the first two and puts out the
    // rest.
    for (std::size_t k = 1; k <= parts.taskItemCircleGOs.size(); ++k)
        hud::Show(parts.taskItemCircleGOs[k - 1], tier >= static_cast<int>(k));
    // These three are overwritten whatever the caller put in them, so the cards agree with the
    // marks and the check above.
    middle.cards.cards = parts.ui_FindTreasure_Items;
    middle.cards.tier = tier;
    middle.cards.goldPass = middle.goldPass;
    co_await FillTrackCards(std::move(middle.cards));
}
