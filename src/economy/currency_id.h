#pragma once

// What the wallet holds. Saves store these numbers.
enum class CurrencyID {
    NONE = 0,
    Emblems = 1, // coins
    Stone = 2,
    Premium = 3, // gems
    Energy = 4,
    Life = 5,
    Booster_Shovel = 6,
    Booster_Bomb = 7,
    Booster_Swapper = 8,
    // These two have no entry in the wallet.
    Rewarded = 9,
    Credit_SideJob1 = 100,
};
