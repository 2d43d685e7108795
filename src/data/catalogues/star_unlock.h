#pragma once

#include <string>

// Something for sale that the player unlocks after earning enough stars.
class StarUnlock {
public:
    bool Unlocked() const { return StarsToUnlock < 1 || IsActivated(); }
    bool Locked() const { return UnlockIn() > 0 && !IsActivated(); }
    bool ReadyToUnlock() const { return !Unlocked() && UnlockIn() == 0; }
    // The stars that are still missing.
    int UnlockIn() const;

    std::string SaveID;
    int StarsToUnlock = 0;

private:
    bool IsActivated() const;
};
