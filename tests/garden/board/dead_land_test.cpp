/*
 * Checks how land dies, heals and is saved, on small boards drawn as text in which a dot is living
 * land and a digit is dead land. The first tests follow life from a hit or a particle into dead
 * cells or, with none to heal, into points. The others kill and heal cells directly and look at
 * the occupant, the board's lists of living cells and the save records. Those records are compared
 * by address, since an unchanged cell or board hands out the same one again.
 */
#include "board_fixture.h"
#include "engine/render/sprite.h"
#include "garden/board/life/component_life_particle.h"

using DeadLandTest = BoardFixture;
using testing::ElementsAre;
using testing::FloatNear;

TEST_F(DeadLandTest, SurplusHealingSpillsOnToOtherLand) {
    Lay({".2113"});
    // Read before the hit, so that the check against white below proves that the colour really
    // changed as the land healed.
    const Color dead = At(1, 0)->Renderer()->GetColor();
    At(1, 0)->DeathComponent()->HitByLifeParticle(4 + 14, 1);
    RunFor(0.5);
    EXPECT_TRUE(At(1, 0)->Dead()) << "the shown hit points take time to fall";

    EXPECT_TRUE(RunUntil([] { return !TheBoard().HasDeadCells(); }, 30));
    EXPECT_EQ(TheBoard().EmptyLivingCells.size(), 5U);
    EXPECT_NE(dead, Color::White());
    EXPECT_EQ(At(1, 0)->Renderer()->GetColor(), Color::White());
    EXPECT_EQ(At(1, 0)->Renderer()->GetMaterial()->saturation, 1);
}

TEST_F(DeadLandTest, LifePrefersNearAndShallowLand) {
    Lay({".211"});
    const float step = engine::Distance(At(0, 0)->Center(), At(1, 0)->Center());
    const auto nearest = TheBoard().GetDeadCellsClosestTo(At(0, 0)->Center(), 5, DeadCellSearchID::NeedsHealing);
    // A weight is the farthest distance less the tile's own, plus 1, divided by 4 for the land
    // marked 2 and by 1 for that marked 1. With a step of 1 that gives 3 / 4 = 0.75, 2 and 1, so
    // the shallow middle tile outweighs the nearer but deeper one.
    EXPECT_THAT(Component_LifeParticle::WeighTiles(nearest, At(0, 0)->Center()),
                ElementsAre(FloatNear((2 * step + 1) / 4, 1e-4f), FloatNear(step + 1, 1e-4f), FloatNear(1, 1e-4f)));
}

TEST_F(DeadLandTest, LifeWithNothingToHealBecomesPoints) {
    Lay({".."});
    const int before = Game::Instance()->CurrentLevel->Points;
    DrawnObject::Create("Life_Particle_2_Root");
    RunFor(1);
    EXPECT_EQ(Game::Instance()->CurrentLevel->Points - before, Def("Life_Particle_2_Root")->Strength);
}

TEST_F(DeadLandTest, LandThatIsEatenDiesAndTakesItsOccupantAlong) {
    Lay({"......."});
    const Ref<DrawnObject> flower = Place("Dreamflower_2", 0, 0);
    At(0, 0)->AddDeadeningProgress(0.5f, 3);
    RunFor(2.9);
    EXPECT_TRUE(engine::World::Find("WorldUI_Slider_DeadeningTile"));
    RunFor(0.2);
    EXPECT_FALSE(engine::World::Find("WorldUI_Slider_DeadeningTile"));

    // The first half outlasts its slider, which is gone after 3 seconds: 0.5 + 0.5 makes the
    // whole, and the land dies at once.
    At(0, 0)->AddDeadeningProgress(0.5f, 3);
    EXPECT_TRUE(flower->Dead());
    EXPECT_EQ(TheBoard().LivingCells.size(), 6U);
    At(1, 0)->MakeDead(10);
    EXPECT_TRUE(engine::World::Find("ParticleRoot_LevelIsDying"));

    EXPECT_TRUE(At(0, 0)->TryInfiniteHealNeighbors()) << "even immune land";
    // The call before this is for the neighbour at (1, 0), this one for the cell itself; all 7
    // cells live again only if both are healed.
    At(0, 0)->TryInstantHeal();
    RunFor(2);
    EXPECT_FALSE(flower->Dead());
    EXPECT_EQ(TheBoard().LivingCells.size(), 7U);
    // One fewer than the living cells, as the revived flower still occupies (0, 0).
    EXPECT_EQ(TheBoard().EmptyLivingCells.size(), 6U);
    EXPECT_FALSE(engine::World::Find("ParticleRoot_LevelIsDying"));
}

TEST_F(DeadLandTest, SavesShareACellsRecordUntilWhatItSavesChanges) {
    Lay({".3"});
    // Both records are held until the end, so that no later record can be given their address and
    // pass for the same one.
    const Shared<SaveData_Cell> living = At(0, 0)->GetSaveDataObject();
    const Shared<SaveData_Cell> dead = At(1, 0)->GetSaveDataObject();
    EXPECT_EQ(At(0, 0)->GetSaveDataObject().Get(), living.Get());
    EXPECT_EQ(At(1, 0)->GetSaveDataObject().Get(), dead.Get());
    ASSERT_TRUE(dead->m_exists_deathComponent);
    const int before = dead->m_deathSaveData->m_HP_Target;

    At(1, 0)->DeathComponent()->HitByLifeParticle(1, 1);
    const Shared<SaveData_Cell> hit = At(1, 0)->GetSaveDataObject();
    EXPECT_NE(hit.Get(), dead.Get());
    EXPECT_EQ(hit->m_deathSaveData->m_HP_Target, before - 1);
    EXPECT_EQ(dead->m_deathSaveData->m_HP_Target, before) << "a save that is being written keeps what it was given";

    At(1, 0)->TryInstantHeal();
    EXPECT_FALSE(At(1, 0)->GetSaveDataObject()->m_exists_deathComponent);
    EXPECT_EQ(At(0, 0)->GetSaveDataObject().Get(), living.Get());
}

// The board's save gives the last one's record while no cell has changed what it saves: a hit, a heal or a death
// makes a new one, which holds the change, and leaves the last as it was stored.
TEST_F(DeadLandTest, TheBoardsSaveIsTheLastOneUntilACellChangesWhatItSaves) {
    Lay({".3."});
    // The hit points that the record stores for the cell at (x, 0), or none while it saves as living land.
    const auto storedDeath = [](const Shared<SaveData_Board>& record, int x) -> std::optional<int> {
        for (const Shared<SaveData_Cell>& cell : record->m_cellsData) {
            if (cell->m_xIndex == x && cell->m_yIndex == 0)
                return cell->m_exists_deathComponent ? std::optional(cell->m_deathSaveData->m_HP_Target) : std::nullopt;
        }
        // Without this failure a missing cell would look the same as living land, which also gives
        // none.
        ADD_FAILURE() << "no record of the cell " << x << ",0";
        return std::nullopt;
    };
    Shared<SaveData_Board> last = TheBoard().GetSaveDataObject();
    EXPECT_EQ(TheBoard().GetSaveDataObject().Get(), last.Get());
    const std::optional<int> dead = storedDeath(last, 1);
    ASSERT_TRUE(dead);

    // The changes run in this order on one board, and each builds on the one before: the hit takes
    // 1 from the dead cell, the heal then clears it, and the death gives (2, 0) the same hit
    // points that the cell laid as 3 began with.
    const struct {
        const char* change;
        std::function<void()> make;
        int x;
        std::optional<int> stored;
    } changes[] = {
        {"a hit", [] { At(1, 0)->DeathComponent()->HitByLifeParticle(1, 1); }, 1, *dead - 1},
        {"a heal", [] { At(1, 0)->TryInstantHeal(); }, 1, std::nullopt},
        {"a death", [] { At(2, 0)->MakeDead(3); }, 2, dead},
    };
    for (const auto& [change, make, x, stored] : changes) {
        // The text is kept because a change made in place would leave the address of the old
        // record as it was.
        const std::string before = last->ExportText();
        make();
        const Shared<SaveData_Board> next = TheBoard().GetSaveDataObject();
        EXPECT_NE(next.Get(), last.Get()) << change;
        EXPECT_EQ(storedDeath(next, x), stored) << change;
        EXPECT_EQ(last->ExportText(), before) << change << ": a save that is being written keeps what it was given";
        EXPECT_EQ(TheBoard().GetSaveDataObject().Get(), next.Get()) << "after " << change;
        last = next;
    }
}
