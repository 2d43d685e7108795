#pragma once

#include "engine/prelude.h"

#include <functional>

// The pass of the visiting ship, which owns the ship's rewards, its countdown and what has been handed over for the
// quest of the moment. The pass registers itself from its own folder; the camp and the ship's quests ask it whether
// the ship may come, and tell it what the player hands over. Without one, the ship never comes.
class ShipPass {
public:
    virtual ~ShipPass() = default;

    // The ship's pass, or one that never loads.
    static ShipPass& Current();
    // The pass sets itself as the program starts.
    static bool Register(ShipPass& pass);

    // Whether the pass has loaded, once.
    virtual bool IsInit() const = 0;
    // Whether it loaded with its configuration, which brings the ship to the camp.
    virtual bool IsInitSuccess() const = 0;
    // Loads it, once.
    virtual void Init() = 0;
    // The ship's quests cannot be read: the ship stays away.
    virtual void FailInit() = 0;
    // A new quest has been chosen: nothing of it has been handed over yet.
    virtual void ResetUnlockCount() = 0;
    // Whether the pass had a new quest to point at, which the player sees now.
    virtual bool TakeNewQuestIndicator() = 0;
    // What has been handed over for the quest so far.
    virtual void SetCount(int collectedCount) = 0;
    // Closes a met request, changing all that it stores before its first wait.
    virtual Task<> FinishExchange() = 0;
    // Runs `change`, which tells the pass of several things at once, and stores the pass once after it, where each of
    // them stored it whole.
    virtual void StoreOnceAfter(const std::function<void()>& change) = 0;
};
