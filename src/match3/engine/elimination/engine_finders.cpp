/*
 * Builds the two lists of finders that tell fish and fireworks what to aim at, from the level's
 * modes, goals and forced targets. InitAllTargetFinders empties the lists, lets the default, mode
 * and forced steps append to them, and sorts them by priority at the end. The sort is stable, so
 * among equal priorities the order of appending decides, and moving a line in these methods can
 * change what gets hit. The finished lists are handed to the fish and firework commands when such
 * a piece is hit.
 */
#include "match3/engine/elimination/target_finders.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"

namespace match3 {
namespace {

Shared<TargetFinder> FinderOf(CertainItemsFinder::Items items, int priority = TargetFinder::COLLECT_TARGET) {
    return MakeShared<CertainItemsFinder>(std::move(items), priority);
}

} // namespace

// The first finder of a list that claims a cell speaks for it.
void Engine::InitAllTargetFinders() {
    // Emptied first, so that a repeated call rebuilds the lists instead of doubling them.
    m_sharedFishFinders.clear();
    m_sharedFireWorkFinders.clear();
    InitDefaultTargetFinders();
    InitTargetFindersByMode();
    CheckAndInitForcedTargetFinders();
    for (Finders* finders : {&m_sharedFishFinders, &m_sharedFireWorkFinders}) {
        // Highest priority first. Forced finders are appended last, so it is their priority alone
        // that can bring them forward.
        std::ranges::stable_sort(*finders, std::greater(), [](const auto& finder) { return finder->Priority; });
    }
}

// Fish have something to aim at on any level; fireworks have no such fallback.
void Engine::InitDefaultTargetFinders() {
    m_sharedFishFinders.push_back(MakeShared<DefaultTargetFinder>(m_level));
}

void Engine::InitTargetFindersByMode() {
    using enum LevelModeType;
    const LevelModeInfo& mode = Running::Controller().Mode;
    // The finder is built by the caller before the mode is checked, so these constructors also run
    // on levels without the mode and must not rely on its data.
    const auto addFor = [&](LevelModeType type, Finders& finders, const Shared<TargetFinder>& finder) {
        if (mode.HasType(type)) {
            finders.push_back(finder);
        }
    };
    Finders& fish = m_sharedFishFinders;
    Finders& firework = m_sharedFireWorkFinders;

    if (mode.HasType(CollectItems)) {
        InitFindersForCollectTargetMode();
    }
    addFor(LevelModeType::SprawlJam, fish, MakeShared<SprawlJamFinder>());
    addFor(FindEnvelope, firework, MakeShared<EnvelopeFinder>(m_level));
    addFor(FindAntique, firework, MakeShared<BearFinder>(m_level));
    addFor(FindMice, firework, FinderOf({.elemTypes = {ElementType::MiceBox}, .collecTypes = {CollectionType::Mice}}));
    if (mode.HasType(ExitMusicNote)) {
        InitFindersForExitMusicNoteMode();
    }
    addFor(ReachLollipop, fish, FinderOf({.adiTypes = {AdditionType::Cloud}}));
    addFor(DoorAndKey, firework, MakeShared<DoorKeyFinder>(m_level));
    addFor(CollectCuckooClock, firework, MakeShared<CuckooClockFinder>(m_level));
    addFor(RedCarpet, firework, MakeShared<RedCarpetRollsFinder>(m_level));
    addFor(ToyTrain, firework, MakeShared<TrainTicketFinder>(m_level));
    // Added without a mode check, so the firework list holds at least this finder on every level.
    firework.push_back(MakeShared<LawnmowerJellyFinder>(m_level));
}

void Engine::InitFindersForCollectTargetMode() {
    const bool isDynamic = m_level->fishTargetModel && m_level->fishTargetModel->priorityBasedOnRemainNum;
    std::set<ItemType> served;
    const auto addOnce = [&](ItemType type, const Shared<TargetFinder>& finder) {
        // One finder serves a whole item type: two Obstacle goals with different subtypes lead to
        // a single CollectObstacleFinder. The same object goes into both lists, so any state it
        // keeps is shared between fish and fireworks.
        if (served.insert(type).second) {
            m_sharedFishFinders.push_back(finder);
            m_sharedFireWorkFinders.push_back(finder);
        }
    };
    for (const Shared<TargetModel>& goal : m_level->targets) {
        if (goal->Type == ItemType::Obstacle) {
            addOnce(goal->Type, MakeShared<CollectObstacleFinder>(m_level, isDynamic));
        } else if (goal->Type == ItemType::Addition) {
            addOnce(goal->Type, MakeShared<CollectAdditionFinder>(m_level, isDynamic));
        } else if (goal->Type == ItemType::Element &&
                   !CollectElementFinder::nonCollectableElements.contains(static_cast<ElementType>(goal->SubType))) {
            // An element goal turned away by nonCollectableElements does not mark the type as
            // served, so a later Element goal can still add the finder.
            addOnce(goal->Type, MakeShared<CollectElementFinder>(m_level, isDynamic));
        }
        const bool isPopcorn = (goal->IsFor(ElementType::Jelly) || goal->IsFor(ElementType::MarkedJelly)) &&
                               goal->Color() == ElementColor::Purple;
        // Comes on top of the finder chosen above, and for fireworks only. The buckets are looked
        // for when the lists are built, not when a firework flies.
        if (isPopcorn && !GetActiveCells(*Grid, ElementType::PopcornBucket).empty()) {
            m_sharedFireWorkFinders.push_back(MakeShared<PopcornBucketFinder>(m_level));
        }
    }
}

void Engine::InitFindersForExitMusicNoteMode() {
    using enum ObstacleType;
    const Shared<TargetFinder> coveredNotes =
        FinderOf({.obTypes = {Pretzel, Bubble, Chain, Container, IceBlock}, .elemTypes = {ElementType::MusicNote}});
    for (Finders* finders : {&m_sharedFishFinders, &m_sharedFireWorkFinders}) {
        // Goes in ahead of ExitMusicNoteFinder, so covered notes are asked about first if the two
        // priorities are equal.
        finders->push_back(coveredNotes);
        finders->push_back(MakeShared<ExitMusicNoteFinder>(m_level));
    }
}

void Engine::CheckAndInitForcedTargetFinders() {
    const std::optional<FishTargetFinderModel>& forced = m_level->fishTargetModel;
    // A level may force an element and an obstacle at the same time. Both finders have the same
    // priority, so the element's comes first. Firework lists get no forced targets.
    if (forced && forced->forcedElement != ElementType::None) {
        m_sharedFishFinders.push_back(FinderOf({.elemTypes = {forced->forcedElement}}, TargetFinder::FORCED_TARGET));
    }
    if (forced && forced->forcedObstacle != ObstacleType::None) {
        m_sharedFishFinders.push_back(FinderOf({.obTypes = {forced->forcedObstacle}}, TargetFinder::FORCED_TARGET));
    }
}

} // namespace match3
