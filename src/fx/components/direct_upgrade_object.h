#pragma once

#include "engine/prelude.h"

namespace engine {
class Text;
}

class MatchObjectDefinition;

// The button over a temple that shows the price of its upgrade.
class Component_NGUI_DirectUpgrade : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int upgradeCost);
    void SetTarget(Vector3 offset, const Ref<SceneObject>& target);
    void OnUpgradeClicked();

private:
    void Update() override;

    Ref<engine::Text> UpgradeCost;
    Ref<SceneObject> m_target;
    Vector3 m_offset{0};
};

// A temple, which gems can turn into the next of its chain.
class DirectUpgradeObject : public Component {
public:
    const Ref<Component_NGUI_DirectUpgrade>& GetDirectUpgradeUI() const { return m_directUpgradeUI; }
    // Asks the player first.
    void OnUpgradeClicked();

    Ref<Component_NGUI_DirectUpgrade> m_directUpgradeUI;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void HideButton();
    void Confirm(const Shared<MatchObjectDefinition>& next, int cost);
    Routine UpgradeAfterDelay(Shared<MatchObjectDefinition> next, int cost);

    RoutineHandle m_upgrading;
};
