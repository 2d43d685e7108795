#include "game/game.h"

#include "engine/core/pending.h"

bool Game::InMatch3Area() {
    engine::Pending("game: start-up and scenes");
    return {};
}

bool Game::InAHomeArea() {
    engine::Pending("game: start-up and scenes");
    return {};
}
