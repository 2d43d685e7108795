#pragma once

#include "engine/prelude.h"

namespace engine {
class BoxCollider;
}

class Component_DailyQuest_Progress;
class DrawnObject;

// The ship that takes the daily quest's deliveries. It wears a mark while a new quest waits, and otherwise a popup with
// the progress of the one under way.
class Component_DailyQuest_Ship : public Component {
public:
    void Describe(Fields& fields) override;

    // For whoever may have changed whether a new quest waits.
    void SetQuestIndicator();

    Ref<Component_DailyQuest_Progress> progressPopup;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Task<> CreatePopup();
    // Ends with the ship.
    Task<> RunAsync();
    Task<> UpdateLogicAsync();
    bool IsADuplicate() const;

    Ref<SceneObject> newQuestIndicator;
    Ref<DrawnObject> drawnObject;
    Ref<SceneObject> shipRenderer;
    Ref<engine::BoxCollider> shipCollider;
    // The tap area with the mark, and without it.
    Vector2 upOffset{0};
    Vector2 upSize{2, 1.8f};
    Vector2 downOffset{0};
    Vector2 downSize{2, 1.8f};
    bool checkedForDupes = false;
};
