/*
 * Runs the fairy as a small state machine in which each state picks a clip. Walks, cleaned roads
 * and ended rounds set the state, and the end of a happy or idle clip leads back to Still, which
 * turns into Worried when moves run low. Apart from that, Update fades her and the related pieces
 * by their position every frame.
 */
#include "match3/view/elements/element_fairy.h"

#include "engine/rig/rig.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/view/board/edge_fade.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

std::string_view WalkClipOf(NextRoadNodeDirection direction) {
    switch (direction) {
    case NextRoadNodeDirection::Up: return "walk_U";
    case NextRoadNodeDirection::Down: return "walk_D";
    case NextRoadNodeDirection::Left: return "walk_L";
    case NextRoadNodeDirection::Right: return "walk_R";
    default: return {};
    }
}

} // namespace

void ElementFairy::SetState(State state) {
    m_state = state;
    switch (state) {
    // Still is a way station: with few moves left, TestWorried calls SetState again and the stored
    // state becomes Worried.
    case State::Still: return TestWorried();
    case State::Idle: return ShowAnim("idle");
    case State::Worried: return ShowAnim("worried", true);
    case State::HappyRoadCleaned: return ShowAnim("happy");
    case State::Walk: return ShowAnim(WalkClipOf(m_moveDir), true);
    case State::ExitintCheckPointTail: return ShowAnim("portal");
    case State::EnteringCheckPointHead: return ShowAnim("enter");
    case State::DisapearDestination: return ShowAnim("cheer");
    case State::None: return;
    }
}

void ElementFairy::Walk(NextRoadNodeDirection moveDir) {
    // Stored first, since SetState reads it to choose the clip.
    m_moveDir = moveDir;
    SetState(State::Walk);
}

void ElementFairy::OnRoadCleaned() {
    constexpr double kShortestInterval = 0.2;
    // Several things may break almost together, and the clip should not restart for each. With
    // calls at 10.0, 10.1 and 10.25 seconds, the first and third play; the skipped one does not
    // move the time stamp.
    if (!m_lastRoadCleanedTime || Time::RealNow() - *m_lastRoadCleanedTime >= kShortestInterval) {
        m_lastRoadCleanedTime = Time::RealNow();
        SetState(State::HappyRoadCleaned);
    }
}

void ElementFairy::OnRoundEnded() {
    // The count drops every round, so the first three rounds after a reset never play the clip.
    // From the fourth on, each round draws a value and plays it below 0.4, until one succeeds and
    // resets the count.
    if (--m_remainingRoundCountPlayIdle <= 0 && engine::Random::Value() < PERCENTIGE_PLAY_IDEL) {
        ResetRemainingRoundCount();
        SetState(State::Idle);
    }
}

bool ElementFairy::IsWorried() {
    const Ref<LevelController> level = LevelController::Current();
    // With no level running she is not worried; exactly five moves left already count.
    return level && level->Level->Moves() <= WORRIED_COUNT;
}

void ElementFairy::TestWorried() {
    if (IsWorried()) {
        SetState(State::Worried);
    } else {
        ShowAnim("still", true);
    }
}

void ElementFairy::OnAnimCompleteDelegate(const Shared<engine::ClipPlay>&) {
    // Worried and Walk loop and are left alone, as are the checkpoint and destination clips, which
    // keep their state when they end.
    if (TestStates({State::HappyRoadCleaned, State::Idle})) {
        SetState(State::Still);
    }
}

void ElementFairy::Update() {
    if (!Grid::Current() || !LevelController::Current()->gridBorder) {
        return;
    }
    // The list always holds at least the fairy, so the search runs once. Pieces that join the grid
    // later are not picked up.
    if (m_fadingViews.empty()) {
        m_fadingViews = FindFadingViews();
    }
    const EdgeFade fade(0.1f);
    for (const Ref<Element>& view : m_fadingViews) {
        // The list outlives the pieces in it, so each entry is tested before use. Only alpha
        // changes; the rest of the color is kept.
        if (view && view->anim()) {
            view->anim()->SetColor(view->anim()->GetColor().WithAlpha(fade.AlphaAt(view->Object()->Position())));
        }
    }
}

std::vector<Ref<Element>> ElementFairy::FindFadingViews() {
    // Starting with herself both fades her and keeps the result from being empty, which would make
    // Update search the grid every frame.
    std::vector<Ref<Element>> views{this};
    for (const Ref<ItemView>& item : Grid::Current()->Items.Values()) {
        const Ref<Element> view = item.As<Element>();
        if (view && (view->element()->Type == ElementType::Lollipop ||
                     view->element()->Type == ElementType::FairyDestination)) {
            views.push_back(view);
        }
    }
    return views;
}

} // namespace match3
