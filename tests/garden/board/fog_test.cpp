#include "board_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "garden/board/fog/component_fog_area.h"

#include <array>
#include <set>

class FogTest : public BoardFixture {
protected:
    static Ref<Component_FogArea> Area(FogGroupID group) { return TheBoard().m_fogMap->FogAreas[group]; }
    static bool IsShown(FogGroupID group) { return Area(group)->Object()->IsActiveInHierarchy(); }
};

using enum FogGroupID;

TEST_F(FogTest, LiftsTileByTileOnceItsGoalIsMet) {
    const Shared<Goal> goal = GiveFogGoal(D, 10);
    GiveFogGoal(E, 20);
    Lay({".DDE"});
    EXPECT_TRUE(IsShown(D));
    EXPECT_FALSE(IsShown(E));
    EXPECT_EQ(Component_FogArea::GetData_UnlockDateTotalMinute(D), -1);

    goal->m_completed = true;
    Area(D)->Tapped();
    RunFor(0.3);
    EXPECT_TRUE(At(1, 0));
    EXPECT_FALSE(At(2, 0));
    EXPECT_EQ(At(0, 0)->m_right, At(1, 0));
    RunFor(0.5);
    EXPECT_FALSE(Area(D));
    EXPECT_TRUE(IsShown(E));
    EXPECT_EQ(TheBoard().EmptyLivingCells.size(), 3U);
    EXPECT_EQ(Component_FogArea::GetData_UnlockDateTotalMinute(D), 0);
}

// At home the areas that ask for the most power stay hidden, as judged from the first areas in the map's order.
TEST_F(FogTest, TheFirstAreasDecideWhichPowerSignsShowAtHome) {
    struct Case {
        int d, e, f;
        bool eShown, fShown;
    };
    for (const auto [d, e, f, eShown, fShown] : {Case{10, 20, 30, false, false}, {30, 20, 10, true, true}}) {
        SCOPED_TRACE(d);
        GiveFogGoal(D, d);
        GiveFogGoal(E, e);
        GiveFogGoal(F, f);
        Lay({".DEF"});
        EXPECT_TRUE(IsShown(D));
        EXPECT_EQ(IsShown(E), eShown);
        EXPECT_EQ(IsShown(F), fShown);
    }
}

TEST_F(FogTest, ALargeObjectBringsAllItsCellsOutOfAnyFog) {
    Shared<TiledTile> large;
    for (const auto& [index, tile] : TheBoard().m_mapData->EntitiesDict) {
        if (const auto definition = Def(tile->PrefabName());
            definition->WidthInTiles == 2 && definition->HeightInTiles == 2)
            large = tile;
    }
    const auto map = MapOf({".EEE", ".DEE"});
    map->EntitiesDict.Set({1, 0}, large);
    Lay(map);

    Area(D)->Unfog();
    RunFor(0.3);
    EXPECT_EQ(At(2, 1)->Occupant()->Definition, Def(large->PrefabName()));
    EXPECT_EQ(Area(E)->Fog.size(), 2U);
}

// The objects under a fog are laid one by one as it lifts: their pictures are read ahead as it begins to, so that the
// frame that lays each need not read them itself.
TEST_F(FogTest, WhatTheFogHidesIsReadAheadAsItBeginsToLift) {
    Shared<TiledTile> hidden;
    for (const auto& [index, tile] : TheBoard().m_mapData->EntitiesDict) {
        const auto definition = Def(tile->PrefabName());
        if (!hidden && definition && definition->WidthInTiles == 1 && definition->HeightInTiles == 1 &&
            engine::Templates::Exists(definition->PrefabName))
            hidden = tile;
    }
    ASSERT_TRUE(hidden);
    const Shared<Goal> goal = GiveFogGoal(D, 10);
    const auto map = MapOf({"..D"});
    map->EntitiesDict.Set({2, 0}, hidden);
    Lay(map);
    // One of its kind shown already, whose reading is taken, as a frame that shows it takes it.
    const auto sprite = Place(hidden->PrefabName(), 0, 0)->Object()->GetComponentInChildren<engine::Sprite>(true);
    ASSERT_TRUE(sprite && sprite->Picture() && sprite->Picture()->texture);
    const engine::Texture* texture = sprite->Picture()->texture.get();
    (void)engine::ReadBakedPixels(std::array{texture});
    ASSERT_FALSE(texture->IsReadingAhead());

    goal->m_completed = true;
    Area(D)->Tapped();
    Tick(2);
    EXPECT_FALSE(At(2, 0)) << "the fog is still over it";
    EXPECT_TRUE(texture->IsReadingAhead());
}

TEST_F(FogTest, KeyedFogIgnoresTaps) {
    Game::CurrentLevelData()->FogGoals.Remove(D);
    Lay({".D"});
    Area(D)->Tapped();
    RunFor(1);
    EXPECT_EQ(Area(D)->Fog.size(), 1U);
}

// Fog that comes over an object or lifts from it changes whether the level saves it, which nothing tells the object:
// the save after each change finds it.
TEST_F(FogTest, TheSaveFindsAnObjectThatFogCameOverOrLiftedFrom) {
    const Shared<Goal> goal = GiveFogGoal(D, 10);
    Lay({"..D"});
    goal->m_completed = true;
    Area(D)->Tapped();
    RunFor(1);
    ASSERT_TRUE(At(2, 0));
    const Ref<DrawnObject> stone = Place("Stone_1_Root", 2, 0);
    const Ref<DrawnObject> bystander = Place("Stone_2_Root", 0, 0);
    const auto saved = [&] {
        std::set<std::uint64_t> guids;
        for (const auto& record : DrawnObject::GetSaveDataForAllDrawnObjects())
            if (record->m_guid == stone->GUID() || record->m_guid == bystander->GUID())
                guids.insert(record->m_guid);
        return guids;
    };
    saved();
    ASSERT_EQ(saved().size(), 2U);
    for (const FogGroupID over : {D, NONE}) {
        SCOPED_TRACE(static_cast<int>(over));
        TheBoard().m_fogMap->Set(2, 0, over);
        const std::set<std::uint64_t> both{stone->GUID(), bystander->GUID()};
        EXPECT_EQ(saved(), over == D ? std::set{bystander->GUID()} : both);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}
