#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "game/maps/tilesets.h"
#include "services/save/board_records.h"

#include <string>
#include <vector>

class LoadedXmlData;
class XmlDataItem;

enum class MapTileLayerID { Ground, Death, Entities, Fog, Keys };

// A garden map: for each layer, the tile at each cell position that has one.
class MapData {
public:
    // In the order of the file: the far row first, from left to right. `Get` gives null for an empty position.
    using Layer = engine::OrderedMap<Vector2Int, Shared<TiledTile>, CellIndexHash>;

    struct AdditiveMapInfo {
        std::string mapName;
        int xCellOffset = 0;
        int yCellOffset = 0;
    };

    static constexpr int k_NO_TILE = 0;

    MapData() = default;
    // With the id of a level, that level's row also takes the map's start camera and event background.
    MapData(const LoadedXmlData& xmlData, int xOffset, int yOffset, const std::string& levelID = {});
    // A map to be read a layer at a time with `ReadLayer`, for one large enough that reading it whole would hold up
    // a frame.
    MapData(int xOffset, int yOffset) : xCellOffset(xOffset), yCellOffset(yOffset) {}
    // Reads the next layer, and before the first the map's own settings; false once the last is read or the reading
    // has ended early, as `ParseError` then says. Read so, a map is the one that the first constructor reads.
    bool ReadLayer(const LoadedXmlData& xmlData, const std::string& levelID = {});
    // Reads the tilesets that a map names ahead of its parsing, which then finds them read.
    static void ReadTilesetsOf(const LoadedXmlData& xmlData);

    Layer& LayersDict(MapTileLayerID layerID);
    // Lays further maps over this one. Its size stays.
    void TryMergeAdditiveMapData(const std::vector<AdditiveMapInfo>& additiveMapResourceNames);

    // Why the parse ended early, with the tiles read so far; empty when it did not.
    std::string ParseError;
    // Added to every position.
    int xCellOffset = 0;
    int yCellOffset = 0;
    // The size of the first layer.
    int m_widthInCells = 0;
    int m_heightInCells = 0;
    Layer GroundDict;
    Layer DeathDict;
    Layer EntitiesDict;
    Layer FogDict;
    Layer KeyholesDict;

private:
    void ParseXmlMapLayer(const XmlDataItem& mapLayer, MapTileLayerID layerID);
    void XML_LoadCells(MapTileLayerID layerID, int tilesWide, int tilesTall, const XmlDataItem& gridData);
    void XML_LoadCell(int tileGID, int xCellIndex, int yCellIndex, MapTileLayerID layerID);
    void VerifyDimensionsAndArrays(int tilesWide, int tilesTall);
    void InitArrays(int tilesWide, int tilesTall);
    void AdditiveMergeFrom(MapData& other);

    bool m_arraysInitialized = false;
    size_t m_layersRead = 0;
};
