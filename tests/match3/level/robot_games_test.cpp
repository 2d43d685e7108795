/*
 * Plays whole games by robot on a table of boards, each crowded with pieces that work on one
 * another, and checks that the audit finds no problem. Every board is played once per seed, with
 * the seed also choosing the pace, and a won game is followed through its bonus phase and back
 * home before the next begins. The audit belongs to the fixture and gathers problems and rounds
 * across the seeds of one test. A last test damages a board on purpose, to show that the audit's
 * silence means something.
 */
#include "support/match3_test.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

namespace match3::test {
namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores; the settings are appended to the move limit.
struct RobotGame {
    const char* name;
    const char* picture;
    const char* settings;
};

// Six rows of seven cells, with semicolons between rows and spaces between cells.
constexpr auto kOpenBoard = ". . . . . . .; . . . . . . .; . . . . . . .; . . . . . . .; . . . . . . .; . . . . . . .";
// A goal of 999 reds is meant to outlast the 12 moves, so those games run until the moves are
// spent; only WinsAndBonusPhases, with 9, is there to be won. Long pictures are split into
// adjacent literals that the compiler joins, sometimes in the middle of a row, so the space at the
// end of a piece is needed to keep two cells apart.
constexpr std::array kGames{
    RobotGame{"MowersAndCarpets",
              ". . . . . . lawnmower:green:6:down; . . . redcarpetrolls . . .; . . . . . . .; lawnmower:red:4:right . "
              ". . . . .; . . . . redcarpetrolls . .; popcornbucket . lawnmower:blue:3:up . . . endlesswell",
              "drop redcarpetrolls 150; goal red 999; goal lawnmower; goal redcarpet 30"},
    RobotGame{"DoorsLampsAndLocks",
              ". . . . . . .; . key:red . . key:blue . .; . . . lamp:2 . . .; lock:red .+chain:red . . . . lamp:2; . . "
              ". . . . .; _ _ . . statue:2 _ _; door:3 _ button:2 button . table:4 _",
              "drop key 500; goal red 999; goal door; goal lamp"},
    RobotGame{"ToyTrain",
              ". . . . . . .; . trainticket . . . trainticket .; . . . trainticket . . .; . . . . . . .; "
              "traincarriage+road:left:right traincarriage+road:left:right .+road:left:right .+road:left:down . . .; . "
              ". . .+road:up:right .+road:left:right .+road:left:right trainstation+road:left:right",
              "drop trainticket 400; goal red 999; goal traincarriage 1"},
    RobotGame{"FourColours", kOpenBoard, "goal red 999"},
    RobotGame{"WinsAndBonusPhases", kOpenBoard, "goal red 9"},
    RobotGame{"SixColours", ". . . . .; . . . . .; . . . . .; . . . . .", "colors r b g y p o; goal red 999"},
    RobotGame{"Specials", ". . . . . . .; . H V . P P .; . . . . . . .; . B C . . C .; . P B . H . .; . . . . . . .",
              "goal red 999"},
    RobotGame{
        "HolesAndWalls",
        "- . . . . . -; . . . - . . .; . .+wall:down . . . .+wall:left .; . . | . - . .; . . . . . . .; - . . . . . -",
        "goal red 999"},
    RobotGame{"BeltsAndBalloons",
              ". . . . . . .; . . . . musicnote . .; .+belt:up:right .+belt:right:right+jam .+belt:right:down . . "
              "climber:red .; "
              ".+belt:left:up cupcake+belt:left:left .+belt:down:left . .+rug:red climber:blue .; . . . . . . .; . . . "
              ". .+exit . .",
              "goal red 999; goal climber 99; goal musicnote 9"},
    RobotGame{"Spreaders",
              ". . . . . . .; . . . . . . .; . honeyjar . . . colorcopier .; . . . . . . .; . . . . . . .; "
              "cottoncandy cottoncandycreator . jamjar . bubblenozzle .",
              "goal red 999; goal cottoncandy; goal jam"},
    RobotGame{"MissilesAndMice",
              ". . . . . . .; . fish:red . firework:1 . fish:blue .; . . . . . . .; . . . . . . .; "
              "micebox:2+mice micebox . . . _ _; micebox micebox:2+mice . antiquebox:2+antique . umbrella _",
              "goal red 999; goal mice; goal umbrella"},
    RobotGame{"Timekeepers",
              ". . . . . . .; . clock:red:sub30 . alternater . mushroom:sub2 .; . . . . . . .; . . . . . . .; "
              ".+curtain:open . . . . . .; telephone:sub1 . cuckooclock:2 . telephone:sub2 . telephone:sub3",
              "goal red 999; goal telephone; goal clock 2"},
    RobotGame{"Blockers",
              ". . . . . . .; . . . . . . .; . .+pretzel . . . .+pretzel .; . . waffle:2 . cupcake . .; .+tiles:2 . . "
              ". . . .+icelayer; . . . waffle:3 . . .",
              "goal red 999; goal waffle; goal tiles"},
};

// The fixture audits every round. FERNHOLLOW_ROBOT_SEEDS=200 makes a soak run of it.
class RobotGames : public Match3Test, public testing::WithParamInterface<RobotGame> {
protected:
    // Out through the win and reward panels and home, so that no leaving overtakes the next game.
    void LeaveAsAPlayerDoes() {
        // The panels need not be open at the same moment, so each poll closes whichever is there
        // and goes on until the level's controller is gone.
        ASSERT_TRUE(RunUntil([] {
            for (const char* panel : {"UIPanel_Match3_Win", "UIPanel_Match3_SelectReward"}) {
                if (IsOpen(panel))
                    UISystem::Instance().HideUI(panel);
            }
            return !LevelController::Current();
        }));
        // The controller disappears before home is necessarily ready, and the next Start should
        // not run into that change of scene.
        WaitForLevel("Level_Home");
    }

    static int SeedCount() {
        const char* wanted = std::getenv("FERNHOLLOW_ROBOT_SEEDS");
        // getenv gives null for an unset variable, which must not reach the parser. Without a
        // readable number two seeds are played, enough for both paces: seed 1 without haste, seed
        // 2 with it.
        return engine::TryParseInt(wanted ? wanted : "").value_or(2);
    }
};

TEST_P(RobotGames, EveryRoundLeavesASoundBoard) {
    for (int seed = 1; seed <= SeedCount(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Seeded before Start, so that random choices made while the board is set up repeat along
        // with those of the play.
        engine::Random::SetSeed(seed);
        Start(GetParam().picture, fmt::format("moves 12; {}", GetParam().settings));
        // Every other game is played in haste, into the falling pieces.
        PlayOut(seed % 2 == 0 ? std::optional(0.25) : std::nullopt);

        // Read now, while the level is still there; the steps after a win lead away from it.
        const bool won = Level().IsComplete();
        if (won) {
            // Called by hand in place of the congratulation tip's own ending, so that the game
            // goes on from there. The win has been booked once the current level has moved past
            // kPictureLevel.
            Controller().OnHideCongratulationTip();
            ASSERT_TRUE(RunUntil([] { return LevelController::CurrentLevel() > kPictureLevel; }, 90)) << Picture();
        }

        // A robot that never moved would leave a tidy board and prove nothing.
        EXPECT_GT(Level().CostMoves(), 0);
        // Checked after the bonus phase, so its problems count too. The exchange empties the list,
        // and each seed answers for its own problems.
        ASSERT_THAT(std::exchange(audit.problems, {}), testing::IsEmpty()) << Picture();
        // Only a win brings up the panels; other games go straight on to the next Start.
        if (won)
            LeaveAsAPlayerDoes();
    }
    // The count runs on over all seeds: with two of them at least three rounds must have been
    // audited, which shows that the audit was really at work.
    EXPECT_GT(audit.rounds, SeedCount());
}

INSTANTIATE_TEST_SUITE_P(Match3, RobotGames, testing::ValuesIn(kGames),
                         [](const auto& game) { return game.param.name; });

TEST_F(Match3Test, TheAuditSeesAGapAndItsOrphanedView) {
    Start(kOpenBoard, "goal red 999");
    // Taking the element straight out of the model starts no refill and leaves its view behind.
    // That gives exactly two findings, the gap first and then the view.
    CellAt(2, 2)->RemoveElement();
    EXPECT_THAT(BoardAudit::FindProblems(),
                testing::ElementsAre(testing::HasSubstr("not refilled"), testing::HasSubstr("left over")));
}

} // namespace
} // namespace match3::test
