// The egg storehouse, glass cases, fog chests and the discovery book.

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_item_buff.h"
#include "garden/board/camera_manager.h"
#include "garden/board/fog_group_id.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/extras/fog_chest_system.h"
#include "garden/extras/qz_progression_dupe_controller.h"
#include "garden/extras/ui_cloud_key_tip.h"
#include "garden/objects/drawn_object.h"
#include "playtest/driver.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/discovery/ui_panel_discovery.h"

#include <array>

namespace playtest {
namespace {

// Looks up object kinds by name and uses them to drop glass cases and to open the discovery book
// and information windows; it also reports the storehouse, sets elf power and gives fog chests.
// Kind takes the next word of the script and stops the step through Fail if no definition has that
// name, so its callers can use the result without a null check. The arrangements act on the game's
// singletons or static functions and then run one frame, so that the change is taken up before the
// next step.
Shared<MatchObjectDefinition> Kind(Words& words) {
    const std::string name = words.Text();
    if (const auto kind = MatchObjectDefinition::GetDefinition(name))
        return kind;
    Fail("there is no kind of object {}", name);
}

const State kStorehouse("storehouse", "The egg in each open slot of the storehouse, from the first", [] {
    const ElfStoreHouseManager& store = ElfStoreHouseManager::Instance();
    Json slots = Json::Array();
    // Slots are numbered from 1 and the last open one is included, while the array starts at 0:
    // slot 3 is found at index 2. An open slot without an egg still adds "none", which keeps the
    // positions in step.
    for (int slot = 1; slot <= store.GetNowUnlockCellNum(); ++slot)
        slots.Add(store.GetEgg(slot).empty() ? "none" : store.GetEgg(slot));
    return slots;
});

const Arrangement kElfPower("elf-power N",
                            "Sets the garden's elf power until the garden is loaded again, by a restart or on the way "
                            "home from a level, when it is counted from its elves once more",
                            [](Driver& driver, Words& words) {
                                DrawnObject::CheatDragonPowerTo(words.Int());
                                // The storehouse is told after the power is set; in the other
                                // order it would update from the old value.
                                ElfStoreHouseManager::Instance().UpdatePower();
                                driver.RunFrames(1);
                            });

const Arrangement kCase("case NAME", "Drops a glass case that holds that object", [](Driver& driver, Words& words) {
    const auto item = Kind(words);
    // The case's prefab is picked from the item's definition, so the script names the content and
    // not the case.
    const std::string caseName = QzProgressionDupeController::GetPrefabForWidthAndHeight(item, false);
    // Both prefabs are read ahead, the case and what it holds, before the case is created.
    Driver::ReadAhead(std::array{caseName, item->PrefabName});
    DrawnObject::CreateAndSwoopAndSetCustomLootBundle(caseName, CameraManager::Position2D(), item->PrefabName);
    driver.RunFrames(1);
});

const Arrangement kFogChest("fog-chest GROUP", "Gives the chest that lifting that fog would",
                            [](Driver& driver, Words& words) {
                                // A word that names no fog group gives no value, and value() then
                                // throws before the chest system is called.
                                FogChestSystem::Instance().TryGiveFogChest(ParseEnum<FogGroupID>(words.Text()).value(),
                                                                           CameraManager::Position2D());
                                driver.RunFrames(1);
                            });

const Arrangement kBook("book NAME", "Opens the discovery book at that object", [](Driver& driver, Words& words) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Discovery>(Kind(words), DiscoveryMenuTypeID::ChainInfo));
    driver.RunFrames(1);
});

const Arrangement kInfo("info object|fog|key NAME, or info buff NAME BUFFS",
                        "Tells of that object: by itself, as what a fog wants, as a key, or as the picture of "
                        "buffs such as \"Dragon_Move_Speed,5\"",
                        [](Driver& driver, Words& words) {
                            const std::string how = words.Text();
                            if (how == "buff") {
                                // The picture's name comes before the buffs in the script. Taking
                                // it in a statement of its own fixes that order, as C++ leaves
                                // open which function argument is evaluated first.
                                const std::string icon = Kind(words)->PrefabName;
                                UIGlobal::ShowBuffWindow(MakeShared<RewardItemBuff>(icon, 0, words.Text()));
                                driver.RunFrames(1);
                                return;
                            }
                            // From here on the remaining forms share one reading of the kind. The
                            // word "object" is not tested for: whatever is not buff, fog or key
                            // reaches the last branch.
                            const auto kind = Kind(words);
                            // The two wordings capture the shared pointer by value, so the
                            // definition stays alive for as long as the window may ask for its
                            // texts.
                            if (how == "fog")
                                UIGlobal::ShowFogAreaRequiredItemInfo(
                                    Wording::Made([kind] { return kind->Name(); }), kind->PrefabName,
                                    Wording::Made([kind] { return kind->DescriptionShort_Base(); }), "0/1");
                            else if (how == "key")
                                UI_CloudKey_Tip::ShowUI(kind->PrefabName);
                            else
                                UIGlobal::ShowDrawnObjectInfoWindow(kind);
                            driver.RunFrames(1);
                        });

} // namespace
} // namespace playtest
