/*
 * Plays the boosters as timed commands: Start shows the tool, Update waits for the moment of its
 * strike, and the rules in Engine then do the actual work. The spoon delays the inherited cell
 * strike, and the brush and the glove act at set times within one second. The glove also locks its
 * two cells from Start to Done, so both must run as a pair.
 */
#include "match3/engine/specials/booster_cmds.h"

#include "core/extensions/custom_extension.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/mechanics/train/grid_toy_train.h"
#include "match3/model/config/game_tuning.h"
#include "match3/model/grid/cell_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/camera/camera_shake.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

constexpr float kAnimLifetime = 1.5f;
constexpr float kColorAnimLifetime = 1.7f;
constexpr float kSmallScale = 0.6f;
constexpr float kToolScale = 0.95f;
constexpr float kToolTime = 1; // Of the brush and the glove.
constexpr float kBrushStrikeTime = 0.8f;
constexpr float kGloveReachTime = 0.5f;
constexpr auto kSpoonEffect = "Effects/Particle/item0/item0";

void ShowPropAnim(std::string_view name, Vector3 position, float scale, float lifetime = kAnimLifetime) {
    const Ref<SceneObject> anim = AssetUtility::CreateUsePropAnim(name);
    anim->SetParent(Running::Effects().gridEffectsHolder, false);
    anim->SetLocalPosition(position);
    anim->SetLocalScale(Vector3(scale));
    CustomActionExtension::RunActions(anim, KDelayTime(lifetime), KDestroy());
}

Ref<SceneObject> ShowPropEffect(std::string_view path, const CellModel& cell) {
    return Running::Effects().DoShowEffectAndDestroy(path, PlaceOf(cell.Pos(), -1), 2, kSmallScale);
}

// The boosters not listed get 0, so their UsePropsCmd ends at its first update.
float DurationOf(PropsType prop) {
    switch (prop) {
    case PropsType::Spoon: return GameTuning::PROP_SPOON_TIME;
    case PropsType::ColorBomb: return GameTuning::PROP_COLOR_TIME;
    case PropsType::AddMoves: return GameTuning::PROP_ADD_5_MOVES;
    default: return 0;
    }
}

// Empty unless the cells are neighbours.
std::string GloveAnimFor(Vector2 direction) {
    switch (DirectionUtil::V2ToDir(direction)) {
    case Direction::Right: return "item_Glove_R";
    case Direction::Left: return "item_Glove_L";
    case Direction::Up: return "item_Glove_U";
    case Direction::Down: return "item_Glove_D";
    default: return {};
    }
}

// Calls `show` with the views of the cell's piece and of its obstacle.
template <class Show>
void ForViewsAt(const CellModel& cell, const Show& show) {
    // Either view may be missing, and is then passed over.
    if (const Ref<Element> piece = Running::ViewOf(cell.Element)) {
        show(piece);
    }
    if (const Ref<Obstacle> cover = Running::Board().GetObstacle(cell.Obstacle)) {
        show(cover);
    }
}

} // namespace

void UseSpoonCmd::Start() {
    ShowPropAnim("item0", PlaceOf(m_targetCell->Pos()) + Vector3(0.3f, 1, 0), 1);
    ShowPropEffect(kSpoonEffect, *m_targetCell);
}

void UseSpoonCmd::Update(float deltaTime) {
    // The inherited strike stands still until the swing is over, as its own timers advance only in
    // the base update. The frame that crosses the limit passes on its whole deltaTime.
    m_delay -= deltaTime;
    if (m_delay < 0) {
        StrikeCellCmd::Update(deltaTime);
    }
}

void UseSpoonCmd::Done() {
    Engine::Instance()->DoUseSpoon(m_targetCell);
    StrikeCellCmd::Done();
}

void UseSpoonCmd::MarkLayers() {
    if (const Ref<CameraShake> shake = CameraShake::Current()) {
        shake->StartShake(0);
    }
    StrikeCellCmd::MarkLayers();
    // This is read after the inherited step, so it sees what that step has left in the cell, which
    // may be no piece at all.
    const Shared<ElementModel>& element = m_targetCell->Element;
    if (m_targetCell->HasElement(ElementType::TrainCarriage) && Running::Board().ToyTrain) {
        Running::Board().ToyTrain->UseSpoon();
    } else if (element && element->IsJellyOrMarkedJelly() && element->Color() == ElementColor::MagicMirror) {
        // A mirror jelly under the spoon turns into a horizontal line bomb in the model. A
        // carriage never gets here while the board has a toy train.
        element->Type = ElementType::Bomb;
        element->SubType = ToInt(BombType::Horizontal);
    }
}

void UseBrushCmd::Start() {
    ShowPropAnim("item_Brush", PlaceOf(m_targetCell->Pos().Add(0, -1)), kToolScale);
}

void UseBrushCmd::Update(float deltaTime) {
    m_doneTimer += deltaTime;
    // The exchange sets the flag as it tests it, so the prop is triggered once, however many
    // frames follow. In a long frame that passes both limits, the sweep still comes before Done.
    if (m_doneTimer >= kBrushStrikeTime && !std::exchange(m_hasSwept, true)) {
        Engine::Instance()->TriggerProp(m_targetCell, PropsType::Brush);
    }
    if (m_doneTimer > kToolTime) {
        Done();
    }
}

// The pieces are remembered along with the cells, so that HoldsBothPieces can later tell whether
// the same two are still there.
UseGloveCmd::UseGloveCmd(const Ref<CellModel>& cell1, const Ref<CellModel>& cell2)
    : m_cells{cell1, cell2}, m_pieces{cell1->Element, cell2->Element} {}

Vector2 UseGloveCmd::SwapDirection() const {
    // Columns run along x and rows along y: from row 2, column 3 to row 2, column 4 this gives (1,
    // 0), which is right.
    return PlaceOf(m_cells[1]->Pos()) - PlaceOf(m_cells[0]->Pos());
}

// The pieces are held where they are until the glove is done.
void UseGloveCmd::Start() {
    for (const Ref<CellModel>& cell : m_cells) {
        cell->AddOneDropLocker();
        // The list holds one entry for each lock, and SendLaser of the colour bomb passes over
        // cells that are locked by replacement.
        CellModel::cellLockedListByReplace.push_back(cell->Pos());
    }
    if (const std::string anim = GloveAnimFor(SwapDirection()); !anim.empty()) {
        ShowPropAnim(anim, PlaceOf(m_cells[0]->Pos()), kToolScale);
    }
}

void UseGloveCmd::Update(float deltaTime) {
    m_doneTimer += deltaTime;
    // The stages are tested one after another without else, so a long frame can go through several
    // of them in one update, in the right order. The stage lets each step run once. The swap comes
    // at 0.5 seconds plus SWAP_TIME, which has to fit within kToolTime, or Done would come first.
    if (m_stage == Stage::Reaching && m_doneTimer >= kGloveReachTime) {
        m_stage = Stage::Moving;
        ShowMove();
    }
    if (m_stage == Stage::Moving && m_doneTimer >= kGloveReachTime + GameTuning::SWAP_TIME) {
        m_stage = Stage::Finished;
        SwapCell();
    }
    if (m_doneTimer > kToolTime) {
        Done();
    }
}

bool UseGloveCmd::HoldsBothPieces() const {
    // The same piece must still be in its cell and at rest. This is asked twice, before the
    // animation and before the exchange, since a blast may take a piece between the two.
    const auto holds = [this](int i) { return m_cells[i]->Element == m_pieces[i] && m_cells[i]->HasStableElement(); };
    return holds(0) && holds(1);
}

void UseGloveCmd::ShowMove() const {
    if (!HoldsBothPieces()) {
        return;
    }
    const Vector2 direction = SwapDirection();
    ForViewsAt(*m_cells[0], [&](const auto& view) {
        view->ShowMoveAnim(true, direction);
        // The first piece is raised so that it passes over the second.
        Running::Controller().UpView(view);
    });
    ForViewsAt(*m_cells[1], [&](const auto& view) { view->ShowMoveAnim(false, -direction); });
    // The effect lies halfway between the two cells, and is turned by 90 degrees for a vertical
    // swap.
    Running::Effects().ShowEffectAndDestroy("Effects/Particle/brick_change/brick_move",
                                            PlaceOf(m_cells[0]->Pos()) + Vector3(direction / 2.0f, 0), 0, 0.5f, 1,
                                            nullptr, {}, direction.x == 0 ? 90 : 0);
}

void UseGloveCmd::SwapCell() const {
    if (HoldsBothPieces()) {
        Engine::SwapCell(m_cells[0], m_cells[1], true, true);
    }
    // This runs even if the exchange was called off, because ShowMove may already have set the
    // views in motion. Each stable piece is put back at rest in the cell that now holds it.
    for (const Ref<CellModel>& cell : m_cells) {
        if (!cell->HasStableElement()) {
            continue;
        }
        ForViewsAt(*cell, [](const auto& view) {
            view->ResetPosition();
            Running::Board().ResetItemZOrder(view);
            view->ShowStillAnim();
        });
    }
}

void UseGloveCmd::Done() {
    for (const Ref<CellModel>& cell : m_cells) {
        cell->RemoveOneDropLocker();
        // Just one entry goes for each cell, so a lock that another glove holds on the same cell
        // stays.
        engine::RemoveFirst(CellModel::cellLockedListByReplace, cell->Pos());
    }
    BaseCommand::Done();
}

UsePropsCmd::UsePropsCmd(Ref<CellModel> target, PropsType propType)
    : m_target(std::move(target)), m_propType(propType), m_delay(DurationOf(propType)) {}

void UsePropsCmd::Start() {
    // The rule gets the full delay here, before Update starts to count it down, so that its effect
    // and this command keep the same time.
    Engine::Instance()->TriggerProp(m_target, m_propType, m_delay);
    if (m_propType == PropsType::ColorBomb) {
        ShowPropAnim("item2_a", PlaceOf(m_target->Pos(), -5), kSmallScale, kColorAnimLifetime);
        CustomExtension::ShowSpineAnim(ShowPropEffect("Effects/Spine/item2", *m_target), "item2");
    } else if (m_propType == PropsType::Spoon) {
        ShowPropAnim("item0", PlaceOf(m_target->Pos()), kSmallScale);
        ShowPropEffect(kSpoonEffect, *m_target);
    }
}

void UsePropsCmd::Update(float deltaTime) {
    m_delay -= deltaTime;
    if (m_delay <= 0) {
        Done();
    }
}

} // namespace match3
