/*
 * Builds tilesets from their XML files and data tables, keeps them by name and turns a map's tile
 * ids into tiles. The XML is read first and the table's rows are laid over it, so the table wins
 * where both give a value. GetTile answers for the map whose first ids were last passed to
 * CalibrateGIDsForCurrentLevel, so that call has to come first.
 */
#include "game/maps/tilesets.h"

#include "core/formats/excel_cell.h"
#include "core/globals/globals.h"
#include "engine/values/numbers.h"
#include "game/maps/loaded_xml_data.h"
#include "garden/board/component_filled_with_death.h"
#include "platform/config/config_service.h"

// --- Tiles ---

TiledTile::TiledTile(const XmlDataItem& element) : ID(element.AttributeInt32("id")) {
    // A tile element without properties throws, which makes Load give up the whole tileset.
    for (const auto& property : element.RequiredElements("properties").front()->RequiredElements("property"))
        StorePropertyFromXML(property->Attributes["name"], property->Attributes["value"]);
}

void TiledTile::StorePropertyFromXML(const std::string& propertyName, const std::string& propertyValue) {
    // IsFiller and cameraStart count by being there, whatever their value. Fog and KeyObject share
    // one field, so the later of the two stays.
    if (propertyName == "prefab")
        m_prefabName = propertyValue;
    else if (propertyName == "IsFiller")
        IsFiller = true;
    else if (propertyName == "cameraStart")
        IsStartingCameraLocation = true;
    else if (propertyName == "Fog" || propertyName == "KeyObject")
        FogGroup = Globals::GetEnumValue<FogGroupID>(propertyValue);
}

void TiledTile::StorePropertiesFromSpreadsheetData(const ExcelRow& row) {
    // A tile read from XML keeps its id; one made from a row alone takes it from here.
    if (ID == k_TILE_ID_NOT_SET)
        ID = row["Tile ID"].Int32();
    // An empty cell keeps the prefab that the XML named.
    if (row["Prefab"].HasValue())
        m_prefabName = row["Prefab"].String();
    if (!row.HasColumn("Dead Level"))
        return;

    DeadLevelValue = row["Dead Level"].Int32();
    // Levels below 1 are kept on the tile but not registered.
    if (DeadLevelValue >= 1) {
        Component_FilledWithDeath::AddDeadLevel(DeadLevelValue, row["Dead HP"].Int32(), row["Dead Saturation"].Float(),
                                                row["Dead Brightness"].Float(), row["Revival Score"].Int32());
    }
}

// --- Tilesets ---

Shared<TiledTileset> TiledTileset::Load(const std::string& resourceName) try {
    const std::string path = "Levels/" + resourceName;
    // A missing file gives an empty document, so it fails here on the absent <tileset> element and
    // is logged like a malformed one.
    return MakeShared<TiledTileset>(Globals::StripPathAndFileExtension(resourceName), path, LoadedXmlData(path).Data());
} catch (const std::exception& error) {
    Log::Error("The tileset '{}' cannot be read: {}", resourceName, error.what());
    return nullptr;
}

TiledTileset::TiledTileset(std::string id, std::string filePath, const XmlDataItem& document)
    : ID(std::move(id)), m_filePath(std::move(filePath)) {
    // The order matters: AddTableRows looks up the tiles that ParseXml has stored.
    ParseXml(document);
    AddTableRows();
}

void TiledTileset::ParseXml(const XmlDataItem& document) {
    const XmlDataItem& tileset = *document.RequiredElements("tileset").front();
    const XmlDataItem& image = *tileset.RequiredElements("image").front();
    const int64_t columns = engine::CheckedDivide(image.AttributeInt32("width"), tileset.AttributeInt32("tilewidth"));
    const int64_t rows = engine::CheckedDivide(image.AttributeInt32("height"), tileset.AttributeInt32("tileheight"));
    // An image of 1024 by 512 with tiles of 128 by 128 has 8 columns and 4 rows: 32 slots, with
    // the ids 0 to 31.
    NumTileSlots = static_cast<int>(columns * rows);

    for (const auto& element : tileset.DataItems["tile"]) {
        const auto tile = MakeShared<TiledTile>(*element);
        Tiles.Set(tile->ID, tile);
    }
}

void TiledTileset::AddTableRows() {
    std::vector<ExcelRow> rows;
    ConfigService::TryGetValue(k_DataResourceFileName + ID, rows);
    for (const ExcelRow& row : rows) {
        if (!row["Tile ID"].HasValue())
            continue;
        const int id = row["Tile ID"].Int32();
        // A row may describe a tile that the XML leaves out. GetTile finds it only if its id is
        // below NumTileSlots.
        if (HasTile(id))
            Tiles[id]->StorePropertiesFromSpreadsheetData(row);
        else
            Tiles.Set(id, MakeShared<TiledTile>(row));
    }
}

// --- The manager ---

Shared<TiledTileset> TilesetManager::GetTileset(const std::string& resourceName) {
    if (const Shared<TiledTileset> cached = Tilesets[resourceName])
        return cached;
    const Shared<TiledTileset> loaded = TiledTileset::Load(resourceName);
    // Only a success is kept, so a tileset that failed is loaded, and logged, again at the next
    // request.
    if (loaded)
        Tilesets.Set(resourceName, loaded);
    return loaded;
}

Shared<TiledTile> TilesetManager::GetTile(int tileGID) const {
    for (const auto& [name, tileset] : Tilesets) {
        // Tilesets kept from other maps have no first id here and are passed over.
        const int* firstGID = m_tilesetToFirstGIDMap.Find(tileset);
        if (!firstGID)
            continue;
        // With a first id of 101, the map's id 105 is local id 4. Taken in 64 bits so that the
        // difference cannot overflow.
        const int64_t localID = int64_t{tileGID} - *firstGID;
        if (localID >= 0 && localID < tileset->NumTileSlots && tileset->HasTile(static_cast<int>(localID)))
            return (*tileset)[static_cast<int>(localID)];
    }
    return nullptr;
}

void TilesetManager::CalibrateGIDsForCurrentLevel(FirstGIDs tilesetToFirstGIDMap) {
    m_tilesetToFirstGIDMap = std::move(tilesetToFirstGIDMap);
}
