#pragma once

#include <optional>
#include <vector>

#include "match3/level/level_mode_info.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/target_model.h"

namespace match3 {

class GeneratorModel;
class ItemGeneratorManager;
struct LevelConfig;
struct LevelGenerateWeightModel;
struct SeedConfig;

// What fish go for first in this level.
struct FishTargetFinderModel {
    ElementType forcedElement = ElementType::None;
    ObstacleType forcedObstacle = ObstacleType::None;
    bool priorityBasedOnRemainNum = false;
};

// One attempt at a level: its boards, the moves left, the goals and how items count towards them, and the refill.
class LevelModel : public engine::SharedObject {
public:
    // EventManager events: the first has no argument, the second carries the moves left.
    static constexpr std::string_view MOVES_LESSTHAN_CLOCK = "Moves_Lessthan_Clock";
    static constexpr std::string_view MOVES_VIEW_UPDATE_INSTANTLY = "Level_Moves_View_Update_Instantly";
    static constexpr int kMaxMoves = 99;

    // Plays the last seed with that id, or else the first, and makes its first grid current. The open pieces have no
    // colours yet (see UnMatchHandler). Throws ConfigError when the level has no seed, or a board cannot be built.
    LevelModel(const LevelConfig& conf, int wantedSeedId);

    const int id;
    int seedId = 0;
    bool isShowDirection;
    bool keepBombsToNextBoard;
    std::vector<PropsType> propsInLvList;
    std::optional<FishTargetFinderModel> fishTargetModel;

    // Derives the modes from the goals, and finds the longest clock on the current grid.
    LevelModeInfo InitLevelMode();
    int maxClockCountDownNumber = -1;

    // Boards

    std::vector<Shared<GridModel>> grids;
    Shared<GridModel> CurrentGrid;
    // An index without a grid is ignored.
    void SetCurrentGrid(int index);

    // Moves and score. The setters post their notices.

    int OriginalMoves;
    int RellyCostMoves = 0; // Moves that the player really made.
    int Moves() const { return m_moves; }
    void SetMoves(int moves);
    int CostMoves() const { return OriginalMoves - m_moves; }
    int Score() const { return m_score; }
    void SetScore(int score);
    int Stars() const { return m_stars; }
    void SetStars(int stars);

    // Goals. A goal's index is its slot in the top bar; -1 means that no goal counts the item.

    std::vector<Shared<TargetModel>> targets;

    // False for a level without goals.
    bool IsComplete() const;
    int GetTargetIndexByItem(ItemType type, int subType, ElementColor color) const;
    Shared<TargetModel> GetTargetModelByItem(ItemType type, int subType, ElementColor color) const;
    // Counts one eliminated item and returns its goal's index. A bomb, gift or fish without a goal counts as a jelly.
    int TryAddElimItemToTargets(ItemType type, int subType, ElementColor color);
    // What the goal that would count the item still needs, or -1.
    int CheckThenGetRemainNumOfTarget(ItemType type, int subType, ElementColor color) const;
    // An item has appeared or vanished. Tells whether a dynamic goal followed.
    bool TryAddReqItemToTargets(ItemType type, int subType, ElementColor color);
    bool TryReduceReqItemToTargets(ItemType type, int subType, ElementColor color);
    static int CountTargetInGrid(const TargetModel& target, const GridModel& grid);
    int GetRemainTargetClimberNum() const;
    std::string GetRemainTargetStr() const;
    void CheatWin();

    // Refill. A seed has either an item generator manager or classic generators.

    Shared<ItemGeneratorManager> ItemGeneratorManager_;
    std::vector<Shared<GeneratorModel>> generators;
    Shared<GeneratorModel> giftGenerator;
    Shared<LevelGenerateWeightModel> levelGeneratorModels;
    std::optional<engine::OrderedMap<ElementColor, int>> confUnmatchColors;
    std::vector<ElementColor> flyMobCreateList;

    // Must run at the start of every round.
    void SetupGenerators(bool swapDone, bool startDone);
    // These are empty when nothing can be made now.
    Shared<ElementModel> GenerateOneElement(const Ref<CellModel>& gCell);
    Shared<ElementModel> GenerateElement(GridPosition bornPos);
    Shared<ElementModel> GenerateGiftElement();
    // The colour of the next fly mob that the goals need; None when no more are.
    ElementColor CreateFlyMob();
    void AddExtraColors();
    void AverageColors();
    void OnDestroy();

    // The level's colours: from its start-colouring weights, else its item generators, else its classic weights.
    // The weights have one entry for each ElementColor value.
    std::vector<int> GetDefaultColorWeights() const;
    std::vector<ElementColor> GetAllUsedColorTypes() const;

private:
    void InitGrids(const SeedConfig& seed);
    void InitGenerators(const SeedConfig& seed);
    void InitTargets();
    int CountTargetInAllGrids(const TargetModel& target) const;
    int FindCountingTarget(ItemType type, int subType, ElementColor color) const;
    bool TryChangeRequirement(ItemType type, int subType, ElementColor color, int change);
    engine::OrderedMap<ElementColor, int> ColorWeightsInForce() const;

    int m_moves;
    int m_score = 0;
    int m_stars = 0;
    bool m_movesLessThanMaxClockCount = false;
};

} // namespace match3
