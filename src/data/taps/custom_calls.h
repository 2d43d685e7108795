#pragma once

#include "engine/prelude.h"

#include <string_view>

class DrawnObject;
enum class DeathReasonID;

// The hooks that an object's row can name, to run when the object is created or destroyed, or when a cell beside it
// comes back to life. A hook does nothing to an object that lacks the component that it works on.
class CustomCalls {
public:
    using Hook = void (*)(const Ref<DrawnObject>&);
    using DestroyedHook = void (*)(const Ref<DrawnObject>&, DeathReasonID);

    static constexpr auto kStarterPackBundle = "starter_pack_bundle";

    // Null for a name that is no such hook's.
    static Hook FindHook(std::string_view name);
    static DestroyedHook FindDestroyedHook(std::string_view name);

    static void NeighborHealerActivate(const Ref<DrawnObject>& neighborHealer);
    static void NeighborHealerActivate_Tapped(const Ref<DrawnObject>& neighborHealer);

    // A storage raises the cap of its currency for as long as it stands.
    static void Created_CurrencyStorage(const Ref<DrawnObject>& storageCreated);
    static void Destroyed_CurrencyStorage(const Ref<DrawnObject>& storageDestroyed, DeathReasonID deathReason);
    static void Destroyed_MonsterHome(const Ref<DrawnObject>& homeDestroyed, DeathReasonID deathReason);

    static void Created_GoldChest_SetCustomLootContents(const Ref<DrawnObject>& chest);
    static void Created_GoldVault_SetCustomLootContents(const Ref<DrawnObject>& vault);
    static void Created_TimeBundleChest(const Ref<DrawnObject>& chest);
    static void Created_ProgressionDupe_Case(const Ref<DrawnObject>& dupeCase);
    static void Created_Weekend1_Photo(const Ref<DrawnObject>& photo);
    static void Created_DragonGrass_1_Root(const Ref<DrawnObject>& dragon);

    // Not a hook: replaces the chest's own loot with a bundle's in-game items, or with nothing for an unknown bundle.
    static void FillWithBundleItems(const Ref<DrawnObject>& chest, const std::string& bundleId);
};
