/*
 * Boots the game to its home level, then lets a test swap the real board for one drawn as rows of
 * text. The rows become map data, and the board is torn down and loaded again from that map, with
 * a save over it if one is given. Objects are then placed on the new board through their
 * definitions. The tile taken from the home map at start-up serves as the ground of each map built
 * later, so booting has to come first.
 */
#pragma once

#include "data/definitions/match_object_definition.h"
#include "engine/async/frame_budget.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/maps/map_data.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "services/save/level_records.h"
#include "support/game_test.h"

// The real game in its home, with a small map laid in place of the real one.
class BoardFixture : public GameTest {
protected:
    using Rows = std::vector<std::string>;
    using Indexes = std::vector<Vector2Int>;

    void SetUp() override {
        BootToHome();
        ASSERT_TRUE(RunUntil([] { return Game::GameState == GameStateID::InLevel; }, 60));
        RunFor(3);
        // Taken while the home's own map is still in place, since laying a test map disposes of
        // that board.
        m_grass = TheBoard().m_mapData->GroundDict.Get({9, 17});
    }

    static Board& TheBoard() { return *Board::Instance(); }
    static Ref<Cell> At(int x, int y) { return TheBoard().GetCell(x, y); }
    static Shared<MatchObjectDefinition> Def(std::string_view name) {
        return MatchObjectDefinition::GetDefinition(name);
    }

    // The far row first: "." is living land, a digit dead land of that level, a letter fog and a blank no land.
    Shared<MapData> MapOf(const Rows& rows) const {
        const auto map = MakeShared<MapData>();
        // The first row sets the width, so there must be at least one row and none may be shorter
        // than the first.
        map->m_widthInCells = static_cast<int>(rows.front().size());
        map->m_heightInCells = engine::CountOf(rows);
        for (int y = map->m_heightInCells - 1; y >= 0; --y) {
            for (int x = 0; x < map->m_widthInCells; ++x) {
                // Rows read from the top but y grows upwards: with three rows, y = 2 reads rows[0]
                // and y = 0 reads rows[2].
                const char sign = rows[map->m_heightInCells - 1 - y][x];
                // A copy for each cell, so that marking it dead or fogged leaves the shared grass
                // tile as it was.
                const auto tile = MakeShared<TiledTile>(*m_grass);
                if (sign != ' ')
                    map->GroundDict.Set({x, y}, m_grass);
                if (std::isdigit(sign)) {
                    // One character can't spell ten, so "0" stands for level 10, while "3" gives
                    // 3.
                    tile->DeadLevelValue = sign == '0' ? 10 : sign - '0';
                    map->DeathDict.Set({x, y}, tile);
                } else if (std::isalpha(sign)) {
                    // The letter must be the name of a fog group, as the parsed result is used
                    // unchecked.
                    tile->FogGroup = *ParseEnum<FogGroupID>(std::string(1, sign));
                    map->FogDict.Set({x, y}, tile);
                }
            }
        }
        return map;
    }

    void Lay(const Rows& rows, const Shared<SaveData_Level>& save = nullptr) { Lay(MapOf(rows), save); }

    void Lay(const Shared<MapData>& map, const Shared<SaveData_Level>& save = nullptr) {
        for (const Ref<DrawnObject>& obj : DrawnObject::GetAllDrawnObjects())
            obj->DestroyDrawnObject(DeathReasonID::CheatUsed);
        for (const Ref<Cell>& cell : TheBoard().AllCells)
            Destroy(cell->Object());
        // And the real map's fog, whose areas would otherwise go on lifting over the board laid in its place.
        for (const Ref<Component_FogArea>& area : engine::World::FindComponents<Component_FogArea>(true))
            DestroyNow(area->Object());
        TheBoard().Dispose();
        Tick();

        SceneObject::Create("Board")->AddComponent<Board>();
        // Set only for the length of the load; null lays the map with no save over it.
        SaveData_Level::CurrentLoadedData = save;
        const Shared<Level> level = Game::Instance()->CurrentLevel;
        level->LoadComplete = false;
        // With no limit on the frame's work, the load is expected to finish within the call, which
        // the assertion below checks.
        const auto atOnce = MakeShared<engine::FrameBudget>(engine::FrameBudget::kUnbounded);
        const Task<bool> laid = TheBoard().LoadNewBoard(level, map, atOnce);
        ASSERT_TRUE(laid.IsDone() && laid.Result());
        level->LoadComplete = true;
        SaveData_Level::CurrentLoadedData = nullptr;
        Tick(2);
    }

    Ref<DrawnObject> Place(const std::string& name, int x, int y) {
        const auto footprint = TheBoard().GetMetaCell(x, y, Def(name)->WidthInTiles, Def(name)->HeightInTiles);
        Ref<DrawnObject> obj = Def(name)->CreateInMetaCell(footprint, true, true);
        obj->MakeImmuneToDeathOnCreation = false;
        Tick(2);
        return obj;
    }

    static Shared<Goal> GiveFogGoal(FogGroupID group, int power) {
        const auto goal = MakeShared<Goal>();
        goal->GoalType = GameActionTypeID::DragonPower;
        goal->TimesToComplete = power;
        goal->m_locKey_text = "Goal/Fog";
        Game::CurrentLevelData()->FogGoals.Set(group, goal);
        return goal;
    }

    // Keeps the order of the cells, so a test can compare the order of a search as well as what it
    // found.
    static Indexes IndexesOf(const Board::CellList& cells) {
        Indexes indexes;
        for (const Ref<Cell>& cell : cells)
            indexes.push_back(cell->Index());
        return indexes;
    }

private:
    Shared<TiledTile> m_grass;
};
