#pragma once

// Where a level stands in its ordinary spawning of enemies.
enum class EnemyDirectorSpawnStateID { LeadInToSpawnZone, InSpawnZone, FinishedNormalSpawns };

// Where a level stands in its waves of enemies.
enum class OnslaughtStateID { NoOnslaughts, BetweenWaves, Wave };
