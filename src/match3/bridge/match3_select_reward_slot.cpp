/*
 * Runs one card of the reward choice, which shows either a garden object or a booster. An Init
 * overload stores the reward with its callbacks, fills in the texts and calls RefreshCard, which
 * sets the look for the reward type and starts the delayed entrance. After that OnTap switches
 * between Choose and Unchoose, which move gems, tell the panel and run the matching callback.
 * _extraReward decides which family of callbacks is used: None means a garden object.
 */
#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/ui_panel_match3_select_reward.h"
#include "match3/level/hud/difficulty_skins.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

using engine::Ease, engine::Tweens, match3::PropsType;
using Card = Match3_SelectRewardSlot;
using Kind = Match3SelectRewardType;

REGISTER_COMPONENT(Match3_SelectRewardSlot);

namespace {

constexpr auto kAppearClip = "uipanel_match3_selectrewardslot";

std::string Term(const char* term) {
    return ScriptLocalization::Get(term);
}

} // namespace

void Card::Describe(Fields& fields) {
    fields.Add("cardCanvasGroup", cardCanvasGroup);
    fields.Add("anim_Card", anim_Card);
    fields.Add("cardBtn", cardBtn);
    fields.Add("bottomGemsRoot", bottomGemsRoot);
    fields.Add("txt_gems", txt_gems);
    fields.Add("bottomADRoot", bottomADRoot);
    fields.Add("txt_ad", txt_ad);
    fields.Add("bottomNormalRoot", bottomNormalRoot);
    fields.Add("txt_Normal", txt_Normal);
    fields.Add("bottomChooseRoot", bottomChooseRoot);
    fields.Add("txt_Choose", txt_Choose);
    fields.Add("chooseBgEffect", chooseBgEffect);
    fields.Add("nameText", nameText);
    fields.Add("levelText", levelText);
    fields.Add("bottomText", bottomText);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("numText", numText);
    fields.Add("adIcon", adIcon);
    fields.Add("bgImage", bgImage);
    fields.Add("rareSprite", rareSprite);
    fields.Add("freeSprite", freeSprite);
    fields.Add("basicSprite", basicSprite);
    fields.Add("selectSprite", selectSprite);
    fields.Add("autoChangeSpriteByDifficulty", autoChangeSpriteByDifficulty);
    fields.Add("extraRewardRoot", extraRewardRoot);
    fields.Add("extraRewardIcons", extraRewardIcons);
}

// Both Init overloads begin here, so a card used again keeps no reward or callback from its
// earlier use. Each call takes the next number from tempIndex, and that number later sets how long
// the card waits before it appears.
void Card::Reset(int gems, Kind rewardType, bool isDifficultyExtra) {
    currentIndex = tempIndex++;
    _reward = {};
    _extraReward = PropsType::None;
    _gems = gems;
    _rewardType = rewardType;
    _isDifficultyExtra = isDifficultyExtra;
    _selectAction = nullptr;
    _removeAction = nullptr;
    _selectExtraAction = nullptr;
    _selectDifficultyAction = nullptr;
    _removeDifficultyAction = nullptr;
    _selectDifficultyExtraAction = nullptr;
}

void Card::Init(RewardPackItem reward, int gems, Kind rewardType, ItemAction selectAction, ItemAction removeAction,
                ItemExtraAction selectExtraAction, bool isDifficultyExtra) {
    Reset(gems, rewardType, isDifficultyExtra);
    _reward = std::move(reward);
    _selectAction = std::move(selectAction);
    _removeAction = std::move(removeAction);
    _selectExtraAction = std::move(selectExtraAction);
    drawnObjectIcon->Object()->SetActive(true);
    extraRewardRoot->SetActive(false);

    // A CostAD card does not give away what it holds: it gets no icon or description here, and
    // RefreshCard writes its own name and clears the amount.
    if (_rewardType != Kind::CostAD) {
        DrawnObject::CreateIcon_ForUIAsync(_reward.Name, drawnObjectIcon, false, true);
        ShowDefinition(_reward.Name);
    }
    // The amount is shown from two upwards: 3 gives "x3", while 1 leaves the text empty.
    numText->SetText(_reward.Num > 1 ? engine::Format("x{0}", _reward.Num) : "");
    RefreshCard();
    // A free card starts out chosen by way of an ordinary tap, so the select callback runs before
    // Init returns, unless the card is locked. This has to come after RefreshCard, which sets
    // isSelected to false for this type.
    if (_rewardType == Kind::Free)
        OnTap();
}

// The booster version shows one of the ready-made pictures in place of the object icon. Unlike the
// other overload, it does not choose a free card by itself.
void Card::Init(PropsType reward, int gems, Kind rewardType, BoosterAction selectAction, BoosterAction removeAction,
                BoosterExtraAction selectExtraAction, bool isDifficultyExtra) {
    Reset(gems, rewardType, isDifficultyExtra);
    _extraReward = reward;
    _selectDifficultyAction = std::move(selectAction);
    _removeDifficultyAction = std::move(removeAction);
    _selectDifficultyExtraAction = std::move(selectExtraAction);

    ShowDefinition(UIGlobal::GetGiftRewardShowPrefabName(std::string(EnumName(reward))));
    numText->SetText("");
    drawnObjectIcon->Object()->SetActive(false);
    extraRewardRoot->SetActive(true);
    const std::pair<PropsType, size_t> pictures[] = {
        {PropsType::HoriAndVert, 0}, {PropsType::BigBomb, 1}, {PropsType::ColorBomb, 2}};
    // Finds the picture slot of the booster and leaves only that icon on: BigBomb lights index 1
    // and turns the others off. A kind outside these three leaves the icons as they were.
    for (const auto& [kind, slot] : pictures) {
        if (kind != reward)
            continue;
        for (size_t i = 0; i < extraRewardIcons.size(); ++i)
            extraRewardIcons[i]->SetActive(i == slot);
    }
    RefreshCard();
}

void Card::ShowDefinition(const std::string& name) {
    Shared<MatchObjectDefinition> definition;
    // A name without a definition leaves the name, level and description texts unchanged.
    if (!MatchObjectDefinition::TryGetValue(name, definition))
        return;
    hud::WriteName(nameText, definition);
    // The function captures the definition by value, so the shared pointer keeps it alive for as
    // long as the function is kept.
    hud::WriteLocalized(bottomText, [definition] { return definition->DescriptionShort_Base(); });
    if (definition->HasVisibleLevel())
        hud::WriteLocalized(levelText, [level = definition->VisibleLevel] {
            return Term("Script/ObjectLevelLabel") + " " + std::to_string(level);
        });
    else
        levelText->SetText("");
}

void Card::ReadFacesAhead() const {
    // All four backgrounds are requested, not just the present one, because a tap swaps the
    // picture at once. Faces that are not set are skipped.
    for (const Shared<engine::Picture>& face : {rareSprite, freeSprite, basicSprite, selectSprite}) {
        if (face && face->texture)
            engine::Atlas::Instance().ReadAhead(*face->texture);
    }
    // The strip along the bottom, of which one shows.
    for (const Ref<SceneObject>& strip : {bottomGemsRoot, bottomADRoot, bottomNormalRoot, bottomChooseRoot}) {
        if (strip)
            pictures_ahead::Read(*strip);
    }
}

void Card::RefreshCard() {
    // Cleared first because a card can be refreshed more than once. With OnTap subscribed twice, a
    // single tap would choose the card and at once give it up again.
    cardBtn->Clicked.Clear();
    cardBtn->Clicked.Subscribe(this, &Card::OnTap);
    switch (_rewardType) {
    case Kind::CostAD:
        ShowStrip(bottomADRoot);
        bgImage->picture = basicSprite;
        isSelected = false;
        hud::WriteTerm(nameText, "Script/RV_Progess");
        numText->SetText("");
        bottomText->SetText("");
        levelText->SetText("");
        hud::WriteTerm(txt_ad, "UI/Btn/Free");
        adIcon->SetActive(true);
        break;
    // Both types look alike and are paid for in gems; Choose and Unchoose also treat them the
    // same.
    case Kind::CostGems:
    case Kind::ChestRoomFull:
        ShowStrip(bottomGemsRoot);
        bgImage->picture = rareSprite;
        isSelected = false;
        txt_gems->SetText(std::to_string(_gems));
        adIcon->SetActive(false);
        break;
    case Kind::Free:
        ShowStrip(bottomNormalRoot);
        bgImage->picture = freeSprite;
        isSelected = false;
        hud::WriteTerm(txt_Normal, "UI/Btn/Free");
        adIcon->SetActive(false);
        break;
    // Selected from the start and fixed: no select callback is run for it here, and OnTap ignores
    // it apart from the tap animation.
    case Kind::ForceChoose:
        ShowStrip(bottomChooseRoot);
        bgImage->picture = selectSprite;
        isSelected = true;
        hud::WriteTerm(txt_Choose, "Script/EggBank_Decision_Selected");
        adIcon->SetActive(false);
        break;
    }
    chooseBgEffect->SetActive(isSelected);
    autoChangeSpriteByDifficulty->RefreshItem(!_isDifficultyExtra);
    PlayShowTween();
}

void Card::ShowStrip(const Ref<SceneObject>& strip) {
    // Turns on the given strip and turns off the other three, so one strip shows at a time.
    for (const Ref<SceneObject>& each : {bottomGemsRoot, bottomADRoot, bottomNormalRoot, bottomChooseRoot})
        each->SetActive(each == strip);
}

// --- The appear sequence: 0.2 s, then 0.1 s apart ---

void Card::PlayShowTween() {
    // Made transparent at once, not after the delay, so that the card stays hidden while it waits
    // its turn. Stopping the earlier routine keeps a refreshed card from playing two entrances.
    cardCanvasGroup->alpha = 0;
    m_showing.Stop();
    // Index 0 waits 0.2 s and index 3 waits 0.5 s.
    m_showing = StartRoutine(ShowTween(static_cast<float>(currentIndex) * 0.1f + 0.2f));
}

Routine Card::ShowTween(float delay) {
    co_await WaitSeconds(delay);
    // Ends tweens still running on the card before the scale is set, as they would go on changing
    // it against the new one. The card then grows from 0.6 to full size with a slight overshoot
    // while it fades in.
    Tweens::KillOn(anim_Card);
    anim_Card->SetLocalScale(Vector3(0.6f));
    Tweens::Scale(anim_Card, 1, 0.35f).SetEase(Ease::OutBack).SetName(kAppearClip);
    Tweens::Fade(cardCanvasGroup, 1, 0.2f).SetName(kAppearClip);
}

// --- Taps ---

void Card::OnTap() {
    if (m_locked)
        return;
    // The tap animation plays before the type is checked, so a card that can't be changed still
    // responds to the finger.
    UIGlobal::DoCardTweenScale(cardBtn->Object(), 0, {});
    if (_rewardType == Kind::ForceChoose)
        return;
    if (isSelected)
        Unchoose();
    else
        Choose();
}

void Card::Unchoose() {
    // The flag changes before the callback runs, so a callback that looks at the card finds it
    // already given up.
    isSelected = false;
    chooseBgEffect->SetActive(false);
    if (_extraReward != PropsType::None)
        RunIfSet(_removeDifficultyAction, _extraReward);
    else
        RunIfSet(_removeAction, _reward);
    if (_rewardType == Kind::Free) {
        ShowStrip(bottomNormalRoot);
        bgImage->picture = freeSprite;
        hud::WriteTerm(txt_Normal, "UI/Btn/Free");
    } else if (_rewardType == Kind::CostGems || _rewardType == Kind::ChestRoomFull) {
        ShowStrip(bottomGemsRoot);
        bgImage->picture = rareSprite;
        // Given back as it was taken: as a refund, not as earnings.
        Currencies::UpdateCurrencyAmount(CurrencyID::Premium, _gems, "");
        // The panel gets the negative amount to cancel the one noted by Choose: a card of 17 gems
        // notes 17 when taken and -17 when given back.
        if (panel)
            panel->NoteGems(-_gems);
    }
}

void Card::Choose() {
    if (_rewardType == Kind::CostGems || _rewardType == Kind::ChestRoomFull) {
        // Without enough gems the method leaves before anything has changed: the card stays
        // unchosen, no callback runs and the shop is offered instead.
        if (!Currencies::CanAfford(CurrencyID::Premium, _gems)) {
            Currencies::ShowNotEnoughPremiumCurrency(false, false,
                                                     [] { PremiumShopSystem::Instance().ShowPanel("Currencies"); });
            return;
        }
        // Taken now, and counted as spending only if still spent when the player goes on.
        Currencies::UpdateCurrencyAmount(CurrencyID::Premium, -_gems, "");
        if (panel)
            panel->NoteGems(_gems);
    } else if (_rewardType != Kind::Free) {
        // Other types, CostAD among them, can't be chosen by a tap.
        return;
    }
    // Reached only once the gems are paid or the card is free, so the select callback never runs
    // for an unpaid card.
    isSelected = true;
    if (_extraReward != PropsType::None)
        RunIfSet(_selectDifficultyAction, _extraReward);
    else
        RunIfSet(_selectAction, _reward);
    bgImage->picture = selectSprite;
    ShowChosen();
}

void Card::ShowChosen() {
    ShowStrip(bottomChooseRoot);
    chooseBgEffect->SetActive(isSelected);
    hud::WriteTerm(txt_Choose, "Script/EggBank_Decision_Selected");
}
