#include "board_fixture.h"
#include "core/globals/globals.h"
#include "data/definitions/match_recipe.h"
#include "data/definitions/prefab_names.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "data/loot/loot_table.h"
#include "engine/canvas/image.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/values/random.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "platform/firebase/firebase_system.h"
#include "progress/goals/goal.h"
#include "progress/goals/purple_star_manager.h"
#include "services/save/drawn_object_record.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <array>
#include <functional>
#include <map>

using BoardTest = BoardFixture;
using enum CellProximitySearchTypeID;

namespace {

// Nothing that an earlier test in this process showed, such as a game left up that a test of drawing drew, keeps its
// place in the atlas, which nothing is read ahead for: what a test then reads ahead is read, as in a process of its
// own.
void ForgetPlaces() {
    engine::Atlas::Instance().Reset();
}

} // namespace

TEST(BoardGrid, MapsBetweenGridAndWorld) {
    EXPECT_EQ(std::bit_cast<uint32_t>(Board::A), 0x3F9B7B1AU);
    EXPECT_EQ(std::bit_cast<uint32_t>(Board::B), 0xBEFB6A77U);
    EXPECT_EQ(std::bit_cast<uint32_t>(Board::C), 0x3E8452FBU);
    EXPECT_EQ(std::bit_cast<uint32_t>(Board::D), 0x3F2218DAU);
    EXPECT_EQ(std::bit_cast<uint32_t>(Board::AD_minus_BC), 0x3F656316U);
    for (const Vector2Int& index : {Vector2Int(0, 0), {51, 3}, {-4, 47}})
        EXPECT_EQ(Board::IndexAt(Board::CellCenter(index)), index);

    for (const auto& [center, size, corner] :
         {std::tuple(5.7f, 2, 5), {5.3f, 2, 4}, {5.5f, 3, 4}, {5.9f, 1, 5}, {5.7f, 4, 4}, {-0.2f, 1, -1}})
        EXPECT_EQ(Board::GetLowerLeftMetaCellCornerIndex(center, size), corner) << center << " " << size;
}

TEST_F(BoardTest, RingsRunClockwiseAndLeaveOutFogAndGaps) {
    Lay({". A", "...", "..1"});
    EXPECT_EQ(IndexesOf(TheBoard().GetCellRing(At(1, 1), 1)),
              (Indexes{{0, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}}));
    EXPECT_TRUE(TheBoard().InBounds(1, 2, false));
    EXPECT_FALSE(TheBoard().InBounds(1, 2, true));
    EXPECT_FALSE(MetaCell(0, 1, 2, 2).HasCell());

    int unhealed = 0, healed = 0, fogged = 0;
    TheBoard().SetLandHealthStats(unhealed, healed, fogged);
    EXPECT_EQ(std::tuple(unhealed, healed, fogged), std::tuple(2, 6, 1));
}

TEST_F(BoardTest, FindsRoomForFootprints) {
    Lay({"1.1...", ".1.1.."});
    const auto large = Def("CloudyMountain_1");
    const auto search = [&] {
        return TheBoard().GetEmptyMetaCellNear(At(0, 0)->Center(), 1, 1, true, -1, 2, 2, PreferCloser,
                                               CellAdjacencySearchTypeID::AllowAll, false, true);
    };
    EXPECT_FALSE(TheBoard().BoardTooFullFor(large));
    EXPECT_EQ(*search(), MetaCell(4, 0, 2, 2));
    EXPECT_EQ(*TheBoard().GetMetaCell_CenteredOn(100, 0, 2, 2), MetaCell(4, 0, 2, 2));
    EXPECT_EQ(MetaCell(0, 0, 2, 2).GetAverageDeathLevel(), 1);

    Place("Dreamflower_2", 5, 1);
    EXPECT_TRUE(TheBoard().BoardTooFullFor(large));
    EXPECT_FALSE(TheBoard().BoardTooFullFor("Dreamflower_2"));
    EXPECT_FALSE(search());
    EXPECT_EQ(TheBoard().GetEmptyCellNear(At(3, 0)->Center(), 0, PreferCloser, false), nullptr);
}

TEST_F(BoardTest, OffGridSearchForgetsThoseThatLeft) {
    Lay({"....."});
    const auto make = [&](int x) {
        const Ref<DrawnObject> obj = DrawnObject::Create("TomeTip_Root");
        obj->SetRootPosition(At(x, 0)->Center());
        return obj;
    };
    const DrawnObjects objects{make(0), make(1)};
    const auto partners = [&] {
        DrawnObjects found;
        TheBoard().UpdateOffGridMatchLocations(objects);
        At(0, 0)->FindAvailableMatchesFor_OffGrid(objects[0], found, objects[0]);
        objects[1]->ReleaseMatchReservation();
        return found;
    };
    EXPECT_EQ(partners(), DrawnObjects{objects[1]});
    objects[1]->SetRootPosition(At(4, 0)->Center());
    EXPECT_TRUE(partners().empty());
}

// A cell's objects off the grid are those that stand on it now, in the order that they came, as they come, move and go.
TEST_F(BoardTest, ACellsObjectsOffTheGridFollowThemAsTheyComeMoveAndGo) {
    // Wide enough for the garden's bounds for objects off the grid to hold these cells.
    Lay(Rows(3, std::string(12, '.')));
    const auto make = [&](int x) {
        const Ref<DrawnObject> obj = LootOrb::Create("Dreamflower_2");
        obj->SetRootPosition(At(x, 1)->Center());
        return obj;
    };
    const Ref<DrawnObject> a = make(4);
    const Ref<DrawnObject> b = make(5);
    const Ref<DrawnObject> c = make(4);
    Tick();
    EXPECT_EQ(At(4, 1)->GetOffGridObjectsAboveMe(), (DrawnObjects{a, c}));
    EXPECT_EQ(At(5, 1)->GetOffGridObjectsAboveMe(), DrawnObjects{b});
    EXPECT_TRUE(At(6, 1)->GetOffGridObjectsAboveMe().empty());

    a->SetRootPosition(At(5, 1)->Center());
    EXPECT_EQ(At(4, 1)->GetOffGridObjectsAboveMe(), DrawnObjects{c});
    EXPECT_EQ(At(5, 1)->GetOffGridObjectsAboveMe(), (DrawnObjects{a, b}));
    const Ref<DrawnObject> d = make(6);
    Tick();
    EXPECT_EQ(At(6, 1)->GetOffGridObjectsAboveMe(), DrawnObjects{d});
    Destroy(b->Root());
    Tick();
    EXPECT_EQ(At(5, 1)->GetOffGridObjectsAboveMe(), DrawnObjects{a});
}

// Each stands over a cell of its own, and that cell knows it.
void ExpectEachOverACellOfItsOwn(const DrawnObjects& objects) {
    for (const Ref<DrawnObject>& obj : objects) {
        const Ref<Cell> cell = Board::Instance()->GetCell(obj->X(), obj->Y());
        ASSERT_TRUE(cell) << obj->X() << "," << obj->Y();
        EXPECT_EQ(cell->GetOffGridObjectsAboveMe(), DrawnObjects{obj}) << cell->Index().x << "," << cell->Index().y;
    }
}

TEST_F(BoardTest, OrbsThatComeToOnePlaceLandOnCellsOfTheirOwn) {
    // Wide enough for the garden's bounds for objects off the grid to hold these cells.
    const Rows rows(3, std::string(12, '.'));
    Lay(rows);
    Place("Dreamflower_2", 2, 1);
    EXPECT_EQ(Level::RewardOrbLandingPointNear(At(0, 0)->Center(), nullptr), At(0, 0)->Center());

    const Vector2 middle = At(2, 1)->Center();
    DrawnObjects orbs;
    for (int i = 0; i < 4; ++i) {
        const Ref<DrawnObject> orb = LootOrb::Create("Dreamflower_2");
        orb->SetRootPosition(middle);
        const Vector2 landing = Level::RewardOrbLandingPointNear(middle, orb);
        orb->SwoopOffGridTo(landing.x, landing.y, false, false);
        orbs.push_back(orb);
    }
    // While on its way, an orb is kept where it is going.
    Tick();
    ASSERT_EQ(orbs[1]->State(), MatchStateID::SwoopingToOffGridLocation);
    EXPECT_EQ(Vector2(orbs[1]->GetSaveDataObject()->m_position), orbs[1]->OffGridRestingPoint());
    RunFor(3);
    ExpectEachOverACellOfItsOwn(orbs);
    for (const Ref<DrawnObject>& orb : orbs)
        EXPECT_FALSE(TheBoard().GetCell(orb->X(), orb->Y())->Occupied());
    // With room to spare, none lands beside another.
    EXPECT_FALSE(TheBoard().HasOffGridObjectOver(Board::IndexAt(orbs[1]->Position2D()), orbs[1], 1));
}

// What the board puts at a point drawn at random stays within the bounds that a save keeps objects off the grid in,
// where the save would move it on at random each time: in the home these stop short of the grid's lower right corner,
// which is open sky. A save moves an object there, and the home's load an orb found beyond the board.
TEST_F(BoardTest, PointsDrawnAtRandomLieWithinTheWideBounds) {
    const Board& board = TheBoard();
    const auto within = [&](Vector2 point) { return board.InWideBounds_WorldSpace({point, 0}); };
    int outside = 0;
    for (int i = 0; i < 2000; ++i)
        outside += !within(board.GetRandomPointOnInternalGridJoint());
    EXPECT_EQ(outside, 0) << "of 2,000 points of the grid";

    const Ref<DrawnObject> orb = LootOrb::Create("Dreamflower_2");
    outside = 0;
    for (int i = 0; i < 200; ++i) {
        orb->SetRootPosition(Vector2(board.m_bounds.Max()) + Vector2(1));
        orb->MoveOffGridObjInBoundsIfNeeded();
        outside += !within(orb->Position2D());
    }
    EXPECT_EQ(outside, 0) << "of 200 orbs brought onto the board";
}

TEST_F(BoardTest, OrbsLandClearOfTheFog) {
    // Rows are laid from the top: the fog covers the two upper rows and the left of the third.
    Lay({"AAAAAAAAAAAA", "AAAAAAAAAAAA", "AAAA........", "............", "............"});
    const auto landing = [&](Vector2Int cell) {
        const Ref<DrawnObject> orb = LootOrb::Create("Dreamflower_2");
        return Board::IndexAt(Level::RewardOrbLandingPointNear(Board::CellCenter(cell), orb));
    };
    // Asked to come down in the fog, an orb lands on open land with no fog beside it.
    for (const Vector2Int& asked : {Vector2Int(3, 4), Vector2Int(1, 2), Vector2Int(10, 3)}) {
        const Vector2Int landed = landing(asked);
        ASSERT_TRUE(At(landed.x, landed.y)) << asked.x << "," << asked.y;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                EXPECT_FALSE(TheBoard().m_fogMap->FoggedAt(landed.x + dx, landed.y + dy))
                    << "asked " << asked.x << "," << asked.y;
        }
    }
    // Open land asked for is kept, at the fog's edge too.
    EXPECT_EQ(landing({9, 0}), Vector2Int(9, 0));
    EXPECT_EQ(landing({5, 2}), Vector2Int(5, 2));
}

TEST_F(BoardTest, ObjectsShovedIntoOrbsOnAFullBoardFloatApart) {
    Lay({"............", "............"});
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 2; ++y)
            Place("Dreamflower_2", x, y);
    }
    DrawnObjects orbs;
    for (int i = 0; i < 3; ++i) {
        const Ref<DrawnObject> loot = DrawnObject::Create("Dreamflower_3");
        loot->SetRootPosition(At(1, 0)->Center());
        orbs.push_back(Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(loot, true));
        EXPECT_TRUE(orbs.back()->IsLoot());
    }
    Tick();
    ExpectEachOverACellOfItsOwn(orbs);
    EXPECT_EQ(Board::IndexAt(orbs[0]->Position2D()), Vector2Int(1, 0));
}

TEST_F(BoardTest, ASaveHoldsOverTheMapAndABadObjectCostsOnlyItself) {
    const Rows rows{"..13A"};
    Lay(rows);
    Place("Dreamflower_2", 0, 0);
    At(2, 0)->TryInstantHeal();
    At(3, 0)->DeathComponent()->HitByLifeParticle(5, 1);

    const auto save = MakeShared<SaveData_Level>();
    save->m_boardData = TheBoard().GetSaveDataObject();
    save->m_drawnObjectsData = DrawnObject::GetSaveDataForAllDrawnObjects();
    ASSERT_EQ(save->m_drawnObjectsData.size(), 1U);
    Lay(rows, save);
    ASSERT_TRUE(At(0, 0)->Occupied());
    EXPECT_EQ(IndexesOf(TheBoard().DeadCells), (Indexes{{3, 0}}));
    EXPECT_EQ(At(3, 0)->DeathComponent()->TargetHP(), 7);
    EXPECT_TRUE(TheBoard().m_fogMap->FoggedAt(4, 0));
    EXPECT_FALSE(FirebaseSystem::Instance().IsUploadForbidden());

    save->m_drawnObjectsData.insert(save->m_drawnObjectsData.begin(), nullptr);
    Lay({"..13."}, save);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_TRUE(FirebaseSystem::Instance().IsUploadForbidden());
    EXPECT_EQ(At(0, 0)->Occupant()->Definition, Def("Dreamflower_2"));
    EXPECT_TRUE(At(4, 0)) << "fog that the map has lost is gone";
}

// The save after a load stores what the load read, and gives the very records that it read for the objects that have
// not changed since, where it made every record afresh; one that has changed is stored anew, and the record that was
// read stays as it was.
TEST_F(BoardTest, ASaveLoadedAndSavedAgainIsTheSameAndKeepsWhatItRead) {
    DrawnObject::CheckReusedSaveRecords = true;
    const Rows rows{"........", "..1.....", "........"};
    Lay(rows);
    Place("Dreamflower_2", 0, 0);
    Place("Stone_1_Root", 2, 0);
    Place("Dreamflower_3", 4, 2);
    RunFor(2); // until each stands where it lands
    const auto texts = [](const std::vector<Shared<SaveData_DrawnObject>>& records) {
        std::map<std::uint64_t, std::string> byGuid;
        for (const auto& record : records)
            byGuid[record->m_guid] = record->ExportText();
        return byGuid;
    };
    const auto save = MakeShared<SaveData_Level>();
    save->m_boardData = TheBoard().GetSaveDataObject();
    save->m_drawnObjectsData = DrawnObject::GetSaveDataForAllDrawnObjects();
    ASSERT_EQ(save->m_drawnObjectsData.size(), 3U);
    const auto stored = texts(save->m_drawnObjectsData);
    // As the store reads it back: what no form writes, such as the taps of an object that has none, is not read.
    const auto read = MakeShared<SaveData_Level>();
    read->Import(save->Export());

    Lay(rows, read);
    const auto again = DrawnObject::GetSaveDataForAllDrawnObjects();
    EXPECT_EQ(texts(again), stored);
    std::map<std::uint64_t, const SaveData_DrawnObject*> readRecords;
    for (const auto& record : read->m_drawnObjectsData)
        readRecords[record->m_guid] = record.Get();
    for (const auto& record : again)
        EXPECT_EQ(record.Get(), readRecords[record->m_guid]) << record->m_prefabName;
    // The cells too, the dead one with its death.
    for (const auto& cell : read->m_boardData->m_cellsData)
        EXPECT_EQ(At(cell->m_xIndex, cell->m_yIndex)->GetSaveDataObject().Get(), cell.Get());
    EXPECT_EQ(TheBoard().GetSaveDataObject()->ExportText(), save->m_boardData->ExportText());
    ASSERT_TRUE(At(2, 1)->DeathComponent());

    const Ref<DrawnObject> stone = At(2, 0)->Occupant();
    ASSERT_TRUE(stone && stone->Definition == Def("Stone_1_Root"));
    const auto before = stone->GetLevelSaveDataObject();
    const std::string readText = before->ExportText();
    ++stone->dupeADCount;
    const auto changed = stone->GetLevelSaveDataObject();
    EXPECT_NE(changed.Get(), before.Get());
    EXPECT_EQ(changed->dupeADCount, before->dupeADCount + 1);
    EXPECT_EQ(before->ExportText(), readText);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(BoardTest, AKeyholeTakesOnlyItsKey) {
    Lay({"..."});
    CloudDungeon::MakeCellKeyhole(MetaCell(At(2, 0)), FogGroupID::Key_A, Def("Dreamflower_2"));
    Tick(2);
    EXPECT_TRUE(At(2, 0)->CanBeOccupiedBy(Place("Dreamflower_2", 0, 0)));
    EXPECT_FALSE(At(2, 0)->CanBeOccupiedBy(Place("Dreamflower_3", 1, 0)));
    EXPECT_TRUE(TheBoard().BoardTooFullFor("Dreamflower_3"));
    EXPECT_EQ(CloudDungeon::FindKeyholeCellForFogId(FogGroupID::Key_A), At(2, 0));

    const auto indicator = At(2, 0)->KeyObjectSilhoutte->KeyIndicator();
    ASSERT_TRUE(indicator);
    At(2, 0)->MakeDead(1);
    EXPECT_FALSE(indicator->Object()->Find("Glints")->IsActive());
}

// Nothing is drawn here, so what is read ahead stays so: the pictures of what a board lays, from its map and its save,
// are read on workers before any of it shows, as are the heads-up display's.
TEST_F(BoardTest, ThePicturesOfWhatIsLaidAreReadAhead) {
    ForgetPlaces();
    const auto readingAhead = [](const Ref<DrawnObject>& object) {
        const auto sprite = object->Object()->GetComponentInChildren<engine::Sprite>(true);
        return sprite && sprite->Picture() && sprite->Picture()->texture->IsReadingAhead();
    };
    // Six cells wide, as at home the wide box ends on the right at row 17, beyond which a narrower map's cells lie,
    // and an object saved there would be given a random point of the board.
    const Rows map{"......"};
    Lay(map);
    // Taken, so that what an earlier test in this process read ahead of it is used up.
    const Shared<engine::Picture> bush = engine::Picture::Find("garden/objects/Bush_6");
    ASSERT_TRUE(bush && bush->texture);
    (void)engine::ReadBakedPixels(std::array{static_cast<const engine::Texture*>(bush->texture.get())});
    const Ref<DrawnObject> placed = Place("Bush_6", 0, 0);
    ASSERT_FALSE(readingAhead(placed)) << "a kind that the home has not laid";
    const auto save = MakeShared<SaveData_Level>();
    save->m_boardData = TheBoard().GetSaveDataObject();
    save->m_drawnObjectsData = DrawnObject::GetSaveDataForAllDrawnObjects();
    ASSERT_EQ(save->m_drawnObjectsData.size(), 1U);
    ASSERT_EQ(Vector2(save->m_drawnObjectsData.front()->m_position), placed->m_metaCell->Center);
    Lay(map, save);
    ASSERT_TRUE(At(0, 0)->Occupied());
    EXPECT_TRUE(readingAhead(At(0, 0)->Occupant()));

    const Ref<SceneObject> hud = CommonUISystem::Instance()->mainPanel->Object();
    for (const Ref<engine::Image>& image : hud->GetComponentsInChildren<engine::Image>(true)) {
        if (image->picture && image->picture->texture->IsBaked())
            EXPECT_TRUE(image->picture->texture->IsReadingAhead()) << image->Object()->Name();
    }
}

// What an object may make is read ahead as the finger comes down on it, a few frames before the frame that makes it:
// what it merges into, and what a chest holds.
TEST_F(BoardTest, WhatAnObjectMakesIsReadAheadAsItIsPickedUp) {
    ForgetPlaces();
    const auto takeReading = [](const Ref<DrawnObject>& object) {
        const auto sprite = object->Object()->GetComponentInChildren<engine::Sprite>(true);
        const engine::Texture* texture = sprite && sprite->Picture() ? sprite->Picture()->texture.get() : nullptr;
        if (texture)
            (void)engine::ReadBakedPixels(std::array{texture});
        return texture;
    };
    Lay({".........", ".........", "........."});
    const Ref<DrawnObject> flower = Place("Dreamflower_2", 0, 0);
    const std::string result = flower->Definition->MatchRecipe_->m_defaultOutput.GetOutputName();
    const engine::Texture* merged = takeReading(Place(result, 3, 0));
    const Ref<DrawnObject> chest = Place("Gold_Chest_1", 6, 0);
    const auto contents = MakeShared<LootBundle>();
    contents->AddLoot("Bush_6");
    chest->SetCustomLootBundle(contents);
    const engine::Texture* held = takeReading(Place("Bush_6", 0, 2));
    ASSERT_TRUE(merged && held);
    ASSERT_FALSE(merged->IsReadingAhead() || held->IsReadingAhead());

    flower->Select();
    EXPECT_TRUE(merged->IsReadingAhead()) << result;
    EXPECT_FALSE(held->IsReadingAhead());
    chest->Select();
    EXPECT_TRUE(held->IsReadingAhead());
}

// What a drop may give is read ahead without rolling anything, so that what comes out is as it would have been: the
// kinds of the tables that it names are read with its own, and none of a lottery of more kinds than the most.
TEST_F(BoardTest, WhatADropMayGiveIsReadAheadWithoutRollingIt) {
    ForgetPlaces();
    Lay({"..."});
    const auto texture = [](std::string_view kind) {
        const Shared<engine::Picture> picture = engine::Picture::Find(fmt::format("garden/objects/{}", kind));
        return picture ? picture->texture.get() : nullptr;
    };
    const auto readingAhead = [&](std::string_view kind) { return texture(kind)->IsReadingAhead(); };
    // The seedlings and the coins that stand in for an egg; and the eggs of a hatchling, of three tables.
    const std::array kinds{"Dreamflower_2",  "Green_Tree_2", "Fruit_Tree_2",      "Bush_2",
                           "Living_Stone_2", "Grass_2",      "Magic_Coin_2_Root", "Magic_Coin_3_Root"};
    const std::array eggs{"GardenElf_009_Egg", "GardenElf_003_Egg", "GardenElf_011_Egg"};
    // Taken, so that what the board read ahead of them is used up.
    std::vector<std::string_view> all(kinds.begin(), kinds.end());
    all.insert(all.end(), eggs.begin(), eggs.end());
    for (const std::string_view kind : all) {
        ASSERT_TRUE(texture(kind)) << kind;
        (void)engine::ReadBakedPixels(std::array{static_cast<const engine::Texture*>(texture(kind))});
        ASSERT_FALSE(readingAhead(kind)) << kind;
    }

    const auto nextDrawn = [](const std::function<void()>& before) {
        engine::Random::SetSeed(7);
        before();
        return engine::Random::Shared().Next();
    };
    EXPECT_EQ(nextDrawn([] { LootTable::LootTables["Loot_HomeEggProxyBelowMinDP"]->ReadAheadWhatItMayDrop(); }),
              nextDrawn([] {}));
    for (const std::string_view kind : kinds)
        EXPECT_TRUE(readingAhead(kind)) << kind;
    LootTable::LootTables["Loot_Hatchling"]->ReadAheadWhatItMayDrop();
    for (const std::string_view kind : eggs)
        EXPECT_FALSE(readingAhead(kind)) << kind;
}

// What a rock breaks into shows in the frame of the last blow: it is read ahead from the first.
TEST_F(BoardTest, WhatARockBreaksIntoIsReadAheadAsItIsHit) {
    ForgetPlaces();
    Lay({"..."});
    const Shared<engine::Picture> stone = engine::Picture::Find("garden/objects/Living_Stone_1");
    ASSERT_TRUE(stone);
    TakeReadingsAhead({stone});
    ASSERT_FALSE(stone->texture->IsReadingAhead());
    const Ref<DrawnObject> rock = Place("Lifeless_Rock_1", 0, 0);
    EXPECT_FALSE(rock->DoDamage(1));
    EXPECT_TRUE(stone->texture->IsReadingAhead());
}

// A goal's star may drop as a purple one, drawn for only as it drops: both are read ahead as the goal is celebrated.
TEST_F(BoardTest, AGoalsStarAndThePurpleOneThatMayTakeItsPlaceAreReadAhead) {
    ForgetPlaces();
    Lay({"..."});
    const std::string star = Game::CurrentLevelData()->GoalRewardPrefab();
    const Shared<engine::Picture> normal = engine::Picture::Find(fmt::format("garden/objects/{}", star));
    const Shared<engine::Picture> purple =
        engine::Picture::Find(fmt::format("garden/objects/{}", PrefabDB::kPrefabName_PurpleStar));
    ASSERT_TRUE(normal && purple) << star;
    TakeReadingsAhead({normal, purple});
    ASSERT_FALSE(normal->texture->IsReadingAhead() || purple->texture->IsReadingAhead());
    ASSERT_TRUE(PurpleStarManager::MayCreatePurpleStar());

    engine::Random::SetSeed(7);
    Goal().ReadRewardAhead();
    const int drawn = engine::Random::Shared().Next();
    engine::Random::SetSeed(7);
    EXPECT_EQ(drawn, engine::Random::Shared().Next());
    EXPECT_TRUE(normal->texture->IsReadingAhead());
    EXPECT_TRUE(purple->texture->IsReadingAhead());
}

// A tile of fog shows one of several looks, chosen by its cell: all of them are read ahead with the fog, as is the sign
// over its area, and so are the tufts that a tile of ground adds at its edges, so that no first showing is kept
// waiting.
TEST_F(BoardTest, TheFogsLooksSignsAndTuftsAreReadAhead) {
    ForgetPlaces();
    Lay({"AA.", "AA."});
    for (const std::string_view name : {"garden/objects/Fog_Purple", "garden/objects/Fog_Purple_2",
                                        "garden/objects/Fog_Purple_3", "ui/icon_alert", "garden/terrain/Tuft_Up"}) {
        const Shared<engine::Picture> picture = engine::Picture::Find(name);
        ASSERT_TRUE(picture && picture->texture) << name;
        EXPECT_TRUE(picture->texture->IsReadingAhead()) << name;
    }
}
