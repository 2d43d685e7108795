#pragma once

// What a creature is good at.
// clang-format off
enum class MonsterTypeID {
    NONE, RANDOM, Normal, Harvester, Builder, Zoomer, Defender, Worker, Trophy, Miner, Attacker, Matcher, Bomber,
    Alchemist, Healer, TreasureHunter,
};
// clang-format on
