#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

class DrawnObject;
class MatchObjectDefinition;
class OnTapBehaviorDefinition;
class SaveData_DrawnObject;
enum class CategoryID;
enum class CurrencyID;

// The save switches, and the rewards that wait to be brought home.
class SaveLoad {
public:
    using Record = Shared<SaveData_DrawnObject>;

    static bool SAVE_DISABLED() { return GameRecompiled_SAVE_DISABLED || DISABLE_SAVE_FOR_SAVE_DELETION; }
    // Nothing is saved until the game's loader clears this.
    static inline bool GameRecompiled_SAVE_DISABLED = true;
    static inline bool DISABLE_SAVE_FOR_SAVE_DELETION = false;

    // Given a name, these queue a fresh object of that kind and give its record; null when there is no such kind.
    static Record AddItemToSavedBringHomeRewards(const std::string& prefabName);
    static void AddItemToSavedBringHomeRewards(const Record& reward);
    static Record AddItemToSavedRewards_InEvent(const std::string& prefabName);
    static void AddItemToSavedRewards_InEvent(const Record& reward);
    // A creature that waits in a queue belongs to no level.
    static void ProcessRewardObjectForSave(const Ref<DrawnObject>& obj);
};

// A trial of richer chest loot, switched off: it is offered every definition as it is read, and changes none.
class EnhancedChestValueAB {
public:
    static constexpr bool IS_FEATURE_ON_FOR_TESTING = false;

    static void TryToEnhanceLootFor(const MatchObjectDefinition& /*matchObjectDefinition*/,
                                    const Shared<OnTapBehaviorDefinition>& /*tapBehaviorDefinition*/) {}
};

// Now and then raises the caps of coins and stone to what the home's storage buildings hold.
class CurrencyStorage_FixUp : public Component {
public:
    static void CheckStorage();
    static void CheckCoinStorageForType(CategoryID storageBuildingCategory, CurrencyID currencyID);

private:
    void OnStarted() override;
    void Update() override;

    Timer m_secondsBetweenChecks{300};
    bool forceFix = false;
};
