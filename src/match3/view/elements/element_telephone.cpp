/*
 * Keeps a telephone's clip in line with whether it is the grid's current one. InitView has the
 * current telephone wait for the level's start event, which picks its clip again and ends the
 * wait. Later rings begin through a short countdown that Update runs down. When a telephone dies,
 * it leaves the grid's sorted list unless it is still the current one.
 */
#include "match3/view/elements/element_telephone.h"

#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/grid/grid_model.h"
#include "platform/common/event_manager.h"

namespace match3 {

REGISTER_COMPONENT(ElementTelephone);

bool ElementTelephone::IsCurrentTelephone() const {
    const Ref<LevelController> level = LevelController::Current();
    return level && level->Level->CurrentGrid->IsCurrentTelephone(element());
}

void ElementTelephone::InitView() {
    Element::InitView();
    m_needToPlayStillAfterClick = true;
    m_delayRing = 0;
    m_isWaitingForLevel = IsCurrentTelephone();
    if (m_isWaitingForLevel) {
        EventManager::RegisterEvent(LevelController::LEVEL_DOSTART_EVENT, this, &ElementTelephone::ShowStillLevelBegin);
    }
}

void ElementTelephone::ShowStillAnim() {
    // IsCurrentTelephone is false without a level, so it must be tested before the level is read.
    const bool rings = IsCurrentTelephone() && LevelController::Current()->PlayStep > LevelPlayStep::Start;
    ShowAnim(rings ? "dianhua2" : "dianhua", rings);
}

// The ringing one stays in the ring until it has passed the call on.
void ElementTelephone::OnHPChange() {
    Element::OnHPChange();
    if (model()->IsDead() && !IsCurrentTelephone()) {
        std::erase(LevelController::Current()->Level->CurrentGrid->telephoneSorted, element());
    }
}

void ElementTelephone::OnRecycled() {
    StopWaitingForLevel();
    Element::OnRecycled();
}

void ElementTelephone::Update() {
    // At 0 or below no countdown is running, so the ring starts once, in the frame that crosses
    // zero.
    if (m_delayRing <= 0) {
        return;
    }
    m_delayRing -= Time::Delta();
    if (m_delayRing <= 0) {
        ShowAnim("dianhua2", true);
    }
}

void ElementTelephone::ShowStillLevelBegin() {
    ShowStillAnim();
    StopWaitingForLevel();
}

void ElementTelephone::StopWaitingForLevel() {
    // Reached from the level's start, recycling and destruction alike; the exchange lets only the
    // first of them unregister.
    if (std::exchange(m_isWaitingForLevel, false)) {
        EventManager::UnregisterEvent(LevelController::LEVEL_DOSTART_EVENT, this,
                                      &ElementTelephone::ShowStillLevelBegin);
    }
}

} // namespace match3
