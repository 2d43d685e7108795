#include "events/battle_pass/panels/ui_panel_battle_pass.h"

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_item.h"
#include "economy/rewards/reward_item_buff.h"
#include "engine/async/frame_budget.h"
#include "engine/canvas/layout.h"
#include "engine/tween/tweens.h"
#include "engine/values/format.h"
#include "engine/values/strings.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_config.h"
#include "events/battle_pass/battle_pass_keys.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/battle_pass/competition_season.h"
#include "events/battle_pass/panels/battle_pass_widgets.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

#include <algorithm>
#include <numeric>

using engine::Tweens, hud::Show, hud::Write;
using State = BattlePassRewardState;

REGISTER_COMPONENT(UIPanel_BattlePass);

namespace {

// The first jump stops this far short of the target, and the rest slides.
constexpr float kRunUp = 0.06f;
// Cards this near the target load their icons even if the panel goes.
constexpr int kNearCards = 4;
// The cards near the target are made first, and show with the panel; those farther, out of sight until the track is
// scrolled to them, are made after, this many icons a frame. All of a month's cards in the frame before the panel
// showed took some ten million instructions.
constexpr int kFarIconsAFrame = 12;

std::string Localised(std::string_view term) {
    return ScriptLocalization::Get(term);
}

void Open(const char* panel) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(panel, UIShowLayer::Popup));
}

// The task's text, with its count, in whichever language is chosen.
void WriteTaskText(const Ref<engine::Text>& label, const BattlePassActivity& pass) {
    hud::WriteLocalized(label, [term = pass.UILocKeyText(), times = pass.GetNextLevelTotalTimes()] {
        return engine::Replace(Localised(term), "{#}", std::to_string(times));
    });
}

} // namespace

// --- Making and showing ---

void UIPanel_BattlePass::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("battlePassCloseBtnGO", battlePassCloseBtnGO);
    fields.Add("scrollView", scrollView);
    fields.Add("seasonLabel", seasonLabel);
    fields.Add("seasonName", seasonName);
    fields.Add("activeGoldPassBtn", activeGoldPassBtn);
    fields.Add("activeBtnLabel", activeBtnLabel);
    fields.Add("uiEffect_activeBtn", uiEffect_activeBtn);
    fields.Add("monsterContainer", monsterContainer);
    fields.Add("seasonRemainTime", seasonRemainTime);
    fields.Add("slider_progress", slider_progress);
    fields.Add("txt_Level", txt_Level);
    fields.Add("txt_progress", txt_progress);
    fields.Add("txt_desc", txt_desc);
    fields.Add("taskIcon", taskIcon);
    fields.Add("btn_Question", btn_Question);
    fields.Add("btn_Arrow_Left", btn_Arrow_Left);
    fields.Add("btn_Arrow_Right", btn_Arrow_Right);
    fields.Add("txt_Arrow_Left", txt_Arrow_Left);
    fields.Add("txt_Arrow_Right", txt_Arrow_Right);
    fields.Add("tutorPanel", tutorPanel);
    fields.Add("battlePassItemsArray", battlePassItemsArray);
    fields.Add("battlePass_PayItem", battlePass_PayItem);
    fields.Add("contentRectTran", contentRectTran);
    fields.Add("AddBpCreditsButton", AddBpCreditsButton);
    fields.Add("otherOfferButton", otherOfferButton);
}

void UIPanel_BattlePass::OpenPass() {
    ReadIconsAhead();
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(kName, UIShowLayer::Popup));
}

void UIPanel_BattlePass::ReadIconsAhead() {
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    const auto read = [](const std::string& name) {
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name))
            pictures_ahead::ReadNamedBy(definition->PrefabName);
    };
    // A card's pictures, the sparkle of a reward waiting among them, which shows as its state is set.
    pictures_ahead::ReadNamedBy("bp_reward");
    read(BattlePassSystem::Instance().GetPreviewMonsterPrefab());
    for (const std::vector<Shared<RewardItem>>& rewards : {pass.GetRewardPays(), pass.GetRewardNormals()}) {
        for (const Shared<RewardItem>& reward : rewards) {
            if (reward)
                read(UIGlobal::GetGiftRewardShowPrefabName(reward->PrefabName()));
        }
    }
}

void UIPanel_BattlePass::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Opened from elsewhere, such as a message, the panel reads its icons ahead here, frames before its cards come.
    ReadIconsAhead();
    battlePassCloseBtnGO->Clicked.Subscribe(this, &UIPanel_BattlePass::ClickCloseBattlePassBtn);
    activeGoldPassBtn->Clicked.Subscribe(this, &UIPanel_BattlePass::ClickActiveGoldPassBtn);
    btn_Question->Clicked.Subscribe(this, [] { Open("UIPanel_BattlePassInfo"); });
    tutorPanel->Clicked.Subscribe(this, [this] { Show(tutorPanel, false); });
    scrollView->Scrolled.Subscribe(this, [this](Vector2) { UpdateArrows(); });
    btn_Arrow_Left->Clicked.Subscribe(this, [this] { ScrollViewToCurrentPos(false); });
    btn_Arrow_Right->Clicked.Subscribe(this, [this] { ScrollViewToCurrentPos(false); });
    AddBpCreditsButton->Clicked.Subscribe(this, &UIPanel_BattlePass::OpenBpCreditShop);
    if (otherOfferButton)
        otherOfferButton->Clicked.Subscribe(this, [] { Open("UIPanel_PremiumBattlePass"); });
}

// The icon of the task under way is set once the panel shows, above its cards: it is read with the panel's own. The
// next task's, whichever it is, comes in its place as that task is done while the panel is open: they are small, and
// read behind it.
void UIPanel_BattlePass::RowsToShow(pictures_ahead::Rows& rows) {
    using Type = BattlePassSystem::BattlePassIconType;
    const Type current = BattlePassActivity::Instance().GetCurrentTaskIconType();
    pictures_ahead::Rows others;
    for (int type = static_cast<int>(Type::HarvestAny); type <= static_cast<int>(Type::MergeFlower); ++type) {
        std::string sprite;
        if (BattlePassSystem::GetCurrentTaskIconSpriteName(static_cast<Type>(type), sprite))
            (static_cast<Type>(type) == current ? rows : others).Picture("events/battle_pass/" + sprite);
    }
    others.Read();
}

Routine UIPanel_BattlePass::OnShowUI() {
    // The overlay explains the pass on the first visit only, once the panel whose task and rewards it speaks of is
    // coming up: shown before it, it stood alone over the garden, its finger pointing at nothing, for as long as the
    // panel's pictures took to be read, seconds on a busy machine.
    const bool seen = BattlePassKeys::TutorPanelShown.Get();
    Show(tutorPanel, false);
    if (!seen)
        BattlePassKeys::TutorPanelShown.Set(true);
    const int month = BattlePassActivity::Instance().MonthlyIndex();
    hud::WriteLocalized(seasonLabel,
                        [month] { return engine::Format(Localised("OtherSystem/BattlePass/Season"), month); });
    hud::WriteTerm(seasonName, engine::Format("OtherSystem/BattlePass/Season{0}/Name", month));
    SetSeasonTime();
    // The cards and their icons are made as the panel comes up, in the frame before it shows, so that the frame that
    // first shows it does not make them too: they show with it, as before.
    Task<> cards = CreateBattlePassCard();
    co_await UIPanelBase::OnShowUI();
    Show(tutorPanel, !seen);
    co_await RefreshAboveTheCards();
    co_await cards;
}

Routine UIPanel_BattlePass::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    BattlePassSystem::RefreshBattlePassContainer();
}

void UIPanel_BattlePass::Update() {
    if (Tweens::IsTweening(scrollView) && m_scrollAimedFromTheRight != TrackRunsFromTheRight())
        ScrollViewToCurrentPos(false);
    timer += Time::Delta();
    if (timer <= 1)
        return;
    SetSeasonTime();
    // The month ran out under the open panel: its gold pass, its steps and its skips are no longer for sale.
    if (AddBpCreditsButton->Object()->IsActive() && BattlePassActivity::Instance().SeasonOver()) {
        SetActiveGoldPassInfo(BattlePassActivity::Instance().m_isPayGoldPass);
        RefreshCardStateAndRewardState();
    }
    timer -= 1;
}

void UIPanel_BattlePass::SetSeasonTime() {
    if (seasonRemainTime)
        countdown::WriteLeft(seasonRemainTime,
                             engine::TimeSpan::FromSeconds(CompetitionSeason::Instance().SecondsLeft()),
                             countdown::Form::Short);
}

// --- Refreshes ---

Task<> UIPanel_BattlePass::RefreshUI() {
    co_await RefreshAboveTheCards();
    co_await CreateBattlePassCard();
}

Task<> UIPanel_BattlePass::RefreshAboveTheCards() {
    SetActiveGoldPassInfo(BattlePassActivity::Instance().m_isPayGoldPass);
    RefreshTop();
    UpdateArrows();
    if (needRefreshPosition) {
        ScrollViewToCurrentPos(true);
        needRefreshPosition = false;
    }
    co_await RefreshLastPayCardInfo();
    _token.ThrowIfCanceled();
}

Task<> UIPanel_BattlePass::RefreshData() {
    SetActiveGoldPassInfo(BattlePassActivity::Instance().m_isPayGoldPass);
    RefreshCardStateAndRewardState();
    co_await RefreshLastPayCardInfo();
    _token.ThrowIfCanceled();
    WriteArrowLabels();
}

// A season that is over has no gold pass left to buy, nor steps. One bought still shows as active.
void UIPanel_BattlePass::SetActiveGoldPassInfo(bool isBuy) {
    const bool over = BattlePassActivity::Instance().SeasonOver();
    const bool onSale = !isBuy && !over;
    hud::WriteTerm(activeBtnLabel, isBuy ? "UI/Btn/Active" : "Btn/ActiveBattpePass");
    Show(activeGoldPassBtn, isBuy || onSale);
    Show(uiEffect_activeBtn, onSale);
    Show(otherOfferButton, onSale);
    Show(AddBpCreditsButton, !over);
}

void UIPanel_BattlePass::RefreshTop() {
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    const int current = pass.GetCurrentLevel();
    const bool allDone = current >= BattlePassConfig::LEVEL_MAX;
    Write(txt_Level, std::to_string(allDone ? BattlePassConfig::LEVEL_MAX : current + 1));
    WriteArrowLabels();
    Write(txt_progress, pass.UITimesProgress());
    if (slider_progress) {
        const float ratio = allDone ? 1.0f
                                    : static_cast<float>(pass.GetNextLevelDoneTimes()) /
                                          static_cast<float>(pass.GetNextLevelTotalTimes());
        slider_progress->SetNormalizedValue(std::clamp(ratio, 0.0f, 1.0f));
    }
    if (allDone)
        Write(txt_desc, "");
    else
        WriteTaskText(txt_desc, pass);
    std::string sprite;
    const bool hasIcon = BattlePassSystem::GetCurrentTaskIconSpriteName(pass.GetCurrentTaskIconType(), sprite);
    Show(taskIcon, hasIcon && !allDone);
    if (hasIcon && taskIcon)
        taskIcon->SetPicture("events/battle_pass/" + sprite);
}

void UIPanel_BattlePass::WriteArrowLabels() {
    const std::string target = std::to_string(GetLevel_CurrentScrollViewMoveTo());
    Write(txt_Arrow_Left, target);
    Write(txt_Arrow_Right, target);
}

Task<> UIPanel_BattlePass::CreateBattlePassCard() {
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    const BattlePassSystem& system = BattlePassSystem::Instance();
    const int current = pass.GetCurrentLevel();
    const int levels = pass.GetRewardCount();
    const std::vector<Shared<RewardItem>> frees = pass.GetRewardNormals();
    const std::vector<Shared<RewardItem>> golds = pass.GetRewardPays();
    if (static_cast<int>(battlePassItemsArray.size()) != levels || !battlePass_PayItem)
        co_return;
    const int target = GetLevel_CurrentScrollViewMoveTo();
    co_await DrawnObject::CreateIcon_ForUIAsync(system.GetPreviewMonsterPrefab(), monsterContainer, false);
    _token.ThrowIfCanceled();

    std::vector<int> order(levels);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::less{}, [target](int i) { return std::abs(target - i) > kNearCards; });
    engine::FrameBudget farIcons(kFarIconsAFrame, engine::CancellationToken::WhileAlive(this));
    for (const int i : order) {
        const int level = i + 1;
        const Ref<UI_BattlePassItem> card = battlePassItemsArray[i];
        const Shared<RewardItem> gold = i < static_cast<int>(golds.size()) ? golds[i] : nullptr;
        const Shared<RewardItem> free = i < static_cast<int>(frees.size()) ? frees[i] : nullptr;
        // Far cards give up their icons once the panel is gone; the nine around the target finish theirs.
        const bool far = std::abs(target - i) > kNearCards;
        if (!card)
            co_return;
        card->InitPanel();
        card->SetCardItemLevelInfo(level);
        card->SetCardItemState(level, i == current, level <= current);
        for (const auto& [reward, holder] :
             {std::pair{gold, card->upIconContainer}, std::pair{free, card->downIconContainer}}) {
            if (!reward || !holder)
                continue;
            if (far)
                co_await farIcons.Spend();
            if (!card)
                co_return;
            if (!holder)
                continue;
            co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(reward->PrefabName()),
                                                        holder, false, true);
            if (far)
                _token.ThrowIfCanceled();
            if (!card)
                co_return;
            if (holder->HasDrawnObject())
                holder->FillInfiniteText(reward->Num());
        }
        card->SetRewardCount(gold ? gold->GetNumText() : "", free ? free->GetNumText() : "");
        card->SetRewardState(system.JudgeLevelRewardCanCollect(level, true),
                             system.JudgeLevelRewardCanCollect(level, false));
        card->upBtnCallBack = Guard(
            this, [this, card, level, gold] { CollectUpRewardCB(card, level, gold ? gold->PrefabName() : "", gold); });
        card->downBtnCallBack = Guard(this, [this, card, level, free] {
            CollectDownRewardCB(card, level, free ? free->PrefabName() : "", free);
        });
    }
}

void UIPanel_BattlePass::RefreshCardStateAndRewardState() {
    const BattlePassSystem& system = BattlePassSystem::Instance();
    const int current = BattlePassActivity::Instance().GetCurrentLevel();
    for (int i = 0; i < static_cast<int>(battlePassItemsArray.size()); ++i) {
        const int level = i + 1;
        const Ref<UI_BattlePassItem>& card = battlePassItemsArray[i];
        card->SetCardItemState(level, i == current, level <= current);
        card->SetRewardState(system.JudgeLevelRewardCanCollect(level, true),
                             system.JudgeLevelRewardCanCollect(level, false));
    }
}

// --- The track ---

int UIPanel_BattlePass::GetLevel_CurrentScrollViewMoveTo() const {
    const BattlePassSystem& system = BattlePassSystem::Instance();
    for (int level = 1; level <= system.GetCurrentRewardCount(); ++level) {
        if (system.JudgeLevelRewardCanCollect(level, true) == State::Ready ||
            system.JudgeLevelRewardCanCollect(level, false) == State::Ready)
            return level;
    }
    return BattlePassActivity::Instance().GetCurrentLevel() + 1;
}

float UIPanel_BattlePass::CardX(int target) const {
    const Ref<Component> card = target >= BattlePassConfig::LEVEL_MAX + 1
                                    ? Ref<Component>(battlePass_PayItem)
                                    : Ref<Component>(battlePassItemsArray.at(std::max(target, 1) - 1));
    const engine::Rect content = contentRectTran->LocalRect();
    return card->Object()->LocalPosition().x - content.Min().x;
}

float UIPanel_BattlePass::CalculateCanCollectedPosX() {
    engine::Layout::UpdateAll();
    calculate_targetLevel = GetLevel_CurrentScrollViewMoveTo();
    calculate_scrollViewWidth = scrollView->Viewport()->Width();
    calculate_total = contentRectTran->Width();
    calculate_current = CardX(calculate_targetLevel);
    const float overhang = calculate_total - calculate_scrollViewWidth;
    if (overhang <= 0)
        return 0;
    return std::clamp((calculate_current - calculate_scrollViewWidth / 2) / overhang, 0.0f, 1.0f);
}

bool UIPanel_BattlePass::IsCurrentPosOutsideShow(bool& inLeft) {
    if (calculate_targetLevel < 0)
        CalculateCanCollectedPosX();
    inLeft = false;
    const float overhang = calculate_total - calculate_scrollViewWidth;
    if (overhang <= 0)
        return false;
    const float p = scrollView->HorizontalPosition();
    if (p < (calculate_current - calculate_scrollViewWidth) / overhang)
        return true;
    if (p > calculate_current / overhang) {
        inLeft = true;
        return true;
    }
    return false;
}

// Each arrow leads to its own end of the track: the left one to the first level, which a right-to-left language puts
// on the right, with the arrow.
void UIPanel_BattlePass::UpdateArrows() {
    bool inLeft = false;
    const bool outside = IsCurrentPosOutsideShow(inLeft);
    const bool towardsFirst = inLeft != TrackRunsFromTheRight();
    Show(btn_Arrow_Left, outside && towardsFirst);
    Show(btn_Arrow_Right, outside && !towardsFirst);
}

bool UIPanel_BattlePass::TrackRunsFromTheRight() const {
    const Ref<engine::LayoutGroup> row =
        contentRectTran ? contentRectTran->Object()->GetComponent<engine::LayoutGroup>() : nullptr;
    return row && row->IsMirrored();
}

void UIPanel_BattlePass::ScrollViewToCurrentPos(bool first) {
    Tweens::KillOn(scrollView);
    m_scrollAimedFromTheRight = TrackRunsFromTheRight();
    const float end = CalculateCanCollectedPosX();
    scrollView->ends = engine::ScrollView::Ends::Elastic;
    if (first) {
        // The jump stops short on the side of the first level.
        const float from = TrackRunsFromTheRight() ? end + kRunUp : end - kRunUp;
        if (from < 0 || from > 1) {
            scrollView->ends = engine::ScrollView::Ends::Unrestricted;
            scrollView->SetHorizontalPosition(end);
        } else {
            scrollView->SetHorizontalPosition(from);
        }
    }
    const float seconds = std::clamp(2 * std::abs(scrollView->HorizontalPosition() - end), 0.5f, 2.0f);
    Tweens::To(scrollView, &engine::ScrollView::HorizontalPosition, &engine::ScrollView::SetHorizontalPosition, end,
               seconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(Guard(this, [this] { scrollView->ends = engine::ScrollView::Ends::Elastic; }));
}

void UIPanel_BattlePass::SetLevelAndScore(int buyLevel) {
    if (buyLevel <= 0)
        return;
    BattlePassActivity& pass = BattlePassActivity::Instance();
    pass.SetLevel(std::clamp(pass.GetCurrentLevel() + buyLevel, 0, BattlePassConfig::LEVEL_MAX), true);
}

// --- Taps ---

void UIPanel_BattlePass::ShowRewardInformation(const Shared<RewardItem>& reward) {
    if (!reward)
        return;
    if (reward->IsBuff())
        UIGlobal::ShowBuffWindow(reward.As<RewardItemBuff>());
    else
        UIGlobal::ShowDrawnObjectInfoWindow(reward->PrefabName());
}

Task<> UIPanel_BattlePass::CollectUpRewardCB(Ref<UI_BattlePassItem>, int level, std::string,
                                             Shared<RewardItem> reward) {
    BattlePassActivity& pass = BattlePassActivity::Instance();
    if (!pass.m_isPayGoldPass || level > pass.GetCurrentLevel() || pass.GetReceivePayState(level)) {
        ShowRewardInformation(reward);
        co_return;
    }
    pass.ReceivePay(level);
    co_await RefreshData();
    CheckAllCollected();
}

Task<> UIPanel_BattlePass::CollectDownRewardCB(Ref<UI_BattlePassItem>, int level, std::string,
                                               Shared<RewardItem> reward) {
    BattlePassActivity& pass = BattlePassActivity::Instance();
    if (level > pass.GetCurrentLevel() || pass.GetReceiveNormalState(level)) {
        ShowRewardInformation(reward);
        co_return;
    }
    pass.ReceiveNormal(level);
    co_await RefreshData();
    CheckAllCollected();
}

void UIPanel_BattlePass::CheckAllCollected() {
    if (BattlePassActivity::Instance().CanShowBattlePassFinish())
        Open("UIPanel_BattlePassFinish");
}

void UIPanel_BattlePass::OpenBpCreditShop() {
    if (BattlePassActivity::Instance().SeasonOver())
        return;
    Open("UIPanel_BattlePassCreditShop");
}

void UIPanel_BattlePass::ClickCloseBattlePassBtn() {
    needRefreshPosition = true;
    HideSelf();
}

void UIPanel_BattlePass::ClickActiveGoldPassBtn() {
    needRefreshPosition = false;
    if (BattlePassActivity::Instance().m_isPayGoldPass) {
        Toast::Instance().ShowTip("TaskResult/AlreadyPay", InfoTextColorID::Blue, TextTypeID::LocKey);
        return;
    }
    if (BattlePassActivity::Instance().SeasonOver())
        return;
    Open("UIPanel_BattlePassPurchase");
}

// --- Reached from the pass ---

void BattlePassActivity::RefreshOpenPanel() {
    if (const auto panel = UISystem::Instance().TryGetUI<UIPanel_BattlePass>(UIPanel_BattlePass::kName))
        panel->RefreshData();
}
