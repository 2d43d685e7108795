#pragma once

#include "engine/prelude.h"

// Shows one icon on its object for each tap left.
class TapsLeft_Visualizer : public Component {
public:
    Task<> TapAmountChanged();
};

// The other picture of an object that has taps left.
class Component_DoubleSpring : public Component {};

// Shows one sprite on its object for each spawn left.
class SpawnVisualizer : public Component {};
