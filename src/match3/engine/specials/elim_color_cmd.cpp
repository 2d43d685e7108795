/*
 * Runs a colour bomb through timed stages: an opening for the booster, lasers that fly to the
 * pieces of one colour, a wait of one update, and then the elimination. The effect piece made in
 * the constructor is the bomb's view and also the mark by which it locks its targets. A simple
 * partner lets all targets go at once, while a special partner turns jellies into its own kind as
 * the lasers land, and these go off one by one. Bombs that run together share the excluded
 * colours, the running count and the list of locked colours, which Start and Done must keep in
 * balance.
 */
#include "match3/engine/specials/elim_color_cmd.h"

#include "core/extensions/custom_extension.h"
#include "engine/tween/tweens.h"
#include "fx/actions/actions.h"
#include "fx/audio/component_playing_audio.h"
#include "match3/engine/engine.h"
#include "match3/engine/matching/match_info.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/spine_color_laser.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_log.h"
#include "match3/level/level_model.h"
#include "match3/model/config/game_tuning.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr float kLaserInterval = 0.02f;
constexpr float kLaserDepthStep = 0.01f;
constexpr float kBoosterBurstTime = 1.2f;
constexpr float kBurstLifetime = 1.6f;
constexpr float kElimTime = GameTuning::ELIMINATE_TIME;

// A locked piece already belongs to some bomb, so it can't be taken twice.
bool IsFree(const ElementModel& element) {
    return !element.IsDead() && !element.IsElimLocked();
}

} // namespace

void ElimColorCmd::Reset() {
    s_exceptColors.clear();
    ColorBombRunningCount = 0;
}

void ElimColorCmd::StopChargeSounds() {
    // The loop goes over a copy, so the list itself may change while sounds are being stopped.
    for (const Ref<Component_PlayingAudio>& sound : std::vector(Component_PlayingAudio::colorBombAudioList)) {
        if (sound) {
            sound->KillAudioManually();
        }
    }
}

// The cell is read for the colour and for the piece, so m_colorCell has to be initialised before
// both. Without a given colour the bomb takes the one that its cell shows, and if that is None
// too, Start chooses.
ElimColorCmd::ElimColorCmd(GridPosition pos, ElementColor color, bool isColorProp,
                           std::vector<Shared<MatchInfo>> bombsGen)
    : m_colorCell(Running::GridModel_().GetCellAt(pos)),
      m_targetColor(color == ElementColor::None ? m_colorCell->ShowedColor() : color),
      m_isColorProp(isColorProp),
      m_bombsGen(std::move(bombsGen)),
      m_cellElem(m_colorCell->Element),
      m_effectElem(ElementModel::CreateBomb(BombType::Color, ElementColor::None)) {
    m_effectElem->SetPosition(pos);
    m_effectView = Running::AddView(m_effectElem);
    m_effectView->Object()->SetParent(Running::Effects().gridEffectsHolder, false);
    if (isColorProp) {
        // The booster's bomb stays invisible until UpdateBoosterOpening fades it in.
        CustomExtension::SetAlpha(m_effectView->Object(), 0);
    }
    m_colorCell->AddOneDropLocker();
    UseViewOf(m_cellElem);

    // A special piece formed by a match is stored under the piece in its fixed cell, and
    // EliminateAll puts it on the board once that piece is gone. Mirrors are left out, as a single
    // match of them goes through EliminateMatches.
    for (const Shared<MatchInfo>& match : m_bombsGen) {
        if (match->complex && m_targetColor != ElementColor::MagicMirror) {
            Engine::Instance()->AddDelayBornElement(match->complexFixedCell->Element, match->complex);
        }
    }
}

ElimColorCmd::ElimColorCmd(const Piece& colorElem) : ElimColorCmd(colorElem->Position(), ElementColor::None, false) {
    UseViewOf(colorElem);
    // The effect piece takes the place of the real one in the cell. Locked by itself, it is not
    // free, so no laser can choose it. RemoveBomb then finds it as m_cellElem.
    m_effectElem->ElimLocker = m_effectElem;
    m_cellElem = m_effectElem;
    m_colorCell->ReplaceElement(m_effectElem);
}

// The partner's colour becomes the target. A partner without a colour falls back to what the
// bomb's cell shows.
ElimColorCmd::ElimColorCmd(const Piece& colorElem, Piece otherElem)
    : ElimColorCmd(colorElem->Position(), otherElem->Color(), false) {
    UseViewOf(colorElem);
    m_otherElem = std::move(otherElem);
}

void ElimColorCmd::UseViewOf(const Piece& piece) {
    // The view is hidden now and removed in RemoveBomb. The delegating constructors call this a
    // second time, so the view of the last piece is the one that is kept.
    m_colorView = Running::ViewOf(piece);
    if (m_colorView) {
        m_colorView->Object()->SetActive(false);
    }
}

bool ElimColorCmd::IsOtherElemComplex() const {
    return m_otherElem && (m_otherElem->IsStripedBomb() || m_otherElem->IsSquareBomb() || m_otherElem->IsBigBomb());
}

void ElimColorCmd::Start() {
    // Each further bomb starts one unit lower, the first at -1 and the second at -2. With 0.01 for
    // each beam, a hundred beams fit in before two bombs would share a depth.
    m_startTrailZ = -static_cast<float>(++ColorBombRunningCount);
    if (m_targetColor == ElementColor::None) {
        ChooseColor();
    }
    m_targetElems = Engine::Instance()->GetColorBombTargets(m_targetColor, IsOtherElemComplex());
    // A simple partner is a target like the others and gets the first laser. If the list names it
    // twice, its lock makes SendLaser pass over the second entry.
    if (m_otherElem && !IsOtherElemComplex()) {
        m_targetElems.insert(m_targetElems.begin(), m_otherElem);
    }
    // Without targets the laser stage is skipped, and with it the place where the colour is
    // normally given back.
    if (m_targetElems.empty()) {
        engine::RemoveFirst(s_exceptColors, m_targetColor);
    }
    CellModel::colorLockedListByBomb.push_back(m_targetColor);

    Running::PlaySound(AudioManager::battle_double_five);
    if (!m_isColorProp) {
        PlayCombineAnim();
    }
    EnterStage(m_isColorProp ? Stage::BoosterOpening : Stage::Lasers);
}

void ElimColorCmd::ChooseColor() {
    for (const Shared<TargetModel>& goal : Running::Level().targets) {
        if (goal->Type == ItemType::Element && goal->Color() != ElementColor::None) {
            s_exceptColors.push_back(goal->Color());
        }
    }
    // The colours of the goals and those that other bombs have claimed are passed over at first.
    // If that leaves none, the choice is made again without exceptions, and the colour is then not
    // claimed, so two bombs may share it.
    m_targetColor = Engine::Instance()->GetMajorColor(s_exceptColors, IsOtherElemComplex());
    if (m_targetColor != ElementColor::None) {
        s_exceptColors.push_back(m_targetColor);
    } else {
        m_targetColor = Engine::Instance()->GetMajorColor({}, IsOtherElemComplex());
    }
}

void ElimColorCmd::PlayCombineAnim() {
    if (m_effectView->childNode) {
        m_effectView->childNode->SetActive(false);
    }
    if (IsOtherElemComplex()) {
        CustomActionExtension::RunAction(Running::ViewOf(m_otherElem), KKSkeletonFadeOut(0.25f));
    }
    const Ref<SceneObject> ball =
        Running::Effects().DoShowEffectAndDestroy(IsOtherElemComplex() ? "Effects/Spine/SpecialEffect/ColorBomb_zha"
                                                                       : "Effects/Spine/SpecialEffect/ColorBomb_yuansu",
                                                  {0, 0, m_startTrailZ - 0.1f}, 0, 1, m_effectView->Object());
    m_effects.push_back(ball);

    // It ends with the effect view, before the ball can serve another bomb.
    CustomExtension::ShowSpineAnim(ball, "ball_release_part1");
    // The intervals add up: the second part starts after 1.33 seconds and the third after 2.36.
    engine::Tweens::Sequence(m_effectView->Object())
        .AppendInterval(1.33f)
        .AppendCallback([ball] { CustomExtension::ShowSpineAnim(ball, "ball_release_part2"); })
        .AppendInterval(1.03f)
        .AppendCallback([ball] { CustomExtension::ShowSpineAnim(ball, "ball_release_part3"); });
}

void ElimColorCmd::PlayBurst() const {
    m_effectView->ShowExplodeColor();
    Running::ShowEffect(IsOtherElemComplex() ? "Effects/Particle/color_colorbomb_hop/ColorBomb_zhadan_4"
                                             : "Effects/Particle/color_colorbomb_hop/ColorBomb_yuansu_4",
                        m_effectView->Object()->LocalPosition(), kBurstLifetime);
}

void ElimColorCmd::EnterStage(Stage stage) {
    // With nothing to aim at, the bomb goes straight on to the elimination, which still has to
    // remove the bomb itself.
    m_stage = stage == Stage::Lasers && m_targetElems.empty() ? Stage::Waiting : stage;
    m_timeCount = 0;
}

void ElimColorCmd::Update(float deltaTime) {
    // The stage clock runs at the engine's accelerated pace, whereas the flights of the lasers and
    // the gaps between eliminations count plain time.
    m_timeCount += Engine::currentAccelerate * deltaTime;
    switch (m_stage) {
    case Stage::BoosterOpening: UpdateBoosterOpening(); break;
    case Stage::Lasers: UpdateLasers(deltaTime); break;
    case Stage::Waiting:
        EnterStage(Stage::Eliminating);
        StartElimination();
        break;
    case Stage::Eliminating:
        m_elimTimeCount += deltaTime;
        // Time left over is carried on. Starting from zero, a frame of three and a half intervals
        // eliminates three pieces and keeps the half.
        while (m_elimTimeCount > GameTuning::COLOR_TRIGGER_INTERVAL && !m_targetElems.empty()) {
            EliminateNext();
            m_elimTimeCount -= GameTuning::COLOR_TRIGGER_INTERVAL;
        }
        // Both are needed: a short list still waits for the elimination time, and a long one goes
        // on past it.
        if (m_timeCount >= kElimTime && m_targetElems.empty()) {
            Done();
        }
        break;
    }
}

void ElimColorCmd::UpdateBoosterOpening() {
    if (m_timeCount >= kBoosterBurstTime && !std::exchange(m_hasBoosterBurst, true)) {
        PlayBurst();
    }
    if (m_timeCount >= GameTuning::COLOR_PROP_DELAY_TIME) {
        CustomActionExtension::RunAction(m_effectView, KKSkeletonFadeIn(0.1f));
        EnterStage(Stage::Lasers);
    }
}

void ElimColorCmd::UpdateLasers(float deltaTime) {
    for (Laser& laser : m_lasers) {
        laser.timeLeft -= deltaTime;
        if (laser.timeLeft <= 0) {
            OnLaserArrived(laser.targetIndex);
        }
    }
    // Landed lasers are erased after the loop, by the same test, so each one lands once and the
    // loop isn't disturbed.
    std::erase_if(m_lasers, [](const Laser& laser) { return laser.timeLeft <= 0; });

    const auto allSent = [this] { return m_targetIndex >= engine::CountOf(m_targetElems); };
    // The last beam must have landed too, or its piece would not be converted. The claim on the
    // colour ends here, before Done, so a later bomb may choose it during the elimination.
    if (allSent() && m_lasers.empty()) {
        engine::RemoveFirst(s_exceptColors, m_targetColor);
        PlayBurst();
        EnterStage(Stage::Waiting);
        return;
    }
    // At most one laser leaves for each 0.02 seconds: a count of 0.05 sends two and keeps 0.01.
    for (; m_timeCount > kLaserInterval && !allSent(); m_timeCount -= kLaserInterval) {
        SendLaser();
        // The refill can make allSent false again, so sending goes on until a refill brings no new
        // entries. Pieces that are already locked may come back in it, and SendLaser skips them.
        if (allSent()) {
            // Pieces of the colour may have fallen in meanwhile.
            engine::AddRange(m_targetElems,
                             Engine::Instance()->GetColorBombTargets(m_targetColor, IsOtherElemComplex()));
        }
    }
}

// To the next target that is still to be had.
void ElimColorCmd::SendLaser() {
    // The list may be out of date by now, so the piece must still be free and in its cell, and
    // that cell not held by a replacement such as the glove's.
    const auto canTake = [](const Piece& piece) {
        return IsFree(*piece) && Running::CellOf(*piece)->Element == piece &&
               !Running::CellOf(*piece)->IsCellLockedThisFrameByReplace();
    };
    const auto found = std::find_if(m_targetElems.begin() + m_targetIndex, m_targetElems.end(), canTake);
    m_targetIndex = static_cast<int>(found - m_targetElems.begin());
    if (found == m_targetElems.end()) {
        return;
    }
    // A laser keeps the index and not a reference, because the refill can move the list's storage.
    const int index = m_targetIndex++;
    const Piece target = *found;
    // The lock keeps other bombs off the piece, and the cell's locker holds until Done. Both are
    // set before the view is looked up, so a piece without a view is still hit, just without a
    // beam.
    target->ElimLocker = m_effectElem;
    m_lockedTargetElems.push_back(target);
    m_lockCells.emplace_back(Running::CellOf(*target))->AddOneDropLocker();

    const Ref<Element> view = Running::ViewOf(target);
    if (!view) {
        return;
    }
    const SceneObject& bomb = *m_effectView->Object();
    const Ref<SceneObject> beam = Running::Effects().DoShowEffectAndDestroy(
        "Effects/Spine/SpecialEffect/SpineColorLaser", {0, 0, m_startTrailZ}, 0, 1, m_effectView->Object());
    m_startTrailZ += kLaserDepthStep;
    m_effects.push_back(beam);
    const float flightTime = beam->GetComponent<SpineColorLaser>()->StartFly(
        bomb.Position(), view->Object()->Position(), view->Object()->LocalPosition() - bomb.LocalPosition());
    m_lasers.push_back({index, flightTime});
}

void ElimColorCmd::OnLaserArrived(int targetIndex) {
    // A reference into the list, so that the converted piece replaces the old one there and is the
    // one that EliminateNext sets off.
    Piece& target = m_targetElems.at(targetIndex);
    if (m_otherElem && m_otherElem->IsComplex() && target->IsJellyOrMarkedJelly()) {
        // A fish keeps the colour, and counts when it goes off.
        if (m_otherElem->IsBomb()) {
            // The jelly vanishes without being eliminated, so it has to be counted here.
            Engine::CollectForGoals(target);
            Engine::Instance()->AddCollectJellyForLawnmoverCmd(target);
        }
        Running::Controller().OnCollectElementForCarEvent(target, 0);
        const Piece converted = ConvertedForm();
        Engine::Instance()->ReplaceElement(target, converted, true, true);
        target = converted;
    }

    const Ref<Element> view = Running::ViewOf(target);
    if (!view) {
        return;
    }
    Running::Effects().PlayComplexBornEffect(view);
    const Shared<ObstacleModel>& cover = Running::CellOf(*target)->Obstacle;
    // Only a plain piece that its cover doesn't shield shakes while it waits.
    if (!target->IsBomb() && (!cover || cover->IsPassElim())) {
        view->ShowShakeAnim();
        m_effects.push_back(Running::Effects().DoShowEffectAndDestroy(
            "Effects/Particle/color_colorbomb_hop/ColorBomb_yuansu_2", Vector3(0), 0, 1, view->Object()));
    }
}

ElimColorCmd::Piece ElimColorCmd::ConvertedForm() const {
    if (m_otherElem->IsFish()) {
        return ElementModel::CreateFish(m_targetColor, BombType::None);
    }
    BombType kind = m_otherElem->BombKind();
    // A striped partner doesn't pass on its own direction: each converted piece draws one, with
    // even odds. Other bombs keep their kind.
    if (m_otherElem->IsStripedBomb()) {
        kind = engine::Random::Value() < 0.5f ? BombType::Horizontal : BombType::Vertical;
    }
    const Piece bomb = ElementModel::CreateBomb(kind, ElementColor::None);
    bomb->isMadeByRainbow = true;
    return bomb;
}

void ElimColorCmd::StartElimination() {
    StopChargeSounds();
    // The member is emptied as the loop takes the list, so no effect is destroyed twice.
    for (const Ref<SceneObject>& effect : std::exchange(m_effects, {})) {
        EffectController::DestroyEffect(effect);
    }
    Running::PlaySound(AudioManager::battle_double_five_hit);
    RemoveBomb();

    // Those that it passed over may be locked by another bomb.
    for (const Piece& target : m_targetElems) {
        // EliminateNext accepts only free pieces, so the bomb's own locks must be lifted before it
        // runs.
        if (target->ElimLocker == m_effectElem) {
            target->ElimLocker = nullptr;
        }
    }
    // With a special partner this sets off the first piece, and Update follows with the rest at
    // intervals.
    if (m_otherElem && m_otherElem->IsComplex()) {
        EliminateNext();
    } else {
        EliminateAll();
    }
}

void ElimColorCmd::RemoveBomb() {
    Running::RemoveView(m_effectView);
    m_effectElem->ElimLocker = nullptr;
    if (m_otherElem) {
        RemoveOtherPiece();
    } else if (m_cellElem) {
        // A blast may have taken the piece already, and another may have come in its place.
        m_cellElem->SetHp(0);
        Running::CellOf(*m_cellElem)->OnEliminateElement();
    }
    Engine::Instance()->SetCellRecvDelayTime(m_colorCell, kElimTime);
    Running::RemoveView(m_colorView);
}

void ElimColorCmd::RemoveOtherPiece() const {
    const Ref<Engine> rules = Engine::Instance();
    rules->StartSideEliminate();
    rules->SetCellRecvDelayTime(Running::CellOf(*m_otherElem), kElimTime);
    // A key and a train ticket have rules of their own for leaving the board. For other partners
    // just the view is removed here.
    if (m_otherElem->Type == ElementType::Key) {
        rules->ElimElementKey(m_otherElem);
    } else if (m_otherElem->Type == ElementType::TrainTicket) {
        rules->ElimTrainTicket(m_otherElem);
    } else {
        Running::RemoveView(Running::ViewOf(m_otherElem));
    }
}

void ElimColorCmd::EliminateAll() {
    const Ref<Engine> rules = Engine::Instance();
    // A match of mirrors that forms a special piece is left to go off in its own way.
    const bool leavesMatch = m_targetColor == ElementColor::MagicMirror && m_bombsGen.size() == 1 &&
                             static_cast<bool>(m_bombsGen.front()->complex);
    // These are the pieces that a laser has locked, not the whole target list, so entries that
    // SendLaser passed over are left alone.
    for (const Piece& target : m_lockedTargetElems) {
        const Ref<CellModel> cell = Running::CellOf(*target);
        if (leavesMatch && engine::Contains(m_bombsGen.front()->matchCells, cell)) {
            continue;
        }
        rules->TryAddSideShake(cell->Pos());
        Hit(cell);
        // The special piece is looked up by the piece that it was stored under. It comes in only
        // if the hit has emptied the cell and the cell takes in nothing else, so it can't
        // overwrite a piece.
        if (const Piece born = rules->GetDelayBornElement(target);
            born && !cell->HasElement() && cell->IsForbidReceive()) {
            born->SetPosition(cell->Pos());
            Running::AddView(born);
            cell->AddElement(born);
        }
    }
    if (leavesMatch) {
        // The cells skipped above are dealt with here, and the match forms its special piece.
        rules->EliminateMatches(m_bombsGen);
    }
    rules->StartSideEliminate();
    rules->StartSideShake();
    // An empty list is what lets Update finish the command.
    m_targetElems.clear();
}

// In the reverse order of the lasers.
void ElimColorCmd::EliminateNext() {
    while (!m_targetElems.empty()) {
        const Piece target = m_targetElems.back();
        m_targetElems.pop_back();
        // A piece that an earlier blast has killed is dropped without using up the turn. If the
        // last entry is dead and the one before it free, a single call removes both and hits the
        // second.
        if (IsFree(*target)) {
            Hit(Running::CellOf(*target));
            Engine::Instance()->StartSideEliminate();
            return;
        }
    }
}

void ElimColorCmd::Hit(const Ref<CellModel>& cell) const {
    Engine::Instance()->EliminateCell(cell, ElimSource::Bomb | ElimSource::ColorBomb, false, m_colorCell);
    Engine::Instance()->SetCellRecvDelayTime(cell, kElimTime);
}

void ElimColorCmd::Done() {
    engine::RemoveFirst(CellModel::colorLockedListByBomb, m_targetColor);
    --ColorBombRunningCount;
    ++Running::Log().bombExplode;
    // A cell is listed once for each locker that it was given, so this releases exactly as many as
    // SendLaser added. The bomb's own cell has its separate one from the constructor.
    for (const Ref<CellModel>& cell : m_lockCells) {
        cell->RemoveOneDropLocker();
    }
    m_colorCell->RemoveOneDropLocker();
    BaseCommand::Done();
}

} // namespace match3
