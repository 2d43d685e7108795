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

bool Game::InLevelOrHome() {
    engine::Pending("game: start-up and scenes");
    return {};
}

std::string Game::CurrentLevelID() {
    engine::Pending("game: start-up and scenes");
    return {};
}

void Game::LoadLevel(const std::string&) {
    engine::Pending("game: start-up and scenes");
}

void Game::HideScreenTransition() {
    engine::Pending("game: start-up and scenes");
}

void Game::ReloadFromSave() {
    engine::Pending("game: start-up and scenes");
}
