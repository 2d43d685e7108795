// The motion, bars and building sites of board objects.

#include "data/catalogues/build_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/match_object_definition.h"
#include "engine/canvas/slider.h"
#include "fx/components/component_constructible.h"
#include "fx/components/component_progress_meter.h"
#include "fx/components/flasher.h"
#include "garden/board/board.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Reads how a board object looks and starts building sites straight from the build menu's
// definitions. The two work on the same DrawnObject data: the arrangement creates and places a
// site, and the query can then read the newest object of that kind. A kind with no object gives an
// empty Json, not a failure.
Json LooksOf(const std::string& name) {
    const DrawnObjects* objects = DrawnObject::GetDefObject(name);
    if (!objects || objects->empty())
        return {};
    const DrawnObject& obj = *objects->back();
    Json json = Json::Object();
    // The lift is the drawn height less the object's own: drawn at 3.5 with Y at 3, it is 0.5.
    json.Set("lift", obj.DrawnY() - obj.Y());
    json.Set("flashing", Flasher::IsFlashing(obj.Object()));
    // Without a bar the key is left out, which a script can tell from a bar at 0.
    if (obj.m_meter && obj.m_meter->slider_Progress)
        json.Set("bar", obj.m_meter->slider_Progress->Value());
    return json;
}

const Query kLooks("looks[NAME]", "The newest board object of a kind: lift, flashing, and how full its bar is",
                   LooksOf);

const Arrangement
    kSite("site NAME X,Y", "Starts a building of the build menu on a cell", [](Driver& driver, Words& words) {
        const std::string name = words.Text();
        const auto& menu = Component_NGUI_BuildMenu::MenuItemDefinitions;
        const auto item =
            std::ranges::find_if(menu, [&](const auto& one) { return one->ObjectDef->PrefabName == name; });
        if (item == menu.end())
            Fail("the build menu has no {}", name);
        const Vector2Int at = words.Pair();
        Driver::ReadAhead(std::array{(*item)->BuildSitePrefabName()});
        const Ref<DrawnObject> site = DrawnObject::Create((*item)->BuildSitePrefabName());
        // The site has to exist before room is looked for, because its definition holds the
        // footprint's width and height.
        const auto footprint =
            Board::Instance()->GetMetaCell(at.x, at.y, site->Definition->WidthInTiles, site->Definition->HeightInTiles);
        if (!footprint || footprint->Occupied()) {
            // Fail does not return, so the site has to be destroyed first or it would stay behind.
            site->DestroyDrawnObject_Immediate();
            Fail("there is no room for {} at {},{}", name, at.x, at.y);
        }
        site->SetRootPosition(footprint->Center);
        site->OccupyMetaCell(footprint);
        site->Constructible->Init(**item);
        driver.RunFrames(2);
    });

} // namespace
} // namespace playtest
