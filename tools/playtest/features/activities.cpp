// The lasting activities, as the server's pushed offers would start them.

#include "economy/billing/in_app_message_pack_data.h"
#include "engine/values/strings.h"
#include "events/activity/activity_cycle_gift.h"
#include "events/activity/activity_system.h"
#include "playtest/driver.h"
#include "ui/hud/common_ui_system.h"

namespace playtest {
namespace {

// The arrangements here act on the game's single instances directly, with no tap or panel, and
// each then runs one frame, in which an unexpected logged error fails the script.
const Arrangement kCycleGift("cycle-gift JSON",
                             "Shows a pushed cycle gift with that configuration: cycle-gift \"{'duration':3600}\"",
                             [](Driver& driver, Words& words) {
                                 Qelm::InAppMessage::InAppMessagePackData pack;
                                 // Single quotes stand in for JSON's double ones, so that a script
                                 // can quote the whole configuration as one text:
                                 // {'duration':3600} becomes {"duration":3600}. Every single quote
                                 // is turned, so no value can hold an apostrophe.
                                 pack.cycleGift_RemoteConfig = engine::Replace(words.Text(), "'", "\"");
                                 pack.cycleGift_RemoteConfigKey = "pushed_cycle_gift";
                                 // The pack is a local, so this pointer to it holds only until the
                                 // lambda returns, which is after the frame below.
                                 Qelm::Activity::CycleGift::Activity_CycleGift::Instance().SaveNewCycleGiftPack(&pack);
                                 driver.RunFrames(1);
                             });

const Arrangement kRestart("activities-restart",
                           "Starts the activities again, as the next start of the game would, with the remote settings "
                           "as they are now",
                           [](Driver& driver, Words&) {
                               Qelm::Activity::ActivitySystem::Instance().RefreshActivity(true);
                               driver.RunFrames(1);
                           });

const Arrangement kEventsRestart("events-restart",
                                 "Starts the live events again, as the next return to the home garden would",
                                 [](Driver& driver, Words&) {
                                     // Where there is no HUD instance nothing is started again,
                                     // yet the frame still runs and the line does not fail.
                                     if (const auto hud = CommonUISystem::Instance())
                                         hud->InitRemoteActivity(true);
                                     driver.RunFrames(1);
                                 });

} // namespace
} // namespace playtest
