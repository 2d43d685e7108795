#pragma once

// What a pack is paid with.
enum class RewardCostType { None, Pay, Gems, Coin, Stone, ad, Free };
