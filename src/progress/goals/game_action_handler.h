#pragma once

#include "engine/prelude.h"
#include "progress/goals/game_action_type_id.h"

class DrawnObject;

// The hub to which the garden reports what happened, and to which goals and tasks listen.
class GameActionHandler {
public:
    // What a listener is told: the action, and the object it was done to, if any.
    using ActionDelegate = void (*)(GameActionTypeID, const Ref<DrawnObject>&);

    static void RegisterAction(GameActionTypeID id, const Ref<DrawnObject>& target) { OnAction.Raise(id, target); }

    static inline Event<GameActionTypeID, const Ref<DrawnObject>&> OnAction;
};
