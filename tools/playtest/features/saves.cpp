// The saved game, here and in the cloud.

#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "playtest/driver.h"
#include "services/cloud/server_manager.h"

namespace playtest {
namespace {

// Lets a script read stored records, wait for them to be written, move to another device and
// exchange the game with the cloud. Backing up is split in two through this string, the only state
// kept here: back-up asks for the upload and returns without running frames, and the callbacks put
// the outcome here. A script must therefore let the game run and read backup until it is no longer
// waiting.
std::string s_backup = "none";

// Text that is not valid JSON gives null as well, so null alone does not prove that the key is
// absent.
const Query kSaved("saved[KEY]",
                   "A stored record by its key numbers, as in saved[_playerData].10; null when there is none",
                   [](const std::string& key) { return Json::TryParse(SaveUtils::GetString(key)).value_or(Json()); });

const Query kFlag("flag[KEY]", "A stored yes or no by its key, such as GH_HasFirstOpen; false when there is none",
                  [](const std::string& key) { return Json(SaveUtils::GetBool(key)); });

const State kBackup("backup", "How the last `arrange back-up` went: none, waiting, sent or failed",
                    [] { return Json(s_backup); });

// A save's texts are made on a worker thread, which a busy machine may hold up for many frames.
const Command kWaitStored("wait-stored", "Runs until every save made so far has reached the device's store",
                          [](Driver& driver, Words&) {
                              // Shared with the callback, which may still come after the wait has
                              // given up and this function has returned; a plain local would be
                              // gone by then.
                              const auto stored = std::make_shared<bool>(false);
                              SaveUtils::AfterStored([stored] { *stored = true; });
                              if (!driver.RunUntil([&] { return *stored; }, 60))
                                  Fail("the save had not reached the store after a minute");
                          });

const Command kNewDevice("new-device", "Quits, and starts a new game on another device that shares the cloud",
                         [](Driver& driver, Words&) { driver.ChangeDevice(); });

const Arrangement kLink("link-account", "Signs in with the player's provider, changing to its account if it has one",
                        [](Driver& driver, Words&) {
                            FirebaseSystem& account = FirebaseSystem::Instance();
                            account.SignInAuto();
                            driver.RunFrames(3);
                            // The first callback is left empty. The second is where the change of
                            // account is asked for, so it needs the frames run below to take place
                            // before the script goes on.
                            account.SignIn_WithGooglePlayGames({}, [](const std::string&, const std::string&) {
                                FirebaseSystem::Instance().RelinkLastChooseProvider();
                            });
                            driver.RunFrames(6);
                        });

const Arrangement kBackUp("back-up", "Uploads the game as it was last saved", [](Driver&, Words&) {
    // Set before the request, so that a callback arriving at once is not overwritten by waiting.
    s_backup = "waiting";
    ServerManager::Instance()->SendAutoSaveInfo([] { s_backup = "sent"; }, [] { s_backup = "failed"; });
});

// Runs no frames of its own, so the script has to let the game run before it looks at the result.
const Arrangement kRestore("restore", "Replaces the game by its cloud backup",
                           [](Driver&, Words&) { ServerManager::Instance()->LoadGameSaveData(); });

} // namespace
} // namespace playtest
