// A match-3 level. Cells are ROW,COLUMN, from the lower left.

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/scenes/game_loader.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/engine/engine.h"
#include "match3/engine/game_manager.h"
#include "match3/engine/matching/swapable_pair.h"
#include "match3/level/board_audit.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/top_bar_moves_panel.h"
#include "match3/level/level_config.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/level_robot.h"
#include "match3/model/config/game_config.h"
#include "match3/view/element.h"
#include "match3/view/goals/require.h"
#include "match3/view/grid.h"
#include "playtest/controls.h"
#include "playtest/driver.h"
#include "support/match3_boards.h"

#include <chrono>
#include <thread>

namespace playtest {
namespace {

using match3::BoardAudit, match3::GridPosition, match3::LevelController, match3::LevelRobot;

// Drives a match-3 level for play scripts: enters one by number or from a drawn picture, makes
// swaps on it, and reports its state as JSON. Entering waits for the game to load, stores the
// level and asks for it from inside a frame, then runs frames until a new controller is up. Moves
// are drags between screen points worked out from grid cells, and WaitSettled is the checkpoint
// between them, failing the script on an unsound board. States and queries answer null off a
// level, where commands that need one fail. This limit bounds each wait for frames.
constexpr double kPatience = 120; // Seconds

// One audit serves the whole process: it is made at the first call and never deleted. Its list of
// problems therefore outlives any one level, until WaitSettled empties it.
BoardAudit& Audit() {
    static auto* const audit = new BoardAudit;
    return *audit;
}

// A controller whose step is still None does not count, so Enter goes on waiting until the level
// has taken its first step.
bool IsLevelUp() {
    return LevelController::Current() && LevelController::Current()->PlayStep != match3::LevelPlayStep::None;
}

// Fails the script in place of dereferencing a null controller, so callers can use the reference
// at once. Code that should answer null off a level must ask IsLevelUp first.
LevelController& Controller() {
    if (!IsLevelUp())
        Fail("no match-3 level is up");
    return *LevelController::Current();
}

// The row comes first, so the pair's x holds the row and its y the column: "2,5" is row 2, column
// 5.
GridPosition ReadCell(Words& words) {
    const Vector2Int pair = words.Pair();
    return {pair.x, pair.y};
}

// Here the order turns round, as columns run along x and rows along y: row 2, column 5 is the
// point (5, 2, 0) of the grid's own space. A cell is one unit wide there, and whole numbers fall
// on its middle. The point holds only for the camera and grid as they stand now.
Vector2 OnScreen(GridPosition cell) {
    const Vector3 world = Controller().CurrGridView()->Object()->TransformPoint({cell.col, cell.row, 0});
    return engine::Camera::Main()->WorldToScreenPoint(world);
}

Vector2 ReadTile(Words& words) {
    return OnScreen(ReadCell(words));
}

void WaitSettled(Driver& driver) {
    // The level may go away during the wait, so the message asks the engine for its commands only
    // if one is still up.
    if (!driver.RunUntil(&BoardAudit::IsSettled, kPatience))
        Fail("the board did not settle: {}",
             IsLevelUp() ? match3::Engine::Instance()->Commander_.ToString() : "no level");
    Audit().Watch();
    // Takes the recorded problems and leaves the list empty, so that they fail this wait and are
    // not reported again by the next.
    std::vector<std::string> problems = std::exchange(Audit().problems, {});
    // What was recorded earlier is joined by what is wrong with the board as it rests now, and one
    // failure names them all.
    std::ranges::copy(BoardAudit::FindProblems(), std::back_inserter(problems));
    if (!problems.empty())
        Fail("the board is unsound: {}", engine::Join("; ", problems));
}

// Skips the home when the game is only just starting.
void WaitLoaded(Driver& driver) {
    if (!driver.RunUntil(&Game::IsLoaded, kPatience))
        Fail("the game did not load");
    // With no loader there is nothing to disable, and only the splash is dismissed.
    if (const Ref<GameLoader> loader = GameLoader::Instance())
        loader->SetEnabled(false);
    GameLoader::DismissSplash();
}

// A player comes to a level through its start panel, which reads the pictures of the level's start while it is looked
// over. Going straight in, the script waits for that reading between frames, as the player's looking would have.
void ReadPicturesAsThePanelWould(int level) {
    constexpr auto kLongest = std::chrono::seconds(10);
    LevelController::ReadPicturesAhead(level);
    // Taken once, before the loop, so the ten seconds are shared by all the pictures. When they
    // are used up the remaining pictures are passed over without a wait, and the level is entered
    // all the same.
    const auto began = std::chrono::steady_clock::now();
    for (const Shared<engine::Picture>& picture : LevelController::PicturesOfTheStart(level)) {
        // A picture may have no texture, and one that is not being read ahead would never become
        // ready, so neither is waited for.
        const engine::Texture* texture = picture->texture.get();
        while (texture && texture->IsReadingAhead() && !texture->IsReadAhead() &&
               std::chrono::steady_clock::now() - began < kLongest)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Carries the number from Enter to AskForTheLevel, which is subscribed as a plain function and
// takes no arguments. It must be set before the next frame runs.
int levelAskedFor = 0;

// In the middle of the next frame, where the player's press on the start panel asks for the level, so that what
// asking for it does is in a frame as it is for the player.
void AskForTheLevel() {
    // Leaves the phase before asking, so that one subscription asks once. Left in place, it would
    // ask for the level again in every later frame.
    engine::World::On(engine::Phase::Input).Unsubscribe(&AskForTheLevel);
    match3::GameManager::GetInstance()->GotoLevelScene(levelAskedFor);
}

void Enter(Driver& driver, int level) {
    ReadPicturesAsThePanelWould(level);
    // The level that is up already, if there is one. It can still be up for some frames after the
    // new one is asked for, so the wait below also needs this reference to have turned null, or
    // the old level would pass for the new. With no level before, that half of the test holds from
    // the start.
    const Ref<LevelController> previous = LevelController::Current();
    // Stored before the level is asked for, so a level made from a picture becomes the player's
    // own level too.
    LevelController::kLevelKey.Set(level);
    levelAskedFor = level;
    engine::World::On(engine::Phase::Input).Subscribe(&AskForTheLevel);
    if (!driver.RunUntil([&] { return !previous && IsLevelUp(); }, kPatience))
        Fail("match-3 level {} was not built", level);
}

// The level's bars go a frame or more before the level itself, as it is left: what they show is then null.
Json GoalsOf(const LevelController& controller) {
    const Ref<match3::LevelTopBar>& bar = controller.topBar;
    std::vector<Json> goals;
    for (const Shared<match3::TargetModel>& goal : controller.Level->targets) {
        // The number of goals gathered so far is also the index of the current one. With three
        // targets and two icons, the third goal still gets its "left", but null for "shown" and
        // "ticked".
        const Ref<match3::Require> icon =
            bar && goals.size() < bar->requires_.size() ? bar->requires_[goals.size()] : Ref<match3::Require>();
        goals.push_back(Json::Object({{"left", goal->GetRemainNum()},
                                      {"shown", icon ? Json(icon->num()) : Json()},
                                      {"ticked", icon ? Json(icon->Completed()) : Json()}}));
    }
    return goals;
}

// The number on the bar, which is kept apart from the model's own count, so a script can compare
// "moves_shown" with "moves". Null once the bar or its panel is gone.
Json MovesShown(const LevelController& controller) {
    const Ref<match3::LevelTopBar>& bar = controller.topBar;
    return bar && bar->movesPanel ? Json(bar->movesPanel->currentMoves) : Json();
}

const State
    kMatch3("match3", "The match-3 level: level, step, moves, goals, board, settled, hint, shuffles, booster", [] {
        // Off a level the whole state is null, not an object of nulls, and Controller below is
        // never reached.
        if (!IsLevelUp())
            return Json();
        const LevelController& controller = Controller();
        return Json::Object({
            {"level", controller.Level->id},
            {"step", EnumName(controller.PlayStep)},
            {"moves", controller.Level->Moves()},
            {"moves_shown", MovesShown(controller)},
            {"goals", GoalsOf(controller)},
            {"won", controller.Level->IsComplete()},
            {"board", match3::test::PictureOf(*controller.Level->CurrentGrid)},
            {"settled", BoardAudit::IsSettled()},
            {"hint", static_cast<bool>(controller.SwapHintPair)},
            {"shuffles", controller.levelLog.shuffleCount},
            {"booster", controller.bottomBar ? Json(EnumName(controller.bottomBar->activeProp)) : Json()},
        });
    });

const State kNextLevel("match3_level", "The match-3 level that the player has reached",
                       [] { return Game::IsLoaded() ? Json(LevelController::CurrentLevel()) : Json(); });

const Query kTile("tile[ROW,COLUMN]", "The piece on a match-3 cell, as a level file writes it: r, H, _",
                  [](const std::string& cell) {
                      Words words(cell);
                      // The cell is parsed only when a level is up, as the other branch needs no
                      // position.
                      return IsLevelUp() ? Json(match3::test::SymbolOf(
                                               Controller().Level->CurrentGrid->GetCellAt(ReadCell(words))))
                                         : Json();
                  });

const Target kTileTarget("tile ROW,COLUMN", "A cell of the match-3 board", &ReadTile);

const Query kTileScale("tile_scale[ROW,COLUMN]",
                       "How large the piece on a match-3 cell is drawn: 1 as it rests, 2 held",
                       [](const std::string& cell) {
                           Words words(cell);
                           if (!IsLevelUp())
                               return Json();
                           const GridPosition at = ReadCell(words);
                           const Ref<match3::Element> view = Controller().GetElementView(at.row, at.col);
                           // A cell without a view, such as an empty one, gives null and not a
                           // scale of 0.
                           return view ? Json(view->Object()->LocalScale().x) : Json();
                       });

// What a tip or a bar over the board hides of it: the cells whose pieces the control covers, in part or whole.
const Query kCellsUnder("cells_under[CONTROL]",
                        "The cells of the match-3 board, as ROW,COLUMN, whose pieces a control's rectangle covers on "
                        "the screen, in part or whole; null unless a level is up and the control is active",
                        [](const std::string& path) {
                            const Objects found = FindControls(path);
                            // Asked before found.back() and Controller, which need a control and a
                            // level.
                            if (!IsLevelUp() || found.empty())
                                return Json();
                            // Where the path matches several controls, the last one found is
                            // measured.
                            const Rect rect = engine::RectTransform::Of(found.back())->ScreenRect();
                            const Ref<SceneObject> grid = Controller().CurrGridView()->Object();
                            const auto onScreen = [&](Vector2 place) {
                                return engine::Camera::Main()->WorldToScreenPoint(grid->TransformPoint({place, 0}));
                            };
                            Json cells = Json::Array();
                            for (const Ref<match3::CellModel>& cell : Controller().Level->CurrentGrid->AllCells()) {
                                // A piece is drawn a little inside its cell.
                                const Vector2 middle(cell->Pos().col, cell->Pos().row);
                                // Takes 0.3 to each side of the middle, a box 0.6 of a cell wide:
                                // for row 2, column 5 it runs from 4.7 to 5.3 across and from 1.7
                                // to 2.3 up.
                                const Vector2 a = onScreen(middle - 0.3f), b = onScreen(middle + 0.3f);
                                // The two corners are sorted on each axis, so the box is right
                                // even if the camera turns an axis round on the screen.
                                const Rect common = rect.Intersection(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
                                // Both sides must be above zero: a control that merely touches the
                                // edge of a piece does not cover it.
                                if (common.width > 0 && common.height > 0)
                                    cells.Add(fmt::format("{},{}", cell->Pos().row, cell->Pos().col));
                            }
                            return cells;
                        });

// What a player does who waits for the hint: the board shows it after a while, and the piece that it shakes is dragged
// the way that it leans.
void SwapAsHinted(Driver& driver) {
    // Tests the level first, as Controller would fail the script if the level ended during the
    // wait.
    if (!driver.RunUntil([] { return IsLevelUp() && Controller().SwapHintPair; }, kPatience))
        Fail("the board showed no hint");
    // A reference into the controller's hint, read only to work out the two points. Both are ready
    // before the drag starts, so it does not matter if the hint is dropped while the piece moves.
    const match3::SwapablePair& pair = *Controller().SwapHintPair;
    driver.Drag(OnScreen(pair.activeCell->Pos()), OnScreen(pair.passiveCell->Pos()), 0.1);
}

// Decides whether "hints" goes on. Without the tests for moves and completion, a finished level
// could leave SwapAsHinted waiting for a hint until it fails.
bool TakesSwaps() {
    return IsLevelUp() && Controller().PlayStep == match3::LevelPlayStep::Playing && Controller().Level->Moves() > 0 &&
           !Controller().Level->IsComplete();
}

const Command
    kSwap("swap ROW,COLUMN ROW,COLUMN | hint | hints",
          "Drags one match-3 piece onto another; or waits for the hint and makes the swap that it shows, once "
          "or until the level is won or out of moves",
          [](Driver& driver, Words& words) {
              if (words.Accept("hint"))
                  return SwapAsHinted(driver);
              if (words.Accept("hints")) {
                  // The board is settled before the first swap and after each one, so TakesSwaps
                  // judges only a board at rest, and the command ends on one. A single "hint"
                  // returns straight after its drag.
                  for (WaitSettled(driver); TakesSwaps(); WaitSettled(driver))
                      SwapAsHinted(driver);
                  return;
              }
              // Read in a statement of its own, since C++ does not fix the order in which
              // arguments are evaluated and the first cell must be taken from the words first.
              const Vector2 from = ReadTile(words);
              driver.Drag(from, ReadTile(words), 0.1);
          });

const Command kWaitSettled("wait-settled",
                           "Runs until the match-3 board rests, and fails if it or any round was unsound",
                           [](Driver& driver, Words&) { WaitSettled(driver); });

const Arrangement kLevel("match3 LEVEL", "Makes that the player's match-3 level, and enters it for nothing",
                         [](Driver& driver, Words& words) {
                             WaitLoaded(driver);
                             Enter(driver, words.Int());
                         });

const Arrangement kBoard("board PICTURE SETTINGS",
                         "Enters a match-3 level made of \"r g b; H . r\" and \"moves 5; goal red 3\"",
                         [](Driver& driver, Words& words) {
                             WaitLoaded(driver);
                             // Taken out before the call below for the same reason: inside it, the
                             // settings might be read as the picture.
                             const std::string picture = words.Text();
                             // The made level must be in the config before Enter, which asks for
                             // it by number alone.
                             match3::GameConfig::GetInstance()->SetLevel(
                                 match3::test::MakeLevelConfig(picture, words.Text(), match3::test::kPictureLevel));
                             Enter(driver, match3::test::kPictureLevel);
                         });

const Arrangement kRobot("robot MOVES", "Lets the robot make that many moves, or fewer if the level ends",
                         [](Driver& driver, Words& words) {
                             WaitSettled(driver);
                             // The count is read once, and each move is made only from a settled
                             // board that can be operated. With 0 the arrangement just waits for
                             // the board to settle.
                             for (int left = words.Int(); left > 0 && Controller().IsOperatable(); --left) {
                                 LevelRobot::DoSimSwap();
                                 WaitSettled(driver);
                             }
                         });

const Arrangement kRobotPanel("robot-panel", "Shows or hides the robot player's overlay", [](Driver& driver, Words&) {
    LevelRobot::Summon()->SwitchVisibleState();
    driver.RunFrames(1);
});

// Only sets a field, and runs no frame, so it has to come before the arrangement that enters the
// level.
const Arrangement kBasket("basket N", "Has the streak basket bring N special pieces into the next match-3 level",
                          [](Driver&, Words& words) {
                              Match3ItemManager::Instance().grapeHarvestReplaceLevel = words.Int();
                          });

// Needs a level that is up, and fails through Controller without one.
const Arrangement kFreeTry("free-try BOOSTER", "Offers one free use of the Spoon, Brush, Glove or Bell",
                           [](Driver&, Words& words) {
                               Controller().bottomBar->ShowTutorFreeTry(words.Choice<match3::PropsType>(), true);
                           });

} // namespace
} // namespace playtest
