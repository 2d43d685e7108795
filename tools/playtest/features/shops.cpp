// The shops' offers that only the board's goals lead to.

#include "economy/shops/piggy_bank_system.h"
#include "economy/shops/ui_panel_premium_land_info.h"
#include "playtest/driver.h"
#include "ui/framework/ui_system.h"

namespace playtest {
namespace {

const Arrangement kPremiumLand("premium-land ID [ready]",
                               "Offers a premium land, as a tap on its fog does; with \"ready\" its goal is reached",
                               [](Driver& driver, Words& words) {
                                   const std::string land = words.Text();
                                   const bool ready = words.Accept("ready");
                                   UISystem::Instance().ShowUI(MakeShared<UIPanelData_PremiumLand>(land, ready));
                                   driver.RunFrames(1);
                               });

const Arrangement kPiggyBankRestart("piggy-bank-restart",
                                    "Reads the piggy bank's configuration and records again, as the game's start does",
                                    [](Driver& driver, Words&) {
                                        PiggyBankSystem& piggy = PiggyBankSystem::Instance();
                                        piggy = PiggyBankSystem();
                                        piggy.InitSystem();
                                        driver.RunFrames(1);
                                    });

} // namespace
} // namespace playtest
