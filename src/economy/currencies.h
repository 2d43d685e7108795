#pragma once

// The player's wallet.
class Currencies {
public:
    // Whole seconds; 0 when the energy is full.
    static int GetEnergyToFullTime();
};
