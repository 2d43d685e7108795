/*
 * Holds one shared object with named groups of settings, built on first use. PutData, RemoveData
 * and ContainsData reach a group through HasContext, which is false until Init has run, so
 * GetInstance calls Init at once.
 */
#include "services/module/context.h"

namespace Harrowick::Module {
namespace {

Shared<Context> s_instance;

} // namespace

Shared<Context> Context::GetInstance() {
    if (!s_instance) {
        s_instance = MakeShared<Context>();
        s_instance->Init();
    }
    return s_instance;
}

void Context::Destroy() {
    // Only the shared pointer is dropped; the next GetInstance builds a new object without the old
    // groups.
    s_instance = nullptr;
}

bool Context::CreateContext(const std::string& name, bool overrideExisting) {
    // Overriding replaces the whole group, not single keys.
    if (!name.empty() && (overrideExisting || !contextMap.Contains(name))) {
        contextMap.Set(name, SubContext(name));
    }
    return true;
}

bool Context::PutData(const std::string& name, const std::string& key, std::any value, bool updateIfExists) {
    if (HasContext(name) && !key.empty()) {
        contextMap.At(name).Put(key, std::move(value), updateIfExists);
    }
    return false;
}

void Context::RemoveData(const std::string& name, const std::string& key) {
    // At is reached only for a group known to exist.
    if (HasContext(name)) {
        contextMap.At(name).Remove(key);
    }
}

bool Context::ContainsData(const std::string& name, const std::string& key) const {
    return HasContext(name) && contextMap.At(name).Contains(key);
}

std::any Context::GetData(const std::string& name, const std::string& key) const {
    const SubContext* context = contextMap.Find(name);
    // The empty value makes the typed GetData return its fallback.
    return context ? context->Get(key) : std::any();
}

} // namespace Harrowick::Module
