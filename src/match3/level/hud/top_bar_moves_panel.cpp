#include "match3/level/hud/top_bar_moves_panel.h"

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "fx/tween/game_tween.h"
#include "platform/assets/asset_fetch_system.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"

namespace match3 {

constexpr float kOnesBesideTens = 21.969f;

REGISTER_COMPONENT(TopBarMovesPanel);

void TopBarMovesPanel::Describe(Fields& fields) {
    fields.Add("stepRoot", stepRoot);
    fields.Add("onesSpine", onesSpine);
    fields.Add("tensSpine", tensSpine);
}

void TopBarMovesPanel::OnCreated() {
    onesSpine->Signalled.Subscribe(this, &TopBarMovesPanel::OnCarry);
}

void TopBarMovesPanel::SetMoves(int moves) {
    if (moves < 0)
        return;
    currentMoves = moves;
    m_savedTens.clear();
    onesSpine->Play(std::to_string(moves % 10));
    tensSpine->Play(std::to_string(moves / 10));
    PlaceOnesDigit(moves > 9);
    // The digits still unshown are read ahead again with each move, for the moves to come: what the level read ahead
    // of them as it opened is let go of once it has waited a while, and the frame that first showed a digit minutes
    // into the level read it itself.
    pictures_ahead::Read(*stepRoot);
}

void TopBarMovesPanel::PlaceOnesDigit(bool besideTens) const {
    tensSpine->Object()->SetActive(besideTens);
    onesSpine->Object()->SetLocalPosition({besideTens ? kOnesBesideTens : 0, 0, 0});
}

void TopBarMovesPanel::StartUpdateMovesAnim(int actualMoves) {
    for (; currentMoves < actualMoves; ++currentMoves) {
        if (currentMoves % 10 == 9)
            m_savedTens.push_back(currentMoves / 10);
        const std::string step = fmt::format("{}_{}", currentMoves % 10, (currentMoves + 1) % 10);
        const Shared<engine::ClipPlay> playing = onesSpine->Current();
        if (playing && playing->name.size() > 1 && !playing->IsComplete())
            onesSpine->Queue(step);
        else
            onesSpine->Play(step);
    }
}

// The step from 9 to 0 signals as it begins.
void TopBarMovesPanel::OnCarry(const std::string&) {
    if (m_savedTens.empty())
        return;
    const int tens = m_savedTens.front();
    m_savedTens.pop_front();
    tensSpine->Play(fmt::format("{}_{}", tens == 0 ? "x" : std::to_string(tens), tens + 1));
    PlaceOnesDigit(true);
}

Task<> TopBarMovesPanel::SetMovesWithTween(int moves, Vector3 origin, std::function<void()> cb) {
    const Ref<TopBarMovesPanel> self = this;
    std::vector<Task<>> flights;
    for (int number = 1, count = moves - currentMoves; number <= count; ++number)
        flights.push_back(FlyOneMove(number, origin));
    for (const Task<>& flight : flights)
        co_await flight;
    if (!self)
        co_return;
    SetMoves(moves);
    if (cb)
        cb();
}

// Each flight sags deeper and takes longer than the one before.
Task<> TopBarMovesPanel::FlyOneMove(int number, Vector3 origin) {
    const Ref<TopBarMovesPanel> self = this;
    const Ref<SceneObject> trail =
        AssetFetchSystem::Instance().Instantiate("StepFlyTrail", UISystem::GetUIParent(UIShowLayer::MostTop));
    trail->SetPosition(origin);
    const Vector2 end = onesSpine->Object()->Position();
    const Vector2 sag = (Vector2(origin) + end) / 2.0f - Vector2(0, number);
    const auto fly = [trail, origin, sag, end](float t) {
        trail->SetPosition({UIGlobal::Bezier(origin, sag, end, t), origin.z});
    };
    co_await engine::Tweens::Value(trail, 0, 1, 0.5f + 0.15f * static_cast<float>(number), fly)
        .SetEase(engine::Ease::Linear);
    co_await WaitSeconds(0.2f);

    Destroy(trail, 1);
    if (!self)
        co_return;
    SetMoves(currentMoves + 1);
    GameTween::PunchScale(stepRoot, "Punch_Step", 1, 0.25f);
}

} // namespace match3
