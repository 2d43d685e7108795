/*
 * Sets off fish, fireworks and umbrellas and checks which cells they choose and how many they hit,
 * mostly through a goal that counts waffles. The boards come from SmallBoardTest, so nothing
 * refills and a count tells exactly what was struck. The choice of targets is also called
 * directly, with ratings made up for the purpose. The last test ticks the board frame by frame and
 * compares how long the same action takes at two speeds.
 */
#include "small_board_test.h"

#include "match3/mechanics/firework.h"
#include "match3/mechanics/fish.h"

namespace match3::test {
namespace {

using enum ElementType;
using Missiles = SmallBoardTest;

TEST_F(Missiles, TwoFishGoForWhatTheGoalWants) {
    // One fish piece sends out two fish. Both pass over the jellies, which are therefore still
    // there.
    Lay("fish:red - waffle - g - waffle - b", "goal waffle 9");
    Hit(0, 0);
    EXPECT_EQ(Collected(), 2);
    EXPECT_EQ(Count(Jelly), 2);
}

TEST_F(Missiles, FishWithRocketsSpreadOverRowsAmongEqualTargets) {
    Lay("r g b; g b r");
    const std::vector<RatedCell> rated{{CellAt(0, 0), 9}, {CellAt(0, 1), 9}, {CellAt(1, 0), 9}, {CellAt(1, 1), 5}};
    // (0, 0) takes row 0, so of the equal ratings (1, 0) comes next, in a row not yet used. The
    // third is (0, 1) and not (1, 1), as a better rating goes before a spread over rows.
    EXPECT_THAT(ElimFishCmd::Spread(rated, BombType::Horizontal, 3),
                testing::ElementsAre(CellAt(0, 0), CellAt(1, 0), CellAt(0, 1)));
}

TEST_F(Missiles, TwoFishTogetherSendFive) {
    Lay("fish:red fish:blue waffle waffle waffle waffle waffle waffle", "goal waffle 9");
    // Held here because the cells lose their pieces before the command is given them.
    const Shared<ElementModel> fish = CellAt(0, 0)->Element;
    const Shared<ElementModel> other = CellAt(0, 1)->Element;
    Rules().Unsettle();
    Rules().EliminateCell(CellAt(0, 0), ElimSource::Undefined, true);
    Rules().EliminateCell(CellAt(0, 1), ElimSource::Undefined, true);
    Rules().Commander_.Run<ElimFishOtherCmd>(fish, other, Rules().FishFinders());
    Settle();
    EXPECT_EQ(Collected(), 5);
}

TEST_F(Missiles, AFireworkLaunchesThreeWithItsLastHitPoint) {
    // Four waffles for three missiles, so that one launch too many would show in the count.
    Lay("firework:2 waffle waffle waffle waffle", "goal waffle 9");
    Hit(0, 0);
    EXPECT_EQ(Collected(), 0);
    Hit(0, 0);
    EXPECT_EQ(Collected(), 3);
}

TEST_F(Missiles, AFireworkAimsAtALargePieceOnce) {
    Lay("_ _ r; umbrella _ g");
    // The two cells rated 9 are both covered by the umbrella, so one drops out and the jelly at
    // (1, 2) comes second despite its rating of 1.
    const std::vector<RatedCell> chosen =
        ElimFireWorkCmd::ChooseTargets({{CellAt(1, 2), 1}, {CellAt(0, 0), 9}, {CellAt(0, 1), 9}});
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].cell, CellAt(0, 0));
}

TEST_F(Missiles, AnUmbrellaTakesEachColourOnceAndThenClearsTheBoard) {
    Lay("_ _ - - -; umbrella _ - waffle waffle", "goal umbrella 2");
    const auto bring = [&](ElementColor color) {
        Rules().Unsettle();
        Rules().EliminateCell(CellAt(0, 0), ElimSource::Side, false, nullptr, SideElimData{color, {0, 2}});
        Settle();
    };
    for (const ElementColor color :
         {ElementColor::Red, ElementColor::Red, ElementColor::Blue, ElementColor::Green, ElementColor::Yellow}) {
        bring(color);
    }
    // Four different colours leave 1 of five hit points; the second red took none.
    EXPECT_EQ(Piece(0, 0).Hp(), 1);
    bring(ElementColor::Purple);
    EXPECT_EQ(Collected(), 1);
    EXPECT_EQ(Count(Waffle), 0);
}

// The game's speed-up hurries a firework's flare and an umbrella's show as it does every other step.
TEST_F(Missiles, AFireworkAndAnUmbrellaKeepToTheGamesSpeed) {
    // Counts ticks of a sixtieth of a second. The limit of 600 ends the wait after ten seconds if
    // nothing happens, and the speed is put back to 1 for the Settle that follows.
    const auto secondsUntil = [&](const std::function<bool()>& done, float speed) {
        Rules().Accelerate = speed;
        int frames = 0;
        while (!done() && frames < 600) {
            Tick();
            ++frames;
        }
        Rules().Accelerate = 1;
        return frames / 60.0f;
    };
    // In both, entry 0 is the time at speed 1 and entry 1 the time at speed 4.
    std::vector<float> firework, umbrella;
    for (const float speed : {1.0f, 4.0f}) {
        Lay("firework:1 waffle waffle waffle waffle", "goal waffle 9");
        Rules().Accelerate = speed;
        Tick();
        // Hit would settle the board and leave nothing to time, so its steps are given here
        // without that.
        Rules().Unsettle();
        Rules().EliminateCell(CellAt(0, 0), ElimSource::Bomb);
        Rules().StartSideEliminate();
        firework.push_back(secondsUntil([&] { return Collected() >= 1; }, speed));
        Settle();
    }
    for (const float speed : {1.0f, 4.0f}) {
        Lay("_ _ - - -; umbrella _ - waffle waffle", "goal umbrella 2");
        for (const ElementColor color :
             {ElementColor::Red, ElementColor::Blue, ElementColor::Green, ElementColor::Yellow, ElementColor::Purple}) {
            Rules().Accelerate = speed;
            Tick();
            Rules().Unsettle();
            Rules().EliminateCell(CellAt(0, 0), ElimSource::Side, false, nullptr, SideElimData{color, {0, 2}});
            // The fifth colour starts the show that is to be timed, so the board must not settle
            // after it.
            if (color != ElementColor::Purple)
                Settle();
        }
        umbrella.push_back(secondsUntil([&] { return Count(Waffle) == 0; }, speed));
        Settle();
    }
    // The missiles' flight and the pieces' fall keep their own pace; the flare and the show are what speed up.
    EXPECT_LE(firework[1], firework[0] - 0.42f);
    EXPECT_LE(umbrella[1], umbrella[0] / 6) << umbrella[0];
}

} // namespace
} // namespace match3::test
