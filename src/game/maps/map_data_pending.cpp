/*
 * Defines members of MapData without their work: each one calls engine::Pending under "game:
 * levels". A map made here keeps its default size of 0 and reads no tiles. These definitions and
 * those of map_data.cpp exclude each other in one program.
 */
#include "game/maps/map_data.h"

#include "engine/core/pending.h"

MapData::MapData(const LoadedXmlData&, int, int, const std::string&) {
    engine::Pending("game: levels");
}

auto MapData::LayersDict(MapTileLayerID) -> Layer& {
    engine::Pending("game: levels");
    // One layer serves all maps and layer ids, so a tile stored through one reference would show
    // in the others.
    static Layer neutral{};
    return neutral;
}

void MapData::TryMergeAdditiveMapData(const std::vector<AdditiveMapInfo>&) {
    engine::Pending("game: levels");
}

void MapData::ParseXmlLevelData(const LoadedXmlData&, const std::string&) {
    engine::Pending("game: levels");
}

void MapData::ParseXmlMapLayer(const XmlDataItem&, MapTileLayerID) {
    engine::Pending("game: levels");
}

void MapData::XML_LoadCells(MapTileLayerID, int, int, const XmlDataItem&) {
    engine::Pending("game: levels");
}

void MapData::XML_LoadCell(int, int, int, MapTileLayerID) {
    engine::Pending("game: levels");
}

void MapData::VerifyDimensionsAndArrays(int, int) {
    engine::Pending("game: levels");
}

void MapData::InitArrays(int, int) {
    engine::Pending("game: levels");
}

void MapData::AdditiveMergeFrom(MapData&) {
    engine::Pending("game: levels");
}
