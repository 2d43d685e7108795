#include "game/game.h"

#include "social/qz_player.h"

Game::Game() : player(MakeShared<QzPlayer>()) {}

Game::~Game() = default;

void Game::OnCreated() {
    s_instance = this;
}
