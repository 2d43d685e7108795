#pragma once

#include "engine/prelude.h"

enum class HelpArrowTypeID {
    NONE,
    ExitLevel,
    LevelWinGoal,
    InWorld_Generic,
    TomeTipPointer,
    MapButton,
    QuestStar,
    ScrollLock,
    ShopButton,
    DragonBook,
    Friends,
};

// An arrow that points the player at something. The game shows and hides it by its kind, wherever it is.
class BouncingArrow : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows the first arrow of the kind.
    static void Enable(HelpArrowTypeID arrowType);
    // Hides them all.
    static void Disable(HelpArrowTypeID arrowType);
    // Forgets the arrows of the scene that is being left.
    static void SceneExitCleanup();

    HelpArrowTypeID ArrowType = HelpArrowTypeID::NONE;
    Ref<SceneObject> ArrowObj;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline std::vector<Ref<BouncingArrow>> Arrows;
};
