#pragma once

#include <array>
#include <deque>
#include <limits>
#include <map>
#include <optional>

#include "engine/prelude.h"
#include "fx/actions/custom_action.h"
#include "match3/engine/commander.h"
#include "match3/engine/core/elim_checker.h"
#include "match3/engine/elim_source.h"
#include "match3/engine/engine_state.h"
#include "match3/level/round_info.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

class AdditionModel;
class BorderModel;
class CellModel;
class CollectionModel;
class ElementModel;
class GridModel;
class LevelModel;
class Matcher;
class MiceHelper;
class MoveElementCmd;
class ObstacleModel;
class SwapablePair;
class TargetFinder;
struct ElementShakeInfo;
struct MatchInfo;

namespace UnMatch {
class UnMatchHandler;
}

// The heart of a running level. It decides what happens on the board, queues a command for all that takes time, and
// advances them once per frame. A round lasts from the moment something unsettles the board until it is stable again.
class Engine : public Component {
public:
    using Cell = Ref<CellModel>;
    using Cells = std::vector<Cell>;
    using CellFilter = std::function<bool(const Cell&)>;
    using Piece = Shared<ElementModel>;
    using Pieces = std::vector<Piece>;
    using Matches = std::vector<Shared<MatchInfo>>;
    using Finders = std::vector<Shared<TargetFinder>>;

    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    inline static const std::array<Vector2, 4> SIDE_DIRECTIONS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    inline static const std::array<Vector2, 4> DIAGONAL_DIRECTIONS{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    inline static const std::array<Vector2, 8> ADJACENT_DIRECTIONS{
        {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

    // The time scale of commands and actions. It follows `Accelerate` from the next frame on.
    inline static float& currentAccelerate = WqKit::Actions::currentAccelerate;

    // Made on first use; it lives as long as the scene.
    static Ref<Engine> Instance();
    // Empty while there is none. The model asks this, since boards are also built outside the play scene.
    static const Ref<Engine>& Existing() { return s_instance; }

    Commander Commander_;
    RoundInfo Round;
    Shared<GridModel> Grid; // The board in play; the level controller sets it after `Init`.
    int MatchCount = 0;     // In this round.
    float Accelerate = 1;
    Pieces AlternateFlyMobs;

    Event<EngineState> StateChangeEvent;
    Event<Ref<Engine>, float> accelerateChangedEvent;

    // Rounds (engine.cpp)

    // Colours the open pieces of every grid and forgets what earlier levels left behind.
    void Init(const Shared<LevelModel>& level);
    EngineState State() const { return m_state; }
    void SetState(EngineState state);
    bool IsDestroyed() const { return m_state == EngineState::Destroyed; }
    bool IsCreated() const { return m_state >= EngineState::Created; }
    bool IsInitialized() const { return m_state >= EngineState::Initialized; }
    bool IsRoundRunning() const { return m_state == EngineState::RoundRunning; }
    bool IsRoundEnded() const { return m_state == EngineState::RoundEnded; }

    bool IsStable() const { return m_isStable; }
    // True ends the round; false is `Unsettle`.
    void SetIsStable(bool stable);
    // Starts a round unless one is running. Whoever queues commands on a resting board calls this.
    void Unsettle();
    void Run();
    void Stop();
    void SkipGame() { Stop(); }
    // Ends the round without a notice.
    void setCheatRoundEnd() { m_state = EngineState::RoundEnded; }

    void ResetComboInfo();
    void AddScore(int score) { m_scoreCount += std::max(score, 0); }
    int ScoreCount() const { return m_scoreCount; }
    void UpdateBeforeTemporaryStable();
    void CheckAndAdjustForOpening(GridModel& grid);
    // Fills the reserve of fly mobs, and tells whether any was made.
    bool CreateAlternateFlyMobs(bool hasAnim);
    static std::vector<int> GetDefaultColorWeights();
    static std::vector<ElementColor> GetAllUsedColorTypes();

    // The bonus phase, and boosters that are brought in (core/)

    // A booster, and the place in the world that it flies from.
    using FlyingBooster = std::pair<PropsType, Vector3>;

    // Turns the moves left into bombs, and fires all bombs on the board.
    Routine ShowGrandFinalBoom();
    bool FindExistBombs();
    void TriggerJammingBomb(float startDelay, Pieces bombs);
    void ReplaceElementWithEffect(const Piece& rawElement, const Piece& newElement, float animTime, float delayStart);
    // Places the boosters chosen before the level, and those of the streak basket.
    void InitReplaceItems();
    // Without `triggerList`, any plain pieces serve as targets.
    void ReplaceItemsWithTween(std::vector<FlyingBooster> replaceItems, Cells triggerList = {}, int triggerIndex = 0,
                               std::function<void()> finishCB = {});
    void CreateReplaceEffect(Vector3 origin, const Piece& target, BombType bombType, std::function<void()> endCB);

    // Swaps, matches and shuffles (matching/)

    // Empty when the swap is refused. The board is left as it was.
    Shared<SwapablePair> TrySwapping(const Cell& activeCell, const Cell& passiveCell, bool isPlayerOperation);
    // Exchanges the models and sets off what follows. The caller moves the views and spends the move.
    void DoSwapping(const Shared<SwapablePair>& pair);
    bool CheckIfSwapFailedOperation(const SwapablePair& pair) const;
    // The best first.
    std::vector<Shared<SwapablePair>> GetAllSwapablePairs(const GridRange& range);
    Shared<SwapablePair> GetRandomSwapablePairs(const GridModel& grid, const GridRange& range);
    bool CheckSwappable();
    // Deals the plain pieces anew, in the model, at once. Gives the cells for a `ShuffleCmd`; none when no deal has a
    // move.
    Cells Shuffle();
    // What follows a deal that a `ShuffleSearch` found on this board, spread over frames: gives back its cells.
    Cells OnShuffled(Cells cells);

    void EliminateMatches(const Matches& matchInfos);
    // Counts the element towards its goal and sends its view there. Gives the goal's index, or -1.
    static int CollectForGoals(const Piece& element);
    Matcher& GetMatcher() const { return *m_matcher; }

    static void SwapCell(const Cell& cell1, const Cell& cell2, bool obstacle, bool element);
    // `cell1` takes what `cell2` holds; `cell2` is left for the caller to clear.
    static void ReplaceCell(const Cell& cell1, const Cell& cell2, bool obstacle, bool element);
    static void ReplaceCellElement(const Cell& cell, const Piece& element);
    // The new element takes over the cell, the lock and any fall of the old one. The flags are about their views.
    void ReplaceElement(Piece oldElem, const Piece& newElem, bool destoryOld, bool createNew);
    // Turns a random jelly into a gift.
    void GiftComplex();

    // Falling and refilling (movement/)

    // The elements whose step ended in this frame, with its direction.
    engine::OrderedMap<Piece, Vector2> MoveDoneElements;

    // Keeps a cell that has just been emptied from receiving for that long. Does nothing to any other cell.
    void SetCellRecvDelayTime(const Cell& cell, float seconds);
    void SetCellRecvDelayTime(const GridRange& range, float seconds);
    void SetCellAllowReceive(const Cell& cell);
    // For a cell that has lost its obstacle: with no piece under it, it must refill.
    void ReopenIfEmptied(const Cell& cell);
    void EndElementMove(const Piece& elem, Vector2 endDirection);

    // The cells diagonally upstream whose piece may slide in. `force` also admits those that would move backwards.
    Cells GetAllSideSlideInCells(const Cell& targetCell, bool force) const;
    bool IsSlideInCellValid(const Cell& cell, const Cell& targetCell) const;
    // The cell straight upstream, unless a wall is in the way.
    Cells GetAllPossibleDropOrSlideInCells(const Cell& targetCell) const;
    Cells GetValidSidePrevs(const Cell& targetCell) const;

    // Notes a special piece that is to appear where an element is eliminated; asking for it takes the note away.
    void AddDelayBornElement(const Piece& elimElement, const Piece& bornElement);
    Piece GetDelayBornElement(const Piece& element);

    // Board queries (movement/engine_queries.cpp). ElementColor::None stands for any colour.

    // From the top row down, left to right.
    static Cells GetActiveCells(const GridModel& grid, const CellFilter& filter, bool randomOrder = false,
                                int amount = kNoLimit);
    static Cells GetActiveCells(const GridModel& grid, ElementType type, ElementColor color = ElementColor::None,
                                bool randomOrder = false, int amount = kNoLimit);
    // The elements that have a view and lie outside the active range.
    static Pieces GetUnActiveCells(const GridModel& grid, ElementType type, ElementColor color = ElementColor::None,
                                   bool randomOrder = false, int amount = kNoLimit);
    // The active cells of a square, from its lowest row up; with an `amount` above 0, that many at random.
    Cells GetAdjacentCells(int row, int col, int distance, int amount = 0, const CellFilter& filter = {},
                           bool includeSelf = false, bool includeCorner = true, int cornerSize = 1) const;
    // The first of them that has jam.
    static Cell HasJamInCellArrays(const Cells& cells);

    // Special pieces and boosters (specials/)

    // Spends a move. False when the cell holds nothing that a tap sets off.
    bool TriggerBombByClick(const Cell& cell);
    // The caller has checked that the cell accepts the booster. Only the glove takes a second cell.
    bool UseProps(PropsType propType, const Cell& cell1, const Cell& cell2 = nullptr);
    // The brush and the colour bomb go off at the cell after `delay`; other boosters have nothing to set off.
    void TriggerProp(const Cell& cell, PropsType curProp, float delay = 0);
    void TriggerColorProp(const Cell& cell, float delay = 0);
    void TriggerBrushProp(const Cell& cell, float delay = 0);

    void TriggerBarExplode(const Cell& cell, BombType type, const Cell& jamSource);
    void TriggerSquareExplode(const Cell& cell, int power);
    void TriggerSquareExplodeMagicMirror(const Shared<MatchInfo>& info);
    void TriggerCrossExplodeMagicMirror(const Shared<MatchInfo>& info);

    // The swaps of special pieces. With a plain piece, its cell comes second and the swap's matches go first. Of a
    // pair, the vert-and-bomb of a vert-and-bomb with a square bomb or a striped piece comes first; otherwise the
    // swap's passive cell does, and the blasts centre on it.
    void EliminateStripedAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair);
    void EliminateSquareAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair);
    void EliminateCrossAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair);
    void EliminateVertAndBombAndNormal(const Cell& cell1, const Cell& cell2, const SwapablePair& pair);
    void EliminateColorAndOther(const Cell& colorCell, const Cell& otherCell, const SwapablePair& pair);
    void EliminateStripedAndStriped(const Cell& cell1, const Cell& cell2);
    void EliminateSquareAndSquare(const Cell& cell1, const Cell& cell2);
    void EliminateSquareAndStriped(const Cell& cell1, const Cell& cell2);
    void EliminateBigBombAndBigBomb(const Cell& cell1, const Cell& cell2);
    void EliminateColorAndColor(const Cell& colorCell1, const Cell& colorCell2);
    void EliminateVertAndBombAndSquare(const Cell& cell1, const Cell& cell2);
    void EliminateVertAndBombAndStriped(const Cell& cell1, const Cell& cell2);
    void EliminateVertAndBombAndVertAndBomb(const Cell& cell1, const Cell& cell2);
    void EliminatePlaneAndPlane(const Cell& cell1, const Cell& cell2);
    void EliminatePlaneAndStriped(const Cell& cell1, const Cell& cell2);
    void EliminatePlaneAndBigBomb(const Cell& cell1, const Cell& cell2);
    void EliminateColorAndColorMagicMirror(const Shared<MatchInfo>& info);

    // The colour that most jellies show.
    ElementColor GetMajorColor(const std::vector<ElementColor>& exceptColors, bool isOtherComplex) const;
    Pieces GetColorBombTargets(ElementColor targetColor, bool isOtherComplex) const;

    // Notes that the pieces beside a hit are to flinch; without directions, all four. `StartSideShake` plays them.
    void TryAddSideShake(GridPosition startPos, const std::vector<Vector2>& sideDirs = {}, float magnitude = 0.1f,
                         float time = 0.2f);
    void TryShakeElementOnCell(const Cell& cell, std::vector<ElementShakeInfo> shakeInfos);
    void StartSideShake();
    // Nothing outlives a round but what the engine holds itself.
    static void ClearRoundBasedDataStatic() {}
    // The pieces around a large blast flinch by the side shake alone, and the nozzles' bubbles rise by their own
    // commands: these move nothing.
    void PlayShakeSquareEffect(GridPosition /*pos*/) {}
    void MoveBubbles(const Cells& /*bubbleCells*/) {}
    // The spoon's strike does all that it does; nothing follows it.
    void DoUseSpoon(const Ref<CellModel>& /*cell*/) {}
    // A fish and another special piece swapped together have no effect of their own.
    void EliminateFishAndOther(const Ref<CellModel>& /*fishCell*/, const Ref<CellModel>& /*otherCell*/) {}

    // Hits (elimination/)

    // Hits the highest layer of the cell that the source can reach. `elimSilently` leaves the element's view and
    // effect to the caller. Each batch of hits is followed by `StartSideEliminate`.
    void EliminateCell(const Cell& cell, ElimSource source, bool elimSilently = false,
                       const Cell& jamSourceCell = nullptr, std::optional<SideElimData> sideElimData = {});
    void StartSideEliminate();
    static bool CanBreakObstacle(ElimSource source, const ObstacleModel& obstacle);
    static bool CanEliminateElement(ElimSource source, const ElementModel& element, ElementColor sideColor);

    // With `isCollect` the hit counts towards a goal.
    void BreakObstacle(Shared<ObstacleModel> obstacle, bool isCollect);
    void CrushAddition(Shared<AdditionModel> addition, bool isCollect);
    // False for a missing or steady wall.
    bool EliminateBorder(const Shared<BorderModel>& border);
    // These two take the layer away without a hit.
    void ElementDisappear(const Cell& cell);
    void ObstacleDisappear(const Cell& cell);
    // Hits the cell once a frame, as a lawnmower, until its layers are gone.
    void ClearCell(const Cell& cell, float recieveDelayTime);
    void OnCleanCollectionModel(const Shared<CollectionModel>& model);
    void CheckFairy();

    static Cells GetBubbleWrappedCells(const GridModel& grid);
    // Bursts the bubbles that have reached the top of their stream, and leaves the others in the list.
    void BreakBubbles(Cells& cells);
    // Names the cells whose piece believes itself elsewhere.
    std::string PrintCellsWithBadElem() const;

    void InitAllTargetFinders();
    const Finders& FishFinders() const { return m_sharedFishFinders; }
    const Finders& FireWorkFinders() const { return m_sharedFireWorkFinders; }

    // The board's mechanics (../mechanics/). Those that answer tell whether they have queued work.

    MiceHelper& Mice() const { return *m_miceHelper; }

    void HandleThingsForExits();
    void ExitElement(Piece element);
    Cells GetNextCellsForMusicNote(const Cell& targetCell) const;
    Cells GetClimberCells(const GridModel& grid) const;
    void MoveClimbers(const Cells& climberCells);
    // Each chain is a piece that gives way, and the climbers below it. Those with nothing above go to `topClimbers`.
    std::vector<Cells> GetBubbleTargetChains(const Cells& bubbleCells, Cells& topClimbers) const;
    bool ConveyorsRun();
    bool SprawlCottonCandy();
    bool SprawlJam(const Cell& cell, float delay);
    Cells GetWaitingTriggerCells(ElementType elementType) const;
    bool TriggerJamJars();
    Cells GetJamJarTargets(const Cell& jamJar) const;
    bool SplashHoney(const Cell& cell);
    void HoneyJarCreate();
    bool TriggerBubbleNozzles();
    // Up to three wrappable cells anywhere in play, wherever the nozzle stands.
    Cells GetBubbleNozzleTargets() const;
    // That many of the nozzles beside the board each wrap the cell that they face.
    void SprayOutBubbles(int amount);
    bool TriggerPopcorns();
    bool TryTriggerClockCountDown();
    bool TryTriggerClockCountUp(int value);
    bool TryTriggerCuckooClockCountDown();
    bool TryRingNextTelephone();
    bool DyeRugsTakeEffect();
    bool ChangeAlternater();
    bool LittleMushroomGrowUp();
    bool TrySwitchCurtains();
    bool TriggerCameraTrack(float delay);
    void OnCameraMoveBegan();
    void AddCollectJellyForLawnmoverCmd(const Piece& element);
    static bool GetReadyLawnmowers(const Cell& cell);
    bool LawnmowersToRun();
    // Claims that many jellies that are not purple, plain ones before marked ones.
    Cells GetReplaceablePopcornTarget(int amount);
    // Claims the element for this round; false when it was claimed already.
    bool CanReplaceElement(const Piece& element) { return engine::AddUnique(m_replaceList, element); }
    void ChangePopcorn(const Piece& elementToReplace, float delay);
    void ElimElementKey(const Piece& key);
    void ElimTrainTicket(const Piece& ticket);
    bool TryRollToyTrain();

    using FlyMobTargets = std::map<ElementColor, std::map<ElementType, Cells>>;
    void AlternateFlyMobsShow(const Pieces& newAlternateFlyMobs);
    // Sends it to the best target of its colour, which is taken out. `form` is empty when it waits off the board.
    bool TryFlyMobAction(const Piece& flyMob, FlyMobTargets& targets, const Cell& form);

private:
    struct Hit;
    struct HitReach;
    struct MoveElementInfo;

    void Update() override;
    void OnDestroyed() override;

    void Create();
    bool FindWorkOnRestingBoard();
    bool CheckCollapseable(const GridModel& grid);
    bool TryFireBombWave();
    bool CheckStableStateBasedTasks();
    bool CheckRoundEndTasks();
    bool CheckRoundEndTasksUseProp();
    bool TryMoveClimbers();
    bool TryBreakBubbles();
    bool TopUpClimbers();
    float ShowCombo();
    void UpdateElementMoveSpeedInfo();
    void EndRound();
    void ClearRoundBasedData();

    Routine ReduceMoveAndAddScore(float delay);
    Routine BringBasket(int level, Cells targets, int targetIndex);
    Routine FlyBoosters(std::vector<FlyingBooster> boosters, Cells targets, int targetIndex,
                        std::function<void()> finishCB);

    // Two special pieces that a swap has used up, and the cell from which their jam spreads.
    struct UsedPair {
        Piece first;
        Piece second;
        Cell jamSource;
    };

    void EliminateSwap(const SwapablePair& pair);
    Cell UseUp(const Cell& cell1, const Cell& cell2, bool both, ElimSource source = ElimSource::Undefined);
    Piece UseUpWithMatches(const Cell& bombCell, const Cell& otherCell, const SwapablePair& pair);
    UsedPair UseUpBoth(const Cell& cell1, const Cell& cell2);
    // These hand a swap to the operation above that serves its pieces.
    void EliminateSpecialAndNormal(const SwapablePair& pair);
    void EliminateSpecialPair(const SwapablePair& pair);
    void EliminateColorAndOther(const SwapablePair& pair);

    void NewMoveElements();
    std::optional<MoveElementInfo> NewFindPrevMovableElement(const Cell& targetCell, const Cell& prevCell);
    std::optional<MoveElementInfo> FindFlankElement(Cell targetCell) const;
    Cell GetSideSlideInCell(const Cell& targetCell) const;
    bool WillAnyElementMoveTo(const Cell& targetCell) const;
    void CreateNewElementView(const MoveElementInfo& info);
    void MoveElement(const MoveElementInfo& info);
    void HandleMoveDoneElements();

    bool HitObstacle(const Hit& hit);
    void HitElement(const Hit& hit);
    void EliminateElement(const Hit& hit, const Piece& element);
    HitReach SpreadHit(const Hit& hit, const Piece& element, bool isFinished);
    void StartUmbrellaCommand(const Hit& hit, const Piece& umbrella, int targetIndex);
    void StartElimCommand(const Hit& hit, const Piece& element, int targetIndex);
    void StartBombCommand(const Piece& bomb);
    void RecordSideEliminations(ElimSource source, const ElementModel& element, const Cells& candidates);
    void OnElementFinished(const Piece& element, bool isOnRoad);

    void InitDefaultTargetFinders();
    void InitTargetFindersByMode();
    void InitFindersForCollectTargetMode();
    void InitFindersForExitMusicNoteMode();
    void CheckAndInitForcedTargetFinders();

    inline static Ref<Engine> s_instance;

    EngineState m_state = EngineState::Destroyed;
    bool m_isStable = true;
    Shared<LevelModel> m_level;
    Shared<Matcher> m_matcher;
    Shared<UnMatch::UnMatchHandler> m_unmatcher;
    Shared<MiceHelper> m_miceHelper;
    ElimChecker m_elimChecker;

    int m_comboMatchCount = 0;
    int m_comboElimCount = 0;
    int m_scoreCount = 0;

    Cells m_currCheckMatchCells; // Of the match that is being started.
    std::vector<std::pair<Cell, SideElimData>> m_sideElims;
    bool m_isSideEliminating = false;
    engine::OrderedMap<Cell, Shared<std::vector<ElementShakeInfo>>> m_sideShakeCells;
    Cells m_cellsWaitingForFlank;
    // By generator cell, the new elements that are still on their way into it, the oldest first.
    engine::OrderedMap<Cell, std::deque<Shared<MoveElementCmd>>> m_newElems;
    engine::OrderedMap<Piece, Piece> m_delayBornElems;
    Pieces m_existBombs;
    Pieces m_replaceList; // Chosen for popcorn in this round.
    Finders m_sharedFishFinders;
    Finders m_sharedFireWorkFinders;
};

} // namespace match3
