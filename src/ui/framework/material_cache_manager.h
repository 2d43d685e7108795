#pragma once

#include "engine/prelude.h"
#include "engine/render/material.h"

#include <set>

class Component_CurrencyBar;
enum class CurrencyID;

// Materials that the interface needs without waiting, by address. Each is described in content/materials/.
class MaterialCacheManager {
public:
    // Ends at once for an address that is cached or that another caller is loading.
    static Task<> PreloadAsync(std::string address);
    static Task<> PreloadAsync(std::vector<std::string> addresses);

    static bool IsLoaded(const std::string& address) { return _cache.Contains(address); }
    // Both are null for an address that was not preloaded. The second is the caller's own to change.
    static Shared<engine::Material> Get(const std::string& address);
    static Shared<engine::Material> GetInstance(const std::string& address);
    static void Clear();

private:
    static inline engine::OrderedMap<std::string, Shared<engine::Material>> _cache;
    static inline std::set<std::string> _loading;
};

// The moments at which coins and gems could be shown flying to the HUD. Nothing is drawn for them at present.
class EffectManager {
public:
    static void CreateMainFaceFlyingEffect(CurrencyID) {}
    static void CreateMainFaceFlyingEffect(const Ref<Component_CurrencyBar>&, int) {}
    static void SceneChangeCleanup() {}
};
