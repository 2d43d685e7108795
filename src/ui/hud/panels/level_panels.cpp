/*
 * Runs five panels around the garden levels: the map on which one is picked, the banner after a
 * win, the offer of more time, the options, and the question put to a player who leaves a timed
 * level. The map keeps its choice as text in the level field, and the highlight, the name label
 * and Play all work it out again from there. Play checks the choice, hides the panel and passes
 * the scene change a step that takes the life and enters the level. The two timed-level panels run
 * callbacks from the request they were shown with, and those tied to closing wait until the base
 * hide has finished.
 */
#include "ui/hud/panels/level_panels.h"

#include "engine/tween/tweens.h"
#include "engine/values/values.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/levels/level_manager.h"
#include "match3/bridge/match3_energy_manager.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"

#include <map>

REGISTER_COMPONENT(UIPanel_MergeLevelInfo);
REGISTER_COMPONENT(UIPanel_LevelComplete);
REGISTER_COMPONENT(UIPanel_BuyMoreTime);
REGISTER_COMPONENT(UIPanel_ExitChallengeLevel);
REGISTER_COMPONENT(UIPanel_LevelOption);

using engine::Tweens;

namespace {

const std::string kLevelPrefix = "Level_";
constexpr auto kFirstLevel = "1_1";
constexpr float kTitleSeconds = 2.5f;

// The life is taken before entry is tried and given back if entry fails. With 5 lives the count
// falls to 4, and since 4 is below the 5 noted first, one is added. During infinite energy nothing
// is taken here, so a failed entry must not add a life either; comparing the counts sees to that.
void EnterForOneLife(const std::string& levelID) {
    Match3EnergyManager& lives = Match3EnergyManager::Instance();
    const int livesBefore = lives.EnergyCount();
    if (!lives.InInfiniteEnergy())
        lives.LoseEnergy();
    AudioManager::Instance()->StopBackgroundMusic();
    if (LevelManager::Instance()->EnterLevelAndChargeEnergy(levelID))
        return;

    // No scene will load, so all of that is undone.
    if (lives.EnergyCount() < livesBefore)
        lives.AddEnergy(1);
    AudioManager::Instance()->ChangeGardenMusic(false);
    UIPanel_SceneChange::CloseWhenReady();
}

// "1 - 4" for "1_4_Challenge".
std::string CardNumber(const std::string& number) {
    // Only the first two parts are shown. A number without an underscore, such as "7", gives a
    // single part and is returned as it is.
    const std::vector<std::string> parts = engine::Split(number, '_');
    return parts.size() < 2 ? number : parts.at(0) + " - " + parts.at(1);
}

// The isles of a world lie along one row of the map, and the rows run left to right and back again, so that the path
// from each isle to the next never jumps.
constexpr float kMapWidth = 1240;
// From the third world on, isles share the lowest line, because SnakeLayout caps its index at the
// last entry.
constexpr std::array kRowHeights{195.0f, 0.0f, -195.0f};
constexpr float kPathStep = 34;
constexpr int kStarSlots = 3;

// Takes the world of each isle, in path order, and returns one position per isle in the same
// order. For worlds 1, 1, 1, 2, 2 the first row has x of about -413, 0 and 413 at height 195. The
// second runs backwards, with x of 310 and then -310 at height 0.
std::vector<Vector2> SnakeLayout(const std::vector<int>& rowOfEach) {
    // The isles of each row are counted first, since the spacing and the backward slots both
    // depend on the full count.
    std::map<int, int> sizes;
    for (const int row : rowOfEach)
        ++sizes[row];
    std::map<int, int> placed;
    std::vector<Vector2> positions;
    int rowIndex = -1;
    int lastRow = -1;
    for (const int row : rowOfEach) {
        // Rows are numbered by change of world, not by the world's own number, so worlds 1 and 3
        // still take neighbouring lines. Isles of one world must therefore stand next to each
        // other in the list, or the row would be started again.
        if (row != lastRow)
            ++rowIndex, lastRow = row;
        const int count = sizes[row];
        const int slot = rowIndex % 2 == 0 ? placed[row] : count - 1 - placed[row];
        ++placed[row];
        // Each isle sits in the middle of an equal share of the width. The count is at least 1
        // here, as this very isle was counted above.
        const float x = -kMapWidth / 2 + kMapWidth * (static_cast<float>(slot) + 0.5f) / static_cast<float>(count);
        const size_t line = std::min<size_t>(static_cast<size_t>(rowIndex), kRowHeights.size() - 1);
        positions.emplace_back(x, kRowHeights.at(line));
    }
    return positions;
}

// "2_5" gives 2. A first part that is not a number gives 0, so such levels share one row.
int WorldOf(const std::string& number) {
    return engine::TryParseInt(engine::Split(number, '_').at(0)).value_or(0);
}

} // namespace

// --- The picker ---

void UIPanel_MergeLevelInfo::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("playButton", playButton);
    fields.Add("closeButton", closeButton);
    fields.Add("levelInputField", levelInputField);
    fields.Add("cards", m_cards);
    fields.Add("path", m_path);
    fields.Add("chosenName", m_chosenName);
}

void UIPanel_MergeLevelInfo::OnInitUI() {
    closeButton->Clicked.Subscribe(this, &UIPanelBase::HideSelf);
    playButton->Clicked.Subscribe(this, &UIPanel_MergeLevelInfo::PlayLevelClicked);
    // A number typed by hand moves the highlight just as a tap on a card does.
    levelInputField->Changed.Subscribe(this, [this](const std::string&) { MarkChosenCard(); });
    ListLevels();
    // Needed even after ListLevels, which leaves the field alone if it already holds a number or
    // if no isle is open.
    MarkChosenCard();
    UIPanelBase::OnInitUI();
}

void UIPanel_MergeLevelInfo::ListLevels() {
    // The ordered map sorts the levels by the text of their id, which brings the ids of one world
    // together as SnakeLayout needs them.
    const std::map<std::string, Shared<LevelData>> byID(LevelDataManager::LevelData_.begin(),
                                                        LevelDataManager::LevelData_.end());
    std::vector<Shared<LevelData>> isles;
    std::vector<int> rows;
    for (const auto& [id, level] : byID) {
        // The prefix test also makes the cut by the prefix length below valid.
        if (!level->IsPassLevel() || level->IsTest || !id.starts_with(kLevelPrefix))
            continue;
        // isles, rows and later positions run in parallel: the same index means the same level in
        // all three.
        isles.push_back(level);
        rows.push_back(WorldOf(id.substr(kLevelPrefix.size())));
    }
    // The map is laid out from the right already in a right-to-left language, and its path starts there too.
    std::vector<Vector2> positions = SnakeLayout(rows);
    // The x values are centred on zero, so changing their sign mirrors the map. This has to come
    // before DrawPath and the cards, which both use these positions.
    if (const auto mirror = GetComponent<MirrorForRightToLeft>(); mirror && mirror->IsMirrored()) {
        for (Vector2& position : positions)
            position.x = -position.x;
    }
    DrawPath(positions);

    // The isle chosen at first is the first open one not yet won, or else the last open one.
    std::string firstChoice;
    bool firstChoiceIsNew = false;
    for (size_t i = 0; i < isles.size(); ++i) {
        const Shared<LevelData>& level = isles[i];
        const std::string number = level->LevelID.substr(kLevelPrefix.size());
        const bool open = level->IsUnLock();
        const Ref<SceneObject> card = Instantiate("hud/level_card", m_cards);
        // The card's name is its level id; MarkChosenCard and OnLanguageChanged find the level of
        // a card by it.
        card->SetName(level->LevelID);
        card->GetComponent<engine::RectTransform>()->SetAnchoredPosition(positions.at(i));
        card->Find("Number")->GetComponent<engine::Text>()->SetText(CardNumber(number));
        card->Find("Number")->SetActive(open);
        card->Find("Lock")->SetActive(!open);
        card->Find("Name")->GetComponent<engine::Text>()->SetText(level->LevelBanner());
        card->Find("Timed")->SetActive(level->IsChallenge);
        card->Find("Won")->SetActive(level->EverCompleted());
        card->Find("Isle")->GetComponent<engine::Image>()->SetMaterial(
            engine::Material::Get(open ? "default" : "grey"));
        // Capped at the slots the card has. With 2 stars, the first two slots are lit and the
        // third stays empty.
        const int stars = std::min(level->DisplayStars(), kStarSlots);
        for (int n = 1; n <= kStarSlots; ++n)
            card->Find(fmt::format("Stars/Star{}/Won", n))->SetActive(n <= stars);
        // The handler keeps its own copies of the number and the open state, so a tap goes by the
        // state at the time the map was listed. PlayLevelClicked asks the level again.
        card->GetComponent<engine::Button>()->Clicked.Subscribe(this, [this, number, open] {
            if (open)
                Choose(number);
            else
                Toast::Instance().ShowTip(ScriptLocalization::Get("Hud/Picker_Locked"), InfoTextColorID::Red);
        });
        // With isles 1 and 2 won and 3 and 4 open but new, the choice moves from 1 to 2 to 3 and
        // then stays at 3. If all open ones are won, it keeps moving to the last.
        if (open && (firstChoice.empty() || !firstChoiceIsNew)) {
            firstChoice = number;
            firstChoiceIsNew = !level->EverCompleted();
        }
    }
    // A number already in the field is kept.
    if (!firstChoice.empty() && levelInputField->GetText().empty())
        levelInputField->SetText(firstChoice);
}

// Dots from each isle to the next, leaving out the stretch that the isles themselves cover.
void UIPanel_MergeLevelInfo::DrawPath(const std::vector<Vector2>& stops) {
    constexpr float kClearOfIsle = 74;
    for (size_t i = 1; i < stops.size(); ++i) {
        // Both ends are raised by the same 30 units above the cards' anchor positions, so the line
        // keeps its direction.
        const Vector2 from = stops[i - 1] + Vector2(0, 30);
        const Vector2 to = stops[i] + Vector2(0, 30);
        const float length = glm::length(to - from);
        // For isles 200 apart the dots fall at 74 and 108, as the next, 142, lies beyond 200 - 74
        // = 126. Isles closer than 148 get no dots, and so a length of zero never reaches the
        // division.
        for (float along = kClearOfIsle; along <= length - kClearOfIsle; along += kPathStep) {
            const Ref<SceneObject> dot = Instantiate("hud/level_path_dot", m_path);
            dot->GetComponent<engine::RectTransform>()->SetAnchoredPosition(from + (to - from) * (along / length));
        }
    }
}

void UIPanel_MergeLevelInfo::OnLanguageChanged() {
    for (const Ref<SceneObject>& card : m_cards->Children()) {
        if (const Shared<LevelData> level = LevelDataManager::Get(card->Name()))
            card->Find("Name")->GetComponent<engine::Text>()->SetText(level->LevelBanner());
    }
    // The label of the chosen isle holds a translated name too, and it is rebuilt there.
    MarkChosenCard();
}

void UIPanel_MergeLevelInfo::Choose(const std::string& number) {
    levelInputField->SetText(number);
    MarkChosenCard();
}

// Compares every card with the level id made from the field. A number that names no level, as
// while it is being typed, leaves all cards unmarked and the label blank.
void UIPanel_MergeLevelInfo::MarkChosenCard() {
    const std::string chosen = ChosenLevelID();
    for (const Ref<SceneObject>& card : m_cards->Children())
        card->Find("Chosen")->SetActive(card->Name() == chosen);
    const Shared<LevelData> level = LevelDataManager::Get(chosen);
    m_chosenName->SetText(level ? CardNumber(chosen.substr(kLevelPrefix.size())) + "  " + level->LevelBanner() : "");
}

// An empty field stands for the first level, so the result is "Level_1_1" then. The result always
// begins with the prefix, which MarkChosenCard relies on when it cuts the prefix off.
std::string UIPanel_MergeLevelInfo::ChosenLevelID() const {
    const std::string& number = levelInputField->GetText();
    return kLevelPrefix + (number.empty() ? kFirstLevel : number);
}

void UIPanel_MergeLevelInfo::PlayLevelClicked() {
    if (IsHiding)
        return;
    Game::Instance()->isNotNeedLoadingScene = false;
    const std::string levelID = ChosenLevelID();
    // The field takes free text, so the number may name a level that does not exist or is still
    // locked, even though a tap on a locked card never chooses it.
    if (!LevelManager::Instance()->CheckLevelAvailable(levelID))
        return;
    // An isle opens once the one before it is won.
    if (const Shared<LevelData> level = LevelDataManager::Get(levelID); level && !level->IsUnLock())
        return;
    HideSelf();
    // The life is spent inside this step and not at the tap. The id is copied into it because the
    // step may run after this method has returned.
    UIPanel_SceneChange::EnterScene([levelID] { EnterForOneLife(levelID); });
}

// --- The victory banner ---

void UIPanel_LevelComplete::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("bannerAnimation", bannerAnimation);
    fields.Add("youwinAnim", youwinAnim);
    fields.Add("effectTran", effectTran);
    fields.Add("continueLabel", continueLabel);
}

void UIPanel_LevelComplete::Update() {
    if (!continueLabel)
        return;
    // The existence of level data is tested first, as the tally state is read through the current
    // level.
    const bool waiting = Game::CurrentLevelDataExists() &&
                         Game::Instance()->CurrentLevel->PointsTallyState() == PointsTallyStateID::WaitForContinueTap;
    if (continueLabel->IsActive() != waiting)
        continueLabel->SetActive(waiting);
}

void UIPanel_LevelComplete::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Handlers already on the mask are dropped, so that a tap can close the banner only through
    // the canClose test.
    _maskCloseBtn->Clicked.Clear();
    _maskCloseBtn->Clicked.Subscribe(this, &UIPanel_LevelComplete::OnMaskTapped);
}

void UIPanel_LevelComplete::OnMaskTapped() {
    if (canClose)
        HideSelf();
}

Routine UIPanel_LevelComplete::OnShowUI() {
    // The banner's stars are those that the isle holds once this win is counted, as its card on the map shows them
    // after it; the rest stand empty.
    const Shared<LevelData> level = Game::CurrentLevelData();
    // Without level data all three stars are shown. The result is kept within 0 to 3, and 2
    // selects the skin "stars_2".
    const int stars = level ? std::clamp(level->DisplayStarsOnceWon(), 0, kStarSlots) : kStarSlots;
    bannerAnimation->SetSkin(fmt::format("stars_{}", stars));
    effectTran->SetActive(false);
    // Banner and title start at scale zero and stay out of sight until ShowAnim sizes them.
    bannerAnimation->Object()->SetLocalScale(Vector3(0));
    youwinAnim->Object()->SetLocalScale(Vector3(0));
    AudioManager::Instance()->Play(AudioManager::ui_victory);
    VibrateSystem::PlayImpactStrong();
    // The entrance runs beside the base class's own showing, which does not wait for it.
    StartRoutine(ShowAnim());
    return UIPanelBase::OnShowUI();
}

float UIPanel_LevelComplete::ShowTween() {
    constexpr float kSeconds = 0.2f;
    // A fade still running from an earlier hide would otherwise work against this one on the same
    // group.
    Tweens::KillOn(_mainGroup);
    _mainGroup->alpha = 0;
    Tweens::Fade(_mainGroup, 1, kSeconds);
    return kSeconds;
}

// The banner appears after 0.15 seconds and the title after 0.25, and a tap can close the panel
// from 1.25 seconds on.
Routine UIPanel_LevelComplete::ShowAnim() {
    canClose = false;
    co_await WaitSeconds(0.15f);
    Tweens::KillOn(effectTran);
    effectTran->SetLocalScale(Vector3(0));
    effectTran->SetActive(true);
    Tweens::Scale(effectTran, 1, 0.1f);
    bannerAnimation->Object()->SetLocalScale(Vector3(0.6f));
    bannerAnimation->Play("1appear");
    // Queued to follow the entrance animation and then loop.
    bannerAnimation->Queue("1daiji", true);

    co_await WaitSeconds(0.1f);
    youwinAnim->Object()->SetLocalScale(Vector3(1));
    youwinAnim->Play("youwin");

    co_await WaitSeconds(1);
    canClose = true;
}

Routine UIPanel_LevelComplete::HideTween() {
    // The callback holds its own reference to the banner and needs nothing from the panel.
    Tweens::Scale(bannerAnimation->Object(), 0, 0.15f).OnComplete([banner = bannerAnimation] {
        banner->ClearTracks();
    });
    Tweens::Scale(effectTran, 0, 0.15f);
    // The title is started again but moved to 2.5 seconds at once, so it plays on from there and
    // does not repeat its entrance.
    youwinAnim->Play("youwin")->time = kTitleSeconds;
    Tweens::KillOn(_mainGroup);
    Tweens::Fade(_mainGroup, 0, 0.12f);
    // Slightly longer than the longest of the tweens above, 0.15 seconds, so they can finish
    // first.
    co_await WaitSeconds(0.201f);
}

// --- More time ---

void UIPanel_BuyMoreTime::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("amount", m_amount);
    fields.Add("price", m_price);
    fields.Add("priceIcon", m_priceIcon);
    fields.Handler("OnBuy", this, &UIPanel_BuyMoreTime::OnBuy);
}

Routine UIPanel_BuyMoreTime::OnShowUI() {
    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    const int cost = challenge->GetTimeBoostCost();
    // Part seconds are cut off: 30.9 is shown as 30.
    hud::Write(m_amount, Wording::Format("Hud/MoreTime_Amount", engine::TruncateToInt(challenge->GetTimeAwarded())));
    // A cost of zero is written as a word, and the currency icon is hidden with it.
    hud::Write(m_price, cost > 0 ? Wording(std::to_string(cost)) : Wording::Term("Hud/MoreTime_Free"));
    m_priceIcon->SetActive(cost > 0);
    return UIPanelBase::OnShowUI();
}

// It stays open when the player cannot pay, since closing it gives the level up.
void UIPanel_BuyMoreTime::OnBuy() {
    if (IsHiding)
        return;
    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    const float timeBefore = challenge->TimeLeftInSeconds();
    // Whether the purchase went through is judged by the clock alone, so the callback has to add
    // the time before it returns.
    RunIfSet(DataAs<ModalDialogDefinition>()->ConfirmCallback);
    if (challenge->TimeLeftInSeconds() > timeBefore)
        HideSelf();
}

// The callback runs after the base hide, and also after a purchase, not only when the offer is
// declined.
Routine UIPanel_BuyMoreTime::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    RunIfSet(DataAs<ModalDialogDefinition>()->CloseCallback);
}

// --- Leaving a timed level ---

void UIPanel_LevelOption::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Handler("OnHome", this, &UIPanel_LevelOption::OnHome);
}

void UIPanel_LevelOption::OnHome() {
    if (IsHiding)
        return;
    HideSelf();
    InLevel_UIEventHandler::LeaveLevelForHome();
}

void UIPanel_ExitChallengeLevel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Handler("OnShop", this, &UIPanel_ExitChallengeLevel::OnShop);
    fields.Handler("OnTime", this, &UIPanel_ExitChallengeLevel::OnTime);
    fields.Handler("OnExit", this, &UIPanel_ExitChallengeLevel::OnExit);
}

// Only notes which callback was picked; OnHideUI runs it. The first tap counts, since later ones
// find the panel hiding.
void UIPanel_ExitChallengeLevel::Choose(UIAction ChallengeExitDefinition::* choice) {
    if (IsHiding)
        return;
    m_choice = choice;
    HideSelf();
}

Routine UIPanel_ExitChallengeLevel::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    // The choice is taken out and reset in one step, so a later showing cannot run it again.
    // Closing without a choice leaves it null, and nothing runs.
    const auto choice = std::exchange(m_choice, nullptr);
    if (const auto request = DataAs<ChallengeExitDefinition>(); request && choice)
        RunIfSet((*request).*choice);
}
