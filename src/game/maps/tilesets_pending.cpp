/*
 * Defines the members of the tiles, the tilesets and their manager without their work: each one
 * calls engine::Pending under "game: levels". The lookups give null, which callers already take as
 * a tileset or tile that is not there. A program links these or the definitions of tilesets.cpp,
 * not both.
 */
#include "game/maps/tilesets.h"

#include "engine/core/pending.h"

TiledTile::TiledTile(const XmlDataItem&) {
    engine::Pending("game: levels");
}

void TiledTile::StorePropertyFromXML(const std::string&, const std::string&) {
    engine::Pending("game: levels");
}

void TiledTile::StorePropertiesFromSpreadsheetData(const ExcelRow&) {
    engine::Pending("game: levels");
}

Shared<TiledTileset> TiledTileset::Load(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

TiledTileset::TiledTileset(std::string, std::string, const XmlDataItem&) {
    engine::Pending("game: levels");
}

void TiledTileset::ParseXml(const XmlDataItem&) {
    engine::Pending("game: levels");
}

void TiledTileset::AddTableRows() {
    engine::Pending("game: levels");
}

Shared<TiledTileset> TilesetManager::GetTileset(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

Shared<TiledTile> TilesetManager::GetTile(int) const {
    engine::Pending("game: levels");
    return {};
}

void TilesetManager::CalibrateGIDsForCurrentLevel(FirstGIDs) {
    engine::Pending("game: levels");
}
