#pragma once

// The rewarded adverts.
class AdManager {
public:
    // Whether one is ready to be watched now.
    static bool CanShowAD_Normal();
};
