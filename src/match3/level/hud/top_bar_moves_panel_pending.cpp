/*
 * Gives the move counter's methods bodies that do nothing but call engine::Pending with one shared
 * message. No digit, tween or stored count is touched here. The two methods that return a task
 * hand back a default-made one, and the callback given to SetMovesWithTween is not called.
 */
#include "match3/level/hud/top_bar_moves_panel.h"

#include "engine/core/pending.h"

namespace match3 {

void TopBarMovesPanel::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void TopBarMovesPanel::SetMoves(int) {
    engine::Pending("match3: level flow");
}

void TopBarMovesPanel::StartUpdateMovesAnim(int) {
    engine::Pending("match3: level flow");
}

Task<> TopBarMovesPanel::SetMovesWithTween(int, Vector3, std::function<void()>) {
    engine::Pending("match3: level flow");
    return {};
}

void TopBarMovesPanel::OnCreated() {
    engine::Pending("match3: level flow");
}

void TopBarMovesPanel::OnAnimStart(const Shared<engine::ClipPlay>&) {
    engine::Pending("match3: level flow");
}

void TopBarMovesPanel::PlaceOnesDigit(bool) const {
    engine::Pending("match3: level flow");
}

Task<> TopBarMovesPanel::FlyOneMove(int, Vector3) {
    engine::Pending("match3: level flow");
    return {};
}

} // namespace match3
