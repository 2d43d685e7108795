#pragma once

#include <string>

// The offer of a pack of elves that the creature book may push after a merge from its cards.
class ElvesBookGiftPackSystem {
public:
    // Recounts the offers that are left today.
    static void RefreshLimitTimes();
    // Reloads their count from the store.
    static void Debug();
    // After a merge from the book, of three or, with `isFive`, five of `prefabName`.
    static void CheckCanPushElvesBookGiftPack(bool isFive, const std::string& prefabName);
};
