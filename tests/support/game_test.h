#pragma once

#include "support/platform_test.h"

#include <string>

// Runs the real game with no window, on an empty device. Write to the store before booting to start from a save.
//
//     TEST_F(GameTest, ThreeFlowersMerge) {
//         BootToHome();
//         ...
//
// Each of these throws when the game does not get there.
class GameTest : public PlatformTest {
protected:
    // The cloud's sign-in of the game left up goes with this test's device: the next test's game signs in again at
    // the first home that it enters, as the first home of a run does.
    ~GameTest() override;

    // Every table and record is loaded, and the first level is still to come.
    void BootToLoaded();
    // A garden level is built and being played: the home, unless the save resumes another.
    void BootToHome();
    // Boots first if need be. A small level loads much faster than the home, which this skips when it boots.
    void EnterLevel(const std::string& levelID);
    void WaitForLevel(const std::string& levelID);

    // Unless set before booting, the player has seen the tutorials, so that none covers the game.
    bool playTutorials = false;

private:
    void Require(const std::function<bool()>& condition, const std::string& what);

    // Whether this test has booted, or reloaded a game left up by an earlier one, on its own device.
    bool m_onThisDevice = false;
};
