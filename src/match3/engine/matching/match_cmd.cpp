/*
 * Plays out the elimination of one match over time. `Start` picks one of three ways: a plain
 * match, a match that forms a special piece, or a match of mirrors, which ends within `Start`
 * itself. The first two clear their cells at once and then let `Update` count up to `m_timeTotal`.
 * When a piece forms, its view appears during that time, but its model enters the cell only in
 * `Done`.
 */
#include "match3/engine/matching/match_cmd.h"

#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_log.h"
#include "match3/level/variable_speed_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "progress/goals/game_action_type_id.h"

namespace match3 {
namespace {

constexpr float kTimeToCreateComplexView = 0.1f;
constexpr float kGatheredScale = 0.7f;

// Whether the cell's piece flies into the new one, instead of bursting where it is.
bool IsGathered(const CellModel& cell) {
    return cell.HasElement() && cell.Element->IsJellyOrMarkedJelly() &&
           (!cell.HasObstacle() || cell.Obstacle->IsPassElim());
}

// The name by which tasks know a special piece; empty for the kinds that they do not count.
std::string TaskNameOf(const ElementModel& piece) {
    if (piece.IsStripedBomb()) {
        return "props1";
    }
    if (piece.IsSquareBomb() || piece.IsPlane()) {
        return "props2";
    }
    return piece.IsColorBomb() ? "props3" : "";
}

} // namespace

void MatchCmd::Start() {
    // Looked up before any cell is eliminated, and then passed along with every cell of the match.
    m_jamSourceCell = Engine::HasJamInCellArrays(m_info->matchCells);
    if (!m_info->complex) {
        // Only a match that would form a special piece can go the other ways, so three plain
        // mirrors also end up here.
        NormalMatch(Running::Timings().matchVar.normalMatchTime);
    } else if (m_info->color == ElementColor::MagicMirror) {
        MagicMirrorBomb();
    } else {
        ComplexMatch();
    }
}

void MatchCmd::Update(float deltaTime) {
    if (IsDone()) {
        return;
    }
    m_timeCount += deltaTime;
    // The view is born after 0.1 s, or at the end of a shorter command. This test comes before the
    // one for the end, so even a single long frame creates the view before `Done` places the
    // piece.
    if (m_isForming && !m_isBorn && m_timeCount >= std::min(kTimeToCreateComplexView, m_timeTotal)) {
        ComplexBorn();
    }
    if (m_timeCount >= m_timeTotal) {
        Done();
    }
}

void MatchCmd::Done() {
    // The gathered pieces lose their views even when no new piece forms in the end.
    for (const Shared<ElementModel>& part : m_complexParts) {
        Running::RemoveView(Running::ViewOf(part));
    }
    if (m_isForming) {
        m_info->complexFixedCell->AddElement(m_info->complex);
    }
    BaseCommand::Done();
}

void MatchCmd::ElimateBorders() const {
    for (const Shared<BorderModel>& border : Running::GridModel_().GetRectBorders(m_info->matchCells, false)) {
        Engine::Instance()->EliminateBorder(border);
    }
}

// Also used for mirrors, with a longer duration. The duration serves twice: as the length of the
// command and as the time for which each cleared cell is kept from receiving a new piece.
void MatchCmd::NormalMatch(float duration) {
    const Ref<Engine> rules = Engine::Instance();
    ElimateBorders();
    m_timeTotal = duration;
    for (const Ref<CellModel>& cell : m_info->matchCells) {
        rules->EliminateCell(cell, ElimSource::Match, false, m_jamSourceCell);
        rules->SetCellRecvDelayTime(cell, duration);
    }
}

void MatchCmd::ComplexMatch() {
    const Ref<Engine> rules = Engine::Instance();
    const Ref<CellModel>& home = m_info->complexFixedCell;
    ElimateBorders();
    // Read before the loop, since eliminating the home cell may remove the gift.
    m_formsOnGift = home->HasElement(ElementType::Gift);
    m_timeTotal = Running::Timings().matchVar.complexMatchTime;
    for (const Ref<CellModel>& cell : m_info->matchCells) {
        // Holds on to the piece, so that it can still be asked whether it died after the cell has
        // been eliminated. Only dead pieces gather; one that survived the hit stays where it is.
        const Shared<ElementModel> part = IsGathered(*cell) ? cell->Element : nullptr;
        rules->EliminateCell(cell, ElimSource::Match, static_cast<bool>(part), m_jamSourceCell);
        if (part && part->IsDead()) {
            m_complexParts.push_back(part);
        }
        // The home cell gets no delay, because it is to take the new piece; it is made to wait
        // below instead.
        if (cell != home) {
            rules->SetCellRecvDelayTime(cell, m_timeTotal);
        }
    }
    FormComplex();
    // A piece that has withstood the hit keeps its cell.
    m_isForming = !home->HasElement() && home->IsForbidReceive();
    if (m_isForming) {
        home->WaitToReceive();
    }
}

void MatchCmd::FormComplex() const {
    const auto& times = Running::Timings().matchVar;
    for (const Shared<ElementModel>& part : m_complexParts) {
        const Ref<Element> view = Running::ViewOf(part);
        if (!view) {
            continue;
        }
        view->ShowGroup();
        // Keeps the view's own depth, so the pieces move only within the plane of the board.
        const Vector3 home = PlaceOf(m_info->complexFixedCell->Pos(), view->Object()->LocalPosition().z);
        const KKScaleTo shrink(times.complexScaleTime, view->Object()->LocalScale() * kGatheredScale);
        // A piece already on the home cell has nowhere to fly and only shrinks. The others move
        // and shrink at the same time, to 0.7 of their present scale.
        const bool isHome = part->Position() == m_info->complexFixedCell->Pos();
        CustomActionExtension::RunActions(
            view, isHome ? FiniteAction(shrink) : KKSpawn(KKMoveTo(times.complexMoveToTime, home), shrink),
            KKSkeletonFadeOut(times.complexFadeOutTime));
    }
}

void MatchCmd::ComplexBorn() {
    m_isBorn = true;
    const Shared<ElementModel>& piece = m_info->complex;
    piece->SetPosition(m_info->complexFixedCell->Pos());
    const Ref<Element> view = Running::AddView(piece);
    Running::Effects().PlayComplexBornEffect(view);
    // A piece that forms on a gift is handed to `GiftComplex` and is neither counted as a created
    // bomb nor reported to tasks.
    if (m_formsOnGift) {
        Engine::Instance()->GiftComplex();
        return;
    }
    if (piece->IsBomb()) {
        if (Running::IsPlaying()) {
            ++Running::Log().bombCreated;
        }
        Running::Effects().ShowCollectBombEffetForActivity(view);
        Running::Log().AddOneBombForEventC();
    }
    if (const std::string name = TaskNameOf(*piece); !name.empty()) {
        Running::ReportToTasks(GameActionTypeID::PuzzlePropsCreate, name);
    }
}

// Instead of forming one special piece, every mirror of the match turns into one and goes off.
void MatchCmd::MagicMirrorBomb() {
    const ElementModel& wouldForm = *m_info->complex;
    if (wouldForm.IsFish() || MirrorBombAt(*m_info->complexFixedCell) != BombType::None) {
        // All mirrors are converted before `NormalMatch` eliminates the first, so each goes off as
        // its new kind. For a fish the subtype is left as it is, since `MirrorBombAt` knows only
        // bombs.
        for (const Ref<CellModel>& cell : m_info->matchCells) {
            if (cell->HasElement()) {
                cell->Element->Type = wouldForm.Type;
                cell->Element->SubType = wouldForm.IsFish() ? cell->Element->SubType : ToInt(MirrorBombAt(*cell));
            }
        }
        const auto& times = Running::Timings().matchVar;
        NormalMatch(times.migicMirrorDelayTime + times.mirrorMatchAddTime);
    }
    // Ends the command at once. The duration given to `NormalMatch` then matters only as the
    // receive delay of the cells.
    Done();
}

// Gives the bomb that the mirror in this cell becomes, from the cell's place in the match and not
// from its piece. `None` means that the kind has no mirror form.
BombType MatchCmd::MirrorBombAt(const CellModel& cell) const {
    using enum BombType;
    const std::vector<Ref<CellModel>>& cells = m_info->matchCells;
    const CellModel& home = *m_info->complexFixedCell;
    switch (const BombType kind = m_info->complex->BombKind()) {
    case Horizontal:
    case Vertical: return kind;
    case Square:
    // Mixes both directions: the first cell, at distance 0, becomes Vertical, and a cell at
    // distance 1 from it Horizontal.
    case Plane: return cells[0]->Pos().DistanceTo(cell.row, cell.col) == 1 ? Horizontal : Vertical;
    // The match lists its longest run first, so its first two cells tell the direction of the
    // five. All bombs then point across it: a row gives Vertical ones.
    case Color: return cells[0]->row == cells[1]->row ? Vertical : Horizontal;
    // Only the home cell gets the big bomb. With home at (2,2), the mirror at (2,3) becomes
    // Vertical and the one at (3,2) Horizontal.
    case BigBomb: return &cell == &home ? BigBomb : cell.row == home.row ? Vertical : Horizontal;
    default: return None;
    }
}

} // namespace match3
