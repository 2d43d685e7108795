/*
 * Builds one table that ties each pack's button on the main panel to the four operations its event
 * has for it, so that the HUD can treat the packs of five different events alike. Pack binds an
 * event system's member functions to that system's single instance, and EventPacks keeps the
 * resulting rows for the rest of the run. PacksOf hands out a filtered copy for one owner. The
 * rows hold no state of a pack: each call through them goes to the event system itself.
 */
#include "ui/hud/events/hud_events.h"

#include "ui/hud/ui_panel_main_panel.h"

namespace hud {
namespace {

using Panel = UIPanel_MainPanel;
using Treasure = ActivitySystem_FindTreasure;
using Grapes = ActivitySystem_GrapeHarvest;
using Mushrooms = ActivitySystem_Mushroom;
using Jigsaw = ActivitySystem_Jigsaw;
using Shop = ActivitySystem_EventShop;

// The operations fill the last four fields of EventPack by position: canShow, canAutoShow,
// tryGetPanel, saveAutoShow. System is named by the caller and the operations' types are deduced.
// Nothing ties a row's operations to each other or to its button, so a row that took its save from
// another pack of the same event would still compile.
template <class System, class... Operation>
EventPack Pack(PackOwner owner, Ref<HudEventEntry> Panel::* button, Operation... operations) {
    // Each operation is bound to the instance's address, not to a copy of the system, so it sees
    // the event as it stands when called. That instance has to live as long as the row does.
    return {owner, button, std::bind_front(operations, &System::Instance())...};
}

} // namespace

const std::vector<EventPack>& EventPacks() {
    // Filled on the first call, which is also when the five Instance() calls are made; later calls
    // return the same rows. The order of rows within an event matters, as it is the order in which
    // its packs offer themselves.
    static const std::vector<EventPack> packs{
        Pack<Treasure>(PackOwner::Treasure, &Panel::btn_MergeRush_pack1, &Treasure::CanShowExtraPack1,
                       &Treasure::CanAutoShow_ExtraPack1, &Treasure::TryGetShowExtraPack1,
                       &Treasure::SaveExtraPack1_AutoShow),
        Pack<Grapes>(PackOwner::GrapeHarvest, &Panel::btn_GrapeHarvest_pack1, &Grapes::CanShowExtraPack1,
                     &Grapes::CanAutoShow_ExtraPack1, &Grapes::TryGetShowExtraPack1, &Grapes::SaveExtraPack1_AutoShow),
        Pack<Grapes>(PackOwner::GrapeHarvest, &Panel::btn_GrapeHarvest_pack2, &Grapes::CanShowExtraPack2,
                     &Grapes::CanAutoShow_ExtraPack2, &Grapes::TryGetShowExtraPack2, &Grapes::SaveExtraPack2_AutoShow),
        Pack<Grapes>(PackOwner::GrapeHarvest, &Panel::btn_GrapeHarvest_pack3, &Grapes::CanShowExtraPack3,
                     &Grapes::CanAutoShow_ExtraPack3, &Grapes::TryGetShowExtraPack3, &Grapes::SaveExtraPack3_AutoShow),
        Pack<Mushrooms>(PackOwner::Mushroom, &Panel::btn_Mushroom_pack1, &Mushrooms::CanShowExtraPack1,
                        &Mushrooms::CanAutoShow_ExtraPack1, &Mushrooms::TryGetShowExtraPack1,
                        &Mushrooms::SaveExtraPack1_AutoShow),
        Pack<Mushrooms>(PackOwner::Mushroom, &Panel::btn_Mushroom_pack2, &Mushrooms::CanShowExtraPack2,
                        &Mushrooms::CanAutoShow_ExtraPack2, &Mushrooms::TryGetShowExtraPack2,
                        &Mushrooms::SaveExtraPack2_AutoShow),
        Pack<Mushrooms>(PackOwner::Mushroom, &Panel::btn_Mushroom_pack3, &Mushrooms::CanShowExtraPack3,
                        &Mushrooms::CanAutoShow_ExtraPack3, &Mushrooms::TryGetShowExtraPack3,
                        &Mushrooms::SaveExtraPack3_AutoShow),
        Pack<Jigsaw>(PackOwner::Jigsaw, &Panel::btn_jigsaw_pack1, &Jigsaw::CanShowPayPack,
                     &Jigsaw::CanAutoShow_ExtraPayPack, &Jigsaw::TryGetShowExtraPayPack,
                     &Jigsaw::SaveExtraPayPack_AutoShow),
        Pack<Jigsaw>(PackOwner::Jigsaw, &Panel::btn_jigsaw_pack2, &Jigsaw::CanShowGemsPack,
                     &Jigsaw::CanAutoShow_ExtraGemsPack, &Jigsaw::TryGetShowExtraGemsPack,
                     &Jigsaw::SaveExtraGemsPack_AutoShow),
        Pack<Jigsaw>(PackOwner::Jigsaw, &Panel::btn_jigsaw_cyclePack, &Jigsaw::CanShowCyclePack,
                     &Jigsaw::CanAutoShow_ExtraCyclePack, &Jigsaw::TryGetShowExtraCyclePack,
                     &Jigsaw::SaveExtraCyclePack_AutoShow),
        Pack<Jigsaw>(PackOwner::Jigsaw, &Panel::btn_jigsaw_newPack2, &Jigsaw::CanShowPayPack2,
                     &Jigsaw::CanAutoShow_ExtraPayPack2, &Jigsaw::TryGetShowExtraPayPack2,
                     &Jigsaw::SaveExtraPayPack2_AutoShow),
        Pack<Jigsaw>(PackOwner::Jigsaw, &Panel::btn_jigsaw_threeAddOnePack, &Jigsaw::CanShowThreeAddOnePack,
                     &Jigsaw::CanAutoShow_ThreeAddOnePack, &Jigsaw::TryGetShowThreeAddOnePack,
                     &Jigsaw::SaveThreeAddOnePack_AutoShow),
        Pack<Shop>(PackOwner::EventShop, &Panel::btn_EventShop_pack1, &Shop::CanShowPayPack,
                   &Shop::CanAutoShow_ExtraPayPack, &Shop::TryGetShowExtraPayPack, &Shop::SaveExtraPayPack_AutoShow),
        Pack<Shop>(PackOwner::EventShop, &Panel::btn_EventShop_cyclePack, &Shop::CanShowCyclePack,
                   &Shop::CanAutoShow_ExtraCyclePack, &Shop::TryGetShowExtraCyclePack,
                   &Shop::SaveExtraCyclePack_AutoShow),
        Pack<Shop>(PackOwner::EventShop, &Panel::btn_EventShop_pack31, &Shop::CanShowThreeAddOnePack,
                   &Shop::CanAutoShow_ThreeAddOnePack, &Shop::TryGetShowThreeAddOnePack,
                   &Shop::SaveThreeAddOnePack_AutoShow),
    };
    return packs;
}

std::vector<EventPack> PacksOf(PackOwner owner) {
    // A copy, because the erasing below must not touch the shared table. It copies the bound
    // functions too, which still call the same event systems.
    std::vector<EventPack> packs = EventPacks();
    // Erasing keeps the remaining rows in table order: for EventShop, 3 of the 15 stay, pack1,
    // then cyclePack, then pack31. An owner without rows would get an empty list.
    std::erase_if(packs, [owner](const EventPack& pack) { return pack.owner != owner; });
    return packs;
}

} // namespace hud
