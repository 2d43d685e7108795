/*
 * Ties a book on the board to its level's tip and marks it while unread. OnCreated finds the tip
 * and sets the arrow, OnStarted corrects that for icons or refreshes the marker, and a tap opens
 * the tip, which gets this component to call back. Component_ObjectContainer enters itself in its
 * parent DrawnObject, which is how the book reaches its marker.
 */
#include "fx/components/component_tome_tip_obj.h"

#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/objects/drawn_object.h"
#include "progress/tips/tome_tip.h"
#include "ui/widgets/bouncing_arrow.h"

REGISTER_COMPONENT(Component_TomeTipObj);
REGISTER_COMPONENT(Component_ObjectContainer);

void Component_TomeTipObj::Describe(Fields& fields) {
    fields.Add("m_bouncingArrow", m_bouncingArrow);
    fields.Add("m_drawnObject", m_drawnObject);
    fields.Add("m_blockAllInputObject", m_blockAllInputObject);
}

void Component_TomeTipObj::OnCreated() {
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (!level || !level->HasTomeTip())
        return SetEnabled(false);
    // May be null, as it also is when the level has no tip, so the later methods test it.
    m_tomeTip = TomeTip::Tips[level->TomeTipID];
    if (m_tomeTip)
        m_bouncingArrow->SetActive(!m_tomeTip->EverViewed && level->ShowArrowOnTomeTip);
}

void Component_TomeTipObj::OnStarted() {
    // An icon undoes the arrow that OnCreated may have shown.
    if (m_drawnObject->IsIcon)
        m_bouncingArrow->SetActive(false);
    else if (m_tomeTip)
        UpdateQuestionMarkAndEffectsState();
}

void Component_TomeTipObj::UpdateQuestionMarkAndEffectsState() {
    const bool isUnread = m_tomeTip && !m_tomeTip->EverViewed;
    if (m_drawnObject->ObjContainer)
        m_drawnObject->ObjContainer->SetActive(isUnread);
    if (isUnread && m_tomeTip->LockInput && m_blockAllInputObject)
        m_blockAllInputObject->SetActive(true);
}

void Component_TomeTipObj::DrawnObjectTapped() {
    if (!m_tomeTip)
        return;
    m_tomeTip->Show(this, true, true, nullptr);
    BouncingArrow::Disable(HelpArrowTypeID::TomeTipPointer);
}

void Component_TomeTipObj::CompletedTheTip() {
    // Deselected while the object still exists, since the next step may destroy it.
    m_drawnObject->Deselect();
    if (m_tomeTip && m_tomeTip->DeleteOnDone)
        m_drawnObject->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
}

void Component_ObjectContainer::OnCreated() {
    if (const auto owner = GetComponentInParent<DrawnObject>())
        owner->ObjContainer = this;
}

void Component_ObjectContainer::SetActive(bool active) {
    if (m_object)
        m_object->SetActive(active);
}
