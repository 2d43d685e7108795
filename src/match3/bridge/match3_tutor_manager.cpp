/*
 * Drives the scripted steps of a level's tutorial and the HUD pieces that present them. The
 * configuration is read once into a list of steps; HasTutorInStart picks the one for a level and
 * move count as `currTutor`, ExecuteTutor shows it, and TutoDone or TutorEnd takes it down. The
 * manager outlives levels while the panel, top bar and board belong to one, so they are looked up
 * through LevelController::Current() at each use and may be null. `currTutor` is the shared state:
 * the touch gates, the fingers and the timeout all read it, so it has to be set before a step is
 * executed.
 */
#include "match3/bridge/match3_tutor_manager.h"

#include "engine/assets/assets.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/locale/locale.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/grid/cell_model.h"
#include "match3/view/board/grid_mask_for_use_prop.h"
#include "platform/common/event_manager.h"
#include "settings/text/script_localization.h"
#include "ui/hud/hud_parts.h"

using engine::Tweens;
using match3::LevelController;
using match3::TutorConfig;

REGISTER_COMPONENT(TutorPanel);

using hud::Show;

namespace {

// Level 11 opens with the spoon's own lesson, and on level 3 the square and the plane follow one another unasked.
bool IsLeftOut(int level, int movestep) {
    // Level 11 is left out at each move count, level 3 only at 2 and 3, so a step for level 3 at
    // move 1 still runs.
    return level == 11 || (level == 3 && (movestep == 2 || movestep == 3));
}

constexpr float kFingerMoveSeconds = 2;
constexpr float kDescFadeIn = 0.3f;
constexpr float kDescFadeOut = 0.1f;
// The stencil mark by which a lit part of the top bar shows through the mask over the bars.
constexpr int kLitBarMark = 4;

Ref<TutorPanel> Panel() {
    const Ref<LevelController> controller = LevelController::Current();
    return controller ? controller->tutorPanel : nullptr;
}

Ref<match3::LevelTopBar> TopBar() {
    const Ref<LevelController> controller = LevelController::Current();
    return controller ? controller->topBar : nullptr;
}

// Columns run along x and rows along y: the cell at row 2, column 5 gives (5, 2, 0) in the board's
// own frame.
Vector3 FingerPlace(match3::GridPosition cell) {
    return {static_cast<float>(cell.col), static_cast<float>(cell.row), 0};
}

void FadeDesc(const Ref<TutorPanel>& panel, float to, float seconds) {
    if (!panel || !panel->DescBox)
        return;
    // An earlier fade may still be running; left alive, it would go on changing the same alpha
    // against the new one.
    Tweens::KillOn(panel->DescBox);
    Tweens::Fade(panel->DescBox, to, seconds);
}

// Lights `image` through the mask, or puts it back under it.
void SetLit(const Ref<engine::Image>& image, bool lit) {
    if (!image || !image->GetMaterial())
        return;
    image->GetMaterial()->SetFloat("_StencilOp", lit ? 2 : 0);
    image->GetMaterial()->SetFloat("_UseUIAlphaClip", lit ? 1 : 0);
}

// Its own material, so that lighting it leaves the other users of the shared one alone.
void OwnMaterial(const Ref<engine::Image>& image) {
    if (!image)
        return;
    image->SetMaterial((image->GetMaterial() ? image->GetMaterial() : engine::Material::Default())->Copy());
    image->GetMaterial()->SetFloat("_StencilRef", kLitBarMark);
    SetLit(image, false);
}

// Holds its own copy of the step and ends the tutorial step only if that one is still current
// after the wait. A step that was finished or replaced in the meantime is therefore not cut short
// by an old timeout.
Routine TimeOut(Match3TutorManager::Step step) {
    co_await WaitSeconds(Match3TutorManager::kStepTimeout);
    Match3TutorManager& tutor = Match3TutorManager::Instance();
    if (tutor.currTutor == step)
        tutor.TutoDone();
}

} // namespace

// --- The scene's pieces ---

void TutorPanel::Describe(Fields& fields) {
    fields.Add("DescBox", DescBox);
    fields.Add("DescContent", DescContent);
    fields.Add("PropMask", PropMask);
    fields.Add("TouchBroad", TouchBroad);
    fields.Add("DescContinue", DescContinue);
    fields.Add("moveFinger", moveFinger);
    fields.Add("doubleClickFinger", doubleClickFinger);
    fields.Handler("OnTouchBroad", this, &TutorPanel::OnTouchBroad);
}

void TutorPanel::PlaceFingers(const Ref<SceneObject>& board) {
    if (!board)
        return;
    if (!moveFinger)
        moveFinger = Instantiate(kMoveFinger, board);
    if (!doubleClickFinger)
        doubleClickFinger = Instantiate(kTapFinger, board);
    // Both fingers stay hidden until DealGuideHolder chooses the one that suits the step.
    moveFinger->SetActive(false);
    doubleClickFinger->SetActive(false);
}

// The tap goes to the level controller, not straight to TutoDone.
void TutorPanel::OnTouchBroad() {
    LevelController::TryTutorEnd();
}

// The catcher is switched even when parts of the description are missing; only the layout work
// below needs all three.
void TutorPanel::AskForTap(bool asks) {
    Show(TouchBroad, asks);
    if (!DescContinue || !DescContent || !DescBox)
        return;
    Show(DescContinue->Object(), asks);
    // The line sits on the parchment's lower edge and the words keep their room above it: the parchment grows by what
    // the line takes past the words' own margin, and sinks by as much of it as its lower wood can give up to the
    // screen's edge, so that its top stays clear of the bottom row of a tall board, as it is without the line.
    const Ref<engine::RectTransform> box = engine::RectTransform::Of(DescBox->Object());
    const Ref<engine::RectTransform> words = engine::RectTransform::Of(DescContent->Object());
    const Ref<engine::RectTransform> line = engine::RectTransform::Of(DescContinue->Object());
    // The resting layout is measured once, before the first change, and each later call computes
    // from it. Asking twice therefore does not grow the parchment twice, and `asks` false gives a
    // room of 0, which restores the measured values.
    if (!m_rest)
        m_rest = Rest{box->Height(), box->AnchoredPosition().y, words->OffsetMin().y};
    // With the line's top at 30 and the words' bottom at 20, the room is 30 + 2 - 20 = 12: the
    // parchment grows by 12, sinks by 12 and the words start at 32. With a room of 30 it grows by
    // 30 but sinks by 22, the limit set by kSink.
    const float room = asks ? std::max(0.0f, line->OffsetMax().y + kLineGap - m_rest->wordsBottom) : 0;
    box->SetHeight(m_rest->height + room);
    box->SetAnchoredPosition({box->AnchoredPosition().x, m_rest->y - std::min(room, kSink)});
    words->SetOffsetMin({words->OffsetMin().x, m_rest->wordsBottom + room});
}

// The term is kept, not just its translation, so that the words can be looked up again in another
// language. An empty term blanks the text and leaves nothing to follow.
void TutorPanel::WriteDesc(std::string term) {
    m_descTerm = std::move(term);
    if (DescContent)
        DescContent->SetText(m_descTerm.empty() ? "" : ScriptLocalization::Get(m_descTerm));
}

void TutorPanel::OnEnabled() {
    engine::Locale::Changed().Subscribe(this, &TutorPanel::HearLanguageChanged);
}

void TutorPanel::OnDisabled() {
    engine::Locale::Changed().Unsubscribe(this, &TutorPanel::HearLanguageChanged);
}

void TutorPanel::HearLanguageChanged() {
    if (!m_descTerm.empty())
        StartRoutine(FollowLanguage());
}

Routine TutorPanel::FollowLanguage() {
    // As the panels do, a frame later, once the old words are forgotten.
    co_await WaitFrame();
    // Checked again because a step without words may have cleared the term during the frame of
    // waiting.
    if (!m_descTerm.empty())
        WriteDesc(m_descTerm);
}

// --- The configuration ---

void Match3TutorManager::TutorInit() {
    // The configuration ships with the game: it is read once, ahead of the first level of the run or by it.
    ReadConfigurationAhead();
    IsInit = true;

    EventManager::RegisterEvent(LevelController::LEVEL_DESTROY_EVENT, this, &Match3TutorManager::OnLevelDestroyed);
    if (const Ref<match3::LevelTopBar> bar = TopBar()) {
        OwnMaterial(bar->moveImage);
        OwnMaterial(bar->rewardImage);
    }
    if (const Ref<TutorPanel> panel = Panel()) {
        // The controller needs no check of its own here: Panel() returns a panel only when there
        // is a current controller.
        panel->PlaceFingers(LevelController::Current()->board);
        if (panel->DescBox)
            panel->DescBox->alpha = 0;
        Show(panel->PropMask, false);
        panel->AskForTap(false);
    }
}

// The flag is set after the read, so if ReadConfiguration throws, the next call tries again.
void Match3TutorManager::ReadConfigurationAhead() {
    if (m_configurationRead)
        return;
    ReadConfiguration();
    m_configurationRead = true;
}

void Match3TutorManager::ReadConfiguration() {
    const engine::AssetHandle handle = engine::Assets::Load<engine::TextAsset>(kConfigAddress);
    const auto asset = handle.Result<engine::TextAsset>();
    // The asset is taken out of the handle before the handle is released, since its text is still
    // parsed further down.
    handle.Release();
    if (!asset)
        throw std::runtime_error(fmt::format("the tutorial configuration {} is missing", kConfigAddress));

    datadict.Clear();
    tutorDataList.clear();
    tutorConfigs.clear();
    const engine::Json document = engine::Json::Parse(asset->text);
    for (const auto& [name, record] : document["tutoConf"].Members()) {
        datadict.Set(name, record);
        tutorDataList.push_back(record);
        auto step = MakeShared<TutorConfig>(record, name);
        // `actLv` counts from zero and level numbers from one: a record with actLv 4 belongs to
        // level 5. The same shift is made wherever a step is matched to a level.
        hasTutorLevels.insert(step->actLv + 1);
        tutorConfigs.push_back(std::move(step));
    }
}

// More than a question: on a level with steps it overwrites `currTutor`, with null if none fits
// this move count. The early return leaves `currTutor` as it was. Nothing is shown until
// ExecuteTutor is called.
bool Match3TutorManager::HasTutorInStart(int level, int movestep) {
    if (IsLeftOut(level, movestep) || !hasTutorLevels.contains(level))
        return false;
    currTutor = GetTutorDataByLevelAndMove(level, movestep);
    return static_cast<bool>(currTutor);
}

Match3TutorManager::Step Match3TutorManager::GetTutorDataByLevelAndMove(int level, int movestep) const {
    // Steps are searched in the order of the configuration, so the first of two records with the
    // same level and move count wins.
    for (const Step& step : tutorConfigs) {
        if (step->actLv + 1 == level && step->tiggermove == movestep)
            return step;
    }
    return nullptr;
}

// --- A step ---

void Match3TutorManager::ExecuteTutor(Step step) {
    // The step must already be `currTutor`: DealGuideHolder below reads the cells from there, and
    // TimeOut compares against it. TutoDone and the testers' entry both assign it first.
    if (!step)
        return;
    const Ref<LevelController> controller = LevelController::Current();
    const Ref<TutorPanel> panel = Panel();
    if (panel)
        Show(panel->PropMask, step->isMask == 1);

    if (controller && controller->gridMaskForUseProp) {
        // The mask of an earlier step is taken down before the cells of this one are shown.
        controller->gridMaskForUseProp->Hide();
        controller->gridMaskForUseProp->Show(step->hightCells);
        controller->gridMaskForUseProp->Object()->SetActive(true);
    }

    if (panel && panel->DescBox) {
        // A step without words has to stop a running fade as well as clear the alpha, or the fade
        // would bring the empty parchment back. With words, the alpha starts from 0 so that the
        // text fades in afresh, even straight after another step.
        if (step->desc.empty()) {
            panel->WriteDesc({});
            Tweens::KillOn(panel->DescBox);
            panel->DescBox->alpha = 0;
        } else {
            panel->WriteDesc(step->desc);
            panel->DescBox->alpha = 0;
            FadeDesc(panel, 1, kDescFadeIn);
        }
    }

    LightTopBar(step->gameObjNames);
    // The delayed call has nothing to do at its end; it serves as a clock, and what counts is
    // whether it is still running. A delay of 0 or less leaves no clock running.
    touchDelayTweener.Kill();
    if (step->touchDelay > 0)
        touchDelayTweener = Tweens::DelayedCall({}, static_cast<float>(step->touchDelay), {});
    if (panel && step->tutoType == TutorConfig::kTapToContinue)
        panel->AskForTap(true);
    DealGuideHolder();

    if (panel) {
        // The old timeout is stopped before its handle is overwritten, since afterwards nothing
        // could reach it. Running the same step again would otherwise let the first timeout end it
        // early.
        panel->StopTimeout();
        panel->StartTimeout(TimeOut(step));
    }
}

// The number of controlled cells picks the gesture: two mean a drag from the first to the second,
// one means a tap, and any other number shows no finger.
void Match3TutorManager::DealGuideHolder() {
    const Ref<TutorPanel> panel = Panel();
    if (!currTutor || !panel)
        return;
    const auto& cells = currTutor->ctrlCells;
    // The looping move of an earlier step would otherwise keep pulling the finger away from its
    // new start.
    if (panel->moveFinger)
        Tweens::KillOn(panel->moveFinger);
    Show(panel->moveFinger, cells.size() == 2);
    Show(panel->doubleClickFinger, cells.size() == 1);
    if (cells.size() == 2 && panel->moveFinger) {
        // For cells at row 3, columns 2 and 3, the finger starts at (2, 3) and glides to (3, 3) in
        // two seconds, over and over.
        panel->moveFinger->SetLocalPosition(FingerPlace(cells[0]));
        Tweens::LocalMove(panel->moveFinger, FingerPlace(cells[1]), kFingerMoveSeconds)
            .SetLoops(engine::Tween::kForever);
    } else if (cells.size() == 1 && panel->doubleClickFinger) {
        panel->doubleClickFinger->SetLocalPosition(FingerPlace(cells[0]));
    }
}

void Match3TutorManager::TutoDone() {
    // Hiding comes first, because a following step puts up the same mask, parchment and fingers,
    // which would vanish if this ran after it.
    HideStepPieces();
    const Ref<LevelController> controller = LevelController::Current();
    if (currTutor && currTutor->tutoType == TutorConfig::kTapToContinue && controller && controller->Level) {
        // A tap makes no move on the board, so the level's count is advanced here to reach the
        // next step. With actLv 4 and a count of 0, it becomes 1 and the step for level 5 at move
        // 1 is looked up. The count stays raised even if there is no such step.
        const int moves = ++controller->Level->RellyCostMoves;
        if (const Step next = GetTutorDataByLevelAndMove(currTutor->actLv + 1, moves)) {
            currTutor = next;
            ExecuteTutor(next);
            return;
        }
    }
    currTutor = nullptr;
}

// Unlike TutoDone, this looks for no following step and also takes the level out of its tutorial
// state.
void Match3TutorManager::TutorEnd() {
    if (const Ref<LevelController> controller = LevelController::Current())
        controller->inTutor = false;
    HideStepPieces();
    currTutor = nullptr;
}

void Match3TutorManager::SetIsTutorOver(bool over) {
    // The exchange stores the new value before TutorEnd runs and yields the old one. Going from
    // false to true ends the tutorial once, a second true changes nothing, and false merely clears
    // the flag.
    if (over && !std::exchange(_isTutorOver, over)) {
        TutorEnd();
        return;
    }
    _isTutorOver = over;
}

// Hides what a step showed, as far as the level still has it.
void Match3TutorManager::HideStepPieces() {
    touchDelayTweener.Kill();
    const Ref<LevelController> controller = LevelController::Current();
    if (controller && controller->gridMaskForUseProp)
        controller->gridMaskForUseProp->Hide();
    // An empty name matches neither part, so both images go back under the mask.
    LightTopBar("");
    const Ref<TutorPanel> panel = Panel();
    if (!panel)
        return;
    panel->StopTimeout();
    Show(panel->PropMask, false);
    panel->AskForTap(false);
    Show(panel->moveFinger, false);
    Show(panel->doubleClickFinger, false);
    if (panel->moveFinger)
        Tweens::KillOn(panel->moveFinger);
    // The words fade out instead of being cut off. A step that follows at once replaces this fade
    // with its own.
    FadeDesc(panel, 0, kDescFadeOut);
}

// "target" lights the goals, "moves" the move counter.
void Match3TutorManager::LightTopBar(const std::string& part) {
    const Ref<match3::LevelTopBar> bar = TopBar();
    if (!bar)
        return;
    SetLit(bar->rewardImage, part == "target");
    SetLit(bar->moveImage, part == "moves");
}

// A step must not outlive its level: its timeout would end it on a HUD that has gone.
void Match3TutorManager::OnLevelDestroyed() {
    // The flag is set directly, not through SetIsTutorOver, which would run TutorEnd and reach for
    // HUD pieces while the level is being torn down. With `currTutor` null, a timeout still
    // waiting finds no match and does nothing.
    touchDelayTweener.Kill();
    currTutor = nullptr;
    _isTutorOver = true;
}

// --- Touch gates ---

bool Match3TutorManager::IsAllowMove(const Cell& cell) const {
    // Without a step each cell may be moved, and a null cell passes as well. During a step just
    // its controlled cells may.
    return !cell || !currTutor || engine::Contains(currTutor->ctrlCells, cell->Pos());
}

bool Match3TutorManager::CheckCellClickable(const std::vector<Cell>& cells) const {
    // Null cells are skipped, and an empty list counts as clickable. The answer runs opposite to
    // IsAllowMove: if a step controls one of three cells, the whole group is refused.
    return !currTutor || std::ranges::none_of(cells, [&](const Cell& cell) {
        return cell && engine::Contains(currTutor->ctrlCells, cell->Pos());
    });
}

// --- For testers ---

void Match3TutorManager::Debug_RunTutorByLevelAndMove(int level, int movestep) {
    // Skips the IsLeftOut test, so steps that are left out of normal play can be tried here.
    // Before the configuration has been read the list is empty and nothing happens.
    for (const Step& step : tutorConfigs) {
        if (step->actLv + 1 != level || step->tiggermove != movestep)
            continue;
        currTutor = step;
        ExecuteTutor(step);
    }
}
