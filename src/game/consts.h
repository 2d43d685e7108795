#pragma once

// Names and numbers that the game's systems share.
struct Consts {
    // The versions of the home garden's map file and of its fog layout.
    static constexpr int HomeMapCurrentVersion = 4;
    static constexpr int HomeFogMapCurrentVersion = 3;
};
