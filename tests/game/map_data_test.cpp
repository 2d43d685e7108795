/*
 * Parses small maps built as text and compares the tiles that land in each layer's dictionary. Two
 * working tilesets, a faulty one and a patch map are the content; the helpers wrap layer data into
 * a map, parse it and print a layer as text such as "Five@0,1 ". Tile numbers run on through both
 * tilesets: 1 to 32 belong to A and 33 to 64 to B, so number 5 is A's tile with id 4. Layers are
 * two cells high, so their data starts at y 1.
 */
#include "game/maps/map_data.h"

#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/maps/loaded_xml_data.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"

#include <gmock/gmock.h>

namespace {

std::string Tile(int id, const char* name, const char* value) {
    return fmt::format(R"(<tile id="{}"><properties><property name="{}" value="{}"/></properties></tile>)", id, name,
                       value);
}

// It spans 32 ids.
std::string Tileset(const std::string& tiles) {
    // 512 / 64 columns by 256 / 64 rows make ids 0 to 31. A's tile with id 32 lies just past them,
    // so number 33 is B's first tile and not "OutOfReach".
    return R"(<tileset tilewidth="64" tileheight="64"><image width="512" height="256"/>)" + tiles + "</tileset>";
}

class Maps : public EngineTest {
protected:
    Maps() {
        UseScratchContent({
            {"Levels/A.xml", Tileset(Tile(4, "prefab", "Five") + Tile(6, "prefab", "Seven") + Tile(7, "IsFiller", "") +
                                     Tile(32, "prefab", "OutOfReach"))},
            {"Levels/B.xml", Tileset(Tile(0, "Fog", "Key_A") + Tile(1, "Fog", "q") + Tile(2, "cameraStart", "false"))},
            {"Levels/Broken.xml", Tileset(R"(<tile id="0"><properties/></tile>)")},
            {"Levels/Patch.xml", Map(Layer("Ground", "7,0,0,0"))},
        });
    }

    static std::string Map(const std::string& content) {
        return R"(<map><tileset firstgid="1" source="A.tsx"/><tileset firstgid="33" source="B.tsx"/>)" + content +
               "</map>";
    }
    static std::string Layer(const char* name, const char* tiles, int width = 2) {
        return fmt::format(R"(<layer name="{}" width="{}" height="2"><data tiles="{}"/></layer>)", name, width, tiles);
    }
    static MapData Parse(const std::string& text, Vector2Int offset = {0, 0}, const std::string& levelID = {}) {
        LoadedXmlData xml;
        xml.BuildLoadedXmlData(text);
        return {xml, offset.x, offset.y, levelID};
    }
    static std::string Show(const MapData::Layer& layer) {
        std::string text;
        for (const auto& [position, tile] : layer)
            text += fmt::format("{}@{},{} ", tile->PrefabName(), position.x, position.y);
        return text;
    }
};

TEST_F(Maps, BothFormsOfALayerRunFromTheTopRowDown) {
    const std::string elements = R"(<layer name="Ground" width="2" height="2"><data>
        <tile gid="0"/><tile gid="5"/><tile gid="8"/><tile gid="7"/></data></layer>)";
    // The numbers fill (0,1), (1,1), (0,0) and (1,0). The 0 leaves its cell empty, and 8 is A's id
    // 7, a filler without a prefab that gets no entry.
    EXPECT_EQ(Show(Parse(Map(Layer("Ground", "0,\n 5,8,7"))).GroundDict), "Five@1,1 Seven@1,0 ");
    EXPECT_EQ(Show(Parse(Map(elements), {10, 20}).GroundDict), "Five@11,21 Seven@11,20 ");
    EXPECT_EQ(Show(Parse(Map(R"(<layer width="2" height="2"><data>0,5,0,7</data></layer>)")).GroundDict), "");
}

TEST_F(Maps, UnknownLayersAreGroundAndTheFirstGivesTheSize) {
    const MapData map = Parse(Map(Layer("Keys", "5") + Layer("keys", "0,0,7", 3)));
    // Names match by case: "Keys" holds keyholes, while "keys" is unknown. Its width of 3 puts the
    // third number at x 2.
    EXPECT_EQ(Show(map.KeyholesDict), "Five@0,1 ");
    EXPECT_EQ(Show(map.GroundDict), "Seven@2,1 ");
    EXPECT_EQ(map.m_widthInCells, 2);
}

TEST_F(Maps, AnIdBelongsToTheTilesetThatSpansIt) {
    const MapData map = Parse(Map(Layer("Fog", "33,34,35,99")));
    EXPECT_EQ(map.FogDict.At({0, 1})->FogGroup, FogGroupID::Key_A);
    EXPECT_EQ(map.FogDict.At({1, 1})->FogGroup, FogGroupID::NONE);
    // The property counts by being there, even with the value "false".
    EXPECT_TRUE(map.FogDict.At({0, 0})->IsStartingCameraLocation);
    // Number 99 lies past both tilesets and adds no entry.
    EXPECT_EQ(map.FogDict.Count(), 3);
}

TEST_F(Maps, AFailedParseSaysSoAndKeepsWhatItRead) {
    const MapData map = Parse(Map(Layer("Ground", "5,oops,7")));
    EXPECT_NE(map.ParseError, "");
    // Reading stops at the word, so the 7 after it is not placed.
    EXPECT_EQ(Show(map.GroundDict), "Five@0,1 ");

    EXPECT_NE(Parse(R"(<map><tileset firstgid="1" source="Broken.tsx"/>)" + Layer("Ground", "1") + "</map>").ParseError,
              "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
    // Malformed XML throws, whereas a bad number or tileset is told in ParseError.
    EXPECT_THROW(Parse("<map><layer></map>"), std::runtime_error);
}

// Read a layer at a time, with a map of other tilesets read between its layers, a map is the one read whole: each of
// its layers is read with its own tilesets.
TEST_F(Maps, AMapReadALayerAtATimeIsTheOneReadWhole) {
    const std::string text = Map(Layer("Ground", "5,0,0,7") + Layer("Fog", "33,34,0,0") + Layer("Keys", "0,5"));
    const std::string other = R"(<map><tileset firstgid="1" source="B.tsx"/><tileset firstgid="33" source="A.tsx"/>)" +
                              Layer("Ground", "0") + "</map>";
    LoadedXmlData xml;
    xml.BuildLoadedXmlData(text);
    MapData stepwise(3, 4);
    int layers = 1;
    // True means that more layers follow: the call that reads the third and last gives false, and
    // the count, begun at 1, ends at 3.
    for (; stepwise.ReadLayer(xml); ++layers)
        Parse(other);
    MapData whole = Parse(text, {3, 4});
    EXPECT_EQ(layers, 3);
    EXPECT_EQ(stepwise.ParseError, "");
    EXPECT_EQ(stepwise.m_widthInCells, 2);
    for (const MapTileLayerID layer : engine::EnumValues<MapTileLayerID>())
        EXPECT_EQ(Show(stepwise.LayersDict(layer)), Show(whole.LayersDict(layer))) << EnumName(layer);
    // Number 33 sits at (0,1) plus the offset (3,4). Under the other map's tilesets it would be
    // A's first tile, which has no fog group.
    EXPECT_EQ(stepwise.FogDict.At({3, 5})->FogGroup, FogGroupID::Key_A);

    MapData broken(0, 0);
    LoadedXmlData brokenXml;
    brokenXml.BuildLoadedXmlData(Map(Layer("Ground", "5,oops")));
    // False also ends a failed read; only ParseError tells it from a finished map.
    EXPECT_FALSE(broken.ReadLayer(brokenXml));
    EXPECT_NE(broken.ParseError, "");
}

TEST_F(Maps, ALevelsMapGivesItsRowTheCameraAndAnotherMapCanBeLaidOver) {
    const auto row = LevelData::CreateLevelForDefaultEvent("Here");
    // The parse finds the row by the level's ID, so the row has to be in the table first.
    LevelDataManager::LevelData_.Set("Here", row);
    MapData map = Parse(Map(R"(<camera posx="1.5" posy="2" size="4"/>)" + Layer("Ground", "5,5")), {0, 0}, "Here");
    EXPECT_EQ(row->StartCameraVars, Vector3(1.5f, 2, 4));
    EXPECT_EQ(row->eventBgPrefabScale, Vector3(1));

    // The absent map is passed over. The patch's 7 at (0,1), shifted by (1,0), replaces the 5 at
    // (1,1).
    map.TryMergeAdditiveMapData({{"Levels/Nowhere"}, {"Levels/Patch", 1, 0}});
    EXPECT_EQ(Show(map.GroundDict), "Five@0,1 Seven@1,1 ");
}

} // namespace
