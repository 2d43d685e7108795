#pragma once

// The lasting effects on the board, by key.
class ParticleManager {
public:
    static void SceneChangeCleanup();
};

// Thins out objects of which there are too many.
class CriticalMassRemoval {
public:
    static void SceneChangeCleanup();
};
