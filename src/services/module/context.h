#pragma once

#include "core/containers/key_value_container.h"
#include "engine/prelude.h"

#include <any>

namespace Harrowick::Module {

// Named groups of settings that can override the defaults of services and switches.
// An empty name or key, or an unknown name, reads as absent and writes nothing.
class Context {
public:
    static Shared<Context> GetInstance();
    // Forgets the instance with all that it holds.
    static void Destroy();

    void Init() { initialized = true; }
    bool IsInitialized() const { return initialized; }

    // Always true.
    bool CreateContext(const std::string& name, bool overrideExisting = false);
    bool HasContext(const std::string& name) const { return initialized && contextMap.Contains(name); }

    // Always false, whether or not the value was stored.
    bool PutData(const std::string& name, const std::string& key, std::any value, bool updateIfExists);
    void RemoveData(const std::string& name, const std::string& key);
    bool ContainsData(const std::string& name, const std::string& key) const;
    std::any GetData(const std::string& name, const std::string& key) const;

    // The stored value when there is one of this type.
    template <class T>
    T GetData(const std::string& name, const std::string& key, T fallback) const {
        const std::any value = GetData(name, key);
        const T* typed = std::any_cast<T>(&value);
        return typed ? *typed : fallback;
    }

private:
    using SubContext = KeyValueContainer<std::string, std::any>;

    engine::OrderedMap<std::string, SubContext> contextMap;
    bool initialized = false;
};

} // namespace Harrowick::Module

using Harrowick::Module::Context;
