/*
 * Runs the panel that stands before a match-3 level, and the two panels that end one early or
 * lost. On show, the entry panel reads the current level, draws boosters and goals, and then
 * refreshes its countdowns once a second until it is hidden. Picks gather in m_selected, and
 * entering turns them into the list of pieces handed to Match3ItemManager before the scene change
 * is started. An advert leads to the same entry path with one extra piece. Several steps wait for
 * loading or timers, so they check that the panel still exists before going on.
 */
#include "match3/bridge/match3_enter.h"

#include "economy/ads/ad_manager.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/values/numbers.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/weekend/activity_system_weekend.h"
#include "game/game.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/engine/game_manager.h"
#include "match3/level/hud/match3_ui_top_bar.h"
#include "match3/level/level_config.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/config/game_config.h"
#include "match3/model/target_model.h"
#include "match3/view/goals/require.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using engine::Tweens;
using hud::Show;
using hud::Write;
using match3::LevelController;
using match3::PropsType;

REGISTER_COMPONENT(Match3Enter);
REGISTER_COMPONENT(Match3Leave);
REGISTER_COMPONENT(Match3Fail);

namespace {

constexpr int kDifficultyFactor = 2;
constexpr int kShopGems = 30;
constexpr int kStreakSteps = 8;
constexpr float kChooseBgSeconds = 0.5f;
constexpr float kChooseCheckSeconds = 0.2f;
constexpr auto kChosenClip = "Bomb_still";
constexpr auto kRestingClip = "group";
// The fill of the streak's point at 0, 1, 2-3, 4-5, 6-7 and 8 wins.
constexpr float grapeHarvest_PointProgress[] = {0.11f, 0.3f, 0.52f, 0.784f, 1.0f};

std::string Term(std::string_view key) {
    return ScriptLocalization::Get(key);
}

float PointFill(int streak) {
    if (streak <= 0)
        return 0;
    if (streak == 1)
        return grapeHarvest_PointProgress[0];
    // A streak of 5 gives (5 - 2) / 2 + 1 = 2, a fill of 0.52; 8 gives index 4, a full point. The
    // cap keeps longer streaks inside the table.
    return grapeHarvest_PointProgress[std::min((streak - 2) / 2 + 1, 4)];
}

// Two wins bring one piece, up to four for eight and more.
int StreakBonusPieces(int wins) {
    // Integer division, so an odd win adds nothing: 5 wins give 2 pieces, 7 give 3, and 10 are
    // capped at 4.
    return wins < 2 ? 0 : std::min(wins / 2, 4);
}

bool HarvestPlaying() {
    return ActivitySystem_GrapeHarvest::Instance().ActivityState_ == ActivityState::Playing;
}

// The kind's name as a reward.
std::string RewardNameOf(PropsType type) {
    switch (type) {
    case PropsType::HoriAndVert: return "HoriAndVert";
    case PropsType::BigBomb: return "bigbomb";
    // Every kind but the two above takes this name, and InfiniteEnd falls back to the colour bomb
    // in the same way. A new booster kind needs its own case in both.
    default: return "plane";
    }
}

engine::DateTimeOffset InfiniteEnd(PropsType type) {
    const Match3ItemManager& items = Match3ItemManager::Instance();
    switch (type) {
    case PropsType::HoriAndVert: return items.InfiniteHoriAndVert_EndTime;
    case PropsType::BigBomb: return items.InfiniteBigBomb_EndTime;
    default: return items.InfiniteColorBomb_EndTime;
    }
}

void Fade(const Ref<engine::CanvasGroup>& group, float to, float seconds) {
    if (!group)
        return;
    // A fade still running would go on writing alpha over the new value. Stopping it lets
    // RefreshSlot set a slot at once in the middle of a fade begun by ToggleItem.
    Tweens::KillOn(group);
    if (seconds <= 0)
        group->alpha = to;
    else
        Tweens::Fade(group, to, seconds);
}

void PlayIcon(const Ref<engine::RigGraphic>& icon, bool chosen) {
    if (icon)
        icon->Play(chosen ? kChosenClip : kRestingClip, chosen);
}

// A level without configuration shows level 1's. Null when even that cannot be read.
Task<Shared<match3::LevelConfig>> LevelConfigOf(int level) {
    const auto config = match3::GameConfig::Instance();
    if (!config)
        co_return nullptr;
    Shared<match3::LevelConfig> conf = config->GetLevel(level);
    if (!conf)
        conf = config->GetLevel(1);
    // The seeds are waited for only when the configuration does not hold them yet; a failed load
    // counts as no configuration at all.
    if (!conf || (!conf->seeds && !co_await match3::GameConfig::LoadSeeds(conf, level)))
        co_return nullptr;
    co_return conf;
}

// The advert's piece is given at once, shown as a reward once the advert has been closed, and once its panel has been
// seen and closed, the level is entered with it.
Routine EnterWithAdvertPiece(Ref<Match3Enter> panel) {
    co_await WaitSeconds(0.1f);
    const Match3Enter::Props piece = Match3ItemManager::GenOneRandomItem();
    const RewardPackSystem::Rewards rewards{RewardPackItem(RewardNameOf(piece.at(0)), 1)};
    // Stored with the game as it stands, so that a kill under the advert's card leaves it in the stock.
    QzSaveLoad::SaveTogether([&] { RewardPackSystem::Instance().GiveReward(rewards, false); });
    // The callbacks run after this routine has finished, so they hold copies of the piece and the
    // rewards. The panel may be gone by then; in that case nothing is entered and the piece has
    // already been given.
    AdManager::Instance().AfterAdvertClosed([panel, piece, rewards] {
        RewardPackSystem::ShowRewardsPanel(rewards, 0, [panel, piece] {
            if (panel)
                panel->EnterGameWithInitReplaceItems(piece);
        });
    });
}

} // namespace

// --- Set-up ---

void Match3Enter::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("title", m_title);
    fields.Add("playText", m_playText);
    fields.Add("tipText", m_tipText);
    fields.Add("targets", targets);
    fields.Add("targetsRoot", targetsRoot);
    fields.Add("normalTargetHeight", normalTargetHeight);
    fields.Add("containsExtraRewardTargetHeight", containsExtraRewardTargetHeight);
    fields.Add("extraRewardRoot", m_extraRewardRoot);
    fields.Add("extraRewardIcons", m_extraRewardIcons);
    fields.Add("btn_TutorPanel", btn_TutorPanel);
    fields.Add("tutorPropsUI", tutorPropsUI);
    fields.Add("adButton", m_adButton);
    fields.Add("tomatoRoot", m_tomatoRoot);
    fields.Add("tomatoTime", m_tomatoTime);
    fields.Add("harvestRoot", m_harvestRoot);
    fields.Add("harvestPoint", m_harvestPoint);
    fields.Add("harvestSlider", m_harvestSlider);
    fields.Add("harvestTime", m_harvestTime);
    fields.Add("harvestProgress", m_harvestProgress);
    fields.Add("harvestRewards", m_harvestRewards);
    fields.Add("passPromoLarge", m_passPromoLarge);
    fields.Add("passPromoSmall", m_passPromoSmall);
    fields.Add("skip", m_skip);
    // item1 fills slot 0, and the slot's number is also the index into kBoosters and m_selected,
    // so the order here, in the toggle handlers and in kBoosters has to agree.
    fields.Add("item1", m_slots[0].root);
    fields.Add("item2", m_slots[1].root);
    fields.Add("item3", m_slots[2].root);
    fields.Handler("ExitButton", this, &Match3Enter::ExitButton);
    fields.Handler("EnterGame", this, &Match3Enter::EnterGame);
    fields.Handler("OpenBattlePassPromo", this, &Match3Enter::OpenBattlePassPromo);
    fields.Handler("PlayAdvert", this, &Match3Enter::PlayAdvert);
    fields.Handler("OnTutorButton", this, &Match3Enter::OnTutorButton);
    fields.Handler("Jump", this, &Match3Enter::Jump);
    fields.Handler("ToggleItem1", this, &Match3Enter::OnToggle0);
    fields.Handler("ToggleItem2", this, &Match3Enter::OnToggle1);
    fields.Handler("ToggleItem3", this, &Match3Enter::OnToggle2);
}

// Every slot has the same parts under the same names.
void Match3Enter::OnInitUI() {
    UIPanelBase::OnInitUI();
    for (Slot& slot : m_slots) {
        const Ref<SceneObject>& root = slot.root;
        // The parts are looked up once and kept, since RefreshSlot and the update each second use
        // them again. Where a component is read, the result of Find is used directly, so a slot's
        // template has to contain those names.
        slot.count = root->Find("Count");
        slot.countText = root->Find("Count/Label")->GetComponent<engine::Text>();
        slot.add = root->Find("Add");
        slot.lock = root->Find("Lock");
        slot.selectBg = root->Find("ChosenBack")->GetComponent<engine::CanvasGroup>();
        slot.selectCheck = root->Find("Check")->GetComponent<engine::CanvasGroup>();
        slot.particles = root->Find("Sparkles");
        slot.infinite = root->Find("Infinite");
        slot.infiniteText = root->Find("Infinite/Time")->GetComponent<engine::Text>();
        slot.icon = root->Find("Icon")->GetComponent<engine::RigGraphic>();
    }
    // The goals are known only after the level's configuration has been read, so the targets stay
    // hidden until ShowGoals fills them.
    for (const Ref<match3::Require>& target : targets)
        Show(target, false);
    Show(m_adButton, false);
}

Routine Match3Enter::OnShowUI() {
    // Entering leaves this flag set, also when it turns back for want of lives, so each show has
    // to clear it or the play button would stay dead.
    isClickEnterGame = false;
    m_level = LevelController::CurrentLevel();
    // The seeds, whose goals the panel shows, are read on another thread; the pictures of the level's start while the
    // player looks the level over, so that they are there as the level comes up.
    match3::GameConfig::ReadSeedsAhead(m_level);
    match3::LevelController::ReadPicturesAhead(m_level);
    Show(m_adButton, m_level > 8 && PlatformSdk::Instance().HasRewardAd());
    co_await InitMainUI();

    // The harvest block is shown or hidden before ShowBattlePassPromo, which looks at whether it
    // is active to choose between the large promotion and the small one.
    const bool harvest = HarvestPlaying() && ActivitySystem_GrapeHarvest::Instance().IsUnlock();
    Show(m_harvestRoot, harvest);
    if (harvest)
        RefreshGraphHarvestUI();
    ShowBattlePassPromo();

    // Called once by hand so that the remaining times are right as the panel appears, not a second
    // later.
    UpdateUICountDown();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &Match3Enter::UpdateUICountDown);
    co_await UIPanelBase::OnShowUI();
}

Routine Match3Enter::OnHideUI() {
    // Pairs with the subscription in OnShowUI; without it each further show would add to the calls
    // made every second, and a hidden panel would go on being updated.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &Match3Enter::UpdateUICountDown);
    co_await UIPanelBase::OnHideUI();
}

Task<> Match3Enter::InitMainUI() {
    // The panel can be destroyed while the configuration loads. The reference is tested after the
    // wait, before any member is touched again.
    const Ref<Match3Enter> self = this;
    // The picks are cleared before RefreshUIState, which draws the slots from them.
    m_selected = {};
    RefreshUIState();
    if (m_skip)
        m_skip->Object()->SetActive(false);
    // The word for a level is written to stand in a sentence; here it begins the title.
    hud::WriteLocalized(m_title, [level = m_level] {
        return engine::UpperFirst(fmt::format("{} {}", Term("Script/GameLevel_Singular"), level));
    });
    hud::WriteTerm(m_playText, "Script/Level_Play");
    const Shared<match3::LevelConfig> conf = co_await LevelConfigOf(m_level);
    if (self && conf)
        ShowGoals(conf);
}

// The goals are those of the seed that this attempt will play.
void Match3Enter::ShowGoals(const Shared<match3::LevelConfig>& conf) {
    const int level = m_level;
    try {
        // The goals depend on the seed, so a whole model is built from it just to read its
        // targets, then taken down by OnDestroy. Target views beyond the model's list are hidden:
        // with two goals and four views, the last two disappear. A failure is only logged, and the
        // panel can still be used to enter.
        const int seed = s_diffCtrler.GetLevelSeed(level, kDifficultyFactor, conf->DiffConf);
        match3::LevelModel model(*conf, seed);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            Show(targets[i], i < model.targets.size());
            if (i < model.targets.size())
                targets[i]->InitView(match3::RequireType::LevelTopBar, model.targets[i]);
        }
        model.OnDestroy();
    } catch (const std::exception& error) {
        Log::Warning("The goals of match-3 level {} cannot be shown: {}", level, error.what());
    }
}

// --- The boosters ---

bool Match3Enter::IsLocked() const {
    return m_level < Match3ItemManager::UnlockLevel_ThreeBomb;
}

bool Match3Enter::InFreeTry() const {
    return m_level == kFreeTryLevel;
}

bool Match3Enter::InInfinite(PropsType type) {
    return Match3ItemManager::Instance().InInfinite(type);
}

void Match3Enter::RefreshUIState() {
    Show(btn_TutorPanel, InFreeTry());
    Show(tutorPropsUI, InFreeTry());
    hud::WriteTerm(m_tipText, IsLocked() ? "Script/Match3Game/Entrance/Tip3" : "Script/Match3Game/Entrance/Tip4");
    for (int slot = 0; slot < 3; ++slot)
        RefreshSlot(slot);
    ShowExtraReward(m_level);
}

// Draws one slot from stock, lock, infinite window and pick, without changing any of them, so it
// can be called whenever one of these changes.
void Match3Enter::RefreshSlot(int index) {
    const Slot& slot = m_slots.at(index);
    const PropsType type = kBoosters[index];
    const int stock = Match3ItemManager::Instance().GetItemNum(type);
    const bool infinite = InInfinite(type);
    const bool chosen = m_selected.at(index);
    // An empty slot offers the add button unless the level is locked or the booster is infinite.
    // With stock, the number shows only while it matters: not in the free try, not during an
    // infinite window and not once the booster is picked.
    if (stock < 1 || IsLocked()) {
        Show(slot.count, false);
        Show(slot.add, !IsLocked() && !infinite);
    } else {
        Write(slot.countText, std::to_string(stock));
        Show(slot.count, !InFreeTry() && !infinite && !chosen);
        Show(slot.add, false);
    }
    Show(slot.lock, IsLocked());
    // An infinite booster comes along without being picked, so it gets the lit background but no
    // check mark; a picked one gets both.
    Fade(slot.selectBg, infinite || chosen ? 1 : 0, 0);
    Fade(slot.selectCheck, infinite ? 0 : (chosen ? 1 : 0), 0);
    Show(slot.particles, chosen);
    Show(slot.infinite, !InFreeTry() && !IsLocked() && infinite);
    PlayIcon(slot.icon, chosen);
}

void Match3Enter::ToggleItem(int index) {
    const PropsType type = kBoosters[index];
    if (IsLocked() || InInfinite(type))
        return;
    const Slot& slot = m_slots.at(index);
    // The add button as last drawn decides the meaning of the press: where it shows, there is no
    // stock to pick from, and the shop opens in place of a toggle.
    if (slot.add && slot.add->IsActive()) {
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_Match3ItemShop>(type, kShopGems, 1));
        return;
    }
    bool& chosen = m_selected.at(index);
    chosen = !chosen;
    // The manager's list follows the picks while the panel is open, one entry for each picked
    // booster. Only the first match is removed, so a further entry of the same kind would survive.
    // On entering, a list built from m_selected is passed instead.
    auto& replaceItems = Match3ItemManager::Instance().replaceItems;
    if (chosen)
        replaceItems.push_back(type);
    else
        engine::RemoveFirst(replaceItems, type);
    Show(slot.count, !chosen && !InFreeTry());
    Show(slot.particles, chosen);
    Fade(slot.selectBg, chosen ? 1 : 0, kChooseBgSeconds);
    Fade(slot.selectCheck, chosen ? 1 : 0, kChooseCheckSeconds);
    PlayIcon(slot.icon, chosen);
    // The pick is stored under its booster's own key in both directions, so taking a booster back
    // is remembered as well.
    Match3ItemManager::ReplaceMemoryOf(kBoosters[index]).Set(chosen);
}

// Infinite boosters count as picked. With slot 0 picked and slot 2 infinite, the list holds
// kBoosters[0] and then kBoosters[2]. The list is emptied first, so a false result always comes
// with an empty one.
bool Match3Enter::TryGetReplaceItemsNames(Props& list) const {
    list.clear();
    for (int slot = 0; slot < 3; ++slot) {
        if (m_selected.at(slot) || InInfinite(kBoosters[slot]))
            list.push_back(kBoosters[slot]);
    }
    return !list.empty();
}

void Match3Enter::ShowExtraReward(int level) {
    const PropsType extra = Match3RewardManager::Instance().GetDifficultyExtraReward(level);
    if (targetsRoot) {
        // The target area changes its height only, making room for the extra reward's row when the
        // level has one; the width is kept.
        const float height = extra == PropsType::None ? normalTargetHeight : containsExtraRewardTargetHeight;
        targetsRoot->SetSizeDelta({targetsRoot->SizeDelta().x, height});
    }
    Show(m_extraRewardRoot, extra != PropsType::None);
    // Icon i stands for kBoosters[i], so at most the one matching the extra reward shows, and the
    // loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < m_extraRewardIcons.size() && i < std::size(kBoosters); ++i)
        Show(m_extraRewardIcons[i], kBoosters[i] == extra);
}

void Match3Enter::OnTutorButton() {
    Show(btn_TutorPanel, false);
}

// --- Entering ---

void Match3Enter::EnterGameWithInitReplaceItems(Props extra) {
    // Testing and setting in one step lets only the first press through; a second one during the
    // scene change would use up boosters again.
    if (std::exchange(isClickEnterGame, true))
        return;
    if (Match3EnergyManager::Instance().EnergyCount() < 1)
        return; // ignores presses until it is shown again
    // Checked before any booster is used or life spent, so turning back here costs the player
    // nothing.
    if (!match3::GameConfig::Instance()) {
        ExitButton();
        return;
    }

    Match3ItemManager& items = Match3ItemManager::Instance();
    Props chosen;
    if (InFreeTry()) {
        // The free try brings all three boosters whatever was picked, and takes none of them from
        // the stock.
        items.SetReplaceItems({kBoosters[0], kBoosters[1], kBoosters[2]});
    } else if (TryGetReplaceItemsNames(chosen)) {
        chosen.insert(chosen.end(), extra.begin(), extra.end());
        items.SetReplaceItems(chosen);
        // One is taken for each entry, so a kind listed twice is used twice. Kinds with an
        // infinite window running go in without lowering the stock.
        for (const PropsType type : chosen) {
            if (!InInfinite(type))
                items.UseItem(type);
        }
    } else {
        items.SetReplaceItems(std::move(extra));
    }
    const ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    // Written on every entry, as 0 when no harvest is being played, so that pieces from an earlier
    // streak do not carry over into this level.
    items.grapeHarvestReplaceLevel = HarvestPlaying() ? StreakBonusPieces(harvest.ContinueWinCount) : 0;

    const int level = m_level;
    match3::LevelController::ReadPicturesAhead(level);
    match3::LevelController::MakeReadyAhead();
    // The level's bar, a large template, is built and copied while the cover comes up, where it was begun as the
    // garden went to sleep, built over the frames that take the garden down, and copied as the bar showed.
    UISystem::MakePanelAhead(Match3UI_TopBar::kName);
    // The callback holds the level number and not the panel, so it does not matter whether the
    // panel still exists when it runs. The life is spent inside it, not at the press, and the
    // infinite window is judged at that moment too.
    UIPanel_SceneChange::EnterScene([level] {
        if (!Match3EnergyManager::Instance().InInfiniteEnergy())
            Match3EnergyManager::Instance().LoseEnergy();
        AudioManager::Instance()->StopBackgroundMusic();
        ActivitySystem_Weekend::Instance().ResetWeekEndLevel();
        match3::GameManager::GetInstance()->GotoLevelScene(level);
    });
    ExitButton();
}

// One random piece for an advert, which then enters the level with it.
void Match3Enter::PlayAdvert() {
    // Entering would be refused without a life, so this is asked before the advert and not after
    // the player has watched it.
    if (Match3EnergyManager::Instance().EnergyCount() < 1)
        return;
    AdManager::Instance().PlayAd(ADTag::ADMatch3, Guard(this, [this] { StartRoutine(EnterWithAdvertPiece(this)); }));
}

void Match3Enter::OpenBattlePassPromo() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_BattlePassPurchase"));
}

void Match3Enter::ShowBattlePassPromo() {
    // A season that is over has no pass left to buy into.
    const bool offered = !BattlePassActivity::Instance().m_isPayGoldPass &&
                         BattlePassSystem::Instance().HasShowBattlePassTutor() &&
                         !BattlePassActivity::Instance().SeasonOver();
    const bool harvest = m_harvestRoot && m_harvestRoot->IsActive();
    // At most one of the two shows: the large one when the harvest block leaves room for it, the
    // small one beside that block.
    Show(m_passPromoLarge, offered && !harvest);
    Show(m_passPromoSmall, offered && harvest);
}

void Match3Enter::Jump() {
    if (!m_skip)
        return;
    const std::string typed = m_skip->GetText();
    // An empty field and text that is not a number both store level 1.
    LevelController::kLevelKey.Set(engine::TryParseInt(typed.empty() ? "1" : typed).value_or(1));
}

// --- Once a second ---

void Match3Enter::UpdateUICountDown() {
    // The gold pass, bought from the promotion while this panel stood beneath the store, takes the promotion away, as
    // does the end of its month.
    const bool promoted =
        (m_passPromoLarge && m_passPromoLarge->IsActive()) || (m_passPromoSmall && m_passPromoSmall->IsActive());
    if (promoted && (BattlePassActivity::Instance().m_isPayGoldPass || BattlePassActivity::Instance().SeasonOver()))
        ShowBattlePassPromo();

    const ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
    const bool tomatoes = weekend.IsPlaying() && weekend.InInfiniteDoubleTomato();
    Show(m_tomatoRoot, tomatoes);
    if (tomatoes)
        countdown::Write(m_tomatoTime, weekend.InfiniteDoubleTomato_EndTime);

    for (int index = 0; index < 3; ++index) {
        const Slot& slot = m_slots.at(index);
        if (!InFreeTry() && !IsLocked() && InInfinite(kBoosters[index])) {
            Show(slot.infinite, true);
            countdown::Write(slot.infiniteText, InfiniteEnd(kBoosters[index]));
        } else if (slot.infinite && slot.infinite->IsActive()) {
            // Hidden at once, so this branch runs a single time when a window ends. The full
            // refresh then brings back what the window had covered, the stock's number or the add
            // button.
            Show(slot.infinite, false);
            RefreshUIState(); // the window has just ended
        }
    }
}

// --- The harvest streak ---

void Match3Enter::DrawHarvestStreak(int streak) {
    // Expects a streak already capped at kStreakSteps. For 5 the point fills to 0.52, the slider
    // stands at 0.625, the text reads 5/8, and rewards 0 and 1 show because 5 exceeds 1 and 3 but
    // not 5. Reward i therefore appears at 2 * (i + 1) wins.
    if (m_harvestPoint)
        m_harvestPoint->fillAmount = PointFill(streak);
    if (m_harvestSlider)
        m_harvestSlider->SetValueWithoutNotice(static_cast<float>(streak) / kStreakSteps);
    Write(m_harvestProgress, fmt::format("{}/{}", streak, kStreakSteps));
    for (std::size_t i = 0; i < m_harvestRewards.size(); ++i)
        Show(m_harvestRewards[i], streak > static_cast<int>(2 * i + 1));
}

Task<> Match3Enter::RefreshGraphHarvestUI() {
    const Ref<Match3Enter> self = this;
    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    if (!HarvestPlaying())
        co_return;
    if (const auto& run = harvest.openEvent.CurrentOpenEvent)
        countdown::Write(m_harvestTime, run->time_End);
    const int count = harvest.ContinueWinCount;
    // Without a newly counted win, or with a streak past the last step, there is no step to
    // animate and the final state is drawn directly.
    if (!harvest.HasAddContinueWinCount_UsedForEnterUI || count > kStreakSteps) {
        DrawHarvestStreak(std::min(count, kStreakSteps));
        co_return;
    }

    // Cleared before the wait, so that showing the panel again within that second does not play
    // the same win twice.
    harvest.HasAddContinueWinCount_UsedForEnterUI = false;
    const int current = std::min(count, kStreakSteps);
    const int last = current - 1;
    // The state before the win is drawn first, which gives the animation below something to start
    // from.
    DrawHarvestStreak(last);
    co_await WaitSeconds(1);
    if (!self || !m_harvestSlider)
        co_return;
    Tweens::To(m_harvestSlider, &engine::Slider::Value, &engine::Slider::SetValueWithoutNotice,
               static_cast<float>(current) / kStreakSteps, 0.3f)
        .OnComplete(
            Guard(this, [this, current] { Write(m_harvestProgress, fmt::format("{}/{}", current, kStreakSteps)); }));
    // Going from 2 to 3, 4 to 5 or 6 to 7 wins moves the slider but neither the point nor the
    // rewards, so those steps end here. The first win moves the point as well, and reaching 2, 4,
    // 6 or 8 also brings a reward.
    if (last > 7 || last < 0 || (last > 1 && last % 2 == 0))
        co_return;
    if (m_harvestPoint)
        Tweens::Field(m_harvestPoint, &engine::Image::fillAmount, PointFill(last + 1), 0.5f);
    if (last == 0)
        co_return;
    // From 3 to 4 wins, last is 3 and the index is 1, the reward that DrawHarvestStreak(3) left
    // hidden. It grows from nothing to full size. The list needs four entries, since 7 to 8 wins
    // reads index 3.
    const Ref<SceneObject> icon = m_harvestRewards.at(static_cast<std::size_t>(last / 2));
    icon->SetActive(true);
    icon->SetLocalScale(Vector3(0));
    Tweens::Scale(icon, 1, 0.3f).SetEase(engine::Ease::OutBack);
}

// --- Giving up ---

void Match3Leave::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("bodyText", bodyText);
    fields.Add("txt_Continue", txt_Continue);
    fields.Add("txt_Quit", txt_Quit);
    fields.Add("ui_GrapeHarvest_FailTip", ui_GrapeHarvest_FailTip);
    fields.Handler("GiveUp", this, &Match3Leave::GiveUp);
}

void Match3Leave::OnInitUI() {
    UIPanelBase::OnInitUI();
}

Routine Match3Leave::OnShowUI() {
    hud::WriteTerm(titleText, "Dialogs/Settings_OpenTipsButton");
    hud::WriteTerm(bodyText, "Dialogs/LevelExit_Title");
    hud::WriteTerm(txt_Continue, "UI/Btn/OK");
    hud::WriteTerm(txt_Quit, "Give up");
    // GiveUp takes a visible tip to mean that the warning has been given, so it has to be hidden
    // at each show for the warning to come again.
    Show(ui_GrapeHarvest_FailTip, false);
    co_await UIPanelBase::OnShowUI();
}

// A streak about to be lost is pointed out once, and the second press goes on.
void Match3Leave::GiveUp() {
    const ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    // The tip's own visibility is the only memory of the first press. Without a streak, or where
    // the panel has no tip object, the first press already gives up.
    if (HarvestPlaying() && harvest.ContinueWinCount > 0 && ui_GrapeHarvest_FailTip &&
        !ui_GrapeHarvest_FailTip->IsActive()) {
        ui_GrapeHarvest_FailTip->SetActive(true);
        return;
    }
    HideSelf();
    // Recorded only past the warning above, so a player who reads the tip and goes back to the
    // level keeps the streak.
    LevelController::RecordContinueWinFail();
    // The level is lost as one that ran out of moves is: the fail panel says so, and leads home.
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(LevelController::kFailPanel));
}

// --- The lost level ---

void Match3Fail::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("bodyText", bodyText);
    fields.Add("btnText", btnText);
    fields.Handler("Leave", this, &Match3Fail::Leave);
}

void Match3Fail::OnInitUI() {
    UIPanelBase::OnInitUI();
    hud::WriteTerm(titleText, "Script/Match3Game/Level/FailTipName");
    hud::WriteTerm(bodyText, "Script/Match3Game/Level/FailTips");
    hud::WriteTerm(btnText, "Dialogs/LevelExit_ReturnToCamp");
    if (_maskCloseBtn) {
        // Earlier subscribers are dropped, so that a press on the mask does exactly what the
        // button does and leaves the level, instead of also running what was bound before.
        _maskCloseBtn->Clicked.Clear();
        _maskCloseBtn->Clicked.Subscribe(this, &Match3Fail::Leave);
    }
}

Routine Match3Fail::OnShowUI() {
    AudioManager::Instance()->Play(AudioManager::ui_fail);
    co_await UIPanelBase::OnShowUI();
}

// Behind the cover that stays up until the garden has loaded, the match-3 scene is left for the garden that the level
// was entered from: the home, or the level of an event that is being played.
void Match3Fail::Leave() {
    // The button and the mask both lead here; once the panel is hiding, a second press must not
    // exit the level again.
    if (IsHiding)
        return;
    LevelController::ExitMatch3Level();
    HideSelf();
}
