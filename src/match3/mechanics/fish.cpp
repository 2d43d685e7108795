/*
 * Lets a used-up fish send flying fish to the best-rated cells, each of which is hit on arrival by
 * a plain hit, a line blast or a square blast. The first update chooses the targets and starts the
 * flights; the later ones fade the fish near the edge and wait until the list of flying views is
 * empty. Targets are marked during the flight in a list that all fish commands share. The combined
 * command first merges the two pieces, setting the number of fish or their blast, and then goes
 * through the same steps.
 */
#include "match3/mechanics/fish.h"

#include "core/extensions/custom_extension.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/edge_fade.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/curve_template.h"
#include "match3/view/element.h"

namespace match3 {

namespace {

bool CanBeHit(const ItemModel& item) {
    return !item.IsDead() && !item.IsElimLocked() && item.IsElimByBomb();
}

// Either the obstacle or the piece is enough to make the cell a target, but a piece that is about
// to trigger by itself does not count.
bool IsFishTarget(const Ref<CellModel>& cell) {
    return (cell->HasObstacle() && CanBeHit(*cell->Obstacle)) ||
           (cell->HasElement() && CanBeHit(*cell->Element) && !cell->Element->IsReadyToTrigger());
}

// Whether a blast at one cell adds something to the same blast at the other.
bool IsClearOf(const CellModel& basedCell, const CellModel& checkedCell, BombType bombType) {
    switch (bombType) {
    // Two blasts along row 3 would cover the same cells, so a horizontal one gains only from
    // another row, and a vertical one only from another column.
    case BombType::Horizontal: return basedCell.row != checkedCell.row;
    case BombType::Vertical: return basedCell.col != checkedCell.col;
    case BombType::Square: return basedCell.Pos().DistanceTo(checkedCell.row, checkedCell.col) > 1;
    default: return true;
    }
}

} // namespace

ElimFishCmd::ElimFishCmd(Shared<ElementModel> model, Finders finders)
    : m_element(std::move(model)), m_cell(Running::CellOf(*m_element)), m_targetFinders(std::move(finders)) {}

void ElimFishCmd::Start() {
    ShowUsedUp();
}

void ElimFishCmd::ShowUsedUp() const {
    // The view is told of the hit only if the hit points have really changed.
    if (const Ref<Element> view = Running::ViewOf(m_element); view && m_element->LastHp != m_element->Hp()) {
        view->OnHPChange();
    }
    // With notElim set, the piece stays on the board, so its cells get no delay for receiving a
    // new one.
    if (!m_element->notElim) {
        Engine::Instance()->SetCellRecvDelayTime(m_element->Range(), kRecvDelay);
    }
}

void ElimFishCmd::Update(float) {
    FadeAtEdge();
    // The first update sends and never finishes the command, so even a fish without targets ends
    // one update later.
    if (!std::exchange(m_hasSent, true)) {
        SendFish();
    } else if (m_flyViews.empty()) {
        Done();
    }
}

void ElimFishCmd::SendFish() {
    const Engine::Cells candidates = Engine::GetActiveCells(Running::GridModel_(), IsFishTarget, true);
    if (candidates.empty()) {
        return;
    }
    std::vector<RatedCell> rated = fishMarkedCells.Rate(candidates, m_targetFinders, m_cell);
    std::ranges::stable_sort(rated, std::greater(), &RatedCell::rating);
    for (const Ref<CellModel>& target : Spread(std::move(rated), m_fishBombType, m_fishNum)) {
        FlyTo(target);
    }
    Running::ShowEffect("Effects/Particle/cloverB/cloverB_split", PlaceOf(m_cell->Pos()), 1);
}

std::vector<Ref<CellModel>> ElimFishCmd::Spread(std::vector<RatedCell> sorted, BombType bombType, int count) {
    if (!sorted.empty()) {
        const CellModel& best = *sorted.front().cell;
        // The best cell keeps its place, and the rest are sorted by rating first and by being
        // clear of it second. Say a horizontal blast has its best cell in row 2, rated 9, followed
        // by two cells rated 7 in rows 2 and 5: the one in row 5 moves up and gets the second
        // fish. A cell rated 8 in row 2 would still go before both.
        std::ranges::stable_sort(sorted.begin() + 1, sorted.end(), std::greater(), [&](const RatedCell& each) {
            return std::pair(each.rating, IsClearOf(best, *each.cell, bombType));
        });
    }
    std::vector<Ref<CellModel>> targets;
    // With fewer cells than fish, the surplus fish are not sent; no cell gets two.
    for (int i = 0; i < std::min(count, engine::CountOf(sorted)); ++i) {
        targets.push_back(sorted[i].cell);
    }
    return targets;
}

void ElimFishCmd::FlyTo(const Ref<CellModel>& target) {
    const Vector2 way = PlaceOf(target->Pos()) - PlaceOf(m_cell->Pos());
    // Three objects are nested: the holder stays at the start, the path inside it is moved by the
    // curve, and the fish hangs on the path. Destroying the holder at the end clears them
    // together.
    const Ref<SceneObject> holder = SceneObject::Create("FlyingFish", Running::Effects().gridEffectsHolder);
    holder->SetLocalPosition(PlaceOf(m_cell->Pos()));
    const Ref<SceneObject> path = AssetUtility::InstantiatePrefab(
        std::abs(way.x) < 2 ? "Effects/Path/cloverB_path2_SceneObject" : "Effects/Path/cloverB_path1_SceneObject");
    path->SetParent(holder, false);
    const Ref<SceneObject> fish = m_flyViews.emplace_back(CreateFlyingFish());
    fish->SetParent(path, false);

    const Ref<CurveTemplate> tween = path->GetComponent<CurveTemplate>();
    tween->target = path;
    tween->info.distanceX = way.x;
    tween->info.distanceY = way.y;
    // A target to the left mirrors the curve: for a way of -1 in x, the path for distances under 2
    // is taken and its rate changes sign.
    tween->info.pathRate *= way.x < 0 ? -1 : 1;
    tween->SetIsExecute(true);

    fishMarkedCells.Mark(target);
    const auto arrive = [this, target, fish] {
        fishMarkedCells.Unmark(target);
        // Once off the list, the fish is no longer touched by FadeAtEdge, so the full alpha set
        // next stays. An empty list is also what lets Update finish the command.
        std::erase(m_flyViews, fish);
        CustomExtension::SetAlpha(fish, 1);
        Arrive(target);
    };
    CustomActionExtension::RunActions(holder, KDelayTime(tween->Duration()), WqCallFunc(this, arrive), KDestroy());
    Running::ShowEffect("Effects/Particle/cloverB/cloverB_lock", PlaceOf(target->Pos()), tween->Duration());
}

Ref<SceneObject> ElimFishCmd::CreateFlyingFish() const {
    const bool isStriped = m_fishBombType == BombType::Horizontal || m_fishBombType == BombType::Vertical;
    // The blast picks the ending of the animation name: a fish whose colour number is 3 plays
    // cloverB_3tiao with a line blast, cloverB_3fang with a square one, and cloverB_3 with none.
    const char* load = m_fishBombType == BombType::Square ? "fang" : isStriped ? "tiao" : "";
    const Ref<SceneObject> fish = AssetUtility::InstantiatePrefab("Effects/Spine/clover_B");
    CustomExtension::InitSpineAnim(fish, fmt::format("cloverB_{}{}", ToInt(m_element->Color()), load),
                                   m_cell->HasJam ? "cloverB_flying_jam" : "cloverB_flying", true);
    fish->SetLocalScale({0.6f, 0.6f, 1});
    return fish;
}

void ElimFishCmd::Arrive(const Ref<CellModel>& target) const {
    const Ref<Engine> rules = Engine::Instance();
    // The cell may have stopped being active during the flight; the fish then lands without a hit
    // or an effect.
    if (!rules->Grid->IsActiveCell(target)) {
        return;
    }
    if (m_fishBombType == BombType::Horizontal || m_fishBombType == BombType::Vertical) {
        rules->TriggerBarExplode(target, m_fishBombType, m_cell);
    } else if (m_fishBombType == BombType::Square) {
        rules->TriggerSquareExplode(target, 1);
    } else {
        rules->EliminateCell(target, ElimSource::Bomb, false, m_cell);
        rules->StartSideEliminate();
    }
    Running::ShowEffect("Effects/Particle/cloverB/cloverB_break", PlaceOf(target->Pos()), 1);
}

void ElimFishCmd::FadeAtEdge() const {
    const EdgeFade fade(0.5f);
    for (const Ref<SceneObject>& fish : m_flyViews) {
        CustomExtension::SetAlpha(fish, fade.AlphaAt(fish->Position()));
    }
}

// A covered mirror fish has survived, and stays as a jelly.
void ElimFishCmd::Done() {
    // The exchange also clears the flag, so the piece that is kept can be eliminated normally next
    // time.
    if (std::exchange(m_element->notElim, false)) {
        Running::KeepAsJelly(m_element);
    }
    BaseCommand::Done();
}

ElimFishOtherCmd::ElimFishOtherCmd(Shared<ElementModel> fish, Shared<ElementModel> other, Finders finders)
    : ElimFishCmd(std::move(fish), std::move(finders)),
      m_otherElem(std::move(other)),
      m_otherElemView(Running::ViewOf(m_otherElem)) {}

// The base Start is not called, since the fish must not show as used up until the merging is over;
// Update does that part later. A partner that fits neither case leaves the defaults, two fish with
// a plain hit.
void ElimFishOtherCmd::Start() {
    if (m_otherElem->IsFish()) {
        m_fishNum = 5;
    } else if (m_otherElem->IsStripedBomb() || m_otherElem->IsSquareBomb() || m_otherElem->IsPlane()) {
        m_fishBombType = m_otherElem->BombKind();
    }
    if (m_otherElemView) {
        CustomActionExtension::RunAction(m_otherElemView, KKScaleTo(kCombineTime, 0));
    }
    Running::Effects().ShowCommonCombination(PlaceOf(m_element->Position()));
}

void ElimFishOtherCmd::Update(float deltaTime) {
    m_timeCount += Time::Delta();
    if (m_timeCount < kCombineTime) {
        return;
    }
    // This block runs once, when the 0.7 seconds have passed. The same update then goes on to the
    // base class, which sends the fish at once.
    if (!std::exchange(m_isCombineDone, true)) {
        ShowUsedUp();
        Engine::Instance()->SetCellRecvDelayTime(m_otherElem->Range(), kRecvDelay);
        Running::RemoveView(m_otherElemView);
    }
    ElimFishCmd::Update(deltaTime);
}

} // namespace match3
