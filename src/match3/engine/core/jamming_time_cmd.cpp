/*
 * Waits, then swaps one piece on the board for another and plays the animation, effect and sound
 * that suit the new piece. Update drives it: when the time is up, FindTarget confirms the piece or
 * picks another, Replace changes the model and ShowReplacement deals with the views. The command
 * does not end in the frame of the change. A later Update sees m_isReplaced and calls Done, so
 * ShowReplacement can prolong the command by setting m_timeLeft again.
 */
#include "match3/engine/core/jamming_time_cmd.h"

#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_log.h"
#include "match3/model/grid/cell_model.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr float kPopcornLandingTime = 0.45f;
constexpr float kBalloonChangeTime = 0.5f;

} // namespace

// A negative animTime counts as 0, so the change falls due on the first Update.
JammingTimeCmd::JammingTimeCmd(Shared<ElementModel> rawElement, Shared<ElementModel> newElement, float animTime,
                               Source source)
    : m_rawElement(std::move(rawElement)),
      m_newElement(std::move(newElement)),
      m_source(source),
      m_timeLeft(std::max(animTime, 0.0f)) {}

void JammingTimeCmd::Update(float deltaTime) {
    m_timeLeft -= deltaTime;
    if (m_timeLeft > 0) {
        return;
    }
    // m_isReplaced is tested first, so that FindTarget cannot pick a second piece once the job is
    // done.
    if (m_isReplaced || !FindTarget()) {
        Done();
    } else if (!Running::CellOf(*m_rawElement)->IsSwapingCell()) {
        // While the cell is in the middle of a swap neither branch runs, and the next Update tries
        // again.
        Replace();
    }
}

bool JammingTimeCmd::FindTarget() {
    const Ref<CellModel> cell = Running::CellOf(*m_rawElement);
    if (cell && cell->Element == m_rawElement && !m_rawElement->IsDead() && !m_rawElement->IsElimLocked()) {
        return true;
    }
    if (!mustBePlaced) {
        return false;
    }
    // This command itself locks the board to the player, so the controller would offer no cell.
    const Engine::Cells others = Engine::GetActiveCells(
        Running::GridModel_(),
        [](const Ref<CellModel>& other) {
            return other->CanShuffle() && !other->Element->IsElimLocked() && !other->IsCellLockedThisFrameByReplace();
        },
        true);
    // The first cell that qualifies is taken, and m_rawElement now names its piece, so Replace
    // works on that one. With no such cell, the false result ends the command and nothing is
    // placed.
    if (!others.empty()) {
        m_rawElement = others.front()->Element;
    }
    return !others.empty();
}

void JammingTimeCmd::Replace() {
    m_isReplaced = true;
    Running::Board().ShakeCurtain(Running::CellOf(*m_rawElement));
    // Fetched while the old piece is still on the board; ShowReplacement needs both views.
    const Ref<Element> oldView = Running::ViewOf(m_rawElement);
    // For a Climber the third argument is false, and ShowReplacement gets rid of the old view
    // itself after its animation.
    Engine::Instance()->ReplaceElement(m_rawElement, m_newElement, m_newElement->Type != ElementType::Climber, true);
    ShowReplacement(oldView, Running::ViewOf(m_newElement));
}

void JammingTimeCmd::ShowReplacement(const Ref<Element>& oldView, const Ref<Element>& newView) {
    if (m_newElement->Type == ElementType::Climber) {
        newView->ShowAnim("Balloon_generate");
        newView->AddAnim("Balloon_still", true);
        if (oldView) {
            oldView->ShowAnim("change_balloon");
            Running::Board().RemoveFromMap(oldView); // It may outlast the round.
            CustomActionExtension::RunActions(oldView, KDelayTime(kBalloonChangeTime),
                                              WqCallFunc(oldView.Get(), &Element::DestroySelf));
        }
        return;
    }
    if (m_newElement->IsBomb()) {
        newView->ShowBombAnim();
        if (m_source == Source::JammingTime) {
            Running::Log().AddOneBombForEventC();
            Running::Effects().ShowCollectBombEffetForActivity(newView);
        }
    } else if (m_source == Source::PopcornBucket) {
        newView->ShowAnim(m_newElement->isMarkedJelly() ? "PopcornBucketReplace" : "arrived");
        // Starts a second wait of 0.45 s, which keeps the command, and with it the block on swaps,
        // alive while the piece lands.
        m_timeLeft = kPopcornLandingTime;
        return;
    }
    // Reached by bombs, and by other pieces that are neither a Climber nor from a PopcornBucket.
    Running::ShowEffect("Effects/Particle/bomb/bomb", PlaceOf(m_newElement->Position(), -1), 1);
    Running::PlaySound(AudioManager::battle_four_hit);
}

} // namespace match3
