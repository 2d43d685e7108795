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
    if (std::invoke(leads, *pair.activeCell->Element) && !std::invoke(leads, *pair.passiveCell->Element)) {
        return {pair.activeCell, pair.passiveCell};
    }
    return {pair.passiveCell, pair.activeCell};
}

} // namespace

// Takes swapped special pieces off the board without setting them off, and gives the cell from which jam spreads.
Engine::Cell Engine::UseUp(const Cell& cell1, const Cell& cell2, bool both, ElimSource source) {
    const Cell jamSource = HasJamInCellArrays({cell1, cell2});
    EliminateCell(cell1, source, true, jamSource);
    if (both) {
        EliminateCell(cell2, source, true, jamSource);
    }
    // A colour bomb's neighbours are hit when its lasers have arrived.
    if (source != ElimSource::ColorBomb) {
        StartSideEliminate();
    }
    return jamSource;
}

void Engine::EliminateSpecialAndNormal(const SwapablePair& pair) {
    const auto [bombCell, otherCell] = LeadingFirst(pair, &ElementModel::IsBomb);
    const Piece bomb = bombCell->Element;
    EliminateMatches(pair.Matches());
    UseUp(bombCell, otherCell, false);
    if (!bomb->IsStripedBomb()) {
        Commander_.Run<ElimSquareNoColorCmd>(bomb, bomb->IsBigBomb() || bomb->IsVertAndBomb() ? 2 : 1);
    }
    if (bomb->IsStripedBomb() || bomb->IsVertAndBomb()) {
        Commander_.Run<ElimStripedCmd>(bomb);
    }
}

void Engine::EliminateSpecialPair(const SwapablePair& pair) {
    using enum SwapType;
    const bool isCarried = pair.type == Plane_Striped || pair.type == Plane_BigBomb;
    const auto [cell1, cell2] = LeadingFirst(pair, isCarried ? &ElementModel::IsPlane : &ElementModel::IsVertAndBomb);
    const Piece first = cell1->Element;
    const Piece second = cell2->Element;
    const Cell jamSource = UseUp(cell1, cell2, true);

    switch (pair.type) {
    case Striped_Striped:
    case Square_Striped: Commander_.Run<ElimStripedStripedCmd>(first, second); break;
    case BigBomb_Square:
    case BigBomb_Striped: Commander_.Run<ElimSquareStripedCmd>(first, second, jamSource); break;
    case BigBomb_BigBomb: Commander_.Run<ElimSquareSquareNoColorCmd>(first, second); break;
    case Color_Color: Commander_.Run<ElimColorColorCmd>(first, second); break;
    case Plane_Plane: Commander_.Run<ElimPlanePlaneCmd>(first, second); break;
    case Plane_Striped: Commander_.Run<ElimPlaneAndStripedCmd>(first, second); break;
    case Plane_BigBomb: Commander_.Run<ElimPlaneBigBombCmd>(first, second); break;
    case Square_Square:
        if (GameConfig::HOP_TYPE == 1) {
            Commander_.Run<ElimSquareSquareCmd>(first, second);
        } else {
            Commander_.Run<ElimSquareSquareNoColorCmd>(first, second);
        }
        break;
    case VertAndBomb_VertAndBomb:
        Commander_.Run<ElimSquareSquareNoColorCmd>(first, second);
        Commander_.Run<ElimStripedStripedCmd>(first, second);
        break;
    default: // A vert-and-bomb with a square bomb or a striped piece: each goes off as it would alone.
        Commander_.Run<ElimSquareNoColorCmd>(first, 2);
        Commander_.Run<ElimStripedCmd>(first);
        if (second->IsStripedBomb()) {
            Commander_.Run<ElimStripedCmd>(second);
        } else {
            Commander_.Run<ElimSquareNoColorCmd>(second, 1);
        }
        break;
    }
}

void Engine::EliminateColorAndOther(const SwapablePair& pair) {
    const auto [colorCell, otherCell] = LeadingFirst(pair, &ElementModel::IsColorBomb);
    const Piece bomb = colorCell->Element;
    const Piece other = otherCell->Element;
    if (const Matches matches = pair.Matches(); !matches.empty()) {
        Commander_.Run<ElimColorCmd>(colorCell->Pos(), other->Color(), false, matches);
        return;
    }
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
        if (color != ElementColor::None && !cell->Element->IsElimLocked() && !(isOtherComplex && cell->HasObstacle()) &&
            !engine::Contains(exceptColors, color)) {
            ++counts.GetOrAdd(color);
        }
    }
    // A tie goes to the colour that was met first.
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return most == counts.end() ? ElementColor::None : most->first;
}

Engine::Pieces Engine::GetColorBombTargets(ElementColor targetColor, bool isOtherComplex) const {
    Pieces targets;
    for (const Cell& cell : Grid->ActiveCells()) {
        if (targetColor == ElementColor::None || cell->ShowedColor() != targetColor || !cell->IsElimByBomb()) {
            continue;
        }
        const ElementModel& element = *cell->Element;
        const bool isSuitable =
            isOtherComplex ? !cell->HasObstacle() && element.IsJellyOrMarkedJelly() : element.IsMatchElement();
        if (isSuitable && !element.IsElimLocked() && !cell->IsCellLockedThisFrameByReplace()) {
            targets.push_back(cell->Element);
        }
    }
    return targets;
}

bool Engine::TriggerBombByClick(const Cell& cell) {
    if (!cell || !cell->HasTriggerableBomb() || cell->Element->IsElimLocked() ||
        (!Grid->conveyorBelts.empty() && !m_isStable)) {
        return false;
    }
    EliminateCell(cell, ElimSource::Undefined, false, cell);
    StartSideEliminate();
    m_level->SetMoves(m_level->Moves() - 1);
    ++m_level->RellyCostMoves;
    Round.isSwapDoneThisRound = true;
    Unsettle();
    return true;
}

bool Engine::UseProps(PropsType propType, const Cell& cell1, const Cell& cell2) {
    Round.isUsedPropThisRound = true;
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
    Unsettle();
}

void Engine::TriggerColorProp(const Cell& cell, float delay) {
    Commander_.AddCommand(MakeShared<ElimColorCmd>(cell->Pos(), ElementColor::None, true), delay);
    Unsettle();
}

void Engine::TriggerBrushProp(const Cell& cell, float delay) {
    Commander_.AddCommand(MakeShared<ElimStripedCmd>(cell->Pos(), BombType::Cross), delay);
    Unsettle();
}

void Engine::TriggerBarExplode(const Cell& cell, BombType type, const Cell& jamSource) {
    Commander_.Run<ElimStripedCmd>(cell->Pos(), type, ElementColor::None, jamSource);
}

void Engine::TriggerSquareExplode(const Cell& cell, int power) {
    Commander_.Run<ElimSquareNoColorCmd>(cell->Element, power);
}

void Engine::TriggerSquareExplodeMagicMirror(const Shared<MatchInfo>& info) {
    Commander_.Run<ElimSquareMagicMirrorCmd>(info);
}

void Engine::TriggerCrossExplodeMagicMirror(const Shared<MatchInfo>& info) {
    Commander_.Run<ElimSquareStripedCmd>(info->complexFixedCell->Pos());
}

void Engine::TryAddSideShake(GridPosition startPos, const std::vector<Vector2>& sideDirs, float magnitude, float time) {
    for (const Vector2& side : sideDirs.empty() ? std::span<const Vector2>(SIDE_DIRECTIONS) : sideDirs) {
        TryShakeElementOnCell(Grid->GetActiveCellAt(Step(startPos, side)),
                              {{side * magnitude, time}, {-side * magnitude, time}});
    }
}

void Engine::TryShakeElementOnCell(const Cell& cell, std::vector<ElementShakeInfo> shakeInfos) {
    if (cell && cell->IsForbidReceive() && !cell->HasObstacle()) {
        m_sideShakeCells.TryAdd(cell, MakeShared<std::vector<ElementShakeInfo>>(std::move(shakeInfos)));
    }
}

void Engine::StartSideShake() {
    for (const auto& [cell, moves] : std::exchange(m_sideShakeCells, {})) {
        if (const Ref<Element> view = cell->Moveable() ? Running::ViewOf(cell->Element) : nullptr) {
            view->ShakeSlightly(*moves);
        }
    }
}

} // namespace match3
