/*
 * Turns swaps of special pieces, clicks on bombs and boosters into blast commands. For a pair of
 * special pieces it keeps hold of both, takes them off the board through UseUp, and then gives
 * Commander_ the command or commands for that combination. Separate helpers choose the colour and
 * the targets of a colour bomb. Side shakes gather in m_sideShakeCells until StartSideShake plays
 * them, so whoever queues shakes must also call that.
 */
#include "match3/engine/engine.h"
#include "match3/engine/matching/swapable_pair.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/booster_cmds.h"
#include "match3/engine/specials/elim_color_cmd.h"
#include "match3/engine/specials/elim_color_color_cmd.h"
#include "match3/engine/specials/elim_square_cmd.h"
#include "match3/engine/specials/elim_square_striped_cmd.h"
#include "match3/engine/specials/elim_striped_cmd.h"
#include "match3/engine/specials/plane_combination_cmds.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/config/game_config.h"
#include "match3/model/steps.h"
#include "match3/view/element.h"

namespace match3 {
namespace {

// The two cells of a swap, that with the leading piece first. Where both could lead, it is the passive cell: the one
// on which the dragged piece has landed.
std::pair<Ref<CellModel>, Ref<CellModel>> LeadingFirst(const SwapablePair& pair, bool (ElementModel::*leads)() const) {
    // Both cells must hold a piece. The active cell comes first when it alone can lead; if neither
    // can, the passive cell is first as well.
    if (std::invoke(leads, *pair.activeCell->Element) && !std::invoke(leads, *pair.passiveCell->Element)) {
        return {pair.activeCell, pair.passiveCell};
    }
    return {pair.passiveCell, pair.activeCell};
}

// The plane carries the other piece, whichever cell it was in.
std::pair<Shared<ElementModel>, Shared<ElementModel>> PlaneAndCargo(const Shared<ElementModel>& piece1,
                                                                    const Shared<ElementModel>& piece2) {
    // One of the two must be a plane, since the second is taken for one without a test.
    return piece1->IsPlane() ? std::pair(piece1, piece2) : std::pair(piece2, piece1);
}

} // namespace

// Takes swapped special pieces off the board without setting them off, and gives the cell from which jam spreads.
Engine::Cell Engine::UseUp(const Cell& cell1, const Cell& cell2, bool both, ElimSource source) {
    // Looked up before either cell is hit, so that both hits and the caller work with the same
    // source.
    const Cell jamSource = HasJamInCellArrays({cell1, cell2});
    EliminateCell(cell1, source, true, jamSource);
    // Without `both`, the second cell is left as it is: in UseUpWithMatches it holds the ordinary
    // piece, which is the business of the swap's matches.
    if (both) {
        EliminateCell(cell2, source, true, jamSource);
    }
    // A colour bomb's neighbours are hit when its lasers have arrived.
    if (source != ElimSource::ColorBomb) {
        StartSideEliminate();
    }
    return jamSource;
}

// The swap's own matches go first; then the special piece is used up, and its blast follows.
Engine::Piece Engine::UseUpWithMatches(const Cell& bombCell, const Cell& otherCell, const SwapablePair& pair) {
    // Held before the matches and the hit, which may empty the cell; the blast command is built
    // from this piece afterwards.
    const Piece bomb = bombCell->Element;
    EliminateMatches(pair.Matches());
    UseUp(bombCell, otherCell, false);
    return bomb;
}

Engine::UsedPair Engine::UseUpBoth(const Cell& cell1, const Cell& cell2) {
    // The pieces are read before UseUp can take them from their cells. The jam source is its
    // result, so that place stays null until the next statement.
    UsedPair used{cell1->Element, cell2->Element, nullptr};
    used.jamSource = UseUp(cell1, cell2, true);
    return used;
}

void Engine::EliminateSpecialAndNormal(const SwapablePair& pair) {
    const auto [bombCell, otherCell] = LeadingFirst(pair, &ElementModel::IsBomb);
    // This reference is for choosing the handler. The handler may take the piece off its cell, so
    // do not read it after the call.
    const ElementModel& bomb = *bombCell->Element;
    if (bomb.IsStripedBomb()) {
        EliminateStripedAndNormal(bombCell, otherCell, pair);
    } else if (bomb.IsBigBomb()) {
        EliminateCrossAndNormal(bombCell, otherCell, pair);
    } else if (bomb.IsVertAndBomb()) {
        EliminateVertAndBombAndNormal(bombCell, otherCell, pair);
    } else {
        // A bomb that passes none of the three tests is handled as a square bomb.
        EliminateSquareAndNormal(bombCell, otherCell, pair);
    }
}

void Engine::EliminateSpecialPair(const SwapablePair& pair) {
    using enum SwapType;
    // The passive cell goes first because the cross commands take their centre from the first
    // piece. Dragging a striped piece onto another thus centres the cross on the cell where it was
    // dropped.
    const auto [passive, active] = std::pair(pair.passiveCell, pair.activeCell);
    switch (pair.type) {
    case Striped_Striped:
    case Square_Striped: EliminateStripedAndStriped(passive, active); break;
    case Square_Square: EliminateSquareAndSquare(passive, active); break;
    case BigBomb_Square:
    case BigBomb_Striped: EliminateSquareAndStriped(passive, active); break;
    case BigBomb_BigBomb: EliminateBigBombAndBigBomb(passive, active); break;
    case Color_Color: EliminateColorAndColor(passive, active); break;
    case VertAndBomb_VertAndBomb: EliminateVertAndBombAndVertAndBomb(passive, active); break;
    case Plane_Plane: EliminatePlaneAndPlane(passive, active); break;
    case Plane_BigBomb: EliminatePlaneAndBigBomb(passive, active); break;
    case Plane_Striped: EliminatePlaneAndStriped(passive, active); break;
    case VertAndBomb_Square:
    case VertAndBomb_Striped: {
        // Here the kind decides the order, not the direction of the swap: the handlers give the
        // first piece the big blast and the cross, and the second its own smaller effect.
        const auto [vertAndBomb, other] = LeadingFirst(pair, &ElementModel::IsVertAndBomb);
        if (pair.type == VertAndBomb_Square) {
            EliminateVertAndBombAndSquare(vertAndBomb, other);
        } else {
            EliminateVertAndBombAndStriped(vertAndBomb, other);
        }
        break;
    }
    // Other swap types have no effect here.
    default: break;
    }
}

void Engine::EliminateStripedAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair) {
    // The argument is evaluated first, so the matches and the bomb have been dealt with before the
    // command exists.
    Commander_.Run<ElimStripedCmd>(UseUpWithMatches(cell1, cell2, pair));
}

void Engine::EliminateSquareAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair) {
    // The last argument is the power: 1 for a square bomb, 2 for a big bomb.
    Commander_.Run<ElimSquareNoColorCmd>(UseUpWithMatches(cell1, cell2, pair), 1);
}

void Engine::EliminateCrossAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair) {
    Commander_.Run<ElimSquareNoColorCmd>(UseUpWithMatches(cell1, cell2, pair), 2);
}

// A vert-and-bomb is a big bomb and a cross in one.
void Engine::EliminateVertAndBombAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair) {
    // Kept in a variable because two commands need the piece; a second call would eliminate the
    // matches again.
    const Piece bomb = UseUpWithMatches(cell1, cell2, pair);
    Commander_.Run<ElimSquareNoColorCmd>(bomb, 2);
    // The command reads the kind from the piece, and a VertAndBomb sweeps both its row and its
    // column.
    Commander_.Run<ElimStripedCmd>(bomb);
}

// A square bomb and a striped piece cross as two striped pieces do.
void Engine::EliminateStripedAndStriped(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    // The command sets its type to Cross itself, so a square bomb in either place does not change
    // the shape.
    Commander_.Run<ElimStripedStripedCmd>(used.first, used.second);
}

void Engine::EliminateSquareAndSquare(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    // A setting of 1 selects a separate command for two square bombs; with other values they share
    // the command of two big bombs.
    if (GameConfig::HOP_TYPE == 1) {
        Commander_.Run<ElimSquareSquareCmd>(used.first, used.second);
    } else {
        Commander_.Run<ElimSquareSquareNoColorCmd>(used.first, used.second);
    }
}

void Engine::EliminateSquareAndStriped(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    // The one pair whose command is told the jam source; ElimStripedCmd, for one, falls back on
    // the cell at its own centre.
    Commander_.Run<ElimSquareStripedCmd>(used.first, used.second, used.jamSource);
}

void Engine::EliminateBigBombAndBigBomb(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    Commander_.Run<ElimSquareSquareNoColorCmd>(used.first, used.second);
}

void Engine::EliminateColorAndColor(const Cell& colorCell1, const Cell& colorCell2) {
    const UsedPair used = UseUpBoth(colorCell1, colorCell2);
    Commander_.Run<ElimColorColorCmd>(used.first, used.second);
}

void Engine::EliminateVertAndBombAndSquare(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    // Three commands run side by side: the power 2 blast and the cross belong to the
    // vert-and-bomb, the power 1 blast to the square bomb. The first cell must therefore be that
    // of the vert-and-bomb.
    Commander_.Run<ElimSquareNoColorCmd>(used.first, 2);
    Commander_.Run<ElimStripedCmd>(used.first);
    Commander_.Run<ElimSquareNoColorCmd>(used.second, 1);
}

void Engine::EliminateVertAndBombAndStriped(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    Commander_.Run<ElimSquareNoColorCmd>(used.first, 2);
    Commander_.Run<ElimStripedCmd>(used.first);
    // The striped piece adds a sweep from its own position in its own direction. Each striped
    // command keeps its own set of hit cells, so if this sweep shares a row or column with the
    // cross, a cell there can be hit by both.
    Commander_.Run<ElimStripedCmd>(used.second);
}

void Engine::EliminateVertAndBombAndVertAndBomb(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    Commander_.Run<ElimSquareSquareNoColorCmd>(used.first, used.second);
    // Both commands get the same two pieces. This one makes a single cross at the first of them,
    // not one for each.
    Commander_.Run<ElimStripedStripedCmd>(used.first, used.second);
}

void Engine::EliminatePlaneAndPlane(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    Commander_.Run<ElimPlanePlaneCmd>(used.first, used.second);
}

void Engine::EliminatePlaneAndStriped(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    // The command expects the plane first, so the order is settled by kind, and which piece was
    // dragged makes no difference.
    const auto [plane, cargo] = PlaneAndCargo(used.first, used.second);
    Commander_.Run<ElimPlaneAndStripedCmd>(plane, cargo);
}

void Engine::EliminatePlaneAndBigBomb(const Cell& cell1, const Cell& cell2) {
    const UsedPair used = UseUpBoth(cell1, cell2);
    const auto [plane, cargo] = PlaneAndCargo(used.first, used.second);
    Commander_.Run<ElimPlaneBigBombCmd>(plane, cargo);
}

void Engine::EliminateColorAndOther(const SwapablePair& pair) {
    const auto [colorCell, otherCell] = LeadingFirst(pair, &ElementModel::IsColorBomb);
    EliminateColorAndOther(colorCell, otherCell, pair);
}

void Engine::EliminateColorAndOther(const Cell& colorCell, const Cell& otherCell, const SwapablePair& pair) {
    // Both pieces are read now because UseUp may empty the cells before the last command is built.
    const Piece bomb = colorCell->Element;
    const Piece other = otherCell->Element;
    // If the swap also makes matches, neither piece is used up here: the command gets the bomb's
    // position, the other piece's colour and the matches themselves.
    if (const Matches matches = pair.Matches(); !matches.empty()) {
        Commander_.Run<ElimColorCmd>(colorCell->Pos(), other->Color(), false, matches);
        return;
    }
    // The ColorBomb source makes UseUp hold back the side elimination.
    UseUp(colorCell, otherCell, true, ElimSource::ColorBomb);
    Commander_.Run<ElimColorCmd>(bomb, other);
}

void Engine::EliminateColorAndColorMagicMirror(const Shared<MatchInfo>& info) {
    StartSideEliminate();
    Commander_.Run<ElimColorColorCmd>(info);
}

ElementColor Engine::GetMajorColor(const std::vector<ElementColor>& exceptColors, bool isOtherComplex) const {
    engine::OrderedMap<ElementColor, int> counts;
    for (const Cell& cell : Grid->ActiveCells()) {
        const ElementColor color = cell->ShowedJellyColor();
        // The test for None comes first, so Element is read just for cells that show a colour.
        // Cells with an obstacle drop out only if isOtherComplex is set.
        if (color != ElementColor::None && !cell->Element->IsElimLocked() && !(isOtherComplex && cell->HasObstacle()) &&
            !engine::Contains(exceptColors, color)) {
            // Cells in the order blue, red, red, green, green give blue 1, red 2 and green 2, and
            // red is the answer.
            ++counts.GetOrAdd(color);
        }
    }
    // A tie goes to the colour that was met first.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    // If no cell was counted, there is no largest entry, and callers must be ready for None.
    return most == counts.end() ? ElementColor::None : most->first;
}

Engine::Pieces Engine::GetColorBombTargets(ElementColor targetColor, bool isOtherComplex) const {
    Pieces targets;
    for (const Cell& cell : Grid->ActiveCells()) {
        // A target of None has to be turned away first, as it would otherwise equal the colour of
        // cells that show none.
        if (targetColor == ElementColor::None || cell->ShowedColor() != targetColor || !cell->IsElimByBomb()) {
            continue;
        }
        const ElementModel& element = *cell->Element;
        // For a complex partner the piece must be a jelly or marked jelly in a cell without an
        // obstacle; otherwise being a match element is enough, and an obstacle does not rule it
        // out.
        const bool isSuitable =
            isOtherComplex ? !cell->HasObstacle() && element.IsJellyOrMarkedJelly() : element.IsMatchElement();
        if (isSuitable && !element.IsElimLocked() && !cell->IsCellLockedThisFrameByReplace()) {
            targets.push_back(cell->Element);
        }
    }
    return targets;
}

bool Engine::TriggerBombByClick(const Cell& cell) {
    // On a board with conveyor belts a click counts only while the board is stable; without belts
    // it may come at any time. A refused click returns before a move is spent.
    if (!cell || !cell->HasTriggerableBomb() || cell->Element->IsElimLocked() ||
        (!Grid->conveyorBelts.empty() && !m_isStable)) {
        return false;
    }
    // The clicked cell is named as its own jam source.
    EliminateCell(cell, ElimSource::Undefined, false, cell);
    StartSideEliminate();
    m_level->SetMoves(m_level->Moves() - 1);
    ++m_level->RellyCostMoves;
    // A click costs a move and stands as the swap of this round.
    Round.isSwapDoneThisRound = true;
    Unsettle();
    return true;
}

bool Engine::UseProps(PropsType propType, const Cell& cell1, const Cell& cell2) {
    Round.isUsedPropThisRound = true;
    // The glove is the one prop that uses the second cell. Props without a case of their own share
    // one command, which is told their type.
    switch (propType) {
    case PropsType::Glove: Commander_.Run<UseGloveCmd>(cell1, cell2); break;
    case PropsType::Brush: Commander_.Run<UseBrushCmd>(cell1); break;
    case PropsType::Spoon: Commander_.Run<UseSpoonCmd>(cell1); break;
    default: Commander_.Run<UsePropsCmd>(cell1, propType); break;
    }
    Unsettle();
    Running::Controller().HideSelectAnim();
    return true;
}

void Engine::TriggerProp(const Cell& cell, PropsType curProp, float delay) {
    if (curProp == PropsType::Brush) {
        TriggerBrushProp(cell, delay);
    } else if (curProp == PropsType::ColorBomb) {
        TriggerColorProp(cell, delay);
    }
    // Other props start nothing here, but the board is still marked as unsettled.
    Unsettle();
}

void Engine::TriggerColorProp(const Cell& cell, float delay) {
    Commander_.AddCommand(MakeShared<ElimColorCmd>(cell->Pos(), ElementColor::None, true), delay);
    Unsettle();
}

void Engine::TriggerBrushProp(const Cell& cell, float delay) {
    // The command is built now although it is to act after the delay. Its constructor enters the
    // row and column in the lock lists, so they are held through the delay too.
    Commander_.AddCommand(MakeShared<ElimStripedCmd>(cell->Pos(), BombType::Cross), delay);
    Unsettle();
}

void Engine::TriggerBarExplode(const Cell& cell, BombType type, const Cell& jamSource) {
    // No piece goes with it, so this blast has no view to hide or remove, and no centre piece to
    // spare.
    Commander_.Run<ElimStripedCmd>(cell->Pos(), type, ElementColor::None, jamSource);
}

void Engine::TriggerSquareExplode(const Cell& cell, int power) {
    // The cell must still hold its piece when this is called.
    Commander_.Run<ElimSquareNoColorCmd>(cell->Element, power);
}

void Engine::TriggerSquareExplodeMagicMirror(const Shared<MatchInfo>& info) {
    Commander_.Run<ElimSquareMagicMirrorCmd>(info);
}

void Engine::TriggerCrossExplodeMagicMirror(const Shared<MatchInfo>& info) {
    // The centre is all that this constructor gets; there are no two swapped pieces to take it
    // from.
    Commander_.Run<ElimSquareStripedCmd>(info->complexFixedCell->Pos());
}

void Engine::TryAddSideShake(GridPosition startPos, const std::vector<Vector2>& sideDirs, float magnitude, float time) {
    // An empty list stands for all of SIDE_DIRECTIONS. The span looks at the caller's list without
    // copying it.
    for (const Vector2& side : sideDirs.empty() ? std::span<const Vector2>(SIDE_DIRECTIONS) : sideDirs) {
        TryShakeElementOnCell(Grid->GetActiveCellAt(Step(startPos, side)),
                              {{side * magnitude, time}, {-side * magnitude, time}});
    }
}

void Engine::TryShakeElementOnCell(const Cell& cell, std::vector<ElementShakeInfo> shakeInfos) {
    // The neighbour may lie off the active board, hence the null test.
    if (cell && cell->IsForbidReceive() && !cell->HasObstacle()) {
        // The entries are keyed by cell, so a piece between two blasts gets one shake.
        m_sideShakeCells.TryAdd(cell, MakeShared<std::vector<ElementShakeInfo>>(std::move(shakeInfos)));
    }
}

void Engine::StartSideShake() {
    // The exchange empties the member before the loop, so a shake queued meanwhile waits for the
    // next call and cannot disturb the iteration.
    for (const auto& [cell, moves] : std::exchange(m_sideShakeCells, {})) {
        // Asked again here, as the cell may have lost its piece or become fixed since the shake
        // was queued.
        if (const Ref<Element> view = cell->Moveable() ? Running::ViewOf(cell->Element) : nullptr) {
            view->ShakeSlightly(*moves);
        }
    }
}

} // namespace match3
