#pragma once

#include "engine/prelude.h"

class DrawnObject;
class TomeTip;

// A book on the board that shows its level's tip when it is tapped.
class Component_TomeTipObj : public Component {
public:
    void Describe(Fields& fields) override;

    void DrawnObjectTapped();
    // The tip calls these two, in this order, after its last page.
    void UpdateQuestionMarkAndEffectsState();
    void CompletedTheTip();

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<SceneObject> m_bouncingArrow;
    Ref<DrawnObject> m_drawnObject;
    Ref<SceneObject> m_blockAllInputObject;
    Shared<TomeTip> m_tomeTip;
};

// An optional part of a board object, such as a book's question mark. It sits on a child of the object.
class Component_ObjectContainer : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("m_object", m_object); }

    void SetActive(bool active);
    void ActivateObject() { SetActive(true); }
    void DeactivateObject() { SetActive(false); }

private:
    void OnCreated() override;

    Ref<SceneObject> m_object;
};
