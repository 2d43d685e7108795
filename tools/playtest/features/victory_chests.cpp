// The chest room's three slots of victory chests.

#include "camp/victory_chests/victory_chest_manager.h"
#include "camp/victory_chests/victory_chest_vo.h"
#include "playtest/driver.h"
#include "services/config/app_config.h"
#include "services/module/qz_services.h"

namespace playtest {
namespace {

const State kVictoryChests("victory_chests", "The chest room's slots, each with its chest and its state", [] {
    Json slots = Json::Array();
    // The entries keep the inventory's order, so an entry's place in the array tells which slot it
    // is. Each pointer is read directly and must not be null.
    for (const Shared<VictoryChestVO>& slot : VictoryChestManager::chestsInventory) {
        Json entry = Json::Object();
        entry.Set("chest", slot->m_chestPrefabName);
        entry.Set("state", std::string(EnumName(slot->GetState())));
        entry.Set("seconds_left", slot->TimeToUnlockInSeconds());
        slots.Add(entry);
    }
    return slots;
});

const Arrangement kVictoryChest("victory-chest NAME", "Puts that chest into the chest room's first free slot",
                                [](Driver& driver, Words& words) {
                                    VictoryChestManager::AddNewChestToInventory(words.Text());
                                    // A frame passes before the script's next line, so that the
                                    // game can take in the new chest.
                                    driver.RunFrames(1);
                                });

const Arrangement kLootInfo("loot-info on|off",
                            "Shows the chests' drop rates, as a stored setting that nothing in the game writes would",
                            [](Driver& driver, Words& words) {
                                // The word is compared exactly: "on" stores true, and another
                                // word, "off" among them, stores false. The value goes to the
                                // stored settings, not to a variable of the driver.
                                QzServices::GetDB()->SetItem(QvConsts::LOOT_BOX_INFO_ENABLED_FIELD,
                                                             words.Text() == "on");
                                driver.RunFrames(1);
                            });

} // namespace
} // namespace playtest
