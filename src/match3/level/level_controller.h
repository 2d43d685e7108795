#pragma once

#include "engine/prelude.h"
#include "match3/engine/core/elem_move_speed_controller.h"
#include "match3/engine/engine_state.h"
#include "match3/level/level_diff_info.h"
#include "match3/level/level_log.h"
#include "match3/level/level_mode_info.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"
#include "platform/storage/stored_key.h"

#include <any>

class Match3UI_TopBar;
class TutorPanel;

namespace engine {
class Picture;
class Sprite;
} // namespace engine
namespace WqKit {
class CameraAdapter;
}

namespace match3 {

class AlternateFlyMobPlatform;
class BaseCommand;
class CellModel;
class CollectionModel;
class ComboAnim;
class DirectionGuide;
class Element;
class ElementModel;
class Engine;
class Grid;
class GridBorder;
class GridCamera;
class GridMask;
class GridMaskForUseProp;
class GridModel;
class ItemView;
class LevelBottomBar;
class LevelModel;
class LevelTopBar;
class RedCarpetSmoothGrid;
class RewardPanelController;
class SettingsBar;
class SwapablePair;
class SystemAwardItem;
struct AddMovesData;
struct LevelConfig;

// `JammingTime` is the bonus phase of a level that is won.
enum class LevelPlayStep { None, Start, Playing, JammingTime, Ended };
enum class LevelFailReason { None, OutOfMoves, ClockTimeUp };

// The hub of a running match-3 level. It builds the level in the play scene, turns touches into swaps, and judges
// every board that the engine leaves settled: a shuffle, the next turn, an offer of more moves, or the win.
class LevelController : public Component {
public:
    using Cell = Ref<CellModel>;
    using Cells = std::vector<Cell>;

    // EventManager events. The last carries the coins as an int.
    static constexpr std::string_view LEVEL_DOSTART_EVENT = "LevelController_LEVEL_DOSTART_EVENT";
    static constexpr std::string_view LEVEL_DESTROY_EVENT = "LevelController_LEVEL_DESTROY_EVENT";
    static constexpr std::string_view LEVEL_WIN_GOT_COIN = "LEVEL_WIN_GOT_COIN";
    // The stored number of the next level to play.
    static const StoredInt kLevelKey;
    // Tells that a level is lost, and leads home.
    static constexpr auto kFailPanel = "Match3Fail";

    // Lives for the whole run, so that attempts take turns through a level's seeds.
    inline static DiffController DiffCtrler;

    // Empty outside a level.
    static Ref<LevelController> Current() { return s_current; }
    // The match-3 level that the player has reached.
    static int CurrentLevel();

    void Describe(Fields& fields) override;

    // The scene

    Ref<SceneObject> bgHolder;
    Ref<SceneObject> board;
    Ref<SceneObject> gridsHolder;
    Ref<GridMask> gridMask;
    Ref<GridMaskForUseProp> gridMaskForUseProp;
    Ref<GridBorder> gridBorder;
    Ref<GridCamera> gridCamera;
    Ref<SettingsBar> settingBar;
    Ref<AlternateFlyMobPlatform> alternateFlyMobPlatform;
    Ref<TutorPanel> tutorPanel;
    Ref<engine::Sprite> match3Bg;
    Ref<SceneObject> extraMatch3BgRoot;
    Ref<SceneObject> extraMatch3BlackMask;
    Ref<SceneObject> blackBack;         // Dims what lies behind the board.
    Ref<SceneObject> blackMask_AllGrid; // Dims the board too.
    Ref<WqKit::CameraAdapter> CameraAdapter_;

    // The HUD panel enters these.
    Ref<LevelTopBar> topBar;
    Ref<LevelBottomBar> bottomBar;
    Ref<Match3UI_TopBar> match3UI_TopBar;

    // The level

    LevelPlayStep PlayStep = LevelPlayStep::None;
    Shared<LevelConfig> Conf;
    Shared<LevelModel> Level;
    LevelModeInfo Mode;
    LevelLog levelLog;
    ElemMoveSpeedController ElemMoveSpeedController_;
    Shared<RewardPanelController> RewardPanelCtrl;
    Shared<RedCarpetSmoothGrid> CurRedCarpetSmoothGrid;
    float BoardScale = 1;
    float UiYOffset = 0;
    float TimeCount = 0; // Seconds since the set-up.
    Rect visibilityRange;
    int buyItemFailShopCountInCurrent = 0; // Each purchase makes the next offer of moves larger.
    bool IsPlayCountAdded = false;
    bool trackAddFiveDetail = false;

    // Tutorial gates
    bool inTutor = false;
    bool IsShowTutor = false;
    bool MustUsePropWhenShowTutor = false;
    int TutorReferenceCount = 0;

    // Set-up, start and exit (level_controller.cpp)

    // 0 for a normal level, 1 for a hard and 2 for a very hard one.
    int Difficulty() const;
    // The backdrop picture of a level's difficulty.
    static std::string BackdropOf(int level);
    // What a level shows in its first moments: the backdrop and the rest of the art of its difficulty, and the pieces,
    // specials, bursts and parts of the board that any level may show. They are read ahead as the level is asked
    // for, so that entering it need not wait for the files.
    static std::vector<Shared<engine::Picture>> PicturesOfTheStart(int level);
    static void ReadPicturesAhead(int level);
    // Builds the templates of the level's scene and of its kinds of flight, and reads the tutorials' configuration, a
    // share a frame from the moment a level is asked for, where the frames that open the scene and start the level
    // did all of it the first time.
    static void MakeReadyAhead();
    // The board view of the current grid; empty until it is built.
    Ref<Grid> CurrGridView() const;
    Ref<Grid> GetGridViewById(int id) const;
    Ref<Element> GetElementView(int row, int col) const;
    static constexpr float GridZInterval() { return kGridHolderZInterval / 100000; }
    // Lifts a view above that many of the board's layers.
    void UpView(const Ref<Component>& view, int count = 1) const;

    void StartOpenningEffect();
    // Starts play, after the camera's tour if the level has one; also resumes it after more moves were bought.
    void LevelDoStart();
    // Play starts when the goal preview closes; its sliding out asks nothing.
    void OnLevelPreviewMoveOut() {}
    void RefreshActiveRange();
    static void ExitMatch3Level();

    // Touches and swaps (level_controller_input.cpp). Points are in board space: x is the column, y the row.

    Cell SwapActiveCell; // The piece chosen first, which moves towards the other.
    Cell SwapPassiveCell;
    bool isSwapping = false;

    void OnTouchBegan(Vector2 point);
    void OnTouchMoved(Vector2 point);
    void OnTouchEnded(Vector2 point);
    void OnLongPressed(Vector2 point);

    // Whether the board takes an action now, which it also does while pieces fall. With `isSimulatingCheck` it takes
    // none while the robot plays.
    bool IsOperatable(bool isSimulatingCheck = true) const;
    // The same, whatever moves are left.
    bool IsOperableBasically() const;
    bool isMoveAble() const;
    bool IsSwaping() const { return isSwapping; }
    // From the start of the search for a deal to the end of its swirl.
    bool IsShuffling() const { return m_shuffle.IsRunning() || m_shuffleCmd; }
    // While the offer of moves waits for the last move's pieces to reach their goals.
    bool IsAboutToOfferMoves() const { return m_extraMovesOffer.IsRunning(); }

    void DoSwap();
    // Forgets the chosen pieces, unless they are being swapped.
    void ClearChosenCells();
    void ShowSelectAnim(const Cell& cell);
    void HideSelectAnim();
    bool CheckCellClickableInTutor(const Cell& cell) const;
    void AddLevelPlayCount();

    // Judging, winning and giving up (level_controller_rounds.cpp)

    void OnEngineStateChange(EngineState state);
    // The search for a deal works this long in a frame, and spreads over frames where it needs more.
    static constexpr std::chrono::milliseconds kShuffleSlice{4};
    // Deals the board anew. The search may take some frames, in which the board takes no touch and shows no hint;
    // then `then` hears whether a deal was found, and the pieces swirl to their new cells. Without `then`, as for the
    // bell in the middle of a turn, the turn's hints start again.
    void DoShuffle(std::function<void(bool dealt)> then = {});
    void ShowShuffling();
    // Shows a word of praise, and gives the time before which no win is announced.
    float ShowCombAnim(const std::string& animName);
    float JammingTimeDelay() const { return m_jammingTimeDelay; }
    void SetJammingTimeDelay(float seconds);

    // Starts the bonus phase.
    void OnHideCongratulationTip();
    void SkipWin();
    // The player cut the win short: the round ended at once, and the board stays as the skip found it.
    bool IsWinSkipped() const { return m_winSkipped; }
    static void RecordContinueWin();
    static void RecordContinueWinFail();

    void SetLevelFailState(LevelFailReason reason) { m_levelFailed = reason; }
    bool MeetGameOverCondition() const;
    void PlayClockTimeOverAnim() const;
    void UpdateLevelLogInfo(LevelLogResult result);
    void LevelSuccOrFail(LevelLogResult result) { UpdateLevelLogInfo(result); }
    void LevelEndWithFailure() { UpdateLevelLogInfo(LevelLogResult::Failed); }
    // No start box follows the end of a level, and closing the shop of extra props asks nothing more.
    void EndLevelThenShowStartBox() {}
    void OnMorePropBuyBoxHide() {}
    // No car event runs to collect for; the piece's view is left as it is.
    void OnCollectElementForCarEvent(const Shared<ElementModel>& /*element*/, float /*delayTime*/) {}

    bool CanLeaveWithoutMove() const;
    void UserChoseQuitLevel();
    void ComfirmQuitGame();
    void ComfirmQuitGameWithoutMove();
    // The back key never ends a level.
    static bool CanQuitLevel() { return false; }
    static bool CheckQuitLevel() { return false; }
    // Whether the first settled board has been judged.
    bool IsSetBtnOprate() const { return m_isJudgeTutor; }
    // Closes the board to input for that long.
    void BlockBackBtn(float delay);

    // For testers
    void CheatWin();
    void CheatShowJammingWin();
    void CheatRestart() { LevelEndWithFailure(); }
    void CheatLevelOverRobot() { OnEngineStateChange(EngineState::RoundEnded); }
    void CheatShowDirection();

    // Hints (level_controller_hints.cpp)

    Shared<SwapablePair> SwapHintPair;

    // The swap hint, the direction guide and the idle effect together.
    void StartGuideActions();
    void StopGuideActions();
    void StartDirGuide() const;
    void StopDirGuide() const;
    void StartSwapHint();
    void StopSwapHint();
    static void StopHint();
    void ShowSwapHintAnim();
    void ShowSwapHintAnim(Shared<SwapablePair> pair);
    void HideSwapHintAim();
    void ShowBombClickHintAnim(const Cell& cell);
    void StartIdleHint();
    void StopIdleHint() const { m_fullyIdle.Stop(); }
    static bool VerifyFullyIdle(const Cell& cell);

    static void StartPropsTutor(int level);
    static void TryTutorEnd();

    // Flights (level_controller_flights.cpp)

    using PlaneLanded = std::function<void(const Cell&)>;
    using PlanesLanded = std::function<void(const Cells&)>;

    // Scores, animates and removes the current grid's `cleanCollections`.
    void CleanCollection();
    void PlayCollectionAnim(const Shared<CollectionModel>& collection);
    // Sends planes to the cells that help most. With nowhere to go, both callbacks come at once and empty.
    Task<> PlayPlaneFlyTweenAsync(Cell originCell, Vector3 originWorldPos, PlaneLanded finishOneCB,
                                  bool playHitAudio = true, int planeCount = 1, PlanesLanded finishAllCB = {});
    Task<> PlayOnePlaneFlyTweenAsync(Vector3 originWorldPos, Cell targetCell, PlaneLanded finishCB, int index,
                                     bool playHitAudio);

    // Extra moves and goals (level_controller_moves.cpp)

    void AddMoves(int moves);
    // Moves paid for, which the attempt's log counts as a purchase.
    void AddBoughtMoves(int moves);
    void AddClockCountUp(int moves);
    // Flies boosters from points of the board's world onto plain pieces, as bought ones arrive.
    void FlyBoostersOntoBoard(std::vector<std::pair<PropsType, Vector3>> boosters, std::function<void()> finishCB);
    void OnConfirmAddFive(const AddMovesData& addMovesData);
    // Null when the offer was declined.
    void OnAddFiveLevelHide(const AddMovesData* addData);
    void GiveAddFiveAwards(const std::vector<Shared<SystemAwardItem>>& boosters);
    void AddElementToBuffer(Shared<ElementModel> model) { m_elementBuffer.push_back(std::move(model)); }
    bool AddElementFromBufferToBoard();

    // The plain pieces that may give way to a booster, those that no goal needs first.
    Cells GetCellsPropReplace() const;
    bool VerifyPropReplaceExceptTargets(const Cell& cell) const;
    bool VerifyPropReplaceTargets(const Cell& cell) const;
    // The plain pieces that may become bombs now, in a random order.
    Cells GetAvailableJammingTimeCells() const;

    // Reports removed pieces to the garden's tasks.
    void CheckGoals(ElementColor elementColor, int count) const;
    // Whether the goals inside the active range are complete.
    bool TargetCompeleteCurrentScreen() const;
    bool TargetCompeleteInRange(const GridRange& range) const;

private:
    struct PieceViews;

    static constexpr float kGridHolderZInterval = -1;

    void OnCreated() override;
    void Update() override { TimeCount += Time::Delta(); }
    void OnDestroyed() override;

    Task<> Init();
    Task<bool> InitLevelData();
    void BuildLevel();
    void InitEngine();
    void AddBackground();
    void DeviceOrientationChanged(bool isLandscape);
    void InitBoard();
    void SetBoarPosBaseScreen(bool isLandscape);
    Ref<Grid> AddGrid(const Shared<GridModel>& model);
    void InitDirection();
    void InitLevelRequires();
    void InitPart2();
    Task<> LoadBackground();
    Task<> LoadExtraBackground(std::string address);
    Routine ShowFairyEnter();
    Routine ShowBackdropOnceRead();
    Routine PopInHud();
    Routine DelayDone(float delay);
    Routine DoStart();
    static void LeaveToGarden();

    void RegistCameraMove();
    void DoStartAfterCameraSequenceOver(Vector3 position);
    void OnCameraMoveBegin(Vector3 position);
    void OnCameraMove(Vector3) { RefreshActiveRange(); }
    void OnCameraMoveDone(Vector3 position);
    void RemoveBubblesLeftBehind();

    PieceViews ViewsAt(const Cell& cell) const;
    Cell CellUnder(Vector2 point) const;
    bool AcceptsTouches() const { return IsOperatable(true) && !IsShowTutor; }
    bool IsTakenByProps(const Cell& cell);
    void ChooseCell(const Cell& cell);
    void TryFireByDoubleTap(const Cell& cell);
    void RestoreEnlargedElement();
    void PlaySwap(const PieceViews& leading, const PieceViews& yielding, Vector2 direction, bool reverse);
    void OnSwapDone(bool reverse);
    void BookSwap(const Shared<SwapablePair>& pair);
    void EndSwap();
    void OnMoveChanged(const std::any& value);

    void OnGoalsMet();
    void LoseStuckLevel();
    Routine Shuffle(std::function<void(bool dealt)> then);
    void ContinueAfterRound();
    void BeginTurn();
    Routine OfferExtraMovesOnceLanded();
    bool PiecesOnTheirWayToGoals() const;
    void OfferExtraMoves() const;
    void OnLevelSucceed();
    void SaveLevelWinData();
    Routine DelayShowWin();
    void EndWinOnce(float delay);
    Routine EndAWinningGame(float delay);
    void CentreComboAnim() const;

    Routine RunSwapHint();
    Routine RunFullyIdleHint();
    Cells ChoosePlaneTargets(const Cells& candidates, int planeCount) const;

    inline static Ref<LevelController> s_current;

    Ref<Engine> m_engine;
    engine::OrderedMap<int, Ref<Grid>> m_grids;
    float m_boardInitY = 0;
    Ref<SceneObject> m_selectAnim;
    Ref<DirectionGuide> m_dirGuide;
    Ref<ComboAnim> m_comboAnim;
    GridRange m_activeRangeBeforeCameraMove;
    bool m_isDelayDone = false;
    bool m_isJudgeTutor = false;
    bool m_hasStarted = false;

    Vector2 m_swapDirection{0};
    float m_clickTime = 0;
    bool m_touchTakenByProps = false;
    // The touch began on a dialog fading away over the level, so the board lets it be.
    bool m_touchUnderFadingPanel = false;
    Ref<Element> m_enlargedElement;
    Vector3 m_enlargedElementOrigScale{1};

    LevelFailReason m_levelFailed = LevelFailReason::None;
    float m_jammingTimeDelay = 0;
    bool m_bonusPhaseBegun = false;
    bool m_winEnded = false;
    bool m_winSkipped = false;
    RoutineHandle m_bonusPhase;
    RoutineHandle m_shuffle;
    RoutineHandle m_extraMovesOffer;
    Shared<BaseCommand> m_shuffleCmd;

    std::vector<Ref<ItemView>> m_hintedViews;
    RoutineHandle m_swapHint;
    RoutineHandle m_fullyIdle;
    std::vector<Shared<ElementModel>> m_elementBuffer; // The last in is the first out.
};

} // namespace match3
