#pragma once

#include "engine/prelude.h"

namespace engine {
class Text;
}

// Shows how many rewards of away levels wait to be brought home.
class Component_NGUI_LevelLootWorldButton : public Component {
public:
    void Describe(Fields& fields) override;

    static void ShowIfHidden();
    static void ClearLevelLootCount() { CurrentLevelRewardCount = 0; }

    static inline Ref<Component_NGUI_LevelLootWorldButton> Instance;
    // Kept up to date by whoever changes those rewards; -1 until then.
    static inline int CurrentLevelRewardCount = -1;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    // The button only informs.
    void Event_Pressed() {}
    void ShowCount();

    Ref<engine::Text> m_labelCount;
};

// Holds the effect of the chest that stands for those rewards in the world.
class Component_LevelLootChest_InWorld : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> fx;
};
