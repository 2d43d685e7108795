/*
 * Offers the player's switches as one state: each reading builds a new JSON object from the
 * current values of the audio classes and of Game, so it follows a change made between two
 * readings. It only reads, and sets no switch.
 */
#include "game/game.h"
#include "platform/audio/audio_service.h"
#include "playtest/driver.h"
#include "settings/audio/audio_manager.h"

namespace playtest {
namespace {

const State kSettings("settings",
                      "The player's switches: sound, music, vibration, overlap, chains, fives, markers, autonomy", [] {
                          Json settings;
                          settings.Set("sound", AudioManager::Instance()->IsSoundOn);
                          settings.Set("music", AudioModel::IsMusicActive);
                          settings.Set("vibration", Game::ShakeOn);
                          settings.Set("overlap", Game::CampMergeRequiresOverlapToInitiate);
                          settings.Set("chains", Game::CampAllowChainReactions);
                          settings.Set("fives", Game::PreferDragonMerge5);
                          // The game holds this switch the other way round, as whether to hide, so
                          // it is negated: hiding true reads as markers false.
                          settings.Set("markers", !Game::IsHideWhiteHighLight());
                          settings.Set("autonomy", Game::CampAutonomyOn);
                          return settings;
                      });

} // namespace
} // namespace playtest
