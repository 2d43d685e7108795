/*
 * Applies a hit to a cell and carries its effects through the board. EliminateCell is the way in:
 * an obstacle takes the hit first, then the element if the obstacle lets it through, and the
 * addition directly only if no element takes the hit. EliminateElement damages the element,
 * gathers what lies under and beside it, counts goals, starts the command for its type and records
 * neighbours in m_sideElims. StartSideEliminate works through that list by calling EliminateCell
 * again, which may lengthen it.
 */
#include "core/wq/model_binder.h"
#include "match3/engine/elimination/elim_element_cmd.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/elim_color_cmd.h"
#include "match3/engine/specials/elim_color_color_cmd.h"
#include "match3/engine/specials/elim_square_cmd.h"
#include "match3/engine/specials/elim_square_no_color_cmd.h"
#include "match3/engine/specials/elim_striped_cmd.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/variable_speed_config.h"
#include "match3/mechanics/alternater.h"
#include "match3/mechanics/buttons.h"
#include "match3/mechanics/color_copier.h"
#include "match3/mechanics/endless_well.h"
#include "match3/mechanics/firework.h"
#include "match3/mechanics/fish.h"
#include "match3/mechanics/honey.h"
#include "match3/mechanics/keys.h"
#include "match3/mechanics/lamps.h"
#include "match3/mechanics/lawnmower.h"
#include "match3/mechanics/mice_helper.h"
#include "match3/mechanics/red_carpet.h"
#include "match3/mechanics/train/toy_train.h"
#include "match3/mechanics/umbrella.h"
#include "match3/model/config/game_config.h"
#include "match3/model/generate/generate_conditions.h"
#include "match3/model/steps.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/elements/element_marked_jelly.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr ElimSource kBlasts = ElimSource::Bomb | ElimSource::FireWork | ElimSource::Umbrella;
// These work through a cell layer by layer.
constexpr ElimSource kDiggers = ElimSource::Spoon | ElimSource::Lawnmower;

// The types that return isFinished count once, with the hit that finishes them, and the default
// types with each hit that gets through. A Table that takes three hits to finish adds 1 to its
// goal; a default type with three hit points adds 3.
bool CountsForGoals(ElementType type, bool isFinished) {
    using enum ElementType;
    switch (type) {
    case Lawnmower:
    case TrainCarriage: return false;
    case Button:
    case Alternater:
    case Umbrella:
    case Table:
    case Lamp:
    case CuckooClock:
    case Door:
    case Statue:
    case Telephone:
    case FireWork: return isFinished;
    default: return true;
    }
}

bool CrushesAddition(ElimSource source, const ElementModel& element, const AdditionModel& addition) {
    // IsElimOnUpDead is required in every case; beyond that, one of the listed reasons is enough.
    return addition.IsElimOnUpDead() && (Has(source, kDiggers) || element.IsMatchElement() || element.IsBomb() ||
                                         (element.IsSideElimByMatch() && addition.IsElimBySideElimUp()));
}

} // namespace

// Passed unchanged from helper to helper. The side data is absent unless the caller gave it, so
// readers must be ready to fall back on ElementColor::None.
struct Engine::Hit {
    Cell cell;
    ElimSource source;
    bool isSilent;
    bool bringsJam;
    std::optional<SideElimData> side;
};

// What a hit on an element touches besides.
struct Engine::HitReach {
    std::vector<Shared<AdditionModel>> additions;
    Cells neighbours;
    bool isOnRoad = false;
};

void Engine::EliminateCell(const Cell& cell, ElimSource source, bool elimSilently, const Cell& jamSourceCell,
                           std::optional<SideElimData> sideElimData) {
    if (!cell) {
        return;
    }
    // Jam is brought only from a source cell that has it; a null jamSourceCell, as in side hits,
    // brings none.
    const Hit hit{cell, source, elimSilently, jamSourceCell && jamSourceCell->HasJam, sideElimData};
    Running::Board().ShakeCurtain(cell);
    // Comes before the obstacle is dealt with, so a match spreads jam even into a cell whose
    // obstacle then stops the hit. For other sources, jam waits until SpreadHit finds a finished
    // match element.
    if (Has(source, ElimSource::Match) && hit.bringsJam) {
        SprawlJam(cell, 0);
    }
    if (cell->HasObstacle() && !HitObstacle(hit)) {
        return;
    }
    const Piece& element = cell->Element;
    // A Lawnmower passes over music notes and colour bombs without harming them, and its hit goes
    // on to the addition below.
    const bool isMownOver =
        element && Has(source, ElimSource::Lawnmower) && (element->IsMusicNote() || element->IsColorBomb());
    // An element takes up the hit even if it turns out to resist it, so the code below is not
    // reached. Additions under an element are handled in EliminateElement.
    if (element && !isMownOver) {
        HitElement(hit);
        return;
    }
    // Bomb, side and umbrella hits crush only additions that allow IsElimByBomb. A hit that
    // carries none of these flags, such as a plain Match or FireWork, crushes any addition.
    const bool needsWeakAddition = Has(source, ElimSource::Bomb | ElimSource::Side | ElimSource::Umbrella);
    if (cell->HasAddition() && (!needsWeakAddition || cell->Addition()->IsElimByBomb())) {
        CrushAddition(cell->Addition(), true);
    }
}

// Tells whether the hit goes on to the element.
bool Engine::HitObstacle(const Hit& hit) {
    // A chain's hit points are its locks, so only a lock may take one.
    if (hit.cell->HasChain() && Has(hit.source, kDiggers)) {
        return true;
    }
    // Held by value, so that the obstacle is still there for IsPassElim even if BreakObstacle
    // empties the cell.
    const Shared<ObstacleModel> obstacle = hit.cell->Obstacle;
    if (CanBreakObstacle(hit.source, *obstacle) &&
        m_elimChecker.PassMultipleHit(hit.source, obstacle, hit.cell->Pos())) {
        BreakObstacle(obstacle, true);
    }
    if (obstacle->IsPassElim()) {
        return true;
    }
    if (!hit.cell->HasComplexElement()) {
        return false;
    }
    // From here on the obstacle has stopped the hit for most sources; a colour bomb still reaches
    // the element below.
    if (Has(hit.source, ElimSource::ColorBomb)) {
        return true;
    }
    // A covered mirror fires, and stays.
    const bool firesMirror =
        Has(hit.source, ElimSource::Match) && hit.cell->Element->Color() == ElementColor::MagicMirror;
    // With notElim set, EliminateElement skips Eliminate(), so the mirror loses no hit points
    // while its command still runs. The |= keeps a flag that was set earlier.
    hit.cell->Element->notElim |= firesMirror;
    return firesMirror;
}

void Engine::HitElement(const Hit& hit) {
    // A copy, not a reference into the cell: SpreadHit takes a dead element out of its cells while
    // the later steps still need it.
    const Piece element = hit.cell->Element;
    if (element->IsElimLocked()) {
        return;
    }
    const bool isSideHit = Has(hit.source, ElimSource::Side);
    const ElementColor sideColor = hit.side ? hit.side->color : ElementColor::None;
    // A refused hit ends here. An umbrella at least plays its reaction, but not for side hits.
    if (!CanEliminateElement(hit.source, *element, sideColor)) {
        if (const Ref<Element> view = Running::ViewOf(element); view && !isSideHit && element->IsUmbrella()) {
            view->PlayAffectedAni();
        }
    } else if (isSideHit && element->Type == ElementType::ColorCopier) {
        // A side hit recolours a ColorCopier instead of eliminating it. Without a colour there is
        // nothing to copy, and nothing happens.
        if (sideColor != ElementColor::None) {
            Commander_.Run<ConvertColorCopierCmd>(hit.cell, sideColor);
        }
    } else if (m_elimChecker.PassMultipleHit(hit.source, element, hit.cell->Pos())) {
        EliminateElement(hit, element);
    }
}

bool Engine::CanBreakObstacle(ElimSource source, const ObstacleModel& obstacle) {
    // Each clause holds if the source lacks the flag or the obstacle permits it, so a source of
    // Match and Bomb needs both permissions. A source with none of these flags, such as Spoon,
    // passes all three.
    return (!Has(source, ElimSource::Match) || obstacle.IsElimByMatchElimDown()) &&
           (!Has(source, kBlasts) || obstacle.IsElimByBomb()) &&
           (!Has(source, ElimSource::Side) || obstacle.IsSideElimByMatch());
}

bool Engine::CanEliminateElement(ElimSource source, const ElementModel& element, ElementColor sideColor) {
    // Must come first: FireWork is also one of kBlasts, so an element that yields to fireworks but
    // not to bombs would be refused by the next check.
    if (Has(source, ElimSource::FireWork) && element.IsElimByFireWork()) {
        return true;
    }
    if (Has(source, kBlasts) && !element.IsElimByBomb()) {
        return false;
    }
    if (!Has(source, ElimSource::Side)) {
        return true;
    }
    // Side hits have to suit the element's colour in two cases: an umbrella accepts a colour it
    // still wants, and an element lock accepts its own. An umbrella that wants only Purple refuses
    // a hit with ElementColor::None.
    return element.IsSideElimByMatch() && (!element.IsUmbrella() || element.UmbrellaColorsToGet.Contains(sideColor)) &&
           (!element.IsElementLock() || element.Color() == sideColor);
}

void Engine::EliminateElement(const Hit& hit, const Piece& element) {
    // A dead element can still be reached by another hit; leaving here keeps it from being counted
    // or fired twice.
    if (element->IsDead()) {
        return;
    }
    if (!element->notElim) {
        element->Eliminate();
    }
    if (element->Type == ElementType::Stone) {
        element->SetIsSideElimByMatch(true);
    }
    // Square bombs and planes count as finished on any hit, even if they are not dead yet.
    const bool isFinished = element->IsDead() || element->IsSquareBomb() || element->IsPlane();
    // Has to happen in one go: cells give up a dead element during this call, and afterwards they
    // could not be traced back to it.
    const HitReach reach = SpreadHit(hit, element, isFinished);

    // Stays -1 if no goal takes the element. The umbrella and Alternater commands are given the
    // index.
    int targetIndex = -1;
    if (CountsForGoals(element->Type, isFinished)) {
        targetIndex = CollectForGoals(element);
    }
    // A silent hit skips just the command. Goals, additions, side eliminations and the follow-up
    // work below still happen.
    if (!hit.isSilent) {
        StartElimCommand(hit, element, targetIndex);
    }
    for (const Shared<AdditionModel>& addition : reach.additions) {
        if (CrushesAddition(hit.source, *element, *addition)) {
            CrushAddition(addition, true);
        }
    }
    RecordSideEliminations(hit.source, *element, reach.neighbours);
    if (isFinished) {
        OnElementFinished(element, reach.isOnRoad);
    }
}

// Goes over the element's cells, and takes it out of them if it is dead.
Engine::HitReach Engine::SpreadHit(const Hit& hit, const Piece& element, bool isFinished) {
    HitReach reach;
    const GridRange range = element->Range();
    for (const Cell& cell : Grid->CellsIn(range)) {
        if (cell->Element != element) {
            continue;
        }
        // The cell may be empty after this call, so the lines below ask element and not
        // cell->Element.
        cell->OnEliminateElement();
        reach.isOnRoad |= cell->HasRoadNode();
        // A digger touches the addition in the very cell it hits, even if the element lives on.
        // Other sources reach the additions under the whole element, but not before it is
        // finished. For an element on four cells that is one addition against up to four.
        if (cell->HasAddition() && (Has(hit.source, kDiggers) ? cell == hit.cell : isFinished)) {
            engine::AddUnique(reach.additions, cell->Addition());
        }
        if (isFinished && hit.bringsJam && element->IsMatchElement() && !cell->HasJam) {
            SprawlJam(cell, 0);
        }
        if (cell->HasMice()) {
            m_miceHelper->MouseTouched(MakeShared<MouseModel>(cell->CollectionModel_, cell, element),
                                       Has(hit.source, ElimSource::Spoon));
        }
        // Other elements leave the neighbour list empty, so their end causes no side eliminations.
        if (!element->IsMatchElement() && !element->IsColorBomb()) {
            continue;
        }
        for (const Vector2& side : SIDE_DIRECTIONS) {
            const Cell neighbour = Grid->GetActiveCellAt(Step(cell->Pos(), side));
            // The element's own cells are left out, and a neighbour that touches two of them is
            // listed once.
            if (neighbour && !range.Contains(neighbour->Pos())) {
                engine::AddUnique(reach.neighbours, neighbour);
            }
        }
    }
    return reach;
}

int Engine::CollectForGoals(const Piece& element) {
    const Ref<Element> view = Running::ViewOf(element);
    if (const auto marked = view.As<ElementMarkedJelly>(); marked && element->isMarkedJelly()) {
        marked->TryCollectOriginal();
    }
    LevelModel& level = Running::Level();
    const int subType = ToInt(element->Type);
    int targetIndex = -1;
    // Asked before the item is added, so that a goal already met gets no further collecting
    // animation.
    if (level.CheckThenGetRemainNumOfTarget(ItemType::Element, subType, element->Color()) > 0) {
        targetIndex = level.TryAddElimItemToTargets(ItemType::Element, subType, element->Color());
        // An umbrella's own command flies it.
        if (view && !element->IsUmbrella()) {
            view->ShowCollectAnim(targetIndex);
        }
    }
    // Runs whether or not a goal took the element.
    Running::Controller().CheckGoals(element->Color(), 1);
    return targetIndex;
}

void Engine::StartElimCommand(const Hit& hit, const Piece& element, int targetIndex) {
    switch (element->Type) {
    case ElementType::Bomb: StartBombCommand(element); break;
    case ElementType::Button: Commander_.Run<ElimButtonElemCmd>(element); break;
    case ElementType::Lock: Commander_.Run<ElimLockCmd>(element); break;
    case ElementType::AddStep: Commander_.Run<ElimAddStepElemCmd>(element); break;
    case ElementType::EndlessWell: Commander_.Run<ElimEndlessWallCmd>(element); break;
    case ElementType::Alternater: Commander_.Run<ElimAlternatorCmd>(element, targetIndex); break;
    case ElementType::Umbrella: StartUmbrellaCommand(hit, element, targetIndex); break;
    case ElementType::Lamp: Commander_.Run<ElimLampCmd>(element); break;
    case ElementType::Key: Commander_.Run<ElimKeyCmd>(element); break;
    case ElementType::RedCarpetRolls: Commander_.Run<ElimRedCarpetRollsCmd>(element); break;
    case ElementType::TrainTicket: Commander_.Run<ElimTicketCmd>(element); break;
    case ElementType::FireWork: Commander_.Run<ElimFireWorkCmd>(element, m_sharedFireWorkFinders); break;
    case ElementType::Fish: Commander_.Run<ElimFishCmd>(element, m_sharedFishFinders); break;
    // Nothing starts here. A finished Lawnmower gets its command from OnElementFinished instead.
    case ElementType::Lawnmower:
    case ElementType::TrainCarriage: break;
    default: Commander_.Run<ElimElementCmd>(element); break;
    }
}

void Engine::StartBombCommand(const Piece& bomb) {
    Round.isAnyBombExploded = true;
    // Tested before the bomb kind, so a mirror fires as a striped bomb whatever BombKind() says.
    // This also serves the covered mirror that HitObstacle lets fire.
    if (bomb->Color() == ElementColor::MagicMirror) {
        Commander_.Run<ElimStripedCmd>(bomb);
        return;
    }
    switch (bomb->BombKind()) {
    case BombType::Horizontal:
    case BombType::Vertical: Commander_.Run<ElimStripedCmd>(bomb); break;
    case BombType::Plane: Commander_.Run<ElimSquareNoColorCmd>(bomb, 1); break;
    case BombType::Color: Commander_.Run<ElimColorCmd>(bomb); break;
    // Starts the striped command and then falls through, so the square blast of size 2 is started
    // as well.
    case BombType::VertAndBomb: Commander_.Run<ElimStripedCmd>(bomb); [[fallthrough]];
    case BombType::BigBomb:
    case BombType::Cross: Commander_.Run<ElimSquareNoColorCmd>(bomb, 2); break;
    case BombType::Square:
        if (GameConfig::HOP_TYPE == 1) {
            Commander_.Run<ElimSquareCmd>(bomb, 1);
        } else {
            Commander_.Run<ElimSquareNoColorCmd>(bomb, 1);
        }
        break;
    case BombType::BigBomb2x2:
        // Fires only once it is dead; a hit that leaves it alive just redraws it.
        if (bomb->IsDead()) {
            Commander_.Run<ElimColorColorCmd>(bomb);
        } else if (const Ref<Element> view = Running::ViewOf(bomb)) {
            view->UpdateView();
        }
        break;
    default: Commander_.Run<ElimElementCmd>(bomb); break; // It has no blast, but must still leave the board.
    }
}

void Engine::StartUmbrellaCommand(const Hit& hit, const Piece& umbrella, int targetIndex) {
    ElementColor color = hit.side ? hit.side->color : ElementColor::None;
    if (!hit.side) {
        const std::vector<ElementColor> wanted = umbrella->UmbrellaColorsToGet.ToList();
        // A firework has no colour of its own, so one that the umbrella still wants is drawn at
        // random. Any other hit without side data, or an umbrella that wants nothing more, leaves
        // the colour at None.
        if (Has(hit.source, ElimSource::FireWork) && !wanted.empty()) {
            color = wanted[engine::Random::Range(0, engine::CountOf(wanted) - 1)];
        }
        const Vector2 corner = PlaceOf(umbrella->Position());
        Running::Effects().UmbrellaSideElimParticleFly(corner, corner + Vector2(0.5f), ToInt(color));
    }
    Commander_.Run<ElimUmbrellaCmd>(umbrella, color, targetIndex);
}

void Engine::RecordSideEliminations(ElimSource source, const ElementModel& element, const Cells& candidates) {
    // Decides which rule the neighbours go by: a match or colour bomb asks IsSideElimByMatch, any
    // other source IsSideElimByPoint.
    const bool isLikeMatch = Has(source, ElimSource::Match | ElimSource::ColorBomb);
    for (const Cell& cell : candidates) {
        if (!(isLikeMatch ? cell->IsSideElimByMatch() : cell->IsSideElimByPoint()) ||
            engine::Contains(m_currCheckMatchCells, cell)) {
            continue;
        }
        const bool isRecorded =
            std::ranges::any_of(m_sideElims, [&](const auto& entry) { return entry.first == cell; });
        // A cell gets one side hit per batch: a box between two dying jellies is recorded once, or
        // twice if its element has allowMultiSideElim. Entries stay in the list until
        // StartSideEliminate clears it, so a cell already hit in the running batch is not recorded
        // again either.
        if (!isRecorded || (cell->HasElement() && cell->Element->allowMultiSideElim)) {
            m_sideElims.emplace_back(cell, SideElimData{element.Color(), element.Position()});
        }
    }
}

void Engine::OnElementFinished(const Piece& element, bool isOnRoad) {
    Running::Board().LightRoad(*element);
    switch (element->Type) {
    case ElementType::Jelly:
    case ElementType::MarkedJelly:
        ++m_comboElimCount;
        Running::Board().CollectNormalElement(element->Color(), 1);
        AddCollectJellyForLawnmoverCmd(element);
        break;
    case ElementType::CottonCandy:
        Round.isCottonEliminated = true;
        Running::Board().UpdateCornerItemViews(element->Range());
        break;
    case ElementType::AntiqueBox:
        if (const Cell cell = Running::CellOf(*element);
            cell->HasCollection() && cell->CollectionModel_->Type == CollectionType::Antique) {
            cell->ReleaseCollection();
        }
        break;
    case ElementType::WaterPot: Grid->water.SetWaterOffset(-1); break;
    case ElementType::HoneyJar: Commander_.Run<SplashHoneyCmd>(element); break;
    case ElementType::Lawnmower: Commander_.Run<TriggerLawnmowerCmd>(element); break;
    default: break;
    }
    // isOnRoad was gathered by SpreadHit from the cells that held the element.
    if (isOnRoad && (element->IsCottonCandy() || element->IsWaffle())) {
        CheckFairy();
    }
}

// A side hit may record more of them, and may start a command that calls this again: the outer call runs them all.
void Engine::StartSideEliminate() {
    if (std::exchange(m_isSideEliminating, true)) {
        return;
    }
    if (!m_sideElims.empty()) {
        GenerateConditionElim::Cells cells;
        for (const auto& [cell, side] : m_sideElims) {
            cells.push_back(cell);
        }
        // Listeners are told of the cells known at the start; those added while the loop runs are
        // not announced.
        ModelBinder::OnPropChanged(GenerateConditionElim::ON_START_SIDE_ELIM, std::move(cells));
    }
    // The size is read again on each pass and the entry is copied, because EliminateCell can
    // append to m_sideElims. Growing the vector may move its storage, which would break iterators
    // and references into it.
    for (size_t i = 0; i < m_sideElims.size(); ++i) {
        const std::pair<Cell, SideElimData> hit = m_sideElims[i];
        // An exception that left the loop would skip the two lines at the end; m_isSideEliminating
        // would stay true and every later call would return at once.
        engine::RunContained("a side elimination", [&] {
            EliminateCell(hit.first, ElimSource::Side, false, nullptr, hit.second);
            SetCellRecvDelayTime(hit.first, Running::Timings().matchVar.sideMatchTime);
        });
    }
    m_sideElims.clear();
    m_isSideEliminating = false;
}

} // namespace match3
