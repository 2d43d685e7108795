#pragma once

#include "core/containers/singleton.h"
#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"
#include "garden/board/fog_group_id.h"

#include <string>

class ExcelRow;
class XmlDataItem;

// What one tile of a tileset stands for on the board.
class TiledTile {
public:
    static constexpr int k_TILE_ID_NOT_SET = -1;

    explicit TiledTile(const XmlDataItem& element);
    explicit TiledTile(const ExcelRow& row) { StorePropertiesFromSpreadsheetData(row); }

    void StorePropertyFromXML(const std::string& propertyName, const std::string& propertyValue);
    // Also registers the row's dead level.
    void StorePropertiesFromSpreadsheetData(const ExcelRow& row);
    // The object or ground piece that the tile names; empty for none.
    const std::string& PrefabName() const { return m_prefabName; }

    int ID = k_TILE_ID_NOT_SET; // within its tileset
    // A filler never reaches a map.
    bool IsFiller = false;
    int DeadLevelValue = 0;
    FogGroupID FogGroup = FogGroupID::NONE;
    bool IsStartingCameraLocation = false;

private:
    std::string m_prefabName;
};

// The tiles of one tileset file, completed by the rows of its data table.
class TiledTileset {
public:
    static constexpr auto k_DataResourceFileName = "Tiles_";

    // Null, and logged, when the file is missing or wrong.
    static Shared<TiledTileset> Load(const std::string& resourceName);
    TiledTileset(std::string id, std::string filePath, const XmlDataItem& document);

    Shared<TiledTile> operator[](int localID) const { return Tiles[localID]; }
    bool HasTile(int localID) const { return Tiles.ContainsKey(localID); }

    std::string ID;
    std::string m_filePath;
    UberDictionary<int, Shared<TiledTile>> Tiles{"Tiles"};
    // How many ids the tileset spans.
    int NumTileSlots = 0;

private:
    void ParseXml(const XmlDataItem& document);
    void AddTableRows();
};

// Keeps the tilesets for the whole run, and resolves the tile ids of the map that is being read.
class TilesetManager : public Singleton<TilesetManager> {
public:
    using FirstGIDs = UberDictionary<Shared<TiledTileset>, int>;

    // Null when it cannot be loaded.
    Shared<TiledTileset> GetTileset(const std::string& resourceName);
    // Null for an id that no tileset of the current map describes.
    Shared<TiledTile> GetTile(int tileGID) const;
    Shared<TiledTile> operator[](int tileGID) const { return GetTile(tileGID); }
    void CalibrateGIDsForCurrentLevel(FirstGIDs tilesetToFirstGIDMap);

    UberDictionary<std::string, Shared<TiledTileset>> Tilesets{"Tilesets"};

private:
    FirstGIDs m_tilesetToFirstGIDMap;
};
