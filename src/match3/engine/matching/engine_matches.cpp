/*
 * Carries out matches and moves obstacles and elements between cells, keeping model positions,
 * weights and views in step. EliminateMatches plays feedback and runs one MatchCmd per match, and
 * starts the collected side effects after the last one. The replace methods build on each other:
 * GiftComplex picks a jelly for ReplaceElement, which carries state over to the new piece, stores
 * it through ReplaceCellElement and then deals with the views.
 */
#include "match3/engine/engine.h"
#include "match3/engine/matching/match_cmd.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/element.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"

namespace match3 {
namespace {

constexpr int kHighestHitSound = 6;

Shared<engine::AudioClip> SoundOfFirstMatch(const CellModel& cell) {
    if (cell.HasElement(ElementType::CupCake) || cell.HasElement(ElementType::HoneyJar) ||
        cell.HasElement(ElementType::MiceBox)) {
        return AudioManager::heart_broken;
    }
    return cell.HasElement(ElementType::Waffle) ? AudioManager::battle_target.Clip()
                                                : AudioManager::battle_normal_hits[0];
}

// The sound rises with each match of a round; `number` counts from 1.
void PlayMatchFeedback(const MatchInfo& match, int number) {
    // Only the first match looks at its content for a sound. Match 2 plays entry 2, and match 9 is
    // capped at entry 6, so the array needs at least seven entries.
    if (number > 1) {
        Running::PlaySound(AudioManager::battle_normal_hits[std::min(number, kHighestHitSound)]);
        VibrateSystem::Haptic(HapticType::Selection);
    } else if (match.containClock) {
        Running::PlaySound(AudioManager::battle_star);
        VibrateSystem::Haptic(HapticType::Selection);
    } else {
        // front() requires a match with at least one cell.
        Running::PlaySound(SoundOfFirstMatch(*match.matchCells.front()));
        VibrateSystem::Haptic(HapticType::LightImpact);
    }
}

template <class Item>
void PlaceAt(const Shared<Item>& item, const CellModel& cell) {
    if (item) {
        item->SetPosition(cell.Pos());
    }
}

} // namespace

void Engine::EliminateMatches(const Matches& matchInfos) {
    for (const Shared<MatchInfo>& match : matchInfos) {
        ++m_comboMatchCount;
        PlayMatchFeedback(*match, ++MatchCount);
        for (const Cell& cell : match->matchCells) {
            TryAddSideShake(cell->Pos());
        }
        // Set only while this match's command runs, so code reached from the command can see which
        // cells are being matched.
        m_currCheckMatchCells = match->matchCells;
        Commander_.Run<MatchCmd>(match);
        m_currCheckMatchCells.clear();
    }
    // Both starts wait until the loop is over, so they come once per call and after the shakes of
    // all matches have been added.
    StartSideEliminate();
    StartSideShake();
}

void Engine::SwapCell(const Cell& cell1, const Cell& cell2, bool obstacle, bool element) {
    if (!cell1 || !cell2) {
        return;
    }
    if (obstacle) {
        std::swap(cell1->Obstacle, cell2->Obstacle);
        PlaceAt(cell1->Obstacle, *cell1);
        PlaceAt(cell2->Obstacle, *cell2);
    }
    if (!element) {
        return;
    }
    std::swap(cell1->Element, cell2->Element);
    PlaceAt(cell1->Element, *cell1);
    PlaceAt(cell2->Element, *cell2);
    // Two elements trade weights. If only one exists, there is nothing to trade with, so its
    // weight is updated from the cell it now sits in; with none, nothing happens.
    if (cell1->Element && cell2->Element) {
        cell1->Element->SwapMinPosWeights(*cell2->Element);
    } else if (const Cell& holder = cell1->Element ? cell1 : cell2; holder->Element) {
        holder->Element->UpdateMinPosWeight(holder);
    }
}

// Copies from cell2 to cell1 and does not empty cell2. Afterwards both cells can refer to the same
// object, whose position is that of cell1.
void Engine::ReplaceCell(const Cell& cell1, const Cell& cell2, bool obstacle, bool element) {
    if (!cell1 || !cell2) {
        return;
    }
    if (obstacle) {
        cell1->Obstacle = cell2->Obstacle;
        PlaceAt(cell1->Obstacle, *cell1);
    }
    if (element) {
        ReplaceCellElement(cell1, cell2->Element);
    }
}

void Engine::ReplaceCellElement(const Cell& cell, const Piece& element) {
    cell->ReplaceElement(element);
    PlaceAt(cell->Element, *cell);
}

// The old piece is taken by value because callers may pass a cell's own Element, as GiftComplex
// does. A reference would turn into the new piece as soon as ReplaceCellElement overwrites that
// slot.
void Engine::ReplaceElement(Piece oldElem, const Piece& newElem, bool destoryOld, bool createNew) {
    newElem->isMoving = oldElem->isMoving;
    newElem->ElimLocker = oldElem->ElimLocker;
    newElem->SwapMinPosWeights(*oldElem);
    ReplaceCellElement(Grid->GetCellAt(oldElem->Position()), newElem);
    // A piece replaced in mid-move points to its successor, which takes over a clone of the move
    // data.
    if (oldElem->isMoving) {
        oldElem->AlternateElement = newElem;
        newElem->MoveInfo_.Clone(oldElem->MoveInfo_);
    }

    const Ref<Element> oldView = Running::ViewOf(oldElem);
    if (createNew) {
        const bool isInView = Running::Controller().gridCamera->Viewport.IsIn(newElem->Range());
        const Ref<SceneObject> object = Running::AddView(newElem, !isInView)->Object();
        // The new view takes x and y from the old one, so a moving piece does not jump to its
        // cell, but keeps its own z. This has to happen before the old view is removed.
        if (oldView && oldElem->isMoving) {
            object->SetLocalPosition({Vector2(oldView->Object()->LocalPosition()), object->LocalPosition().z});
        }
    }
    if (destoryOld) {
        Running::RemoveView(oldView);
    }
}

void Engine::GiftComplex() {
    const Cells jellies = GetActiveCells(
        *Grid, [](const Cell& cell) { return cell->HasElement() && cell->Element->IsJellyOrMarkedJelly(); });
    // No gift is generated without a jelly to replace, and a null gift leaves the board as it is.
    const Piece gift = jellies.empty() ? nullptr : m_level->GenerateGiftElement();
    if (gift) {
        ReplaceElement(jellies[engine::Random::Range(0, engine::CountOf(jellies))]->Element, gift, true, true);
        Running::ViewOf(gift)->ShowBombAnim();
    }
}

} // namespace match3
