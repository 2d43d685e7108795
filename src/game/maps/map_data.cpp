/*
 * Turns a parsed map file into tables of tiles by cell position, one for each kind of layer.
 * ReadLayer does one layer a call, and the constructor that takes a document simply repeats it.
 * Before a layer's ids are read, the map's tilesets are handed to the TilesetManager, because
 * GetTile resolves ids against that shared choice. An exception ends the reading, and its text is
 * kept in ParseError beside the tiles read so far. TryMergeAdditiveMapData reads further maps in
 * the same way and lays them on top.
 */
#include "game/maps/map_data.h"

#include "core/globals/globals.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/maps/loaded_xml_data.h"

namespace {

Vector3 ReadVector(const XmlDataItem& element, const char* x, const char* y, const char* z) {
    return {element.AttributeFloat(x), element.AttributeFloat(y), element.AttributeFloat(z)};
}

void ReadCameraAndBackground(const XmlDataItem& map, LevelData& row) {
    // The camera's size travels as the third component. A map without a camera leaves the row's
    // former values alone, unlike the background below.
    if (const auto camera = map.GetFirstElementWithName("camera")) {
        row.StartCameraVars = ReadVector(*camera, "posx", "posy", "size");
        row.HasStartCameraVars = true;
    }
    // Without the element the row goes back to no prefab, position 0 and scale 1. With it, a scale
    // that is left out reads as 0, not 1.
    const auto background = map.GetFirstElementWithName("event_bg");
    row.eventBgPrefabName = background ? background->Attributes["prefab"] : std::string();
    row.eventBgPrefabPos = background ? ReadVector(*background, "posx", "posy", "posz") : Vector3(0);
    row.eventBgPrefabScale = background ? ReadVector(*background, "sx", "sy", "sz") : Vector3(1);
}

void SelectTilesets(const XmlDataItem& map) {
    // Filled completely before it is handed over, so a tileset that throws midway leaves the
    // manager's former choice in place.
    TilesetManager::FirstGIDs firstGIDs("tilesetToFirstGIDMap");
    for (const auto& element : map.RequiredElements("tileset")) {
        const std::string name = Globals::StripExtensionFromFilename(element->Attributes["source"]);
        const Shared<TiledTileset> tileset = TilesetManager::Instance().GetTileset(name);
        // Going on would leave the cells of this tileset empty without a word, as GetTile would
        // find nothing for their ids.
        if (!tileset)
            throw std::runtime_error(fmt::format("its tileset '{}' is missing", name));
        firstGIDs.Set(tileset, element->AttributeInt32("firstgid"));
    }
    TilesetManager::Instance().CalibrateGIDsForCurrentLevel(std::move(firstGIDs));
}

// A layer lists its tiles either as elements or in one attribute, which is read where it stands: a home's layers hold
// tens of thousands.
template <class Each>
void ForEachTileId(const XmlDataItem& gridData, const Each& each) {
    if (gridData.DataItems.IsEmpty() && gridData.HasAttribute("tiles")) {
        const std::string& tiles = gridData.Attributes["tiles"];
        // "5,0,7" gives "5", "0" and "7". There is one call more than there are commas, so a comma
        // at the end gives a last, empty id.
        for (std::string_view rest = tiles;;) {
            const size_t end = rest.find(',');
            each(rest.substr(0, end));
            if (end == std::string_view::npos)
                return;
            rest.remove_prefix(end + 1);
        }
    }
    for (const auto& tile : gridData.DataItems["tile"])
        each(tile->Attributes["gid"]);
}

} // namespace

void MapData::ReadTilesetsOf(const LoadedXmlData& xmlData) {
    // What is wrong with them is reported as the map is parsed.
    try {
        const XmlDataItem& map = *xmlData.Data().RequiredElements("map").front();
        // The results can be dropped: GetTileset keeps what it loads, and one that failed is tried
        // again by the parse.
        for (const auto& element : map.RequiredElements("tileset"))
            TilesetManager::Instance().GetTileset(Globals::StripExtensionFromFilename(element->Attributes["source"]));
    } catch (const std::exception&) {
    }
}

MapData::MapData(const LoadedXmlData& xmlData, int xOffset, int yOffset, const std::string& levelID)
    : MapData(xOffset, yOffset) {
    // Ends because each call either moves on by one layer or fails and returns false.
    while (ReadLayer(xmlData, levelID)) {
    }
}

// The tilesets are chosen again for each layer, in case another map has been read in between.
bool MapData::ReadLayer(const LoadedXmlData& xmlData, const std::string& levelID) {
    try {
        const XmlDataItem& map = *xmlData.Data().RequiredElements("map").front();
        // The camera and background belong to the map and not to a layer, so they are read once,
        // with the first.
        if (const Shared<LevelData> row = m_layersRead == 0 ? LevelDataManager::Get(levelID) : nullptr)
            ReadCameraAndBackground(map, *row);
        SelectTilesets(map);
        const auto& layers = map.RequiredElements("layer");
        // `at` throws beyond the last layer, so a call too many ends in ParseError.
        const XmlDataItem& layer = *layers.at(m_layersRead);
        ParseXmlMapLayer(layer, Globals::GetEnumValue<MapTileLayerID>(layer.Attributes["name"]));
        // Counted only once the layer is read: after an error the count still points at the layer
        // that failed.
        return ++m_layersRead < layers.size();
    } catch (const std::exception& error) {
        ParseError = error.what();
        return false;
    }
}

MapData::Layer& MapData::LayersDict(MapTileLayerID layerID) {
    // In the order of MapTileLayerID, whose value is the index: Keys is 4 and gives KeyholesDict.
    // A new layer id needs its entry here, or `at` throws.
    const std::array layers{&GroundDict, &DeathDict, &EntitiesDict, &FogDict, &KeyholesDict};
    return *layers.at(static_cast<size_t>(layerID));
}

void MapData::ParseXmlMapLayer(const XmlDataItem& mapLayer, MapTileLayerID layerID) {
    const int width = mapLayer.AttributeInt32("width");
    const int height = mapLayer.AttributeInt32("height");
    // Has to come before the cells are stored, because on the first layer it empties the tables.
    VerifyDimensionsAndArrays(width, height);
    if (const auto gridData = mapLayer.GetFirstElementWithName("data"))
        XML_LoadCells(layerID, width, height, *gridData);
}

void MapData::XML_LoadCells(MapTileLayerID layerID, int tilesWide, int tilesTall, const XmlDataItem& gridData) {
    int column = 0;
    // The file starts with the top row, so y counts down. A layer 3 wide and 2 tall at offset (10,
    // 20) puts its ids 1 to 3 at y 21, x 10 to 12, and its ids 4 to 6 at y 20.
    int y = yCellOffset + tilesTall - 1;
    ForEachTileId(gridData, [&](std::string_view id) {
        XML_LoadCell(engine::ParseInt(id), xCellOffset + column, y, layerID);
        if (++column == tilesWide) {
            column = 0;
            --y;
        }
    });
}

void MapData::XML_LoadCell(int tileGID, int xCellIndex, int yCellIndex, MapTileLayerID layerID) {
    if (tileGID == k_NO_TILE)
        return;
    // An id that no tileset resolves is dropped like a filler, and its cell stays empty.
    const Shared<TiledTile> tile = TilesetManager::Instance().GetTile(tileGID);
    if (tile && !tile->IsFiller)
        LayersDict(layerID).Set({xCellIndex, yCellIndex}, tile);
}

void MapData::VerifyDimensionsAndArrays(int tilesWide, int tilesTall) {
    // Once for a map: clearing again at the second layer would throw away the tiles of the first.
    // For the same reason maps are merged in after the reading, not before it.
    if (!m_arraysInitialized)
        InitArrays(tilesWide, tilesTall);
}

void MapData::InitArrays(int tilesWide, int tilesTall) {
    m_widthInCells = tilesWide;
    m_heightInCells = tilesTall;
    for (const MapTileLayerID layerID : engine::EnumValues<MapTileLayerID>())
        LayersDict(layerID).Clear();
    m_arraysInitialized = true;
}

void MapData::TryMergeAdditiveMapData(const std::vector<AdditiveMapInfo>& additiveMapResourceNames) {
    for (const AdditiveMapInfo& info : additiveMapResourceNames) {
        if (info.mapName.empty())
            continue;
        const LoadedXmlData xml(info.mapName);
        if (xml.HadLoadError)
            continue;
        // Reading the other map points the TilesetManager at its tilesets. The tiles already
        // stored here are held directly and do not change.
        MapData other(xml, info.xCellOffset, info.yCellOffset);
        AdditiveMergeFrom(other);
    }
}

void MapData::AdditiveMergeFrom(MapData& other) {
    for (const MapTileLayerID layerID : engine::EnumValues<MapTileLayerID>()) {
        // Where both maps have a tile the other one wins, so the last map in the list has the last
        // word. Cells that are empty there keep what is here. The positions already include the
        // other map's offset.
        for (const auto& [position, tile] : other.LayersDict(layerID))
            LayersDict(layerID).Set(position, tile);
    }
}
