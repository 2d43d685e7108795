#pragma once

#include "engine/prelude.h"
#include "platform/storage/save_utils.h"
#include "progress/goals/game_action_type_id.h"

class DrawnObject;

// The hub to which the garden reports what happened, and to which goals and tasks listen.
class GameActionHandler {
public:
    // What a listener is told: the action, and the object it was done to, if any.
    using ActionDelegate = void (*)(GameActionTypeID, const Ref<DrawnObject>&);

    // What the listeners store of it waits for the next save, which holds the board that did it.
    static void RegisterAction(GameActionTypeID id, const Ref<DrawnObject>& target) {
        const SaveUtils::WithNextSave kept;
        OnAction.Raise(id, target);
    }

    static inline Event<GameActionTypeID, const Ref<DrawnObject>&> OnAction;
};
