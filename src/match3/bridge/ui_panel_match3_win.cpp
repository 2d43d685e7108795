/*
 * Runs the panel that ends a won level: each showing rolls a coin reward, animates the parts in
 * and, on a tap, flies the coin icon to the counter before hiding. OnShowUI resets the state and
 * the starting poses, and Show then plays the entrance. A tap leads through ClickReward and
 * FlyCoins to PayCoins, while a hide by another way reaches PayCoins from OnHideUI. The three
 * flags let these paths overlap without paying twice or opening the reward choice twice.
 */
#include "match3/bridge/ui_panel_match3_win.h"

#include "economy/currencies.h"
#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "fx/tween/game_tween.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/bridge/ui_panel_match3_select_reward.h"
#include "match3/level/level_controller.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using engine::Ease, engine::Tweens, match3::LevelController;
using Panel = UIPanel_Match3_Win;

REGISTER_COMPONENT(UIPanel_Match3_Win);

namespace {

// Must stay below the 1 s that ClickReward waits, so that the coins land before the panel begins
// to hide.
constexpr float kFlightSeconds = 0.5f;

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

} // namespace

void Panel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("numText", numText);
    fields.Add("continueText", continueText);
    fields.Add("particle", particle);
    fields.Add("centerRectTran", centerRectTran);
    fields.Add("centerCanvasGroup", centerCanvasGroup);
    fields.Add("rewardRoot", rewardRoot);
    fields.Add("target_Coin", target_Coin);
    fields.Add("icon_Coin", icon_Coin);
    fields.Add("txt_Coin", txt_Coin);
    fields.Add("animRectTran", animRectTran);
    fields.Add("animCanvasGroup", animCanvasGroup);
    fields.Add("anim", anim);
}

void Panel::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Clearing first leaves ClickReward as the only handler, whatever the base set-up subscribed,
    // and keeps a second run of this method from subscribing it twice.
    _maskCloseBtn->Clicked.Clear();
    _maskCloseBtn->Clicked.Subscribe(this, [this] { ClickReward(); });
}

Routine Panel::OnShowUI() {
    UIPanel_Match3_SelectReward::Prepare();
    // The panel can be shown again. A stale m_paid would make PayCoins drop the new coins, and a
    // stale m_clicked would swallow the tap. Without a reward row, coins stays 0.
    coins = 0;
    m_clicked = m_paid = m_choiceOpened = false;
    hud::WriteTerm(titleText, "Misc/Headline_LevelComplete");
    hud::WriteTerm(continueText, "UI/Taptocontinue");
    // The stored level is already the next one, and its row is the one that pays.
    if (const Shared<Match3Reward> row =
            Match3RewardManager::Instance().GetRewardByIndex(LevelController::CurrentLevel()))
        coins = row->rewardCoinsRangeI.Random();
    numText->SetText(std::to_string(coins));

    // A tween left from an earlier showing could otherwise overwrite the scale set here.
    Tweens::KillOn(rewardRoot);
    rewardRoot->SetLocalScale(Vector3(0));
    if (coins < 1) {
        rewardRoot->SetActive(false);
        anim->Play("2daiji", true);
    } else {
        rewardRoot->SetActive(true);
        // Undoes the last flight, which left the icon at the counter and hid both it and its text.
        icon_Coin->SetLocalPosition(Vector3(0));
        icon_Coin->SetActive(true);
        txt_Coin->SetActive(true);
        Tweens::Scale(rewardRoot, 1, 0.25f).SetDelay(0.9f).SetEase(Ease::OutBack);
        anim->Play("2appear");
        anim->Queue("2daiji", true);
    }
    // Kept out of sight until Show brings them in, since the base showing and a further 0.3 s pass
    // first.
    Tweens::KillOn(centerRectTran);
    centerRectTran->SetLocalScale(Vector3(0));
    Tweens::KillOn(animCanvasGroup);
    animCanvasGroup->alpha = 0;

    co_await UIPanelBase::OnShowUI();
    // Not awaited, so this routine can end while the entrance still plays.
    Show();
}

Task<> Panel::Show() {
    co_await WaitSeconds(0.3f);
    // The panel may have gone during the wait, and its members must not be touched then.
    if (IsDestroyed())
        co_return;
    Tweens::KillOn(centerRectTran);
    Tweens::KillOn(centerCanvasGroup);
    centerRectTran->SetLocalScale(Vector3(0.9f));
    centerCanvasGroup->alpha = 0;
    Tweens::Fade(centerCanvasGroup, 1, 0.2f);
    Tweens::Scale(centerRectTran, 1, 1).SetEase(Ease::OutElastic);

    Tweens::KillOn(animRectTran);
    Tweens::KillOn(animCanvasGroup);
    // It slides in from the side where lines begin, which a right-to-left language puts on the right.
    const float side = MirrorForRightToLeft::IsMirroredAt(*animRectTran) ? -1.0f : 1.0f;
    // With side 1 the slide runs from x -703 to -603, mirrored from 703 to 603. The tween covers X
    // alone, so the height of 184 set here holds.
    animRectTran->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-703 * side, 184});
    Tweens::LocalMove(animRectTran, {-603 * side, 0, 0}, 0.3f, engine::Axes::X).SetEase(Ease::OutQuad);
    animCanvasGroup->alpha = 0;
    Tweens::Fade(animCanvasGroup, 1, 0.15f);
    particle->Object()->SetActive(true);
    particle->Play();
}

Task<> Panel::ClickReward() {
    if (std::exchange(m_clicked, true) || IsHiding)
        co_return; // the first tap is still being carried out
    if (coins >= 1) {
        FlyCoins();
        // Outlasts the 0.5 s flight, so the payment and the counter's punch come before the hide.
        // Without coins the panel hides at once.
        co_await WaitSeconds(1);
        if (IsDestroyed())
            co_return;
    }
    UISystem::Instance().HideUI(Ref<UIBase>(this));
}

void Panel::FlyCoins() {
    txt_Coin->SetActive(false);
    const Vector2 p0 = Flat(icon_Coin->Position());
    const Vector2 p2 = Flat(target_Coin->Position());
    // The control point lies 80% of the way across at the starting height, so the icon sets off
    // level and bends late. From (0, 0) to (100, 50) it is (80, 0).
    const Vector2 p1{p0.x + (p2.x - p0.x) * 0.8f, p0.y};
    Tweens::Value(
        icon_Coin, 0, 1, kFlightSeconds,
        [icon = icon_Coin, p0, p1, p2](float t) { icon->SetPosition(Vector3(UIGlobal::Bezier(p0, p1, p2, t), 0)); })
        .SetEase(Ease::OutQuad)
        .OnComplete(Guard(this, [this] {
            PayCoins();
            GameTween::PunchScale(target_Coin, "Punch_Match3_Coin", 0.25f, 1);
            icon_Coin->SetActive(false);
        }));
}

void Panel::PayCoins() {
    // Both the landing and OnHideUI come here, and the first of them pays. An empty reward leaves
    // m_paid unset.
    if (coins < 1 || std::exchange(m_paid, true))
        return;
    // A result other than 0 is the part that did not fit; 0 leaves an earlier excess as it was.
    if (const int overflow = Currencies::UpdateCurrencyAmount(CurrencyID::Emblems, coins, ""); overflow != 0)
        Match3RewardManager::Instance().excessCoinNum = overflow;
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (const auto clip = audio->CurrencyHitUI_SFX.find(CurrencyID::Emblems); clip != audio->CurrencyHitUI_SFX.end())
        audio->Play(clip->second);
}

// However the panel goes, by the tap or by the back key, the coins are paid and the reward choice follows: it is the
// only way out of a won level.
Routine Panel::OnHideUI() {
    // Comes before the wait, so a hide in mid-flight still pays. The landing then finds m_paid set
    // and adds nothing.
    PayCoins();
    co_await UIPanelBase::OnHideUI();
    anim->ClearTracks();
    if (!std::exchange(m_choiceOpened, true))
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(UIPanel_Match3_SelectReward::kName));
}
