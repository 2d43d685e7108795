/*
 * Starts levels in the booted game, sends touches to the level's controller, and runs frames until
 * the board is at rest. Start registers a picture as a level and hands over to StartLevel, which
 * everything else here depends on: the helpers reach the board through the current controller.
 */
#include "support/match3_test.h"

#include "game/scenes/game_loader.h"
#include "match3/engine/engine.h"
#include "match3/engine/game_manager.h"
#include "match3/level/level_robot.h"
#include "match3/model/config/game_config.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

namespace match3::test {
namespace {

Vector2 PointOf(GridPosition cell) {
    // Columns run along x and rows along y, so the pair changes order.
    return {cell.col, cell.row};
}

} // namespace

void Match3Test::Start(std::string_view picture, std::string_view settings) {
    BootToLoaded();
    // Set after the tables are loaded and before StartLevel goes to the level of that number.
    GameConfig::GetInstance()->SetLevel(MakeLevelConfig(picture, settings, kPictureLevel));
    StartLevel(kPictureLevel);
}

void Match3Test::StartLevel(int level) {
    BootToLoaded();
    if (const Ref<GameLoader> loader = GameLoader::Instance())
        loader->SetEnabled(false);
    const Ref<LevelController> previous = LevelController::Current();
    LevelController::kLevelKey.Set(level);
    GameManager::GetInstance()->GotoLevelScene(level);
    // `previous` turns null once the old level's controller is destroyed. Without that check, a
    // level still up from before would pass for the new one.
    if (!RunUntil([&] { return !previous && LevelController::Current() && Controller().Level; }))
        throw std::runtime_error("The level was not built");
    // Watching starts before the wait, so that the rounds of the opening are audited too.
    audit.Watch();
    Settle();
}

void Match3Test::Tap(GridPosition cell) {
    Controller().OnTouchBegan(PointOf(cell));
    Controller().OnTouchEnded(PointOf(cell));
}

void Match3Test::Swap(GridPosition from, GridPosition to) {
    Controller().OnTouchBegan(PointOf(from));
    Controller().OnTouchMoved(PointOf(to));
    Controller().OnTouchEnded(PointOf(to));
}

void Match3Test::Settle() {
    if (!RunUntil(&BoardAudit::IsSettled, 90))
        throw std::runtime_error("The board did not settle: " + Engine::Instance()->Commander_.ToString() + " on " +
                                 Picture());
}

void Match3Test::PlayOut(std::optional<double> pause) {
    while (!Level().IsComplete() && !Controller().MeetGameOverCondition()) {
        const bool wasSettled = BoardAudit::IsSettled();
        if (Controller().IsOperatable())
            LevelRobot::DoSimSwap();
        // Settled both before and after the robot's turn means that no swap was started, so
        // further turns would loop for ever. A board still in motion, as with a pause, gets more
        // time instead.
        if (wasSettled && BoardAudit::IsSettled())
            break;
        pause ? RunFor(*pause) : Settle();
    }
    // The last move may still be playing out when the loop ends.
    Settle();
}

bool Match3Test::IsOpen(std::string_view panel) {
    return static_cast<bool>(UISystem::Instance().TryGetUI(panel));
}

void Match3Test::TearDown() {
    EXPECT_THAT(audit.problems, testing::IsEmpty());
}

} // namespace match3::test
